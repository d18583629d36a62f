/*
 * Takes a picture of the preview at twice the screen's size and saves it to the gallery.
 * SavePicture runs the whole path: TakePicture renders the character over clear with RenderView,
 * lays it over the backdrop if that is switched on, then draws the name tag on top, and FileName
 * with Stamp names the result. The order matters, because each step blends onto the pixels left by
 * the one before. The backdrop switch is read from the settings at start and written back when
 * toggled.
 */
#include "preview/PictureSaver.h"

#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextPainter.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Utf8.h"
#include "platform/services/Gallery.h"
#include "platform/services/Toast.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr const char* kBackdropKey = "ViewPictureBackdrop";

const auto Localized = &LocalizationManager::TextOr;

// Local time to the millisecond, so two pictures within one second still get different names. The
// milliseconds are padded to three digits, 7 becoming 007, which keeps names of equal titles in
// time order when sorted as text.
std::string Stamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    char withMs[40];
    std::snprintf(withMs, sizeof withMs, "%s-%03d", text, static_cast<int>(ms));
    return withMs;
}

} // namespace

void PictureSaver::Start() {
    _withBackdrop = engine::PlayerPrefs::GetInt(kBackdropKey, 0) != 0;
    ShowToggle();
}

void PictureSaver::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) SavePicture();
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) ToggleBackdrop();
}

void PictureSaver::ToggleBackdrop() {
    _withBackdrop = !_withBackdrop;
    engine::PlayerPrefs::SetInt(kBackdropKey, _withBackdrop ? 1 : 0);
    SaveFailure::SaveSettings("SaveFailedView");
    ShowToggle();
}

void PictureSaver::ShowToggle() {
    if (_backdropGlyph) _backdropGlyph->SetColor(_withBackdrop ? _onColor : _offColor);
}

// Borrows the live camera: its target, background colour and clear flags are swapped for the
// render and put back afterwards, or the preview would go on drawing into the picture. Clearing to
// a transparent colour leaves alpha 0 where nothing was drawn, which PutOverBackdrop relies on.
std::shared_ptr<engine::Texture2D> PictureSaver::RenderView(engine::Camera& camera, int width, int height) {
    auto target = std::make_shared<engine::RenderTexture>(width, height, "Picture");
    auto ownTarget = camera.targetTexture();
    engine::Color ownClear = camera.backgroundColor();
    auto ownFlags = camera.clearFlags();
    camera.SetTargetTexture(target);
    camera.SetBackgroundColor(engine::Color::Clear());
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    auto picture = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    engine::RenderTexture* ownActive = engine::RenderTexture::Active();
    try {
        camera.Render();
        engine::RenderTexture::SetActive(target.get());
        picture->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    } catch (...) {
        // The same restoring as on success, so a failed render or read does not leave the preview
        // on the picture's target; the error then goes on to the caller.
        engine::RenderTexture::SetActive(ownActive);
        camera.SetTargetTexture(ownTarget);
        camera.SetBackgroundColor(ownClear);
        camera.SetClearFlags(ownFlags);
        throw;
    }
    engine::RenderTexture::SetActive(ownActive);
    camera.SetTargetTexture(ownTarget);
    camera.SetBackgroundColor(ownClear);
    camera.SetClearFlags(ownFlags);
    // Blended over clear, the colours came out weighted by their alpha; a PNG keeps them whole.
    std::vector<engine::Color32> pixels = picture->GetPixels32();
    for (engine::Color32& p : pixels) {
        // Alpha 0 has no colour to recover and would divide by zero; at 255 the colour is already
        // whole.
        if (p.a == 0 || p.a == 255) continue;
        auto whole = [a = p.a](uint8_t c) {
            // Divides by alpha with rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128
            // = 128. The cap at 255 keeps a channel larger than its alpha from wrapping round in
            // the byte.
            return static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
        };
        p = {whole(p.r), whole(p.g), whole(p.b), p.a};
    }
    picture->SetPixels32(pixels);
    picture->Apply();
    return picture;
}

