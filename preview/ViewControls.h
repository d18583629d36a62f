#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

#include <functional>
#include <optional>

class CameraInfoControls;

// The preview's view settings on top of the gestures and the zoom: tilt (looking from above or
// below), a close-up of the head, a slow turntable, the outer layer as a whole and per part, the
// name tag, and a reset of the view. Also reads the keyboard for them.
//
// The camera orbits a target point on the character's axis: the chest, or the head in close-up.
// Its distance from the target is its start distance minus the zoom travel of CameraInfoControls,
// so the zoom controls keep their limits; at no tilt and no close-up the camera stands where the
// zoom alone would put it. Preferences (outer layer, name tag, turntable) are kept in PlayerPrefs.
//
// Keys: Shift+drag or Up/Down tilt, R reset, F close-up, T turntable, N name tag, O outer layer,
// 1 to 4 the outer layer of the head, body, arms, legs.
class ViewControls : public engine::Component {
    SKINSHELF_COMPONENT(ViewControls)
public:
    // Outer-layer parts, as bits of a mask.
    enum Part : unsigned { Head = 1, Body = 2, Arms = 4, Legs = 8, AllParts = 15 };
    static constexpr float kMaxTilt = 60;
    // Degrees of tilt per pixel of a Shift+drag, and per second while an arrow key is held.
    static constexpr float kTiltPerPixel = 0.3f;
    static constexpr float kTiltPerSecond = 90;
    // The turntable's speed in degrees per second.
    static constexpr float kTurntableSpeed = 24;
    static constexpr float kCloseUpSeconds = 0.45f;
    // The close-up's zoom, as a share of the zoom's near limit.
    static constexpr float kCloseUpZoom = 0.75f;
    // Two presses on the model this close in time and place reset the view.
    static constexpr double kDoubleClickSeconds = 0.4;
    static constexpr float kDoubleClickPixels = 12;

    engine::Ref<engine::GameObject> _camera;
    engine::Ref<CameraInfoControls> _zoom;
    // Heights above the character's feet of the two targets, in units.
    float _chestHeight = 1.0f;
    float _headHeight = 1.75f;
    // Shown while the name tag is on.
    engine::Ref<engine::GameObject> _nameTag;
    // Applies the mask of outer-layer parts to the character (the scene wires it to the model).
    std::function<void(unsigned parts)> _applyOuterParts;
    // Toggle glyphs that show on (accent colour) or off (muted).
    engine::Ref<engine::Image> _outerGlyph, _headGlyph, _bodyGlyph, _armsGlyph, _legsGlyph, _nameTagGlyph,
        _turntableGlyph, _closeUpGlyph;
    engine::Color _onColor = engine::Color::White();
    engine::Color _offColor{1, 1, 1, 0.35f};

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The controls' operations.
    void ResetView();
    void ToggleCloseUp();
    void ToggleTurntable();
    void ToggleNameTag();
    void ToggleOuterLayer();
    void ToggleOuterHead() { ToggleOuterPart(Head); }
    void ToggleOuterBody() { ToggleOuterPart(Body); }
    void ToggleOuterArms() { ToggleOuterPart(Arms); }
    void ToggleOuterLegs() { ToggleOuterPart(Legs); }
    void ToggleOuterPart(unsigned part);
    // Degrees; positive looks from above. Limited to +-kMaxTilt.
    void Tilt(float degrees);
    // One frame's worth of tilt, for controls held down.
    void TiltUp();
    void TiltDown();

    float tilt() const { return _tilt; }
    bool closeUp() const { return _closeUp; }
    bool turntable() const { return _turntable; }
    bool nameTag() const { return _nameTagOn; }
    bool outerLayer() const { return _outerOn; }
    unsigned outerParts() const { return _outerParts; }
    // The mask that shows: the parts when the layer is on as a whole, none otherwise.
    unsigned shownOuterParts() const { return _outerOn ? _outerParts : 0; }

private:
    void ReadDoubleClick();
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };
    bool FindCharacter();
    void ReadKeys();
    void StopTurntableOnDrag();
    void PlaceCamera();
    void ApplyOuter();
    void Store();
    void ShowToggles();

    engine::Ref<engine::GameObject> _character;
    std::optional<Pose> _characterStart;
    std::optional<Pose> _cameraStart;
    // The last press on the model (not on a control), for a double click that resets the view.
    double _lastPressTime = -1;
    engine::Vector2 _lastPressPosition{0, 0};
    float _startDistance = 0;
    float _tilt = 0;
    bool _closeUp = false;
    // 0 at the chest, 1 at the head; moves towards _closeUp over kCloseUpSeconds.
    float _framing = 0;
    float _framingFrom = 0;
    float _framingProgress = 1;
    float _zoomFrom = 0, _zoomTo = 0;
    float _zoomBeforeCloseUp = 0;
    bool _framingMoves = false;
    bool _turntable = false;
    bool _turntablePref = false;
    bool _nameTagOn = false;
    bool _outerOn = true;
    unsigned _outerParts = AllParts;
};
