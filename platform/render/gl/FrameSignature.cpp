/*
 * Describes a frame as a flat list of 32-bit words, so that two frames can be compared, and the
 * screen rectangle in which they differ found, without drawing either. Build writes a header for
 * the whole scene, then one part per component in engine order: its words and the screen area it
 * can paint. Areas of meshes and of cameras with a target wait until the components are read,
 * since they depend on cameras and raw images found anywhere in the order. Damage walks two built
 * signatures in step and joins the areas of parts whose words differ.
 */
#include "platform/render/gl/FrameSignature.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>

#include <cmath>
#include <cstring>
#include <type_traits>

namespace render::gl {

// Copies the raw bytes of a value into whole words, with the spare bytes zeroed so that equal
// values give equal words: a one-byte bool takes one word, an eight-byte pointer two. Comparison
// is therefore by bits, not by the type's own equality.
template <class T> void FrameSignature::Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    uint32_t words[(sizeof(T) + 3) / 4] = {};
    std::memcpy(words, &value, sizeof(T));
    _words.insert(_words.end(), std::begin(words), std::end(words));
}

namespace {

// The address stands for the object's identity and is not followed; null gives 0.
template <class T> uintptr_t Id(const T* p) {
    return reinterpret_cast<uintptr_t>(p);
}

using Area = FrameSignature::Area;

// Marks a part whose change cannot be confined to a box: once such a part differs, Damage gives up
// on a rectangle.
Area Full() {
    Area a;
    a.full = true;
    return a;
}

// The screen box of a rectangle in the local space of `m` (a graphic's local-to-screen matrix),
// widened by `margin` pixels for pixels that rounding and filtering touch at its edges.
Area BoxOf(const engine::Matrix4x4& m, const engine::Rect& r, float margin = 2) {
    // The bits of i pick the corner (bit 0 for x, bit 1 for y). All four are needed because a
    // rotated rectangle's extremes can lie at any of them.
    Area a;
    for (int i = 0; i < 4; ++i) {
        engine::Vector4 p =
            m * engine::Vector4(i & 1 ? r.xMax() : r.xMin(), i & 2 ? r.yMax() : r.yMin(), 0, 1);
        a.x0 = i == 0 ? p.x : std::min(a.x0, p.x);
        a.x1 = i == 0 ? p.x : std::max(a.x1, p.x);
        a.y0 = i == 0 ? p.y : std::min(a.y0, p.y);
        a.y1 = i == 0 ? p.y : std::max(a.y1, p.y);
    }
    // Both sides must be empty to paint nothing. A rectangle 0 wide and 10 high keeps a box, 4
    // wide after the default margin.
    if (r.width <= 0 && r.height <= 0) return {};
    a.x0 -= margin, a.y0 -= margin, a.x1 += margin, a.y1 += margin;
    return a;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Where a text can paint, in its local units: its rectangle and the block of its lines placed the
// way the canvas drawer places it, taken wide (each line as long as the longest unwrapped one,
// room for the caret), so it holds whatever the drawer draws.
engine::Rect TextRect(const engine::Text& text) {
    engine::Rect r = text.rectTransform()->rect();
    engine::Canvas* canvas = text.canvas();
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // Written as a negation so that a NaN scale also falls back to 1; the scale is a divisor
    // below.
    if (!(scale > 0)) scale = 1;
    // Text is measured in screen pixels: font size 14 at scale 1.5 is measured at 21.
    int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale)));
    const std::string& s = text.text();
    float widest = 0;
    int lines = 1;
    // The bound is inclusive so that an empty last line is still visited, and from passes the size
    // after it, which ends the loop. "a\nb" counts 2 lines, and so does "a\n".
    for (size_t from = 0; from <= s.size();) {
        size_t to = s.find('\n', from);
        if (to == std::string::npos) to = s.size();
        widest =
            std::max(widest, engine::TextMetrics::Width(s.substr(from, to - from), pixelSize, text.bold()));
        from = to + 1;
        if (to < s.size()) ++lines;
    }
    // Wrapping can only raise the line count here. The width stays that of the longest unwrapped
    // line, so the box errs on the large side.
    if (text.horizontalOverflow() == engine::Text::HorizontalWrap::Wrap)
        lines =
            std::max(lines, engine::TextMetrics::LineCount(s, pixelSize, text.bold(),
                                                           std::max(1, static_cast<int>(r.width * scale))));
    // Line spacing below 1 is counted as 1, so tight spacing never makes the box smaller.
    float skip = static_cast<float>(engine::TextMetrics::LineSkipOf(pixelSize, text.bold())) *
                 std::max(1.0f, text.lineSpacing());
    // Dividing by the scale returns from pixels to local units: a widest line of 100 at pixel size
    // 20 and scale 2 gives 60.
    float w = (widest + static_cast<float>(pixelSize)) / scale;
    float h = (static_cast<float>(lines) * skip + 2.0f * static_cast<float>(pixelSize)) / scale;
    // A block larger than the rectangle spills over by its alignment: width 160 in a rectangle of
    // 100 with a fraction of 0.5 starts 30 left of it.
    float x = r.xMin() + (r.width - w) * engine::HorizontalFraction(text.alignment());
    float top = r.yMax() - (r.height - h) * engine::VerticalFraction(text.alignment());
    return Union(r, engine::Rect{x, top - h, w, h});
}

