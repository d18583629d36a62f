#include "painting/SkinEditor.h"

#include "painting/ColourCodes.h"
#include "painting/Painting.h"
#include "painting/TextureView.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/Renderer.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

using namespace engine;

namespace {

bool Ctrl() {
    return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}
bool Alt() {
    return Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
}

// Whether a text field has the keyboard: then letters and Ctrl+Z belong to it.
bool TypingInField() {
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* field = selected ? selected->GetComponent<InputField>() : nullptr;
    // A field that is selected but not focused leaves the shortcuts working, as does having no
    // event system.
    return field && field->isFocused();
}

// The tools that dab with the brush's square and paint strokes.
bool Brushlike(PaintTool tool) {
    return tool == PaintTool::Brush || tool == PaintTool::Eraser || tool == PaintTool::Shade;
}

Color32 Opaque(Color32 c) {
    c.a = 255;
    return c;
}

} // namespace

const std::array<Color32, 16>& SkinEditor::DefaultPalette() {
    static const std::array<Color32, 16> palette = {{
        {0, 0, 0, 255},       // black
        {255, 255, 255, 255}, // white
        {255, 220, 177, 255}, // light skin
        {229, 184, 143, 255}, // skin
        {198, 134, 66, 255},  // tan skin
        {141, 85, 36, 255},   // dark skin
        {86, 52, 26, 255},    // deep brown: hair
        {240, 200, 90, 255},  // blond
        {128, 128, 128, 255}, // grey
        {200, 40, 40, 255},   // red
        {240, 140, 30, 255},  // orange
        {60, 160, 60, 255},   // green
        {40, 170, 200, 255},  // cyan: the classic shirt
        {50, 70, 170, 255},   // blue: jeans
        {120, 60, 170, 255},  // purple
        {230, 110, 170, 255}, // pink
    }};
    return palette;
}

void SkinEditor::Start() {
    // A document opened before Start is kept, with its edits and history.
    if (!_document) Open();
    if (auto saved = ParseHexColour(PlayerPrefs::GetString(kColourKey, ""))) _colour = *saved;
    // Read in the order Remember writes, newest first. A code that does not parse is skipped, and
    // codes beyond the eighth that parse are dropped.
    std::istringstream recent(PlayerPrefs::GetString(kRecentKey, ""));
    for (std::string code; std::getline(recent, code, ',');)
        if (auto c = ParseHexColour(code); c && _recent.size() < kRecentCount) _recent.push_back(*c);
    if (_painting) _painting->_paintOnRelease = false;
    // The home view must be taken while _pitch and _zoom are still 0, because both are measured
    // from it and ResetView sets them back to 0 together with it.
    if (_character && _camera) {
        _homeCharacter = {_character->transform()->position(), _character->transform()->rotation()};
        _homeCamera = _camera->transform()->position();
        _homeSet = true;
    }
    ++_revision;
}

void SkinEditor::Open() {
    if (!_character) throw std::logic_error("SkinEditor: there is no character to paint");
    if (_handedOver) {
        _document = std::move(_handedOver);
    } else {
        std::shared_ptr<Texture2D> worn;
        for (Renderer* r : _character->GetComponentsInChildren<Renderer>(true))
            if (r->sharedMaterial() && r->sharedMaterial()->mainTexture()) {
                worn = r->sharedMaterial()->mainTexture();
                break;
            }
        if (!worn) throw std::logic_error("SkinEditor: the character wears no texture to paint");
        _document = std::make_unique<SkinDocument>(worn, Painting::kCellSize);
    }
    SkinDocument& doc = *_document;
    NetLayout layout = SkinNet::Detect(doc.width(), doc.height(), [&doc](int x, int yTop) {
        return doc.Texel(x, doc.height() - 1 - yTop).a;
    });
    if (_arms && layout != NetLayout::Legacy) layout = *_arms;
    _net = SkinNet(layout, SkinNet::ScaleFor(doc.width()));
    _picker.SetModel(_character.Get());
    if (_textureView) _textureView->Show(_document.get());
    ++_revision;
}

std::unique_ptr<SkinDocument> SkinEditor::TakeDocument() {
    if (_document) _document->EndStroke();
    _pointer = Pointer::None;
    ++_revision;
    if (_textureView) _textureView->Show(nullptr);
    return std::move(_document);
}

std::shared_ptr<Texture2D> SkinEditor::PaintedSkin() const {
    return _document ? _document->ToSkin() : nullptr;
}

