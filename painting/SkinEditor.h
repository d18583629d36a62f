#pragma once
#include "painting/ModelPicker.h"
#include "painting/SkinDocument.h"
#include "painting/SkinNet.h"
#include "painting/TextureView.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Painting;

namespace engine {
class Mesh;
class Texture2D;
} // namespace engine

// Shade lightens each texel it touches by kShadeStep a stroke (darkens with Shift held).
enum class PaintTool { Brush, Eraser, Eyedropper, Fill, Shade };

// The skin editor of the paint scene. The pointer paints what it points at on the model:
//   - pressing on the model and moving paints a stroke; a tap paints on release;
//   - pressing on empty space and dragging turns the model, and so does a two-finger twist (the
//     desktop's right-button drag); a pinch (the desktop's wheel) brings the camera closer or
//     farther, towards the point between the fingers (the mouse); a middle-button drag, or a drag
//     with Space held, pans;
//   - Alt held while pressing on the model picks the colour there, whatever the tool; Shift held
//     draws a straight line from the last painted texel;
//   - Ctrl+Z undoes a stroke, Ctrl+Shift+Z and Ctrl+Y redo it; B, E, I, F (or G), D choose the tool,
//     M and L toggle the mirror and the lock, 1 to 3 or [ and ] the brush size, Tab the layer;
//     the arrows turn and tilt the model, + and - zoom, Home brings the first view back; P opens
//     the switches that show or hide each part of the model, layer by layer, and V the texture
//     view, where the pointer paints on the flat net.
// Every release that the interface did not take writes "Ray", then "HIT" and the grid's hit line
// when it was over the model, as the plain tap painting does. The texel painted is the one the
// pointer's pixel shows.
// The chosen colour and the last colours used are kept in the settings store.
class SkinEditor : public engine::Component {
    SKINSHELF_COMPONENT(SkinEditor)
public:
    static constexpr const char* kColourKey = "EditorColour";
    static constexpr const char* kRecentKey = "EditorRecentColours";
    static constexpr size_t kRecentCount = 8;
    // Screen pixels between two samples of a stroke, so a fast drag leaves no gaps.
    static constexpr float kSampleSpacing = 3;
    // Degrees one press of an arrow key turns or tilts the model.
    static constexpr float kKeyTurnDegrees = 15;
    // What one stroke of the shade brush adds to (or takes from) each colour channel.
    static constexpr int kShadeStep = 16;

    // Sixteen colours to start from: skin tones, hair, and clothes.
    static const std::array<engine::Color32, 16>& DefaultPalette();

    engine::Ref<engine::Camera> _camera;
    // What a drag turns: the character's holder. The painted model is its child.
    engine::Ref<engine::GameObject> _character;
    engine::Ref<Painting> _painting;
    // The painting the scene hands over before the editor starts: the skin at its own size (64 x
    // 64, or 128 x 128 for an HD skin; one of its texels is what a brush texel is) with the block
    // copy the model wears, or a painting carried back from the naming screen with its history.
    // Without one the worn texture is read in the paint grid's blocks of 20.
    std::unique_ptr<SkinDocument> _handedOver;
    // The arm model chosen for the skin (kept with an own skin's record): it wins over the one
    // the picture's texels suggest, except for the old 64 x 32 net. None detects.
    std::optional<NetLayout> _arms;
    // The flat net beside the model (V shows and hides it); the pointer paints on it too.
    engine::Ref<TextureView> _textureView;
    // Shows the texel under the pointer; hidden when the pointer is not over the model.
    engine::Ref<engine::GameObject> _outline;
    // Degrees of turn per screen pixel of a drag.
    float _turnSpeed = 0.4f;
    // Camera travel per wheel step, and how far it may come closer or go back from where it stood.
    float _zoomStep = 0.3f;
    float _zoomIn = 2.0f;
    float _zoomOut = 2.5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Opens the model's worn texture for editing (Start does it; the scene's own set-up has
    // dressed the model by then).
    void Open();
    SkinDocument* document() { return _document.get(); }
    // Hands the painting over (to carry it across scenes); the editor then paints nothing.
    std::unique_ptr<SkinDocument> TakeDocument();
    // The painting as it is now, one pixel per texel at the skin's own size: the one way the
    // painted skin leaves the editor (the export, Save as PNG, Save as my skin). None before the
    // editor has opened a painting or after it handed it over.
    std::shared_ptr<engine::Texture2D> PaintedSkin() const;
    const SkinNet& net() const { return _net; }

    PaintTool tool() const { return _tool; }
    void SetTool(PaintTool tool);
    int brushSize() const { return _brushSize; }
    // 1, 2 or 3 texels square; other sizes are clamped.
    void SetBrushSize(int size);
    bool mirror() const { return _mirror; }
    void SetMirror(bool on);
    bool lockTransparency() const { return _lock; }
    void SetLockTransparency(bool on);
    LayerMode layerMode() const { return _layerMode; }
    void SetLayerMode(LayerMode mode);