// A view of a camera's target on the interface.
struct View {
    // The id of the render target shown. The width and height below are that target's size in
    // pixels, while rect is in the local space of m.
    int target;
    engine::Matrix4x4 m;
    engine::Rect rect, uv;
    float width, height;
};

// The screen box a mesh's world bounds cover as `camera` sees them in a picture of w x h pixels.
// Bounds reaching behind the camera cover the whole picture.
Area Projected(const engine::Camera& camera, const engine::Bounds& bounds, float w, float h) {
    engine::Matrix4x4 projection = camera.projectionMatrix();
    float drawnAspect = h > 0 ? w / h : 1.0f;
    // Swaps the camera's own aspect for that of the picture drawn into: a camera of aspect 2 shown
    // in a square picture has its horizontal scale doubled.
    if (camera.aspect() > 0 && drawnAspect > 0) projection[0][0] *= camera.aspect() / drawnAspect;
    engine::Matrix4x4 pv = projection * camera.worldToCameraMatrix();
    engine::Vector3 lo = bounds.min(), hi = bounds.max();
    Area a;
    for (int i = 0; i < 8; ++i) {
        engine::Vector4 p =
            pv * engine::Vector4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1);
        // At or behind the camera plane the division by w would blow up or mirror the point, so
        // one such corner is enough to give the whole picture. The negated test catches NaN too.
        if (!(p.w > 1e-4f)) return {0, 0, w, h};
        // Maps the clip range -1 to 1 onto the picture: x 0 in a picture 800 wide lands at 400.
        float x = (p.x / p.w * 0.5f + 0.5f) * w, y = (p.y / p.w * 0.5f + 0.5f) * h;
        a.x0 = i == 0 ? x : std::min(a.x0, x);
        a.x1 = i == 0 ? x : std::max(a.x1, x);
        a.y0 = i == 0 ? y : std::min(a.y0, y);
        a.y1 = i == 0 ? y : std::max(a.y1, y);
    }
    // One pixel of slack is added on each side before the box is cut to the picture.
    a.x0 = std::max(0.0f, a.x0 - 1), a.y0 = std::max(0.0f, a.y0 - 1);
    a.x1 = std::min(w, a.x1 + 1), a.y1 = std::min(h, a.y1 + 1);
    return a;
}

