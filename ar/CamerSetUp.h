#pragma once
#include "platform/assets/Texture2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/scene3d/Renderer.h"
#include "platform/services/CameraFeed.h"
#include "platform/ui/RawImage.h"

#include <memory>
#include <string>
#include <vector>

// Shows the live picture of a device camera on a 3D plane and on a raw image, and switches
// between the device's cameras.
class CamerSetUp : public engine::Component {
    SKINSHELF_COMPONENT(CamerSetUp)
public:
    std::shared_ptr<services::WebCamTexture> webCamTexture;
    engine::Ref<engine::Renderer> _renderer;
    std::vector<std::string> _cameraDevices;
    engine::Ref<engine::RawImage> _image;
    int _currentDevice = 0;
    // The plane's object (a transform has no handle of its own; its object stands for it).
    engine::Ref<engine::GameObject> _plane;

    // The last picture StartTakePhoto took of the raw feed, PNG encoded; empty before the first.
    std::vector<uint8_t> _feedPhotoPng;

    void Start() override;
    // The next camera, after the last the first again.
    void SwitchCamera();
    // Takes the raw camera picture at the end of the frame and keeps it as PNG bytes (writes
    // nothing).
    void StartTakePhoto();

private:
    void ShowFeed(const std::string& deviceName);
    engine::Routine TakeFeedPhoto();
};