    engine::Color32 colour() const { return _colour; }
    // Makes `colour` (made opaque) the paint colour and remembers it.
    void SetColour(engine::Color32 colour);
    // The last colours painted with, newest first.
    const std::vector<engine::Color32>& recentColours() const { return _recent; }

    bool Undo();
    bool Redo();
    bool HasUnsavedChanges() const { return _document && _document->HasUnsavedChanges(); }

    // What the pointer at a screen point would paint: a texel of the open texture view, or of the
    // model under the current layer mode.
    std::optional<ModelHit> PickAt(engine::Vector2 screen) const;
    // The current tool at a hit, within the open stroke: a brush or eraser dab (with the mirror),
    // a fill, or the eyedropper. Returns whether texels changed.
    bool ApplyAt(const ModelHit& hit);
    // Ends the open stroke: one undo step, the colour joins the recent ones, the texture updates.
    void EndStroke();
    // The colour of the texel at a hit becomes the paint colour; false on a see-through texel.
    bool PickColour(const ModelHit& hit);

    // Buttons' forms of the setters.
    void UseBrush() { SetTool(PaintTool::Brush); }
    void UseEraser() { SetTool(PaintTool::Eraser); }
    void UseEyedropper() { SetTool(PaintTool::Eyedropper); }
    void UseFill() { SetTool(PaintTool::Fill); }
    void UseShade() { SetTool(PaintTool::Shade); }
    void ToggleMirror() { SetMirror(!_mirror); }
    void ToggleLock() { SetLockTransparency(!_lock); }
    void UndoStep() { Undo(); }
    void RedoStep() { Redo(); }

    // The model's boxes, each layer on its own ("Head" ... "LeftLeg", "Hat" ... "LeftPants"): a
    // hidden box is neither drawn nor painted, so the faces it covers (the inner sides of the arms
    // and legs, the body's sides) can be reached.
    bool PartShown(const std::string& object) const;
    void SetPartShown(const std::string& object, bool shown);
    void TogglePart(const std::string& object) { SetPartShown(object, !PartShown(object)); }
    void ShowAllParts();
    // The panel of part switches (P).
    bool partsPanelOpen() const { return _partsPanel; }
    void TogglePartsPanel();

    // Grows on every change an interface shows (tool, options, colour, history).
    uint64_t revision() const { return _revision; }

    // The first view, with the whole model fitted into `area` (screen pixels, origin lower left)
    // when one is given: the texture view open below the model in a portrait window.
    void FrameModelIn(std::optional<engine::Rect> area);

private:
    enum class Pointer { None, Interface, Paint, Pick, Turn, Gesture, Pan };

    bool Dab(const ModelHit& hit);
    // Shift + click: a straight line of dabs from the last texel painted, when both lie on one
    // face; else a dab where clicked.
    void LineTo(const ModelHit& hit);
    bool Fill(const ModelHit& hit);
    bool PaintTexel(int x, int y, SkinLayer layer);
    void FillFrom(NetTexel seed);
    void HandleKeys();
    void HandlePointer();
    // Paints the stroke's segment from the last sample to `at`.
    void StrokeTo(engine::Vector2 at);
    void Turn(engine::Vector2 pixels);
    void TwistAndPinch();
    // Towards a screen point (the pinch's centre): what lies under it stays under it.
    void Zoom(float steps, std::optional<engine::Vector2> towards = std::nullopt);
    // Moves the camera across so the model follows a drag of `pixels`.
    void Pan(engine::Vector2 pixels);
    void ResetView();
    void ShowOutline(std::optional<ModelHit> hit);
    // The texels a press at `hit` would paint.
    std::optional<TextureView::TexelRect> Footprint(const ModelHit& hit) const;
    void LogRelease(engine::Vector2 screen);
    void Remember();

    std::unique_ptr<SkinDocument> _document;
    SkinNet _net{NetLayout::Classic};
    ModelPicker _picker;
    PaintTool _tool = PaintTool::Brush;
    int _brushSize = 1;
    bool _mirror = false;
    bool _lock = false;
    LayerMode _layerMode = LayerMode::Auto;
    // Black until the user chooses another: the first colour of plain tap painting.
    engine::Color32 _colour{0, 0, 0, 255};
    std::vector<engine::Color32> _recent;
    bool _usedColour = false;
    uint64_t _revision = 0;

    Pointer _pointer = Pointer::None;
    engine::Vector2 _last{0, 0};
    bool _stroked = false;
    bool _partsPanel = false;
    // Texels the open stroke has shaded already (each once a stroke), and its direction.
    std::vector<bool> _shaded;
    bool _darken = false;
    // A middle-button drag that began off the interface.
    bool _middlePan = false;
    // The last texel a brush or eraser dab was centred on (net texel, rows from the top).
    std::optional<NetTexel> _lastDab;
    float _pitch = 0;
    float _zoom = 0;
    std::shared_ptr<engine::Mesh> _outlineMesh;
    // Where the character and the camera stood when the editor started.
    std::pair<engine::Vector3, engine::Quaternion> _homeCharacter;
    engine::Vector3 _homeCamera{0, 0, 0};
    bool _homeSet = false;
};
