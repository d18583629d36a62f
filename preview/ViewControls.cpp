/*
 * Turns keys, presses and control calls into a small view state, and derives the camera's place
 * from that state and the poses recorded at the start. Update reads the input and turns the
 * character; LateUpdate then advances a running close-up and places the camera, so it sees the
 * frame's final tilt, zoom and scale. The close-up and the reset write the zoom of
 * CameraInfoControls directly. Each toggle that is a preference stores all preferences and
 * refreshes the glyphs.
 */
#include "preview/ViewControls.h"

#include "app/SaveFailure.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "preview/CameraInfoControls.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

using engine::Input;
using engine::KeyCode;
using engine::PlayerPrefs;
using engine::Vector3;

namespace {

constexpr const char* kOuterKey = "ViewOuterLayer";
constexpr const char* kOuterPartsKey = "ViewOuterParts";
constexpr const char* kNameTagKey = "ViewNameTag";
constexpr const char* kTurntableKey = "ViewTurntable";

// Eases in and out, with no speed at either end: 0.25 gives 0.156, 0.5 gives 0.5, and 1 gives
// exactly 1.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

} // namespace

void ViewControls::Start() {
    _outerOn = PlayerPrefs::GetInt(kOuterKey, 1) != 0;
    // The mask drops stored bits that stand for no part: 31 becomes 15.
    _outerParts = static_cast<unsigned>(PlayerPrefs::GetInt(kOuterPartsKey, AllParts)) & AllParts;
    _nameTagOn = PlayerPrefs::GetInt(kNameTagKey, 0) != 0;
    _turntable = _turntablePref = PlayerPrefs::GetInt(kTurntableKey, 0) != 0;
    // Recorded before FindCharacter, which needs the camera's pose for _startDistance and computes
    // it only when it first finds the character.
    if (_camera) {
        engine::Transform* t = _camera->transform();
        _cameraStart = Pose{t->position(), t->rotation(), t->localScale()};
    }
    FindCharacter();
    ApplyOuter();
    ShowToggles();
}

// Called from Start and again each frame until the character exists; its pose at that moment
// becomes the one that ResetView restores.
bool ViewControls::FindCharacter() {
    if (_character) return true;
    engine::GameObject* player = engine::FindWithTag("Player");
    if (!player) return false;
    _character = player;
    engine::Transform* t = player->transform();
    _characterStart = Pose{t->position(), t->rotation(), t->localScale()};
    if (_cameraStart) {
        Vector3 chest = _characterStart->position + Vector3(0, _chestHeight, 0);
        _startDistance = glm::length(_cameraStart->position - chest);
    }
    return true;
}

void ViewControls::Update() {
    if (!FindCharacter()) return;
    ReadKeys();
    ReadDoubleClick();
    // Runs before the turn below, so the frame in which a drag begins no longer rotates the
    // character by itself.
    StopTurntableOnDrag();
    if (_turntable)
        _character->transform()->Rotate(Vector3(0, 1, 0), kTurntableSpeed * engine::Time::DeltaTime(),
                                        engine::Space::Self);
}

void ViewControls::ReadKeys() {
    // With Shift, a drag of 100 pixels down tilts by 30 degrees.
    bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // A Shift+drag tilts; its sideways part still turns the character, as any drag does. Dragging
    // down brings the camera up, as if the view were pulled.
    if (shift && Input::TouchCount() == 1) Tilt(-Input::GetTouch(0).deltaPosition.y * kTiltPerPixel);
    float dt = engine::Time::DeltaTime();
    if (Input::GetKey(KeyCode::UpArrow)) Tilt(kTiltPerSecond * dt);
    if (Input::GetKey(KeyCode::DownArrow)) Tilt(-kTiltPerSecond * dt);

    if (Input::GetKeyDown(KeyCode::R)) ResetView();
    if (Input::GetKeyDown(KeyCode::F)) ToggleCloseUp();
    if (Input::GetKeyDown(KeyCode::T)) ToggleTurntable();
    if (Input::GetKeyDown(KeyCode::N)) ToggleNameTag();
    if (Input::GetKeyDown(KeyCode::O)) ToggleOuterLayer();
    if (Input::GetKeyDown(KeyCode::Alpha1)) ToggleOuterPart(Head);
    if (Input::GetKeyDown(KeyCode::Alpha2)) ToggleOuterPart(Body);
    if (Input::GetKeyDown(KeyCode::Alpha3)) ToggleOuterPart(Arms);
    if (Input::GetKeyDown(KeyCode::Alpha4)) ToggleOuterPart(Legs);
}

