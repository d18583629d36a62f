#include "scenes/ar/ArViewState.h"

#include "ar/ArPlacementController.h"
#include "ar/CamerSetUp.h"
#include "platform/services/CameraFeed.h"

namespace scenes {

bool ArViewState::FrontCamera() const {
    CamerSetUp* cameras = _cameras.Get();
    if (!cameras || cameras->_cameraDevices.empty()) return false;
    const std::string& name = cameras->_cameraDevices.at(static_cast<size_t>(cameras->_currentDevice) %
                                                         cameras->_cameraDevices.size());
    for (const services::WebCamDevice& device : services::WebCamTexture::devices())
        if (device.name == name) return device.isFrontFacing;
    return false;
}

void ArViewState::LateUpdate() {
    ArPlacementController* placement = _placement.Get();
    bool placed = placement && placement->_instObject;
    bool front = FrontCamera();
    if (engine::GameObject* hint = _hint.Get()) {
        bool show = !placed && !front;
        if (hint->activeSelf() != show) hint->SetActive(show);
    }
    // A character placed while the front camera shows stays hidden until the room shows again.
    if (front && placed && placement->_instObject->activeSelf()) placement->_instObject->SetActive(false);
    // The room's displays change only when the camera does: the photo taker hides and shows them
    // around a photo in between.
    if (_known && front == _frontShown) return;
    _known = true;
    _frontShown = front;
    for (auto& ref : _roomObjects)
        if (engine::GameObject* g = ref.Get()) g->SetActive(!front);
    if (placed) placement->_instObject->SetActive(!front);
}

} // namespace scenes
