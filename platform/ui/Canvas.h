#pragma once
// The root of an interface tree, mapping canvas units to screen pixels.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// The root of an interface tree. A root canvas maps canvas units to screen pixels: it scales a
// reference resolution to the screen, matching its width (match 0), its height (match 1) or a
// blend in between, and sets its RectTransform so that world coordinates below it are screen
// pixels with the origin at the lower left. A canvas below another canvas only overrides the
// sorting order (when asked) and leaves its transform alone.
class Canvas : public Component {
    SKINSHELF_COMPONENT(Canvas)
public:
    enum class RenderMode { ScreenSpaceOverlay };

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }

    // Higher orders are drawn later and are hit first.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // For a nested canvas: use its own sorting order instead of its parent canvas's.
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    Vector2 referenceResolution() const { return _referenceResolution; }
    // Throws std::invalid_argument for a size that is not positive.
    void SetReferenceResolution(Vector2 size);
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    // Canvas units per screen pixel is 1 / scaleFactor.
    float scaleFactor() const { return _scaleFactor; }
    bool isRootCanvas() const;
    // The topmost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The order its contents sort by: its own for a root or overriding canvas, else its parent's.
    int EffectiveSortingOrder() const;

    // Fits the root transform to the current screen size; done at creation, every frame and
    // whenever the event system looks at the interface, so a resized window is followed.
    void Apply();

    void Awake() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void LateUpdate() override { Apply(); }

    // The scale factor for a screen of `screen` pixels.
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, float match);

private:
    Canvas* ParentCanvas() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Vector2 _referenceResolution{1080, 1920};
    float _match = 0;
    float _scaleFactor = 1;
};

} // namespace engine
