/*
 * Draws the scene's canvases in two stages: a walk over the object trees turns them into passes of
 * commands, sorted by canvas order, and a replay then sends each command to one shared batch. Draw
 * can do both alone, or a caller can split the frame: BeginFrame collects and starts a decoding
 * thread, PrepareTexts lays out texts meanwhile, Draw joins the thread and replays, and EndFrame
 * drops what was collected. Commands hold plain pointers to scene components, so no collected
 * component may be destroyed before its replay. The screen size stored when collecting is also
 * what culling measures against.
 */
#include "platform/render/gl/CanvasDrawer.h"

#include "platform/render/gl/FrameClip.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf8.h"
#include "platform/render/gl/RenderTargets.h"
#include "platform/render/gl/Samplers.h"
#include "platform/render/gl/TextRenderer.h"
#include "platform/render/gl/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <thread>

namespace render::gl {

using engine::Color;
using engine::Matrix4x4;
using engine::Rect;
using engine::Vector2;
using engine::Vector4;

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Takes x and y without dividing by w, so the matrix must be affine (move, turn, scale), not a
// perspective one.
Vector2 ToScreen(const Matrix4x4& m, float x, float y) {
    Vector4 p = m * Vector4(x, y, 0, 1);
    return {p.x, p.y};
}

// Sprite pixels to texture coordinates.
Rect SpriteUv(const engine::Sprite* sprite) {
    // Without a texture of usable size the whole unit square is taken, which also keeps the
    // divisions below from dividing by zero.
    if (!sprite || !sprite->texture() || sprite->texture()->width() <= 0 || sprite->texture()->height() <= 0)
        return {0, 0, 1, 1};
    // A sprite 32 pixels wide at x = 64 of a texture 256 wide gets u = 0.25 and a width of 0.125.
    const Rect& r = sprite->textureRect();
    float w = static_cast<float>(sprite->texture()->width()),
          h = static_cast<float>(sprite->texture()->height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

bool ContainsRect(const Rect& clip, int x, int y, const engine::RenderTexture& target) {
    // Pixel positions and sizes, exact as floats.
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Shared edges count as contained: a clip exactly as large as the target still passes.
    return clip.xMin() <= fx && clip.yMin() <= fy && clip.xMax() >= fx + static_cast<float>(target.width()) &&
           clip.yMax() >= fy + static_cast<float>(target.height());
}

bool IsPoint(const engine::Texture2D* texture) {
    return texture && texture->filterMode() == engine::FilterMode::Point;
}

// The point where a ray from the centre at `degrees` meets the border of the square [-1, 1]^2.
Vector2 SquareBorder(float degrees) {
    // Dividing by the larger component pushes the direction out to the square: 0 degrees gives (1,
    // 0), 30 degrees about (1, 0.58), 45 degrees the corner (1, 1). The divisor is never below
    // about 0.7, as the direction has length 1.
    float a = degrees * engine::Mathf::Deg2Rad;
    Vector2 d(std::cos(a), std::sin(a));
    float m = std::max(std::abs(d.x), std::abs(d.y));
    return d / m;
}

} // namespace

CanvasDrawer::CanvasDrawer(TextureCache& textures, RenderTargets& targets, TextRenderer& text,
                           const Samplers& samplers)
    : _textures(textures), _targets(targets), _text(text), _samplers(samplers) {}

CanvasDrawer::~CanvasDrawer() {
    // Joined first because destroying a std::thread that is still joinable ends the program. The
    // deletes that follow need the GL context to be current.
    FinishDecoding();
    for (auto& [id, texture] : _cpuTargets)
        glDeleteTextures(1, &texture);
}

void CanvasDrawer::Draw(int screenWidth, int screenHeight) {
    // Commands from BeginFrame are reused only when made for this very size; otherwise everything
    // is collected again here.
    if (!_collected || screenWidth != _screenWidth || screenHeight != _screenHeight) {
        // A thread from an unused BeginFrame must be joined before DecodePictures assigns a new
        // one: assigning over a joinable std::thread ends the program.
        FinishDecoding();
        CollectFrame(screenWidth, screenHeight);
        DecodePictures();
    }
    // From here on textures are read on this thread, so none may still be in the hands of the
    // decoding thread.
    FinishDecoding();
    // A collection serves one draw. A second Draw without BeginFrame collects anew and so sees
    // changes in the scene.
    _collected = false;
    _batch.Begin(screenWidth, screenHeight);
    // Passes and the commands in them are already in painting order, back to front, so they must
    // be replayed as they stand.
    for (const Pass& pass : _passes)
        for (const Command& command : pass.commands)
            Run(command);
    _batch.End();
}

void CanvasDrawer::CollectFrame(int screenWidth, int screenHeight) {
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _passes.clear();
    // Focused fields are gathered over all components before any Collect runs, since Collect looks
    // them up to decide which label carries a caret.
    _focused.clear();

    std::vector<engine::Canvas*> roots;
    for (engine::Component* c : engine::Engine::Current().ComponentsInOrder()) {
        if (auto* field = dynamic_cast<engine::InputField*>(c)) {
            if (field->isActiveAndEnabled() && field->isFocused()) _focused.push_back(field);
            continue;
        }
        auto* canvas = dynamic_cast<engine::Canvas*>(c);
        // Only root canvases start a walk; nested ones are reached through their parents, and
        // listing them here too would draw them twice.
        if (!canvas || canvas->gameObject()->IsBeingDestroyed() || !canvas->isActiveAndEnabled() ||
            !canvas->isRootCanvas())
            continue;
        roots.push_back(canvas);
    }
    // The sort is stable so that canvases of equal order keep the order in which the engine lists
    // them.
    std::stable_sort(roots.begin(), roots.end(), [](engine::Canvas* a, engine::Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    for (engine::Canvas* canvas : roots) {
        _passes.push_back({canvas->sortingOrder(), {}});
        // The pass is handed over as an index, not a reference, because Collect may append passes
        // and so move the vector's contents.
        Collect(canvas->gameObject(), true, Rect{}, false, _passes.size() - 1);
    }
    // Nested canvases append passes of their own behind their root's, so the list needs sorting
    // again: a root of order 0 with a nested canvas of order 5, then a root of order 3, gives 0,
    // 5, 3 and becomes 0, 3, 5. Pass indices are meaningless after this.
    std::stable_sort(_passes.begin(), _passes.end(),
                     [](const Pass& a, const Pass& b) { return a.order < b.order; });
}

void CanvasDrawer::DecodePictures() {
    // Pictures not decoded yet (atlas pages, icons on a screen's first frame) are decoded side by
    // side, so a first frame waits for the slowest picture rather than for all of them in turn.
    std::vector<const engine::Texture2D*> pictures;
    for (const Pass& pass : _passes)
        for (const Command& command : pass.commands) {
            const engine::Texture2D* texture = nullptr;
            const engine::RectTransform* rt = command.graphic->rectTransform();
            // These tests follow the early exits of the draw methods, so no time goes into
            // decoding a picture that would not be drawn.
            if (!rt || command.graphic->DrawColor().a <= 0) continue;
            Rect drawn = rt->rect();
            if (auto* image = dynamic_cast<engine::Image*>(command.graphic)) {
                if (image->sprite()) texture = image->sprite()->texture().get();
                // Must be the same rectangle DrawImage culls with; otherwise a picture could be
                // skipped here and then decoded late, in the middle of drawing.
                if (image->type() != engine::Image::Type::Sliced) drawn = image->DrawRect();
            } else if (auto* raw = dynamic_cast<engine::RawImage*>(command.graphic)) {
                // Stays null for an image that shows a render texture, which has nothing to
                // decode.
                texture = raw->texture().get();
            }
            // Plain pointers go to the thread, so the textures must stay alive until
            // FinishDecoding. One used by several graphics is listed once for each.
            if (texture && !texture->IsLoaded() && Visible(rt->localToWorldMatrix(), drawn, command))
                pictures.push_back(texture);
        }
    if (pictures.empty()) return;
    // On a thread of its own, so that the frame's texts are laid out and drawn meanwhile.
    _decoding = std::thread([pictures = std::move(pictures)] {
        if (pictures.size() > 1) {
            engine::Texture2D::LoadTogether(pictures);
            return;
        }
        // An exception that leaves a thread's function would end the program, so it is caught
        // here.
        try {
            pictures.front()->Data();
        } catch (...) {
            // Left undecoded: drawing it reports the failure.
        }
    });
}

void CanvasDrawer::BeginFrame(int screenWidth, int screenHeight) {
    // Waits for the thread of an earlier frame that was never drawn, so that DecodePictures can
    // start another.
    FinishDecoding();
    CollectFrame(screenWidth, screenHeight);
    _collected = true;
    DecodePictures();
}

// Runs between BeginFrame and Draw. The thread stays joinable until FinishDecoding joins it, so
// the test tells that decoding was started for this frame, not that it is still going on.
void CanvasDrawer::PrepareTexts() {
    // Only worth a pass while pictures decode; otherwise the texts are made as they are drawn.
    if (!_collected || !_decoding.joinable()) return;
    for (const Pass& pass : _passes)
        for (const Command& command : pass.commands)
            if (auto* text = dynamic_cast<engine::Text*>(command.graphic)) PrepareText(*text, command);
}

// May be called at any time and repeatedly: after a join the thread is no longer joinable, and
// with no pictures to decode none was started.
void CanvasDrawer::FinishDecoding() {
    if (_decoding.joinable()) _decoding.join();
}

// Closes a frame whether or not Draw came. The old commands stay in the list but are not used
// again, as the next Draw collects first.
void CanvasDrawer::EndFrame() {
    FinishDecoding();
    _collected = false;
}

// Walks depth first and adds an object's own graphics before its children's, so children paint
// over their parents. The clip is passed by value: a mask narrows it for its own subtree and
// leaves siblings alone.
void CanvasDrawer::Collect(engine::GameObject* object, bool isPassRoot, Rect clip, bool clipped,
                           size_t pass) {
    // The object's own flag is enough, because the walk never gets below an inactive ancestor.
    if (!object->activeSelf() || object->IsBeingDestroyed()) return;
    if (!isPassRoot) {
        // A nested canvas with its own sorting order draws in a pass of its own.
        auto* nested = object->GetComponent<engine::Canvas>();
        // The same object is collected again as a pass root, which skips this test and so ends the
        // recursion. It keeps the clip of its ancestors. A nested canvas that is disabled or does
        // not override sorting stays in the current pass.
        if (nested && nested->enabled() && nested->overrideSorting()) {
            _passes.push_back({nested->sortingOrder(), {}});
            Collect(object, true, clip, clipped, _passes.size() - 1);
            return;
        }
    }
    // Comes before the components are read, so the mask also clips graphics on its own object.
    // With no clip yet, its rectangle is taken as it is: intersecting with the empty starting Rect
    // would hide everything.
    if (auto* mask = object->GetComponent<engine::RectMask2D>(); mask && mask->enabled()) {
        Rect r = mask->ClipRect();
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    for (const auto& component : object->Components()) {
        auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        engine::InputField* caretOf = nullptr;
        // Ties a label to the focused field that edits it, so DrawText can add the selection and
        // caret. For the other graphics this stays null.
        for (engine::InputField* field : _focused)
            if (field->textComponent() == graphic) caretOf = field;
        // The pass is looked up by index each time, as recursive calls may have moved the vector's
        // contents.
        _passes[pass].commands.push_back({graphic, clip, clipped, caretOf});
    }
    for (engine::Transform* child : object->transform()->Children())
        Collect(child->gameObject(), false, clip, clipped, pass);
}

// Graphics of another kind are collected too, but draw nothing here.
void CanvasDrawer::Run(const Command& command) {
    if (auto* image = dynamic_cast<engine::Image*>(command.graphic))
        DrawImage(*image, command);
    else if (auto* raw = dynamic_cast<engine::RawImage*>(command.graphic))
        DrawRawImage(*raw, command);
    else if (auto* text = dynamic_cast<engine::Text*>(command.graphic))
        DrawText(*text, command);
}

// Tests the box around the four transformed corners, so a turned rectangle may pass although only
// its box reaches the screen. That costs a quad but never hides anything that shows.
bool CanvasDrawer::Visible(const Matrix4x4& m, const Rect& local, const Command& command) const {
    if (local.width <= 0 || local.height <= 0) return false;
    Vector2 c[4] = {ToScreen(m, local.xMin(), local.yMin()), ToScreen(m, local.xMax(), local.yMin()),
                    ToScreen(m, local.xMax(), local.yMax()), ToScreen(m, local.xMin(), local.yMax())};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Rect bounds{0, 0, static_cast<float>(_screenWidth), static_cast<float>(_screenHeight)};
    if (command.clipped) bounds = Intersect(bounds, command.clip);
    // The comparisons are strict: a rectangle that merely touches the border, such as one starting
    // at x = 800 on a screen 800 wide, is not visible.
    return x1 > bounds.xMin() && x0 < bounds.xMax() && y1 > bounds.yMin() && y0 < bounds.yMax();
}

void CanvasDrawer::SetState(unsigned texture, unsigned sampler, const Command& command, bool blend,
                            bool premultiplied) {
    Scissor scissor;
    if (command.clipped) {
        // Rounds the edges, not the size, so two clips that share an edge meet without a gap or
        // overlap. A clip from 10.4 to 20.6 becomes 10 to 21, width 11; an empty clip keeps both
        // edges equal and so lets nothing through.
        int x0 = static_cast<int>(std::floor(command.clip.xMin() + 0.5f));
        int y0 = static_cast<int>(std::floor(command.clip.yMin() + 0.5f));
        int x1 = static_cast<int>(std::floor(command.clip.xMax() + 0.5f));
        int y1 = static_cast<int>(std::floor(command.clip.yMax() + 0.5f));
        scissor = {true, x0, y0, x1 - x0, y1 - y0};
    }
    _batch.SetState(texture, sampler, scissor, blend, premultiplied);
}

void CanvasDrawer::QuadLocal(const Matrix4x4& m, float x0, float y0, float x1, float y1, float u0, float v0,
                             float u1, float v1, const Color& c) {
    // Drops empty cells, such as the middle of a sliced image no wider than its two borders.
    if (x1 <= x0 || y1 <= y0) return;
    // The corners run from lower left to lower right, upper right and upper left; the texture
    // coordinates below follow the same order.
    Vector2 a = ToScreen(m, x0, y0), b = ToScreen(m, x1, y0), d = ToScreen(m, x1, y1),
            e = ToScreen(m, x0, y1);
    _batch.Quad({a.x, a.y, u0, v0, c.r, c.g, c.b, c.a}, {b.x, b.y, u1, v0, c.r, c.g, c.b, c.a},
                {d.x, d.y, u1, v1, c.r, c.g, c.b, c.a}, {e.x, e.y, u0, v1, c.r, c.g, c.b, c.a});
}

void CanvasDrawer::DrawImage(engine::Image& image, const Command& command) {
    Color color = image.DrawColor();
    const engine::RectTransform* rt = image.rectTransform();
    if (color.a <= 0 || !rt) return;
    using Type = engine::Image::Type;
    using Fill = engine::Image::FillMethod;
    bool filled = image.type() == Type::Filled;
    if (filled && image.fillAmount() <= 0) return;

    Matrix4x4 m = rt->localToWorldMatrix();
    Rect full = rt->rect();
    Rect drawn = image.type() == Type::Sliced ? full : image.DrawRect();
    if (!Visible(m, drawn, command)) return;

    const engine::Sprite* sprite = image.sprite().get();
    std::shared_ptr<engine::Texture2D> texture = sprite ? sprite->texture() : nullptr;
    bool opaque = false;
    unsigned id = _textures.Get(texture, &opaque);
    // Blending is left out only when the texture reports itself opaque and the tint is at full
    // alpha. The flag starts false, so in doubt the image is blended.
    SetState(id, _samplers.For(IsPoint(texture.get()), false), command, !(opaque && color.a >= 1));
    Rect uv = SpriteUv(sprite);
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();

    // Four pixels is the least that leaves a border: 4 / 2 - 1 = 1. For radius 16 the sprite is 34
    // wide and the border is 17 - 1 = 16. Smaller sprites fall through to the plain quad at the
    // end.
    if (image.type() == Type::Sliced && sprite && sprite->rect().width >= 4 && sprite->rect().height >= 4) {
        // The kit's rounded sprites are 2r + 2 pixels square with corners of radius r: the borders
        // are everything but the two middle pixels, which stretch.
        float bx = std::floor(sprite->rect().width / 2) - 1, by = std::floor(sprite->rect().height / 2) - 1;
        // At 100 pixels per unit one sprite pixel is one canvas unit; at 200 it is half a unit,
        // and a border of 16 pixels takes 8 units.
        float unitsPerPixel = 100.0f / sprite->pixelsPerUnit();
        float bw = bx * unitsPerPixel, bh = by * unitsPerPixel;
        // Borders shrink together when the rectangle is smaller than both of them.
        if (2 * bw > drawn.width) bw = drawn.width / 2;
        if (2 * bh > drawn.height) bh = drawn.height / 2;
        // Taken from the full border even when it was shrunk above, so a small rectangle shows its
        // corners squeezed rather than cut off.
        float du = bx / static_cast<float>(texture->width()), dv = by / static_cast<float>(texture->height());
        float xs[4] = {drawn.xMin(), drawn.xMin() + bw, drawn.xMax() - bw, drawn.xMax()};
        float ys[4] = {drawn.yMin(), drawn.yMin() + bh, drawn.yMax() - bh, drawn.yMax()};
        float us[4] = {u0, u0 + du, u1 - du, u1};
        float vs[4] = {v0, v0 + dv, v1 - dv, v1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                QuadLocal(m, xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1], color);
        return;
    }

    // A fill of exactly 1 skips the fan and ends as the plain quad below.
    if (filled && image.fillMethod() == Fill::Radial360 && image.fillAmount() < 1) {
        float start = 0;
        switch (image.fillOrigin()) {
        case 0:
            start = -90;
            break; // bottom
        case 1:
            start = 0;
            break; // right
        case 2:
            start = 90;
            break; // top
        default:
            start = 180;
            break;
        }
        float sweep = image.fillAmount() * 360.0f * (image.fillClockwise() ? -1.0f : 1.0f);
        // The border points at the start, at every corner passed and at the end: each segment of
        // the fan then runs along one side of the rectangle.
        std::vector<float> angles{start};
        // Corners lie at 45 + 90k degrees. Starts run from -90 to 180 and the sweep stays under a
        // full turn, so angles lie between -450 and 540, well within the -675 to 765 covered here.
        // Example: start 90, clockwise, amount 0.25 gives a sweep of -90; only corner 45 is
        // inside, so the fan has angles 90, 45, 0 and two triangles.
        for (int k = -8; k <= 8; ++k) {
            float corner = 45.0f + 90.0f * static_cast<float>(k);
            bool inside = sweep < 0 ? (corner < start && corner > start + sweep)
                                    : (corner > start && corner < start + sweep);
            if (inside) angles.push_back(corner);
        }
        // The start stays in front and the corners follow in the direction of the sweep; sorted
        // the other way the triangles would overlap.
        std::sort(angles.begin() + 1, angles.end(),
                  [sweep](float a, float b) { return sweep < 0 ? a > b : a < b; });
        angles.push_back(start + sweep);
        Vector2 centre = drawn.center();
        Vector2 half(drawn.width / 2, drawn.height / 2);
        auto vertex = [&](Vector2 n) {
            // n in [-1, 1]^2 over the drawn rectangle.
            Vector2 local = centre + n * half;
            Vector2 s = ToScreen(m, local.x, local.y);
            // Uses the same fraction as the position, so the picture stands still while the fill
            // uncovers it.
            float u = u0 + (n.x * 0.5f + 0.5f) * (u1 - u0), v = v0 + (n.y * 0.5f + 0.5f) * (v1 - v0);
            return UiVertex{s.x, s.y, u, v, color.r, color.g, color.b, color.a};
        };
        UiVertex c = vertex({0, 0});
        for (size_t i = 0; i + 1 < angles.size(); ++i)
            _batch.Triangle(c, vertex(SquareBorder(angles[i])), vertex(SquareBorder(angles[i + 1])));
        return;
    }

    if (filled && image.fillMethod() == Fill::Horizontal) {
        // Only the texture coordinates are cut here; the quad still covers all of the rectangle
        // from DrawRect. With u from 0 to 1 and an amount of 0.25, an origin at the right samples
        // 0.75 to 1, any other 0 to 0.25.
        float w = (u1 - u0) * image.fillAmount();
        if (image.fillOrigin() == engine::Image::Right)
            u0 = u1 - w;
        else
            u1 = u0 + w;
    } else if (filled && image.fillMethod() == Fill::Vertical) {
        float h = (v1 - v0) * image.fillAmount();
        if (image.fillOrigin() == engine::Image::Top)
            v0 = v1 - h;
        else
            v1 = v0 + h;
    }
    QuadLocal(m, drawn.xMin(), drawn.yMin(), drawn.xMax(), drawn.yMax(), u0, v0, u1, v1, color);
}

// Keeps one texture per target id until the destructor, but uploads the pixels on every call,
// since they may have changed since the last one.
unsigned CanvasDrawer::CpuTargetTexture(const engine::RenderTexture& target) {
    auto [it, added] = _cpuTargets.try_emplace(target.id(), 0u);
    if (added) glGenTextures(1, &it->second);
    glBindTexture(GL_TEXTURE_2D, it->second);
    // The pixels are tightly packed. This setting is shared GL state: an alignment of 8 left by
    // other code would read a row of 3 pixels, 12 bytes, as 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 target.Pixels().data());
    // Only level 0 is filled; without this limit a filter that uses mipmaps would find the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return it->second;
}

void CanvasDrawer::DrawRawImage(engine::RawImage& image, const Command& command) {
    Color color = image.DrawColor();
    const engine::RectTransform* rt = image.rectTransform();
    if (color.a <= 0 || !rt || !image.HasPicture()) return;
    Matrix4x4 m = rt->localToWorldMatrix();
    Rect r = rt->rect();
    if (!Visible(m, r, command)) return;
    const Rect uv = image.uvRect();
    unsigned texture = 0;
    bool point = false;
    if (image.texture()) {
        texture = _textures.Get(image.texture());
        point = IsPoint(image.texture().get());
    } else {
        // Reached only when HasPicture held and there is no texture, so the render texture must be
        // set; it is dereferenced without a further test.
        const engine::RenderTexture& target = *image.renderTexture();
        if (prepareTarget) {
            // Exactly on the target's pixels: the view can go straight into the frame.
            Vector2 lo = ToScreen(m, r.xMin(), r.yMin()), hi = ToScreen(m, r.xMax(), r.yMax());
            auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
            bool upright = std::abs(m[0][1]) < 1e-6f && std::abs(m[1][0]) < 1e-6f;
            int x = static_cast<int>(std::lround(lo.x)), y = static_cast<int>(std::lround(lo.y));
            // Every condition must hold, as a direct view is neither scaled, tinted nor clipped. A
            // target of 256 by 128 with corners at (100, 50) and (356, 178) qualifies. A mirrored
            // view fails the size tests, because its difference is negative.
            bool direct = upright && whole(lo.x) && whole(lo.y) && whole(hi.x) && whole(hi.y) &&
                          static_cast<int>(std::lround(hi.x)) - x == target.width() &&
                          static_cast<int>(std::lround(hi.y)) - y == target.height() &&
                          color == Color::White() && uv == Rect{0, 0, 1, 1} &&
                          (!command.clipped || ContainsRect(command.clip, x, y, target));
            // Closes the batch so that everything queued so far lies beneath what the callback
            // draws, and opens it again for the commands that follow. When the callback reports
            // the view as drawn, no quad is needed.
            _batch.End();
            bool drawn = prepareTarget(target, direct, x, y);
            _batch.Begin(_screenWidth, _screenHeight);
            if (drawn) return;
        }
        // A picture a camera drew on the GPU is shown from there; otherwise from its CPU pixels.
        // Drawn over clear, its colours are weighted by their alpha already.
        const Framebuffer* framebuffer = _targets.Find(target);
        // Looked up after the callback, which may have drawn the target just now.
        texture = framebuffer ? framebuffer->color : CpuTargetTexture(target);
        SetState(texture, _samplers.For(point, true), command, true, true);
        // The tint has to be weighted like the texture: white at alpha 0.5 becomes 0.5 in all four
        // channels. Unweighted, a fading view would come out too bright.
        Color weighted{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
        QuadLocal(m, r.xMin(), r.yMin(), r.xMax(), r.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(),
                  weighted);
        return;
    }
    SetState(texture, _samplers.For(point, true), command);
    QuadLocal(m, r.xMin(), r.yMin(), r.xMax(), r.yMax(), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax(), color);
}

float CanvasDrawer::ScaleOf(const engine::Text& text) {
    const engine::Canvas* canvas = text.canvas();
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // Callers divide by the scale, so zero or less is replaced by 1.
    return scale > 0 ? scale : 1;
}

// Shared by PrepareText and DrawText, so both ask for the same block. Sizes turn from canvas units
// into pixels here: font size 14 at scale 1.5 gives 21, and never less than 1. Without wrapping,
// wrapWidth keeps its default.
TextStyle CanvasDrawer::StyleOf(const engine::Text& text, const Rect& r, float scale) {
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale)));
    style.bold = text.bold();
    style.lineSpacing = text.lineSpacing();
    style.alignX = engine::HorizontalFraction(text.alignment());
    style.breakWords = text.breakLongWords();
    if (text.horizontalOverflow() == engine::Text::HorizontalWrap::Wrap)
        style.wrapWidth = std::max(1, static_cast<int>(std::floor(r.width * scale + 0.5f)));
    return style;
}

void CanvasDrawer::PrepareText(engine::Text& text, const Command& command) {
    const engine::RectTransform* rt = text.rectTransform();
    if (text.DrawColor().a <= 0 || !rt || !_text.Available() || text.text().empty()) return;
    const Rect r = rt->rect();
    if (!Visible(rt->localToWorldMatrix(), r, command)) return;
    // The result is not used: the call is made so that DrawText finds the layout ready, which
    // works only while text and style match what it asks for.
    _text.Get(text.text(), StyleOf(text, r, ScaleOf(text)));
}

void CanvasDrawer::DrawText(engine::Text& text, const Command& command) {
    Color color = text.DrawColor();
    const engine::RectTransform* rt = text.rectTransform();
    if (color.a <= 0 || !rt || !_text.Available()) return;
    // An empty label is still handled when its field has the focus, because the caret must show.
    if (text.text().empty() && !command.caretOf) return;
    Matrix4x4 m = rt->localToWorldMatrix();
    Rect r = rt->rect();
    if (!Visible(m, r, command)) return;

    const float scale = ScaleOf(text);
    const TextStyle style = StyleOf(text, r, scale);
    float alignY = engine::VerticalFraction(text.alignment());

    const TextBlock* block = _text.Get(text.text(), style);
    // With no block, as for an empty focused field, the measures come from the font, so the caret
    // still gets its height and place.
    int fontHeight = block ? block->fontHeight : _text.FontHeight(style.pixelSize, style.bold);
    int lineSkip = block ? block->lineSkip : _text.LineSkip(style.pixelSize, style.bold, style.lineSpacing);
    int lines = block ? static_cast<int>(block->lines.size()) : 1;
    if (text.verticalOverflow() == engine::Text::VerticalWrap::Truncate && lines > 1) {
        // Lines that do not fit the height are dropped; the first line always shows.
        int fit = static_cast<int>(std::floor((r.height * scale - static_cast<float>(fontHeight)) /
                                              static_cast<float>(lineSkip))) +
                  1;
        // With a height of 50 pixels, font height 20 and line skip 24, floor(30 / 24) + 1 = 2
        // lines fit. A box lower than one line gives 0 or less and is raised to 1.
        lines = std::clamp(fit, 1, lines);
        if (block && lines < static_cast<int>(block->lines.size())) {
            // Cut short: the last line that shows ends in "…", so the label never just stops.
            std::string shown;
            // Lines before the last are joined with explicit breaks, so they break where they did
            // in the full layout.
            for (int i = 0; i + 1 < lines; ++i)
                shown += block->lines[i] + "\n";
            std::string last = block->lines[lines - 1];
            const std::string ellipsis = "\u2026";
            auto tooWide = [&] {
                return style.wrapWidth > 0 &&
                       _text.Width(last + ellipsis, style.pixelSize, style.bold) > style.wrapWidth;
            };
            // Removes whole UTF-8 characters, never single bytes, until the ellipsis fits, and
            // drops spaces in front of it. Without a wrap width only the spaces go. If nothing is
            // left, the line is the ellipsis alone.
            while (!last.empty() && (tooWide() || last.back() == ' ')) {
                last.erase(engine::Utf8CharStart(last, last.size() - 1));
            }
            if (const TextBlock* cutBlock = _text.Get(shown + last + ellipsis, style)) block = cutBlock;
        }
    }
    // The last line adds its font height rather than a full skip: two lines with skip 24 and
    // height 20 take 44 pixels.
    int blockHeightPx = (lines - 1) * lineSkip + fontHeight;
    int blockWidthPx = block ? block->width : 0;
    float bw = static_cast<float>(blockWidthPx) / scale, bh = static_cast<float>(blockHeightPx) / scale;
    // The free space is shared out by the fraction: a block 80 wide in a box 200 wide with
    // fraction 0.5 starts 60 units in. The line below does the same downwards from the top.
    float x = r.xMin() + (r.width - bw) * style.alignX;
    float top = r.yMax() - (r.height - bh) * alignY;

    // Glyphs drawn one texel a pixel stay sharp: put the block on whole pixels when the text is
    // neither turned nor stretched.
    Vector2 snap(0, 0);
    bool upright = std::abs(m[0][1]) < 1e-4f && std::abs(m[1][0]) < 1e-4f;
    if (upright) {
        Vector2 corner = ToScreen(m, x, top);
        // A corner at (10.3, 20.6) moves by (-0.3, 0.4). Only the position changes, so the size of
        // the text is kept.
        snap = Vector2(std::round(corner.x), std::round(corner.y)) - corner;
    }
    Matrix4x4 snapped = m;
    snapped[3][0] += snap.x;
    snapped[3][1] += snap.y;

    if (block) {
        SetState(block->texture, _samplers.For(false, false), command);
        // The top of the block lies at v = 1, so dropped lines are cut from the bottom: showing 44
        // of 100 pixels starts at v = 0.56. The clamp below covers a height beyond that of the
        // texture.
        float v0 = 1.0f - static_cast<float>(blockHeightPx) / static_cast<float>(block->height);
        QuadLocal(snapped, x, top - bh, x + bw, top, 0, std::max(0.0f, v0), 1, 1, color);
    }

    if (command.caretOf) {
        const std::string& shown = text.text();
        // Selection and caret are placed on the first line, from where that line starts inside the
        // block.
        int lineX = block && !block->lineX.empty() ? block->lineX[0] : 0;
        // Where the character at `index` starts, in canvas units.
        auto xAt = [&](int index) {
            // Field indices count characters while substr counts bytes, so they are converted
            // before the text in front is measured.
            size_t bytes = engine::Utf8Offset(shown, static_cast<size_t>(std::max(index, 0)));
            return x + static_cast<float>(lineX +
                                          _text.Width(shown.substr(0, bytes), style.pixelSize, style.bold)) /
                           scale;
        };
        // The label holds the part of a long text around the caret: indices count from its start.
        const int first = command.caretOf->shownFrom();
        const int count = static_cast<int>(engine::Utf8Count(shown));
        // Clamped to the part shown: with first = 10, five characters shown and a selection from 8
        // to 14, the highlight runs from 0 to 4.
        int from = std::clamp(command.caretOf->selectionStart() - first, 0, count);
        int to = std::clamp(command.caretOf->selectionEnd() - first, 0, count);
        if (from != to) {
            Color highlight{0.27f, 0.55f, 1.0f, 0.35f};
            // Drawn after the text, so the highlight must stay translucent to leave the letters
            // readable.
            SetState(_textures.White(), _samplers.For(true, false), command);
            QuadLocal(snapped, xAt(from), top - static_cast<float>(fontHeight) / scale, xAt(to), top, 0, 0, 1,
                      1, highlight);
        }
        // Blinks twice a second while the field is focused.
        double t = engine::Time::RealtimeSinceStartup();
        // The caret shows in the first half of each second and is hidden in the second. The return
        // skips the rest of the method, so anything drawn regardless of blinking must come before
        // it.
        if (std::fmod(t, 1.0) >= 0.5) return;
        float cx = xAt(std::clamp(command.caretOf->caretPosition() - first, 0, count));
        // At least 2 pixels wide, and a twelfth of the font size beyond that: 36 pixels give 3.
        // Dividing by the scale turns this into canvas units.
        float cw = std::max(2.0f, static_cast<float>(style.pixelSize) / 12.0f) / scale;
        SetState(_textures.White(), _samplers.For(true, false), command);
        QuadLocal(snapped, cx, top - static_cast<float>(fontHeight) / scale, cx + cw, top, 0, 0, 1, 1, color);
    }
}

// Opens and closes the batch itself, so it must not be called while another Begin is still open.
void CanvasDrawer::CopyWhole(unsigned texture, int width, int height) {
    // The whole picture, whatever part the frame was limited to.
    FrameClip::Suspend whole;
    _batch.Begin(width, height);
    // Without a scissor or blending, each pixel replaces what was there, alpha included.
    _batch.SetState(texture, _samplers.For(true, false), Scissor{}, false);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    _batch.Quad({0, 0, 0, 0, 1, 1, 1, 1}, {w, 0, 1, 0, 1, 1, 1, 1}, {w, h, 1, 1, 1, 1, 1, 1},
                {0, h, 0, 1, 1, 1, 1, 1});
    _batch.End();
    // The frame's texture is drawn into next: not left bound for sampling.
    glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace render::gl
