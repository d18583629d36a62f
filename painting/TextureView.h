#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

#include <memory>
#include <optional>
#include <utility>

namespace engine {
class GameObject;
class RawImage;
class Texture2D;
} // namespace engine

class SkinDocument;

// The skin's flat net beside the model: the texture the model wears, drawn whole or zoomed in
// (the wheel over it zooms towards the pointer, a middle-button drag pans), with a texel grid
// that can be switched off. The editor paints through it as it paints on the model.
class TextureView : public engine::Component {
    SKINSHELF_COMPONENT(TextureView)
public:
    static constexpr float kMaxZoom = 8;

    // The panel shown and hidden; the image of the net inside it and the grid over it.
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::RawImage> _image;
    engine::Ref<engine::RawImage> _grid;
    // The frame over the texels the pointer would paint (a child of the image).
    engine::Ref<engine::RawImage> _outline;

    // Texels of the document, rows from the bottom: x, y of the lower left one, width, height.
    struct TexelRect {
        int x = 0, y = 0, width = 1, height = 1;
        bool operator==(const TexelRect&) const = default;
    };

    // The document shown (the editor sets it when it opens one).
    void Show(const SkinDocument* document);
    bool open() const;
    void Toggle();
    void ToggleGrid();
    float zoom() const { return _zoom; }

    // The texel (rows from the bottom) under a screen point, when the view is open and the point
    // is on the net.
    std::optional<std::pair<int, int>> TexelAt(engine::Vector2 screen) const;

    // Frames `rect` on the net (the brush's footprint under the pointer, on either view); none
    // hides the frame. Clipped to the zoomed window.
    void Mark(std::optional<TexelRect> rect);
    std::optional<TexelRect> marked() const { return _marked; }

    void Update() override;

private:
    void Apply();
    void PlaceOutline();
    const SkinDocument* _document = nullptr;
    std::shared_ptr<engine::Texture2D> _gridTexture;
    std::shared_ptr<engine::Texture2D> _outlineTexture;
    std::optional<TexelRect> _marked;
    float _zoom = 1;
    // The texture coordinate at the view's centre.
    engine::Vector2 _centre{0.5f, 0.5f};
};
