/*
 * Shows a skin document's texture as a flat net that can be zoomed and panned, and turns screen
 * points into texels. The zoom and centre define a square window of texture coordinates, which one
 * step clamps and gives to both the image and the grid so that they stay aligned. The outline is
 * placed from that same window, so it is worked out again whenever the window or the marked texels
 * change.
 */
#include "painting/TextureView.h"

#include "painting/SkinDocument.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// Keeps a plain pointer, so the document must outlive its use here or be replaced by a call with
// null. Null also drops the mark, which hides the outline. The zoom and centre carry over from one
// document to the next.
void TextureView::Show(const SkinDocument* document) {
    _document = document;
    if (_image && document) _image->SetTexture(document->texture());
    if (!document) _marked.reset();
    if (_grid && document) {
        // One line of a texture pixel at the left and lower edge of every texel, drawn once.
        const int w = document->width(), h = document->height(), cell = 8;
        // A 64 x 64 skin gets a 512 x 512 grid.
        _gridTexture = std::make_shared<Texture2D>(w * cell, h * cell);
        std::vector<Color32> pixels(size_t(w) * cell * h * cell, Color32{0, 0, 0, 0});
        for (int y = 0; y < h * cell; ++y)
            for (int x = 0; x < w * cell; ++x)
                if (x % cell == 0 || y % cell == 0)
                    pixels[size_t(y) * w * cell + x] = Color32{255, 255, 255, 60};
        _gridTexture->SetPixels32(pixels);
        _gridTexture->Apply();
        _grid->SetTexture(_gridTexture);
    }
    Apply();
}

bool TextureView::open() const {
    return _panel && _panel->activeSelf();
}

void TextureView::Toggle() {
    if (_panel) _panel->SetActive(!_panel->activeSelf());
}

void TextureView::ToggleGrid() {
    if (_grid) _grid->gameObject()->SetActive(!_grid->gameObject()->activeSelf());
}

std::optional<std::pair<int, int>> TextureView::TexelAt(Vector2 screen) const {
    // An active panel may still sit under an inactive parent, hence the second check on the image.
    if (!open() || !_image || !_document || !_image->gameObject()->activeInHierarchy()) return std::nullopt;
    Rect r = _image->rectTransform()->WorldRect();
    if (!r.Contains(screen) || r.width <= 0 || r.height <= 0) return std::nullopt;
    Rect uv = _image->uvRect();
    float u = uv.x + (screen.x - r.x) / r.width * uv.width;
    float v = uv.y + (screen.y - r.y) / r.height * uv.height;
    // Rounding down rather than towards zero keeps a point just below 0 from counting as texel 0.
    // With a window from 0.25 to 0.75 on a 64-wide skin, the middle of the image gives u = 0.5 and
    // x = 32.
    int x = int(std::floor(u * float(_document->width()))),
        y = int(std::floor(v * float(_document->height())));
    if (!_document->Contains(x, y)) return std::nullopt;
    return std::pair{x, y};
}

void TextureView::Update() {
    if (!open() || !_image) return;
    Rect r = _image->rectTransform()->WorldRect();
    Vector2 at = Input::MousePosition();
    if (!r.Contains(at) || r.width <= 0) return;
    // The wheel zooms towards the pointer: the texture point under it stays under it.
    float wheel = Input::MouseScrollDelta().y;
    if (wheel != 0) {
        Rect uv = _image->uvRect();
        Vector2 f((at.x - r.x) / r.width, (at.y - r.y) / r.height);
        // Taken from the old window, before the zoom changes.
        Vector2 under(uv.x + f.x * uv.width, uv.y + f.y * uv.height);
        _zoom = std::clamp(_zoom * std::pow(1.25f, wheel), 1.0f, kMaxZoom);
        float size = 1 / _zoom;
        // Solves for the centre that puts the same point back under the pointer. From zoom 1 with
        // the pointer at 0.75, one step gives size 0.8 and centre 0.75 - 0.25 * 0.8 = 0.55, unless
        // the clamp at the net's edge shifts it.
        _centre = under - (f - Vector2(0.5f, 0.5f)) * size;
        Apply();
    }
    // A middle-button drag pans the zoomed net.
    if (Input::GetMouseButton(2) && _zoom > 1) {
        Vector2 moved(Input::GetAxis("Mouse X") * 10, Input::GetAxis("Mouse Y") * 10);
        // Dividing by the zoom makes the net keep pace with the drag: 40 pixels on a 400-pixel
        // image at zoom 4 move the centre by 0.025.
        _centre -= Vector2(moved.x / r.width, moved.y / r.height) / _zoom;
        Apply();
    }
}

void TextureView::Apply() {
    float size = 1 / _zoom;
    // Keeps the window inside the texture. At zoom 1 both bounds meet at 0.5; a zoom below 1 would
    // put the lower bound above the upper one, which std::clamp does not allow.
    _centre.x = std::clamp(_centre.x, size / 2, 1 - size / 2);
    _centre.y = std::clamp(_centre.y, size / 2, 1 - size / 2);
    Rect uv{_centre.x - size / 2, _centre.y - size / 2, size, size};
    if (_image) _image->SetUvRect(uv);
    if (_grid) _grid->SetUvRect(uv);
    PlaceOutline();
}

void TextureView::Mark(std::optional<TexelRect> rect) {
    _marked = rect;
    PlaceOutline();
}

void TextureView::PlaceOutline() {
    if (!_outline) return;
    if (!_marked || !_document || !_image) {
        _outline->gameObject()->SetActive(false);
        return;
    }
    if (!_outlineTexture) {
        // A light frame one pixel in eight wide: it scales with the texels it frames.
        const int n = 8;
        _outlineTexture = std::make_shared<Texture2D>(n, n);
        std::vector<Color32> pixels(size_t(n) * n, Color32{0, 0, 0, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (x == 0 || y == 0 || x == n - 1 || y == n - 1)
                    pixels[size_t(y) * n + x] = {255, 255, 255, 230};
        _outlineTexture->SetPixels32(pixels);
        _outlineTexture->Apply();
        _outline->SetTexture(_outlineTexture);
    }
    Rect uv = _image->uvRect();
    const float w = float(_document->width()), h = float(_document->height());
    // Corners as fractions of the visible window: texels 32 and 33 of 64, seen through 0.25 to
    // 0.75, span 0.5 to 0.5625.
    Vector2 lo((float(_marked->x) / w - uv.x) / uv.width, (float(_marked->y) / h - uv.y) / uv.height);
    Vector2 hi((float(_marked->x + _marked->width) / w - uv.x) / uv.width,
               (float(_marked->y + _marked->height) / h - uv.y) / uv.height);
    // Wholly outside the window; clamping would otherwise squash the frame onto the image's edge.
    if (hi.x <= 0 || hi.y <= 0 || lo.x >= 1 || lo.y >= 1) {
        _outline->gameObject()->SetActive(false);
        return;
    }
    RectTransform* t = _outline->rectTransform();
    // Anchors are fractions of the outline's parent, which must therefore cover the same area as
    // the image. With no size delta or offset, the frame fills exactly the span between them.
    t->SetAnchors(glm::clamp(lo, Vector2(0, 0), Vector2(1, 1)), glm::clamp(hi, Vector2(0, 0), Vector2(1, 1)));
    t->SetSizeDelta({0, 0});
    t->SetAnchoredPosition({0, 0});
    _outline->gameObject()->SetActive(true);
}