void SkinEditor::SetTool(PaintTool tool) {
    _tool = tool;
    ++_revision;
}
void SkinEditor::SetBrushSize(int size) {
    // Stepping below 1 or above 3 with the bracket keys leaves the size at the limit.
    _brushSize = std::clamp(size, 1, 3);
    ++_revision;
}
void SkinEditor::SetMirror(bool on) {
    _mirror = on;
    ++_revision;
}
void SkinEditor::SetLockTransparency(bool on) {
    _lock = on;
    ++_revision;
}
void SkinEditor::SetLayerMode(LayerMode mode) {
    _layerMode = mode;
    ++_revision;
}

namespace {
Renderer* PartRenderer(GameObject* character, const std::string& object) {
    if (!character) return nullptr;
    for (Renderer* r : character->GetComponentsInChildren<Renderer>(true))
        if (r->gameObject()->name() == object) return r;
    return nullptr;
}
} // namespace

bool SkinEditor::PartShown(const std::string& object) const {
    Renderer* r = PartRenderer(_character.Get(), object);
    return r && r->enabled();
}

void SkinEditor::SetPartShown(const std::string& object, bool shown) {
    // The renderer, not the object: an outer layer the view settings hid stays hidden, and a
    // base box hidden leaves its outer layer (its child) as it was.
    if (Renderer* r = PartRenderer(_character.Get(), object)) r->SetEnabled(shown);
    ++_revision;
}

void SkinEditor::ShowAllParts() {
    for (int i = 0; i < _net.boxCount(); ++i)
        if (Renderer* r = PartRenderer(_character.Get(), _net.box(i).object)) r->SetEnabled(true);
    ++_revision;
}

void SkinEditor::TogglePartsPanel() {
    _partsPanel = !_partsPanel;
    ++_revision;
}

void SkinEditor::SetColour(Color32 colour) {
    // Forced opaque before it is compared and stored, so a colour set here never paints
    // see-through texels.
    colour = Opaque(colour);
    ++_revision;
    if (colour == _colour) return;
    _colour = colour;
    // Written to disk with the next stroke or when the scene closes: a drag in the colour window
    // changes the colour every frame.
    PlayerPrefs::SetString(kColourKey, HexColour(colour));
}

void SkinEditor::OnDestroy() {
    PlayerPrefs::Save();
}

void SkinEditor::Remember() {
    // A colour already in the list moves to the front instead of appearing twice: using C when the
    // list is A, B, C gives C, A, B. A ninth colour pushes out the oldest.
    auto it = std::find(_recent.begin(), _recent.end(), _colour);
    if (it != _recent.end()) _recent.erase(it);
    _recent.insert(_recent.begin(), _colour);
    if (_recent.size() > kRecentCount) _recent.resize(kRecentCount);
    std::string codes;
    for (Color32 c : _recent)
        codes += (codes.empty() ? "" : ",") + HexColour(c);
    PlayerPrefs::SetString(kRecentKey, codes);
    PlayerPrefs::Save();
}

bool SkinEditor::Undo() {
    if (!_document) return false;
    // The document closes an open stroke first, so undoing in mid-drag takes back what the drag
    // has painted so far, and its next sample opens a new stroke. Without the flush the model
    // would still show the old texels.
    bool done = _document->Undo();
    _document->Flush();
    ++_revision;
    return done;
}

bool SkinEditor::Redo() {
    if (!_document) return false;
    bool done = _document->Redo();
    _document->Flush();
    ++_revision;
    return done;
}

std::optional<ModelHit> SkinEditor::PickAt(Vector2 screen) const {
    if (!_document) return std::nullopt;
    if (_textureView)
        if (auto texel = _textureView->TexelAt(screen)) {
            ModelHit hit;
            hit.texelX = texel->first;
            hit.texelY = texel->second;
            auto face = _net.FaceAt({hit.texelX, _document->height() - 1 - hit.texelY});
            hit.layer = face ? _net.box(face->box).layer : SkinLayer::Base;
            hit.uv = {(float(hit.texelX) + 0.5f) / float(_document->width()),
                      (float(hit.texelY) + 0.5f) / float(_document->height())};
            hit.fromNet = true;
            return hit;
        }
    if (!_camera) return std::nullopt;
    return _picker.Pick(_camera->ScreenPointToRay({screen.x, screen.y, 0}), _layerMode, *_document,
                        Brushlike(_tool) ? _brushSize : 1);
}

