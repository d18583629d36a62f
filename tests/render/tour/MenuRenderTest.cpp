/*
 * Boots the whole app in an offscreen GL window, steps it to the menu scene and compares one
 * captured frame with the textures its carousel thumbnails were drawn from. The fixture creates
 * window, renderer, engine and app in that order and takes them down again in an order that keeps
 * the GL context alive to the end. The test maps the centre of a cell's image to a screen pixel
 * and accepts a colour that lies within the range of the texels around the matching point. Without
 * an OpenGL context it is skipped, not failed.
 */
#include "catalogue/PreviewFromJson.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/window/GlWindow.h"
#include "programs/skinshelf/App.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The app at 540 x 960 in an offscreen window, past its boot, with the consent already given and
// the storage permission already asked for.
struct MenuRender : ::testing::Test {
    testsupport::TempDir data;
    std::unique_ptr<windowing::GlWindow> window;
    std::unique_ptr<render::GlRenderer> renderer;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<App> app;

    void SetUp() override {
        try {
            window = std::make_unique<windowing::GlWindow>(windowing::WindowOptions{540, 960, "test", true});
        } catch (const std::exception& e) {
            // A skip in SetUp returns from it at once and keeps the test body from running, so the
            // members below stay null.
            GTEST_SKIP() << "no OpenGL context: " << e.what();
        }
        renderer = std::make_unique<render::GlRenderer>();
        engine = std::make_unique<Engine>();
        engine->SetRenderer(renderer.get());
        AppOptions options;
        options.dataDir = data.Str();
        options.resourcesDir = testsupport::ResourcesDir().string();
        options.quiet = true;
        app = std::make_unique<App>(*engine, options);
        // Written after the app is constructed and before any frame is stepped, so the flags are
        // in place for the whole boot that RunUntilMenu steps through.
        PlayerPrefs::SetInt("FirstLounch", 1);
        PlayerPrefs::SetInt("FirstPremission", 1);
        PlayerPrefs::Save();
    }
    // Runs after a skipped SetUp too, when engine is still null, hence the check. The renderer is
    // detached first because the engine holds a raw pointer to it, and the window goes last
    // because GL objects can be deleted only while their context exists.
    void TearDown() override {
        if (engine) engine->SetRenderer(nullptr);
        app.reset();
        engine.reset();
        renderer.reset();
        window.reset();
    }
    // Steps at most 1200 frames, 20 seconds of engine time, and gives false if the menu is not
    // reached. A pending scene change does not count as arrival. Once there, 30 more frames give
    // the scene half a second to run.
    bool RunUntilMenu() {
        for (int i = 0; i < 60 * 20; ++i) {
            engine->Step(1.0 / 60);
            if (engine->ActiveScene().name == "Menu" && !engine->HasPendingSceneChange()) {
                for (int k = 0; k < 30; ++k)
                    engine->Step(1.0 / 60);
                return true;
            }
        }
        return false;
    }
};

TEST_F(MenuRender, TheCarouselShowsTheThumbnailsOfItsRows) {
    ASSERT_TRUE(RunUntilMenu());
    auto shot = renderer->CaptureScreen();
    int checked = 0;
    for (PreviewFromJson* cell : FindObjectsOfType<PreviewFromJson>()) {
        Image* image = cell->_image.Get();
        if (!image || !image->sprite() || !image->isActiveAndEnabled()) continue;
        Rect local = image->DrawRect();
        // The centre goes through the rect's world matrix, and the result is used directly as a
        // pixel position in the capture. Cells scrolled off the frame are passed over below.
        Vector4 c = image->rectTransform()->localToWorldMatrix() * Vector4(local.center(), 0, 1);
        int sx = static_cast<int>(c.x), sy = static_cast<int>(c.y);
        if (sx < 0 || sy < 0 || sx >= shot->width() || sy >= shot->height()) continue;
        // The middle of the picture, in the sprite's texels: drawn scaled, the screen pixel is a
        // blend of the texels around that point.
        const Sprite& sprite = *image->sprite();
        const Texture2D& page = *sprite.texture();
        Rect r = sprite.textureRect();
        // Never below 1, so an enlarged sprite still gets a full margin; the inner max avoids
        // dividing by zero. A sprite 256 texels wide drawn 100 pixels wide gives 2.56, so reach is
        // 4 and a block of 9 x 9 texels is searched.
        float texelsPerPixel =
            std::max(1.0f, r.width / std::max(1.0f, local.width * image->canvas()->scaleFactor()));
        int reach = static_cast<int>(std::ceil(texelsPerPixel)) + 1;
        int tx = static_cast<int>(r.x + r.width / 2), ty = static_cast<int>(r.y + r.height / 2);
        // The range starts inverted, so the first texel read replaces both ends.
        Color lo{1, 1, 1, 1}, hi{0, 0, 0, 0};
        for (int y = ty - reach; y <= ty + reach; ++y)
            for (int x = tx - reach; x <= tx + reach; ++x) {
                Color t = page.GetPixel(x, y);
                lo = {std::min(lo.r, t.r), std::min(lo.g, t.g), std::min(lo.b, t.b), 1};
                hi = {std::max(hi.r, t.r), std::max(hi.g, t.g), std::max(hi.b, t.b), 1};
            }
        Color seen = shot->GetPixel(sx, sy);
        // Three steps of an 8-bit channel, to absorb rounding in filtering and readback.
        const float slack = 3 / 255.0f;
        EXPECT_TRUE(seen.r >= lo.r - slack && seen.r <= hi.r + slack && seen.g >= lo.g - slack &&
                    seen.g <= hi.g + slack && seen.b >= lo.b - slack && seen.b <= hi.b + slack)
            << "the thumbnail of " << cell->_skin.title << " at " << sx << ", " << sy;
        ++checked;
    }
    // The loop passes over cells it cannot judge, so without this count an empty carousel would
    // pass.
    EXPECT_GE(checked, 6) << "thumbnails on the first screen of the carousel";
}

} // namespace
