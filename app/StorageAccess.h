#pragma once
#include "platform/engine/Component.h"

// The side menu's "Storage access": asks for the storage write permission again whenever the user
// wants, so a refusal can be undone. The permission dialog shows the request; when the permission
// is already held a toast says so.
class StorageAccess : public engine::Component {
    SKINSHELF_COMPONENT(StorageAccess)
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    void Ask();
};