// A box of a target's pixels as the view shows it on screen.
Area OnView(const View& view, const Area& inTarget) {
    // A view with no texture extent would divide by zero below.
    if (inTarget.Empty() || view.uv.width == 0 || view.uv.height == 0) return {};
    auto local = [&](float px, float py) {
        // Inverts the raw image's texture mapping. In a target 200 wide shown with uv x 0 and
        // width 0.5, pixel 50 is at 0.25 of the target and so halfway along the view's rectangle.
        float u = (px / view.width - view.uv.x) / view.uv.width,
              v = (py / view.height - view.uv.y) / view.uv.height;
        return engine::Vector2(view.rect.xMin() + u * view.rect.width,
                               view.rect.yMin() + v * view.rect.height);
    };
    engine::Vector2 a = local(inTarget.x0, inTarget.y0), b = local(inTarget.x1, inTarget.y1);
    // A negative uv width or height flips the picture and swaps the corners, so they are put back
    // in order.
    engine::Rect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    Area box = BoxOf(view.m, r), whole = BoxOf(view.m, view.rect);
    // Target pixels outside the uv window map beyond the view's rectangle, where nothing of them
    // is shown, so the box is cut to the view's own.
    box.x0 = std::max(box.x0, whole.x0), box.y0 = std::max(box.y0, whole.y0);
    box.x1 = std::min(box.x1, whole.x1), box.y1 = std::min(box.y1, whole.y1);
    return box;
}

} // namespace

// Grows this area to the box around both. Full absorbs whatever follows, and an empty side is
// handled apart because its coordinates would otherwise enter the minimum and maximum and stretch
// the box.
void FrameSignature::Area::Join(const Area& other) {
    if (full || other.Empty()) return;
    if (other.full || Empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0), y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1), y1 = std::max(y1, other.y1);
}