bool SkinEditor::PaintTexel(int x, int y, SkinLayer layer) {
    Color32 now = _document->Texel(x, y);
    if (_tool == PaintTool::Eraser)
        return _document->Set(x, y,
                              layer == SkinLayer::Base ? _document->Original(x, y) : Color32{0, 0, 0, 0});
    if (_tool == PaintTool::Shade) {
        // Each texel once a stroke, so a slow drag shades as much as a quick one.
        if (now.a == 0) return false;
        const size_t count = size_t(_document->width()) * _document->height();
        if (_shaded.size() != count) _shaded.assign(count, false);
        const size_t index = size_t(y) * _document->width() + x;
        if (_shaded[index]) return false;
        _shaded[index] = true;
        const int step = _darken ? -kShadeStep : kShadeStep;
        auto shade = [step](uint8_t c) { return uint8_t(std::clamp(int(c) + step, 0, 255)); };
        return _document->Set(x, y, {shade(now.r), shade(now.g), shade(now.b), now.a});
    }
    if (_lock && now.a == 0) return false;
    bool changed = _document->Set(x, y, _colour);
    _usedColour |= changed;
    return changed;
}

bool SkinEditor::Dab(const ModelHit& hit) {
    const int h = _document->height();
    NetTexel centre{hit.texelX, h - 1 - hit.texelY};
    _lastDab = centre;
    auto face = _net.FaceAt(centre);
    // A texel of no face (a picture that is not a skin net) is painted alone.
    NetRect rect = face ? face->rect : NetRect{centre.x, centre.y, 1, 1};
    SkinLayer layer = face ? _net.box(face->box).layer : hit.layer;
    bool changed = false;
    const int from = -(_brushSize - 1) / 2, to = _brushSize / 2;
    for (int dy = from; dy <= to; ++dy)
        for (int dx = from; dx <= to; ++dx) {
            NetTexel t{centre.x + dx, centre.y + dy};
            // The brush stays on the face it touched: the net's neighbours are not the model's.
            if (!rect.Contains(t.x, t.y)) continue;
            changed |= PaintTexel(t.x, h - 1 - t.y, layer);
            if (_mirror)
                if (auto m = _net.Mirror(t)) changed |= PaintTexel(m->x, h - 1 - m->y, layer);
        }
    return changed;
}

void SkinEditor::LineTo(const ModelHit& hit) {
    const int h = _document->height();
    NetTexel to{hit.texelX, h - 1 - hit.texelY};
    auto a = _lastDab ? _net.FaceAt(*_lastDab) : std::nullopt;
    auto b = _net.FaceAt(to);
    if (!a || !b || a->box != b->box || a->face != b->face) {
        Dab(hit);
        return;
    }
    // Bresenham's line, every texel from the last dab to the click.
    NetTexel from = *_lastDab;
    int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1, err = dx + dy;
    for (NetTexel t = from;;) {
        ModelHit at = hit;
        at.texelX = t.x;
        at.texelY = h - 1 - t.y;
        Dab(at);
        if (t == to) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            t.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            t.y += sy;
        }
    }
}

void SkinEditor::FillFrom(NetTexel seed) {
    auto face = _net.FaceAt(seed);
    const int h = _document->height();
    NetRect rect = face ? face->rect : NetRect{seed.x, seed.y, 1, 1};
    Color32 target = _document->Texel(seed.x, h - 1 - seed.y);
    // Filling with the colour already there must stop here: painted texels would still match the
    // target and the loop below would never end.
    if (target == _colour || (_lock && target.a == 0)) return;
    std::vector<NetTexel> todo{seed};
    while (!todo.empty()) {
        NetTexel t = todo.back();
        todo.pop_back();
        // A texel can be queued several times by its neighbours; once painted it no longer
        // matches, so later copies are dropped. The face test must come first, because a
        // neighbour's coordinates may lie outside the skin.
        if (!rect.Contains(t.x, t.y) || !(_document->Texel(t.x, h - 1 - t.y) == target)) continue;
        _usedColour |= _document->Set(t.x, h - 1 - t.y, _colour);
        todo.push_back({t.x + 1, t.y});
        todo.push_back({t.x - 1, t.y});
        todo.push_back({t.x, t.y + 1});
        todo.push_back({t.x, t.y - 1});
    }
}

