#pragma once
#include "platform/assets/Texture2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

// Takes photos of the AR view: the whole screen as drawn, without the interface and without the
// AR visual aids (detected planes, point cloud). The photo shows in the result panel and is
// written to the data folder for sharing; it can be saved to the gallery.
class PhotoTaker : public engine::Component {
    SKINSHELF_COMPONENT(PhotoTaker)
public:
    static constexpr const char* kPlaneTag = "DetectedPlane";
    static constexpr const char* kAlbum = "MinecraftArPhotos";

    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> _takedPhotoUI;
    engine::Ref<engine::GameObject> _arCanvas;
    engine::Ref<engine::GameObject> _discoverPointCloud;
    engine::Ref<engine::GameObject> _discoverPointCloudVisualizer;
    engine::Ref<engine::Image> _photoPreview;
    std::shared_ptr<engine::Texture2D> _photo;

    // The photo button: reports "Take photo", then takes one.
    void StartTakePhoto();
    // The space key takes a photo too (no event).
    void Update() override;
    void SavetoGallery();
    // Starts sharing the photo file at `path` (SharingModule calls it).
    void Share(const std::string& path);
    void CloseTakePhotoUI();

    engine::Routine TakePhoto();

    // A random number from 0 to 99,999,999 for photo file names.
    static int PhotoNumber();

private:
    engine::Routine ShareScreenshot(std::string destination);
    // After the waiting pop-up, a toast says where the photo went.
    engine::Routine ToastSaved(std::string text);
};