void FrameSignature::Build(int screenWidth, int screenHeight) {
    _words.clear();
    _parts.clear();
    _width = screenWidth;
    _height = screenHeight;
    Add(screenWidth);
    Add(screenHeight);
    Add(engine::Transform::HierarchyRevision());
    const auto& components = engine::Engine::Current().ComponentsInOrder();
    Add(components.size());
    // Words up to here belong to no component; if they differ between two frames, Damage returns
    // no rectangle.
    _header = static_cast<uint32_t>(_words.size());

    // The revision is stored beside the address so that new contents in the same texture object
    // count as a change.
    auto addTexture = [this](const engine::Texture2D* t) {
        Add(Id(t));
        if (t) {
            Add(t->Revision());
            Add(t->width());
            Add(t->height());
            Add(t->filterMode());
        }
    };
    auto addRect = [this](const engine::RectTransform* rt) {
        Add(Id(rt));
        if (!rt) return;
        Add(rt->localToWorldMatrix());
        Add(rt->rect());
    };

    // Areas that depend on the cameras and views found anywhere in the scene are settled at the end.
    std::vector<std::pair<size_t, const engine::MeshRenderer*>> meshes;
    std::vector<std::pair<size_t, int>> targetCameras;
    std::vector<const engine::Camera*> cameras;
    std::vector<View> views;

    for (engine::Component* c : components) {
        const auto begin = static_cast<uint32_t>(_words.size());
        Area area;
        // Must run once for each component, also before an early continue, so that part i belongs
        // to component i. It captures the area by reference and so takes the value set last.
        auto done = [&] { _parts.push_back({begin, static_cast<uint32_t>(_words.size()), area}); };
        // The identity has to be the first thing in a part: Damage compares those leading words to
        // see that both frames hold the same component there.
        Add(Id(c));
        if (!c) {
            done();
            continue;
        }
        bool on = !c->gameObject()->IsBeingDestroyed() && c->isActiveAndEnabled();
        // Inactive components count only by their state: a switched-off one draws nothing.
        Add(on);
        // For other components the area stays empty. When one is switched off, the area to repaint
        // comes from its part in the earlier signature.
        if (!on) {
            // A clip switched off lets its graphics draw anywhere.
            if (dynamic_cast<engine::RectMask2D*>(c) || dynamic_cast<engine::Canvas*>(c)) area = Full();
            done();
            continue;
        }
        if (auto* graphic = dynamic_cast<engine::Graphic*>(c)) {
            Add(graphic->DrawColor());
            const engine::RectTransform* rt = graphic->rectTransform();
            addRect(rt);
            if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
                Add(image->type());
                Add(image->fillMethod());
                Add(image->fillAmount());
                Add(image->fillOrigin());
                Add(image->fillClockwise());
                Add(image->DrawRect());
                const engine::Sprite* sprite = image->sprite().get();
                Add(Id(sprite));
                if (sprite) {
                    Add(sprite->textureRect());
                    Add(sprite->rect());
                    Add(sprite->pixelsPerUnit());
                    addTexture(sprite->texture().get());
                }
                // The drawn rectangle may differ from the layout rectangle, so the box holds both.
                if (rt) area = BoxOf(rt->localToWorldMatrix(), Union(rt->rect(), image->DrawRect()));
            } else if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) {
                Add(raw->uvRect());
                addTexture(raw->texture().get());
                const auto& target = raw->renderTexture();
                Add(target ? target->id() : -1);
                if (rt) {
                    area = BoxOf(rt->localToWorldMatrix(), rt->rect());
                    // The words hold only the target's id, not its picture. Changes inside the
                    // picture reach the screen through this view, by way of the cameras that draw
                    // the target.
                    if (target)
                        views.push_back({target->id(), rt->localToWorldMatrix(), rt->rect(), raw->uvRect(),
                                         static_cast<float>(target->width()),
                                         static_cast<float>(target->height())});
                }
            } else if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
                const std::string& s = text->text();
                // The length goes first because the last word is padded with zeros: 5 characters
                // take two words, the second holding one character.
                Add(s.size());
                for (size_t i = 0; i < s.size(); i += 4) {
                    uint32_t w = 0;
                    std::memcpy(&w, s.data() + i, std::min<size_t>(4, s.size() - i));
                    _words.push_back(w);
                }
                Add(text->fontSize());
                Add(text->bold());
                Add(text->alignment());
                Add(text->horizontalOverflow());
                Add(text->verticalOverflow());
                Add(text->lineSpacing());
                engine::Canvas* canvas = text->canvas();
                Add(canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f);
                if (rt) area = BoxOf(rt->localToWorldMatrix(), TextRect(*text));
            } else {
                // A graphic of another kind has no known extent, so a change in its words counts
                // for the whole screen.
                area = Full();
            }
        } else if (auto* canvas = dynamic_cast<engine::Canvas*>(c)) {
            Add(canvas->sortingOrder());
            Add(canvas->overrideSorting());
            Add(canvas->isRootCanvas());
            Add(canvas->scaleFactor());
            area = Full();
        } else if (auto* mask = dynamic_cast<engine::RectMask2D*>(c)) {
            // Moving a clip uncovers or hides graphics whose own words stay the same, so the mask
            // carries an area itself. The old and the new rectangle are joined in Damage.
            engine::Rect clip = mask->ClipRect();
            Add(clip);
            area = {clip.xMin() - 1, clip.yMin() - 1, clip.xMax() + 1, clip.yMax() + 1};
        } else if (auto* field = dynamic_cast<engine::InputField*>(c)) {
            Add(field->isFocused());
            if (field->isFocused()) {
                Add(field->caretPosition());
                Add(Id(field->textComponent()));
                // The caret blinks twice a second: each half second is a different picture.
                Add(static_cast<int64_t>(std::floor(engine::Time::RealtimeSinceStartup() * 2.0)));
            }
            // The caret and the selection are drawn with the field's text.
            const engine::Text* text = field->textComponent();
            // A moved or blinking caret leaves the text component's words unchanged, so the
            // field's part has to cover the text's box.
            if (text && text->rectTransform())
                area = BoxOf(text->rectTransform()->localToWorldMatrix(), TextRect(*text));
            else
                area = Full();
        } else if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(c)) {
            Add(engine::RenderLayer::Of(*renderer->gameObject()));
            Add(renderer->transform()->localToWorldMatrix());
            auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
            const engine::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
            Add(Id(mesh));
            if (mesh) Add(mesh->revision());
            const engine::Material* m = renderer->sharedMaterial().get();
            Add(Id(m));
            if (m) {
                addTexture(m->mainTexture().get());
                Add(m->mainTextureScale());
                Add(m->mainTextureOffset());
                Add(m->color());
                Add(m->kind());
                Add(m->alphaCutoff());
                Add(m->renderQueue());
                Add(m->doubleSided());
                Add(m->lit());
            }
            // The part is not pushed yet, so the current size is the index it will get when done
            // runs.
            meshes.push_back({_parts.size(), renderer});
        } else if (auto* camera = dynamic_cast<engine::Camera*>(c)) {
            Add(camera->worldToCameraMatrix());
            Add(camera->projectionMatrix());
            Add(camera->clearFlags());
            Add(camera->backgroundColor());
            Add(camera->cullingMask());
            Add(camera->depth());
            Add(camera->aspect());
            Add(camera->pixelRect());
            Add(camera->targetTexture() ? camera->targetTexture()->id() : -1);
            cameras.push_back(camera);
            // A camera drawing the screen paints all of it; one with a target, its views.
            if (camera->targetTexture())
                targetCameras.push_back({_parts.size(), camera->targetTexture()->id()});
            else
                area = Full();
        }
        done();
    }

    // A change to such a camera repaints its views whole. With no view of its target the area
    // stays empty, and the change adds nothing to the damage.
    for (auto [part, target] : targetCameras)
        for (const View& view : views)
            if (view.target == target) _parts[part].area.Join(OnView(view, {0, 0, view.width, view.height}));
    const auto w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    // A mesh's area joins its box through every camera that sees it, either straight on the screen
    // or through each view of that camera's target. A mesh seen by none keeps an empty area.
    for (auto [part, renderer] : meshes) {
        Area& area = _parts[part].area;
        const engine::Bounds bounds = renderer->bounds();
        for (const engine::Camera* camera : cameras) {
            if (!camera->Sees(*renderer->gameObject())) continue;
            if (!camera->targetTexture()) {
                area.Join(Projected(*camera, bounds, w, h));
                continue;
            }
            for (const View& view : views)
                if (view.target == camera->targetTexture()->id())
                    area.Join(OnView(view, Projected(*camera, bounds, view.width, view.height)));
        }
    }
}