void ViewControls::ReadDoubleClick() {
    if (!Input::GetMouseButtonDown(0) || Input::TouchCount() != 1) return;
    const engine::Touch& touch = Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began) return;
    // Presses on the interface are the controls' own.
    if (auto* events = engine::EventSystem::Current(); events && events->Raycast(touch.position)) return;
    double now = engine::Time::RealtimeSinceStartup();
    // A negative time means there is no earlier press to pair with. Presses at 10.0 and 10.3
    // seconds in one spot reset the view; with the second at 10.5, it becomes the first of a new
    // pair.
    bool twice = _lastPressTime >= 0 && now - _lastPressTime <= kDoubleClickSeconds &&
                 glm::distance(touch.position, _lastPressPosition) <= kDoubleClickPixels;
    if (twice) {
        ResetView();
        // Forgotten so that a third quick press starts a new pair instead of resetting again.
        _lastPressTime = -1;
        return;
    }
    _lastPressTime = now;
    _lastPressPosition = touch.position;
}

void ViewControls::StopTurntableOnDrag() {
    if (!_turntable) return;
    for (const engine::Touch& touch : Input::Touches()) {
        if (touch.phase == engine::TouchPhase::Moved) {
            // Stopped for this visit; the stored preference keeps what the user chose.
            _turntable = false;
            ShowToggles();
            return;
        }
    }
}

void ViewControls::LateUpdate() {
    if (_framingMoves && _zoom) {
        _framingProgress = std::min(1.0f, _framingProgress + engine::Time::DeltaTime() / kCloseUpSeconds);
        float eased = Smooth(_framingProgress);
        // Blends from the values held when the toggle was pressed, so reversing midway does not
        // jump: from 0.6 back to the chest, half the eased way is 0.3. While the move runs, the
        // zoom is overwritten each frame.
        _framing = _framingFrom + ((_closeUp ? 1.0f : 0.0f) - _framingFrom) * eased;
        _zoom->_nowZoom = _zoomFrom + (_zoomTo - _zoomFrom) * eased;
        if (_framingProgress >= 1) _framingMoves = false;
    }
    PlaceCamera();
}

// Computes the pose afresh from the recorded start poses, so calling it repeatedly adds no drift.
// The target uses the character's start position, so moving the character does not drag the camera
// along.
void ViewControls::PlaceCamera() {
    if (!_camera || !_cameraStart || !_characterStart || !_character) return;
    // A character scaled to 1.5 times its start size has its chest target 1.5 times as high. The
    // lower bound avoids dividing by zero.
    float scale = _character->transform()->localScale().y / std::max(1e-6f, _characterStart->scale.y);
    float height = _chestHeight + (_headHeight - _chestHeight) * _framing;
    Vector3 target = _characterStart->position + Vector3(0, height * scale, 0);
    Vector3 chest = _characterStart->position + Vector3(0, _chestHeight, 0);
    Vector3 start = _cameraStart->position - chest;
    Vector3 flat(start.x, 0, start.z);
    // A camera straight above or below the chest has no horizontal direction to normalize, so a
    // fixed one stands in.
    if (glm::length(flat) < 1e-6f) flat = Vector3(0, 0, -1);
    flat = glm::normalize(flat);
    float pitch = _tilt * engine::Mathf::Deg2Rad;
    Vector3 direction = flat * std::cos(pitch) + Vector3(0, std::sin(pitch), 0);
    // Start distance 4 with zoom 1.5 leaves 2.5; the floor keeps the camera from reaching or
    // passing the target.
    float distance = std::max(0.05f, _startDistance - (_zoom ? _zoom->_nowZoom : 0.0f));
    engine::Transform* t = _camera->transform();
    // Exact comparison works here: ResetView assigns zeros, and a finished return from the
    // close-up ends at exactly 0. This branch also keeps the camera's own start rotation, which
    // need not point at the chest.
    if (_tilt == 0 && _framing == 0) {
        // Untilted and at the chest: exactly where the zoom's straight travel puts it.
        t->SetPosition(_cameraStart->position - glm::normalize(start) * (_zoom ? _zoom->_nowZoom : 0.0f));
        t->SetRotation(_cameraStart->rotation);
        return;
    }
    t->SetPosition(target + direction * distance);
    t->SetRotation(engine::Quaternion::LookRotation(-direction));
}

void ViewControls::Tilt(float degrees) {
    _tilt = std::clamp(_tilt + degrees, -kMaxTilt, kMaxTilt);
}

void ViewControls::TiltUp() {
    Tilt(kTiltPerSecond * engine::Time::DeltaTime());
}

void ViewControls::TiltDown() {
    Tilt(-kTiltPerSecond * engine::Time::DeltaTime());
}