// Stretches the sprite's own area of its texture over the whole picture, without keeping its
// proportions, and makes the result opaque. The picture must hold straight colours, as RenderView
// returns them, because the mix multiplies by alpha itself.
void PictureSaver::PutOverBackdrop(engine::Texture2D& picture, const engine::Sprite& backdrop) {
    const engine::Texture2D& source = *backdrop.texture();
    engine::Rect area = backdrop.textureRect();
    int w = picture.width(), h = picture.height();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    std::vector<engine::Color32> pixels = picture.GetPixels32();
    std::vector<engine::Color32> back = source.GetPixels32();
    for (int y = 0; y < h; ++y) {
        // Nearest pixel: the backdrops are pixel art.
        const float centreY = static_cast<float>(y) + 0.5f;
        // Maps the pixel's centre into the sprite's area: with an area 16 high at 0 and a picture
        // 32 high, row 31 gives 31.5 * 16 / 32 = 15.75, so source row 15. The clamp keeps the
        // index inside the texture.
        int sy = std::clamp(static_cast<int>(area.y + centreY * area.height / fh), 0, source.height() - 1);
        for (int x = 0; x < w; ++x) {
            const float centreX = static_cast<float>(x) + 0.5f;
            int sx = std::clamp(static_cast<int>(area.x + centreX * area.width / fw), 0, source.width() - 1);
            engine::Color32 b = back[static_cast<size_t>(sy) * source.width() + sx];
            engine::Color32& p = pixels[static_cast<size_t>(y) * w + x];
            int a = p.a;
            auto mix = [a](int front, int behind) {
                // Adding 127 rounds to the nearest value: 200 over 100 at alpha 128 gives (25600 +
                // 12700 + 127) / 255 = 150.
                return static_cast<uint8_t>((front * a + behind * (255 - a) + 127) / 255);
            };
            p = {mix(p.r, b.r), mix(p.g, b.g), mix(p.b, b.b), 255};
        }
    }
    picture.SetPixels32(pixels);
    picture.Apply();
}

// Draws a rounded pill and centres the text on it, blending both into the picture. The pill is in
// picture pixels; parts beyond the edges are cut off. Only the text's alpha is used, as coverage
// for textColour, so a null text leaves a plain pill.
void PictureSaver::PutNameTag(engine::Texture2D& picture, const engine::Rect& pill, float radius,
                              engine::Color colour, const engine::Texture2D* text, engine::Color textColour) {
    int w = picture.width(), h = picture.height();
    std::vector<engine::Color32> pixels = picture.GetPixels32();
    // Straight colours laid over straight colours.
    auto over = [](engine::Color32& p, engine::Color front, float coverage) {
        // Source-over for a result that may itself be transparent, hence the division by the total
        // alpha. White at coverage 0.5 on a clear pixel has a = 0.5, below = 0 and out = 0.5: the
        // colour stays full white and alpha becomes 128. The early return also keeps out above
        // zero.
        float a = front.a * coverage;
        if (a <= 0) return;
        float below = p.a / 255.0f * (1 - a);
        float out = a + below;
        auto mix = [&](float f, uint8_t b) {
            return static_cast<uint8_t>(
                std::clamp((f * a + b / 255.0f * below) / out * 255.0f + 0.5f, 0.0f, 255.0f));
        };
        p = {mix(front.r, p.r), mix(front.g, p.g), mix(front.b, p.b),
             static_cast<uint8_t>(std::clamp(out * 255.0f + 0.5f, 0.0f, 255.0f))};
    };
    int x0 = std::max(0, static_cast<int>(std::floor(pill.x))),
        x1 = std::min(w, static_cast<int>(std::ceil(pill.x + pill.width)));
    int y0 = std::max(0, static_cast<int>(std::floor(pill.y))),
        y1 = std::min(h, static_cast<int>(std::ceil(pill.y + pill.height)));
    // A radius above half the shorter side would make the corner circles overlap, so it is capped
    // there, giving round ends.
    radius = std::min({radius, pill.width / 2, pill.height / 2});
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Distance outside the rounded rectangle, sampled at the pixel's centre.
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // dx and dy measure how far the point lies beyond the inner rectangle left after
            // taking radius off each side; both are zero inside it. Subtracting radius gives a
            // signed distance to the outline, which becomes coverage over one pixel: 0 on the
            // outline gives 0.5, and half a pixel inside gives 1.
            float dx = std::max({pill.x + radius - px, 0.0f, px - (pill.x + pill.width - radius)});
            float dy = std::max({pill.y + radius - py, 0.0f, py - (pill.y + pill.height - radius)});
            float outside = std::sqrt(dx * dx + dy * dy) - radius;
            over(pixels[size_t(y) * w + x], colour, std::clamp(0.5f - outside, 0.0f, 1.0f));
        }
    }
    if (text) {
        std::vector<engine::Color32> glyphs = text->GetPixels32();
        int tx = static_cast<int>(std::lround(pill.x + (pill.width - static_cast<float>(text->width())) / 2));
        int ty =
            static_cast<int>(std::lround(pill.y + (pill.height - static_cast<float>(text->height())) / 2));
        for (int y = 0; y < text->height(); ++y) {
            for (int x = 0; x < text->width(); ++x) {
                int px = tx + x, py = ty + y;
                // The text may be larger than the pill or hang over the picture's edge, so each
                // pixel is checked.
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                over(pixels[size_t(py) * w + px], textColour,
                     glyphs[size_t(y) * text->width() + x].a / 255.0f);
            }
        }
    }
    picture.SetPixels32(pixels);
    picture.Apply();
}

