#pragma once
#include "platform/engine/Component.h"

// Kept for the scene's gallery control; the gallery is opened by SkindAdder.UploadSkin alone.
class GaleryHandler : public engine::Component {
    SKINSHELF_COMPONENT(GaleryHandler)
public:
    void OpenGalery() {}
};
