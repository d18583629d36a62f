#pragma once
#include "platform/engine/Component.h"

// At creation: asks once per installation for the storage write permission that the export
// needs, and reports once that it is granted.
class PermisionsRequest : public engine::Component {
    SKINSHELF_COMPONENT(PermisionsRequest)
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    void Awake() override;
};