std::string PictureSaver::FileName(const std::string& title, const std::string& stamp) {
    std::string name;
    for (unsigned char c : title) {
        // Bytes from 0x80 up pass unchanged, so letters of several UTF-8 bytes survive, while
        // spaces, slashes and dots become underscores: "Red Knight" turns into Red_Knight.
        bool plain = std::isalnum(c) || c == '-' || c == '_' || c >= 0x80;
        name += plain ? static_cast<char>(c) : '_';
    }
    // A title with nothing but replaced characters or underscores would say nothing, so it becomes
    // skin.
    if (name.empty() || name.find_first_not_of('_') == std::string::npos) name = "skin";
    if (name.size() > 60) {
        // Cut before a letter, never through one of several bytes.
        name.resize(engine::Utf8CharStart(name, 60));
    }
    return name + "-" + stamp + ".png";
}

// Throws without a camera, which SavePicture reports like any other failure. The size is at least
// 2 by 2, even for a screen of size 0.
std::shared_ptr<engine::Texture2D> PictureSaver::TakePicture() {
    if (!_camera) throw std::runtime_error("the preview has no camera to take the picture with");
    constexpr float kScale = 2;
    int width = std::max(1, engine::Screen::Width()) * static_cast<int>(kScale);
    int height = std::max(1, engine::Screen::Height()) * static_cast<int>(kScale);
    auto picture = RenderView(*_camera, width, height);
    if (_withBackdrop && _backdrop && _backdrop->sprite()) PutOverBackdrop(*picture, *_backdrop->sprite());
    if (_nameTag && _nameTag->gameObject()->activeInHierarchy() && _nameTagText &&
        !_nameTagText->text().empty()) {
        // Where the screen shows the tag, at the picture's scale; its text drawn anew at that size
        // rather than enlarged.
        engine::RectTransform* rect = _nameTag->rectTransform();
        engine::Rect onScreen = rect->WorldRect();
        // Pixels on screen per canvas unit, including the tag's own scaling by distance. A tag 200
        // units wide that covers 300 pixels gives 1.5, so a font size of 20 is painted at 20 * 1.5
        // * 2 = 60 pixels. A width of zero falls back to 1.
        float canvasToScreen = rect->sizeDelta().x > 0 ? onScreen.width / rect->sizeDelta().x : 1.0f;
        engine::Rect pill{onScreen.x * kScale, onScreen.y * kScale, onScreen.width * kScale,
                          onScreen.height * kScale};
        std::shared_ptr<engine::Texture2D> text;
        if (engine::TextPainter* painter = engine::TextPainter::Current()) {
            int pixelSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(_nameTagText->fontSize()) *
                                                         canvasToScreen * kScale)));
            text = painter->PaintText(_nameTagText->text(), pixelSize, _nameTagText->bold());
        }
        PutNameTag(*picture, pill, _nameTagRadius * canvasToScreen * kScale, _nameTag->color(), text.get(),
                   _nameTagText->color());
    }
    return picture;
}

// Returns the saved file's path, or an empty path on failure, and lets no standard exception out.
std::filesystem::path PictureSaver::SavePicture() {
    try {
        auto picture = TakePicture();
        std::string name = FileName(_title ? _title() : "", Stamp());
        auto path = services::Gallery::Instance().SaveImageToGallery(*picture, kAlbum, name);
        services::Toast::Instance().Show(Localized("ViewPictureSaved", "Picture saved:") + " " +
                                         path.filename().string());
        return path;
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string("Save picture: ") + e.what());
        // The retry takes a fresh picture with a new stamp, so it shows the preview as it is at
        // that moment, not as it was when the save failed.
        SaveFailure::Report("SaveFailedPicture", e, [self = engine::Ref<PictureSaver>(this)] {
            if (self) self->SavePicture();
        });
        return {};
    }
}
