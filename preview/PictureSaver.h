#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

// "Save picture": the preview's 3D view rendered again at twice the screen's size, on a clear
// background or over the backdrop (a remembered choice), with the name tag where the screen shows
// it while it is on, saved as a PNG into the gallery album "Skinshelf"; a toast names the file.
// Key P saves, B switches the background.
class PictureSaver : public engine::Component {
    SKINSHELF_COMPONENT(PictureSaver)
public:
    static constexpr const char* kAlbum = "Skinshelf";

    engine::Ref<engine::Camera> _camera;
    // The backdrop image whose sprite goes behind the character when the choice asks for it.
    engine::Ref<engine::Image> _backdrop;
    // The glyph of the background switch: on (accent colour) while the backdrop is included.
    engine::Ref<engine::Image> _backdropGlyph;
    engine::Color _onColor = engine::Color::White();
    engine::Color _offColor{1, 1, 1, 0.35f};
    // The skin's name for the file, read when saving; none gives "skin".
    std::function<std::string()> _title;
    // The name tag's pill and its label: drawn into the picture while the pill shows on screen.
    engine::Ref<engine::Image> _nameTag;
    engine::Ref<engine::Text> _nameTagText;
    // The pill's corner radius, in canvas units.
    float _nameTagRadius = 12;

    void Start() override;
    void Update() override;

    // Renders, saves and shows the toast; a failure shows a toast too and returns an empty path.
    std::filesystem::path SavePicture();
    // The picture SavePicture saves: the view, the backdrop if chosen, the name tag if shown.
    std::shared_ptr<engine::Texture2D> TakePicture();
    void ToggleBackdrop();
    bool withBackdrop() const { return _withBackdrop; }

    // The camera's view at width x height on a clear background (RGBA), the camera's own target and
    // clear colour left as they were.
    static std::shared_ptr<engine::Texture2D> RenderView(engine::Camera& camera, int width, int height);
    // `picture` laid over `backdrop` stretched to its size.
    static void PutOverBackdrop(engine::Texture2D& picture, const engine::Sprite& backdrop);
    // A pill of `colour` filling `pill` (picture pixels) with corners of `radius`, laid over
    // `picture`, and `text` (white glyphs, alpha their coverage) tinted `textColour` in its middle.
    static void PutNameTag(engine::Texture2D& picture, const engine::Rect& pill, float radius,
                           engine::Color colour, const engine::Texture2D* text, engine::Color textColour);
    // A plain file name: the title's letters, digits, '-' and '_' (others become '_'), then the
    // time stamp, ".png".
    static std::string FileName(const std::string& title, const std::string& stamp);

private:
    void ShowToggle();
    bool _withBackdrop = false;
};