// Returns no value when the frames cannot be compared or the change has no bounds, and an empty
// rectangle when nothing visible changed. The header sizes are compared before the words, so the
// last check reads the same range in both lists.
std::optional<PixelRect> FrameSignature::Damage(const FrameSignature& before) const {
    if (_width != before._width || _height != before._height || _header != before._header ||
        _parts.size() != before._parts.size() ||
        !std::equal(_words.begin(), _words.begin() + _header, before._words.begin()))
        return std::nullopt;
    Area damage;
    for (size_t i = 0; i < _parts.size(); ++i) {
        const Part& now = _parts[i];
        const Part& then = before._parts[i];
        // The same component in the same place of the order, or the frames are not comparable.
        const uint32_t idWords = (sizeof(uintptr_t) + 3) / 4;
        if (!std::equal(_words.begin() + now.begin, _words.begin() + now.begin + idWords,
                        before._words.begin() + then.begin))
            return std::nullopt;
        // The lengths are compared first, since parts vary in size with text length or a missing
        // sprite, and words are only read when both are equally long.
        bool same = now.end - now.begin == then.end - then.begin &&
                    std::equal(_words.begin() + now.begin, _words.begin() + now.end,
                               before._words.begin() + then.begin);
        if (same) continue;
        // Both places need repainting: an image that moves from x 10 to 20 over to 50 to 60
        // damages 10 to 60.
        damage.Join(now.area);
        damage.Join(then.area);
        if (damage.full) return std::nullopt;
    }
    PixelRect r;
    if (damage.Empty()) return r;
    // Rounds outward so that partly covered pixels are included, then cuts to the screen: 10.3 to
    // 20.2 becomes 10 to 21.
    r.x0 = std::clamp(static_cast<int>(std::floor(damage.x0)), 0, _width);
    r.y0 = std::clamp(static_cast<int>(std::floor(damage.y0)), 0, _height);
    r.x1 = std::clamp(static_cast<int>(std::ceil(damage.x1)), 0, _width);
    r.y1 = std::clamp(static_cast<int>(std::ceil(damage.y1)), 0, _height);
    // Damage wholly off the screen collapses to a line or point when clamped and is reported as
    // the default rectangle, like no damage.
    if (r.x1 <= r.x0 || r.y1 <= r.y0) r = {};
    return r;
}

} // namespace render::gl