bool SkinEditor::Fill(const ModelHit& hit) {
    NetTexel seed{hit.texelX, _document->height() - 1 - hit.texelY};
    // _usedColour is borrowed to learn whether this fill changed anything, then joined with its
    // earlier value so that the stroke's mark is not lost.
    bool before = _usedColour;
    _usedColour = false;
    FillFrom(seed);
    // The mirrored seed starts a fill of its own, with the colour it finds there as target. If the
    // first fill already reached it, as it can on the head or body, FillFrom returns at once.
    if (_mirror)
        if (auto m = _net.Mirror(seed)) FillFrom(*m);
    bool changed = _usedColour;
    _usedColour |= before;
    return changed;
}

bool SkinEditor::ApplyAt(const ModelHit& hit) {
    if (!_document || !_document->Contains(hit.texelX, hit.texelY)) return false;
    switch (_tool) {
    case PaintTool::Brush:
    case PaintTool::Eraser:
    case PaintTool::Shade:
        return Dab(hit);
    case PaintTool::Fill:
        return Fill(hit);
    case PaintTool::Eyedropper:
        // Picking a colour is done to paint with it.
        if (PickColour(hit)) SetTool(PaintTool::Brush);
        return false;
    }
    return false;
}

bool SkinEditor::PickColour(const ModelHit& hit) {
    if (!_document || !_document->Contains(hit.texelX, hit.texelY)) return false;
    Color32 c = _document->Texel(hit.texelX, hit.texelY);
    // SetColour would turn a clear texel into an opaque colour that nobody saw on the model.
    if (c.a == 0) return false;
    SetColour(c);
    return true;
}

void SkinEditor::EndStroke() {
    if (!_document) return;
    bool stroke = _document->StrokeOpen();
    _document->EndStroke();
    _shaded.clear();
    _document->Flush();
    if (_usedColour) Remember();
    _usedColour = false;
    if (stroke) ++_revision;
}

void SkinEditor::Update() {
    if (!_document) return;
    HandleKeys();
    HandlePointer();
}

void SkinEditor::HandleKeys() {
    if (TypingInField()) return;
    // Shortcuts read their modifiers from the key's own event: Ctrl and Z pressed together, or
    // Ctrl let go before the frame reads Z, still undo.
    if (Input::GetShortcutDown(KeyCode::Z))
        (Input::KeyDownModifiers(KeyCode::Z) & KeyModifiers::Shift) ? Redo() : Undo();
    if (Input::GetShortcutDown(KeyCode::Y)) Redo();
    if (Ctrl()) return;
    // A plain key: down this frame, and not as part of a Ctrl shortcut.
    auto key = [](KeyCode k) { return Input::GetKeyDown(k) && !Input::GetShortcutDown(k); };
    if (key(KeyCode::B)) SetTool(PaintTool::Brush);
    if (key(KeyCode::E)) SetTool(PaintTool::Eraser);
    if (key(KeyCode::I)) SetTool(PaintTool::Eyedropper);
    // G is the bucket in most paint programs.
    if (key(KeyCode::F) || key(KeyCode::G)) SetTool(PaintTool::Fill);
    if (key(KeyCode::D)) SetTool(PaintTool::Shade);
    if (key(KeyCode::M)) SetMirror(!_mirror);
    if (key(KeyCode::L)) SetLockTransparency(!_lock);
    if (key(KeyCode::Alpha1)) SetBrushSize(1);
    if (key(KeyCode::Alpha2)) SetBrushSize(2);
    if (key(KeyCode::Alpha3)) SetBrushSize(3);
    if (key(KeyCode::Tab)) SetLayerMode(LayerMode((int(_layerMode) + 1) % 3));
    if (key(KeyCode::P)) TogglePartsPanel();
    if (key(KeyCode::V) && _textureView) {
        _textureView->Toggle();
        ++_revision;
    }
    // The arrows turn the model a step at a time and tilt it; Home brings the first view back.
    const float step = kKeyTurnDegrees / _turnSpeed;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Turn({-step, 0});
    if (Input::GetKeyDown(KeyCode::RightArrow)) Turn({step, 0});
    if (Input::GetKeyDown(KeyCode::UpArrow)) Turn({0, step});
    if (Input::GetKeyDown(KeyCode::DownArrow)) Turn({0, -step});
    if (Input::GetKeyDown(KeyCode::Home)) ResetView();
    // Brackets and plus or minus are characters, not keys, on most layouts: read what was typed.
    for (char c : Input::InputString()) {
        if (c == '[') SetBrushSize(_brushSize - 1);
        if (c == ']') SetBrushSize(_brushSize + 1);
        if (c == '+' || c == '=') Zoom(1);
        if (c == '-') Zoom(-1);
    }
}

