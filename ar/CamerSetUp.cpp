#include "ar/CamerSetUp.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Material.h"

void CamerSetUp::Start() {
    for (const services::WebCamDevice& device : services::WebCamTexture::devices()) {
        _cameraDevices.push_back(device.name);
        engine::Debug::Log(device.name);
    }
    // Without a camera the displays stay as the scene made them.
    if (_cameraDevices.empty()) return;
    ShowFeed(_cameraDevices[0]);
}

void CamerSetUp::SwitchCamera() {
    _currentDevice = _currentDevice + 1;
    if (_currentDevice > static_cast<int>(_cameraDevices.size()) - 1) _currentDevice = 0;
    // Front cameras deliver their pictures half a turn round: the plane turns them back.
    _plane->transform()->SetEulerAngles(_currentDevice == 0 ? engine::Vector3(0, -90, 90)
                                                            : engine::Vector3(180, -90, 90));
    // Only one camera runs at a time; a real device may not open twice.
    if (webCamTexture) webCamTexture->Stop();
    ShowFeed(_cameraDevices.at(static_cast<size_t>(_currentDevice)));
    engine::Debug::Log("Change" + std::to_string(_currentDevice));
}

void CamerSetUp::ShowFeed(const std::string& deviceName) {
    webCamTexture = services::WebCamTexture::Create(deviceName);
    _renderer->material()->SetMainTexture(webCamTexture->texture());
    _image->SetTexture(webCamTexture->texture());
    webCamTexture->Play();
}

void CamerSetUp::StartTakePhoto() {
    StartCoroutine(TakeFeedPhoto(), "TakeFeedPhoto");
}

engine::Routine CamerSetUp::TakeFeedPhoto() {
    co_await engine::WaitForEndOfFrame{};
    if (!webCamTexture) co_return;
    engine::Texture2D picture(webCamTexture->width(), webCamTexture->height());
    picture.SetPixels32(webCamTexture->GetPixels32());
    picture.Apply();
    _feedPhotoPng = picture.EncodeToPNG();
}