// Leaves the turntable, name tag and outer layer alone. A running close-up move is stopped too, or
// LateUpdate would go on pulling the framing and zoom away from the reset values.
void ViewControls::ResetView() {
    _tilt = 0;
    _closeUp = false;
    _framing = 0;
    _framingMoves = false;
    if (_zoom) _zoom->_nowZoom = 0;
    if (_character && _characterStart) {
        engine::Transform* t = _character->transform();
        t->SetPosition(_characterStart->position);
        t->SetRotation(_characterStart->rotation);
        t->SetLocalScale(_characterStart->scale);
    }
    PlaceCamera();
    ShowToggles();
}

// Only sets the end points of the move; LateUpdate carries it out. Leaving the close-up returns to
// the zoom remembered on entering it.
void ViewControls::ToggleCloseUp() {
    if (!_zoom) return;
    _closeUp = !_closeUp;
    _framingFrom = _framing;
    _zoomFrom = _zoom->_nowZoom;
    // In both clamps _maxZoomDistance is the lower bound and _minZoomDistance the upper one, since
    // a larger zoom means a nearer camera. A near limit of 2 gives a close-up zoom of 1.5.
    if (_closeUp) {
        _zoomBeforeCloseUp = _zoom->_nowZoom;
        // Head and shoulders: most of the way to the zoom's near limit, never past it.
        _zoomTo = std::clamp(kCloseUpZoom * _zoom->_minZoomDistance, _zoom->_maxZoomDistance,
                             _zoom->_minZoomDistance);
    } else {
        _zoomTo = std::clamp(_zoomBeforeCloseUp, _zoom->_maxZoomDistance, _zoom->_minZoomDistance);
    }
    _framingProgress = 0;
    _framingMoves = true;
    ShowToggles();
}

void ViewControls::ToggleTurntable() {
    // Flips the running state, not the preference: after a drag has stopped the turntable, the
    // next toggle starts it again.
    _turntable = _turntablePref = !_turntable;
    Store();
    ShowToggles();
}

void ViewControls::ToggleNameTag() {
    _nameTagOn = !_nameTagOn;
    Store();
    ShowToggles();
}

void ViewControls::ToggleOuterLayer() {
    // _outerParts survives while the layer is off, so turning it on again brings back the same
    // selection.
    _outerOn = !_outerOn;
    // Turned on with every part off, it would still show nothing.
    if (_outerOn && _outerParts == 0) _outerParts = AllParts;
    ApplyOuter();
    Store();
    ShowToggles();
}

void ViewControls::ToggleOuterPart(unsigned part) {
    if (!_outerOn) {
        // A part switched while the whole layer is off: show just the parts chosen.
        _outerOn = true;
        _outerParts = 0;
    }
    // With the layer off, choosing Head gives mask 1; Body then makes it 3, and Head again leaves
    // 2.
    _outerParts ^= part & AllParts;
    ApplyOuter();
    Store();
    ShowToggles();
}

void ViewControls::ApplyOuter() {
    if (_applyOuterParts) _applyOuterParts(shownOuterParts());
}

void ViewControls::Store() {
    PlayerPrefs::SetInt(kOuterKey, _outerOn ? 1 : 0);
    PlayerPrefs::SetInt(kOuterPartsKey, static_cast<int>(_outerParts));
    PlayerPrefs::SetInt(kNameTagKey, _nameTagOn ? 1 : 0);
    // Stores the preference rather than _turntable, so a later save by another toggle does not
    // record a stop caused by a drag.
    PlayerPrefs::SetInt(kTurntableKey, _turntablePref ? 1 : 0);
    SaveFailure::SaveSettings("SaveFailedView");
}

void ViewControls::ShowToggles() {
    auto show = [this](const engine::Ref<engine::Image>& glyph, bool on) {
        if (glyph) glyph->SetColor(on ? _onColor : _offColor);
    };
    // Part glyphs follow the shown mask, so they all dim while the layer is off even though the
    // selection is kept.
    unsigned shown = shownOuterParts();
    show(_outerGlyph, _outerOn);
    show(_headGlyph, shown & Head);
    show(_bodyGlyph, shown & Body);
    show(_armsGlyph, shown & Arms);
    show(_legsGlyph, shown & Legs);
    show(_nameTagGlyph, _nameTagOn);
    show(_turntableGlyph, _turntable);
    show(_closeUpGlyph, _closeUp);
    // The tag object is switched here only, so code that changes _nameTagOn has to call
    // ShowToggles afterwards.
    if (_nameTag) _nameTag->SetActive(_nameTagOn);
}