void SkinEditor::HandlePointer() {
    Vector2 at = Input::MousePosition();
    EventSystem* events = EventSystem::Current();

    // The middle button pans wherever it was pressed off the interface.
    if (Input::GetMouseButtonDown(2)) _middlePan = !(events && events->Raycast(at));
    if (!Input::GetMouseButton(2)) _middlePan = false;
    if (_middlePan && !Input::GetMouseButtonDown(2))
        Pan({Input::GetAxis("Mouse X") * 10, Input::GetAxis("Mouse Y") * 10});

    // Two fingers (the desktop's right-button drag is a two-finger twist, its wheel a pinch) turn
    // and zoom the model and never paint; a stroke they interrupt ends where it was.
    if (Input::TouchCount() >= 2 || Input::GetMouseButton(1)) {
        if (_pointer == Pointer::Paint) EndStroke();
        _pointer = Pointer::Gesture;
        if (Input::TouchCount() >= 2) TwistAndPinch();
    } else if (_pointer == Pointer::Gesture) {
        if (!Input::GetMouseButton(0)) _pointer = Pointer::None;
    } else if (Input::GetMouseButtonDown(0)) {
        const bool onNet = _textureView && _textureView->TexelAt(at);
        if (!onNet && events && events->IsPointerOverGameObject(0)) {
            _pointer = Pointer::Interface;
        } else if (Input::GetKey(KeyCode::Space)) {
            // Space held: the drag moves the view, as in paint programs.
            _pointer = Pointer::Pan;
        } else if (auto hit = PickAt(at)) {
            // Alt held picks the colour under the pointer whatever the tool, as paint programs do.
            _pointer = Alt() ? Pointer::Pick : Pointer::Paint;
            _stroked = false;
            // The shade brush darkens instead while Shift is held at the press.
            _darken = Input::ShiftHeld();
            if (_pointer == Pointer::Paint && Input::ShiftHeld() && _lastDab &&
                (_tool == PaintTool::Brush || _tool == PaintTool::Eraser)) {
                LineTo(*hit);
                _document->Flush();
                // The line is this press's stroke; a drag goes on from its end.
                _stroked = true;
            }
        } else {
            _pointer = Pointer::Turn;
        }
        _last = at;
    } else if (Input::GetMouseButton(0)) {
        if (_pointer == Pointer::Turn) {
            Turn(at - _last);
        } else if (_pointer == Pointer::Pan) {
            Pan(at - _last);
        } else if (_pointer == Pointer::Paint) {
            StrokeTo(at);
        }
        if (_pointer != Pointer::None) _last = at;
    }

    if (Input::GetMouseButtonUp(0) && _pointer != Pointer::Gesture) {
        if (_pointer != Pointer::Interface) {
            // The last move may come with the release: the stroke reaches the release point.
            if (_pointer == Pointer::Paint) StrokeTo(at);
            LogRelease(at);
            // A tap paints on release, like plain tap painting; the fill and the eyedropper act
            // where the pointer is let go.
            if (_pointer == Pointer::Paint && !_stroked)
                if (auto hit = PickAt(at)) ApplyAt(*hit);
            if (_pointer == Pointer::Pick)
                if (auto hit = PickAt(at)) PickColour(*hit);
            EndStroke();
        }
        _pointer = Pointer::None;
    }

    // The net is an interface image, but what it shows is paintable.
    const bool overNet = _textureView && _textureView->TexelAt(at);
    bool overInterface = !overNet && events && events->Raycast(at);
    bool busy =
        _pointer == Pointer::Turn || _pointer == Pointer::Gesture || _pointer == Pointer::Pan || _middlePan;
    ShowOutline(overInterface || busy ? std::nullopt : PickAt(at));
}

void SkinEditor::StrokeTo(Vector2 at) {
    if (at == _last || !Brushlike(_tool)) return;
    // The stroke starts where the press was, then follows the pointer in small steps.
    if (!_stroked)
        if (auto hit = PickAt(_last)) ApplyAt(*hit);
    _stroked = true;
    Vector2 step = at - _last;
    int samples = std::max(1, int(std::ceil(glm::length(step) / kSampleSpacing)));
    for (int i = 1; i <= samples; ++i)
        if (auto hit = PickAt(_last + step * (float(i) / float(samples)))) ApplyAt(*hit);
    _document->Flush();
    _last = at;
}

void SkinEditor::TwistAndPinch() {
    Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    Vector2 now = b.position - a.position;
    Vector2 before = (b.position - b.deltaPosition) - (a.position - a.deltaPosition);
    if (glm::length(now) < 1 || glm::length(before) < 1) return;
    float degrees =
        std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)) * 180 / 3.14159265f;
    // Twisting anticlockwise on the screen turns the model anticlockwise seen from above.
    if (_character) _character->transform()->Rotate(Vector3(0, 1, 0), -degrees, Space::World);
    Zoom((glm::length(now) - glm::length(before)) / 60, (a.position + b.position) * 0.5f);
}

void SkinEditor::LogRelease(Vector2 screen) {
    Debug::Log("Ray");
    auto hit = PickAt(screen);
    if (!hit) return;
    Debug::Log("HIT");
    const Texture2D& texture = *_document->texture();
    Vector2 scale{1, 1};
    for (Renderer* r : _character->GetComponentsInChildren<Renderer>(true))
        if (r->sharedMaterial() && r->sharedMaterial()->mainTexture() == _document->texture()) {
            scale = r->sharedMaterial()->mainTextureScale();
            break;
        }
    Debug::Log(
        Painting::HitLine(scale, {hit->uv.x * float(texture.width()), hit->uv.y * float(texture.height())}));
}

void SkinEditor::Turn(Vector2 pixels) {
    if (!_character || (pixels.x == 0 && pixels.y == 0)) return;
    Transform* t = _character->transform();
    // Dragging right brings the model's left side round to the viewer, as in the preview.
    t->Rotate(Vector3(0, 1, 0), -pixels.x * _turnSpeed, Space::World);
    // Only the part of the tilt within the limits is applied: at a pitch of 50, a drag asking for
    // 20 more ends at 60 and tilts by 10. At the limit nothing moves.
    float pitch = std::clamp(_pitch - pixels.y * _turnSpeed, -60.0f, 60.0f);
    if (_camera && pitch != _pitch) {
        // Tilting about the model's middle keeps it in view.
        Vector3 pivot = t->position() + Vector3(0, 1, 0);
        Vector3 axis = _camera->transform()->right();
        Quaternion tilt = Quaternion::AngleAxis(pitch - _pitch, axis);
        t->SetPosition(pivot + tilt * (t->position() - pivot));
        t->SetRotation(tilt * t->rotation());
        _pitch = pitch;
    }
}

void SkinEditor::ResetView() {
    if (_character && _homeSet) {
        _character->transform()->SetPosition(_homeCharacter.first);
        _character->transform()->SetRotation(_homeCharacter.second);
    }
    if (_camera && _homeSet) _camera->transform()->SetPosition(_homeCamera);
    _pitch = 0;
    _zoom = 0;
}

void SkinEditor::FrameModelIn(std::optional<Rect> area) {
    ResetView();
    if (!area || !_camera || !_character || area->width <= 0 || area->height <= 0) return;
    // The model's box in the world and on the screen, as the first view shows it.
    bool any = false;
    Vector3 lo{0, 0, 0}, hi{0, 0, 0};
    for (Renderer* r : _character->GetComponentsInChildren<Renderer>()) {
        if (!r->enabled()) continue;
        const Bounds b = r->bounds();
        lo = any ? glm::min(lo, b.min()) : b.min();
        hi = any ? glm::max(hi, b.max()) : b.max();
        any = true;
    }
    if (!any) return;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 c{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        Vector3 at = _camera->WorldToScreenPoint(c);
        x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x), y1 = std::max(y1, at.y);
    }
    if (x1 <= x0 || y1 <= y0) return;
    const float scale = std::min({1.0f, area->width / (x1 - x0), area->height / (y1 - y0)});
    // Back along the view until the model shows `scale` times as large, then across onto the area.
    Transform* t = _camera->transform();
    const Vector3 middle = (lo + hi) * 0.5f;
    const float depth = std::max(0.1f, glm::dot(middle - t->position(), t->forward()));
    t->SetPosition(t->position() - t->forward() * (depth / scale - depth));
    const Vector3 shown = _camera->WorldToScreenPoint(middle);
    const Vector2 centre{area->x + area->width / 2, area->y + area->height / 2};
    Pan(centre - Vector2(shown.x, shown.y));
}

void SkinEditor::Zoom(float steps, std::optional<Vector2> towards) {
    if (!_camera) return;
    float zoom = std::clamp(_zoom + steps * _zoomStep, -_zoomOut, _zoomIn);
    Transform* t = _camera->transform();
    Vector3 forward = t->forward();
    // Along the ray through the point, by as much as straight ahead: the point keeps its pixel.
    Vector3 dir = forward;
    if (towards) {
        Vector3 ray = _camera->ScreenPointToRay({towards->x, towards->y, 0}).direction;
        float along = glm::dot(ray, forward);
        if (along > 0.2f) dir = ray / along;
    }
    t->SetPosition(t->position() + dir * (zoom - _zoom));
    _zoom = zoom;
}

void SkinEditor::Pan(Vector2 pixels) {
    if (!_camera || !_character || (pixels.x == 0 && pixels.y == 0)) return;
    Transform* t = _camera->transform();
    // The world size of a pixel at the model's depth.
    Vector3 middle = _character->transform()->position() + Vector3(0, 1, 0);
    float depth = std::max(0.1f, glm::dot(middle - t->position(), t->forward()));
    float perPixel = 2 * depth * std::tan(_camera->fieldOfView() * 0.5f * 3.14159265f / 180) /
                     float(std::max(1, _camera->pixelHeight()));
    t->SetPosition(t->position() - (t->right() * pixels.x + t->up() * pixels.y) * perPixel);
}

std::optional<TextureView::TexelRect> SkinEditor::Footprint(const ModelHit& hit) const {
    if (!_document || !_document->Contains(hit.texelX, hit.texelY)) return std::nullopt;
    const int h = _document->height();
    NetTexel centre{hit.texelX, h - 1 - hit.texelY};
    auto face = _net.FaceAt(centre);
    NetRect rect = face ? face->rect : NetRect{centre.x, centre.y, 1, 1};
    // The square a dab paints, kept on the face it touched, as Dab does.
    const int size = Brushlike(_tool) ? _brushSize : 1, from = -(size - 1) / 2, to = size / 2;
    const int x0 = std::max(rect.x, centre.x + from), x1 = std::min(rect.x + rect.width - 1, centre.x + to);
    const int y0 = std::max(rect.y, centre.y + from), y1 = std::min(rect.y + rect.height - 1, centre.y + to);
    // Net rows run down; the view's run up.
    return TextureView::TexelRect{x0, h - 1 - y1, x1 - x0 + 1, y1 - y0 + 1};
}

void SkinEditor::ShowOutline(std::optional<ModelHit> hit) {
    auto footprint = hit ? Footprint(*hit) : std::nullopt;
    if (_textureView) _textureView->Mark(footprint);
    if (!_outline) return;
    // A texel picked on the net is outlined where the model wears it, when a shown part does.
    if (hit && hit->fromNet) {
        auto corners = footprint ? _picker.Outline(*_document, footprint->x, footprint->y,
                                                   footprint->x + footprint->width - 1,
                                                   footprint->y + footprint->height - 1)
                                 : std::nullopt;
        if (corners)
            hit->corners = *corners;
        else
            hit.reset();
    }
    _outline->SetActive(bool(hit));
    if (!hit) return;
    if (!_outlineMesh) {
        auto* filter = _outline->GetComponent<MeshFilter>();
        if (!filter) return;
        if (!filter->sharedMesh()) filter->SetSharedMesh(std::make_shared<Mesh>("TexelOutline"));
        _outlineMesh = filter->sharedMesh();
    }
    // A frame: each corner and a point a little inside it, joined side by side.
    const auto& c = hit->corners;
    Vector3 centre = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    std::vector<Vector3> vertices;
    for (int k = 0; k < 4; ++k) {
        vertices.push_back(c[k]);
        vertices.push_back(c[k] + (centre - c[k]) * 0.22f);
    }
    std::vector<int> triangles;
    for (int k = 0; k < 4; ++k) {
        int a = 2 * k, b = 2 * ((k + 1) % 4);
        triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
    _outline->transform()->SetPosition({0, 0, 0});
    _outline->transform()->SetRotation(Quaternion::Identity());
    _outlineMesh->Clear();
    _outlineMesh->SetVertices(std::move(vertices));
    _outlineMesh->SetTriangles(std::move(triangles));
}
