// ThumbnailRenderer::Gl: the player model rendered offscreen by the OpenGL backend.
#ifdef SKINSHELF_CONTENT_HAS_GL
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Renderer.h"
#include "platform/window/GlWindow.h"
#include "programs/skinshelf-content/ThumbnailRenderer.h"
#include "scenes/templates/PlayerModel.h"

#include <cmath>

namespace content {

namespace {

using namespace engine;

// Drawn at three times the size and averaged down, so the model's edges are smooth.
constexpr int kSupersample = 3;
// Turned so that the front and the character's left side show, looked at slightly from above.
constexpr float kYaw = 28;
constexpr float kPitch = 14;
constexpr float kDistance = 6;
// Span and distance belong together: at the look-at point the view covers 2 * 6 * tan(10.75°),
// about 2.28 units. Changing one without the other resizes the model in the picture.
constexpr float kFieldOfView = 21.5f;
const Vector3 kLookAt{0, 1.0f, 0};

// Holds one window, renderer, engine and posed model for its whole life. Render only swaps the
// skin texture and draws again, so making many thumbnails costs one setup.
class GlThumbnails : public ThumbnailRenderer {
public:
    GlThumbnails() {
        // OpenGL calls need a context, so the window is made before the renderer, and the renderer
        // before the engine that receives it.
        _window = std::make_unique<windowing::GlWindow>(
            windowing::WindowOptions{64, 64, "skinshelf-content", true});
        _renderer = std::make_unique<render::GlRenderer>();
        _engine = std::make_unique<Engine>();
        _engine->SetRenderer(_renderer.get());
        _engine->app().screenWidth = 64;
        _engine->app().screenHeight = 64;

        _skin = std::make_shared<Texture2D>(64, 64);
        _skin->SetFilterMode(FilterMode::Point);
        _model = Instantiate(scenes::PlayerModelTemplate(false));
        _model->transform()->SetEulerAngles({0, kYaw, 0});
        // The renderers found here share one texture object, so Render can change the whole
        // model's skin by refilling _skin.
        for (engine::Renderer* r : _model->GetComponentsInChildren<engine::Renderer>(true))
            r->material()->SetMainTexture(_skin);
        // A relaxed stance: arms a little away from the body.
        Pose("RightArm", {0, 0, -4});
        Pose("LeftArm", {0, 0, 4});

        GameObject* eye = GameObject::Create("ThumbnailCamera");
        Quaternion look = Quaternion::Euler(kPitch, 0, 0);
        eye->transform()->SetRotation(look);
        // The camera backs away from the target along its own view direction. With a pitch of 14
        // that direction is about (0, -0.24, 0.97), which puts the eye near (0, 2.45, -5.82).
        eye->transform()->SetPosition(kLookAt - (look * Vector3(0, 0, 1)) * kDistance);
        _camera = eye->AddComponent<Camera>();
        _camera->SetFieldOfView(kFieldOfView);
        // A clear background leaves zero alpha where no model is drawn; Downsample reads that
        // alpha as coverage.
        _camera->SetBackgroundColor(Color::Clear());
        _target = std::make_shared<RenderTexture>(kWidth * kSupersample, kHeight * kSupersample, "Thumbnail");
        _camera->SetTargetTexture(_target);
        _engine->Step(1.0 / 60);
        _description = "the player model rendered offscreen by OpenGL (" +
                       render::GlRenderer::ContextDescription() + ")";
    }

    ~GlThumbnails() override {
        // The engine was given a raw pointer to the renderer, so it lets go of it and is destroyed
        // first. The window, made first, goes last.
        _engine->SetRenderer(nullptr);
        _engine.reset();
        _renderer.reset();
        _window.reset();
    }

    // Needs a grid of at least 64 by 64. Each call overwrites the shared texture and target, so
    // calls must not overlap.
    PixelGrid Render(const PixelGrid& skin) override {
        std::vector<Color32> rows(size_t(64) * 64);
        // Texture rows run from the bottom up, so grid row 0 lands in row 63.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                rows[size_t(63 - y) * 64 + x] = skin.Get(x, y);
        _skin->SetPixels32(rows);
        _skin->Apply();
        // Reads the texture just applied, and runs for each skin because the model still has the
        // layout of the previous one.
        scenes::ApplySkinLayout(*_model, scenes::DetectSkinLayout(_skin.get()));
        _camera->Render();
        return Downsample();
    }

    std::string Description() const override { return _description; }

private:
    void Pose(const char* part, const Vector3& euler) {
        // A part name that isn't found is skipped silently, leaving that limb unposed.
        if (Transform* t = _model->transform()->Find(part)) t->SetLocalEulerAngles(euler);
    }

    // Averages each block of pixels weighting colours by their coverage, so edges blend into the
    // transparent background without a dark fringe.
    PixelGrid Downsample() const {
        const int w = _target->width(), h = _target->height();
        const uint8_t* p = _target->Pixels().data();
        PixelGrid out(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int j = 0; j < kSupersample; ++j)
                    for (int i = 0; i < kSupersample; ++i) {
                        // Render textures keep the bottom row first; the grid the top row.
                        int sy = h - 1 - (y * kSupersample + j), sx = x * kSupersample + i;
                        const uint8_t* px = p + (size_t(sy) * w + sx) * 4;
                        float alpha = px[3] / 255.0f;
                        // Say three of nine samples are opaque with red 200 and the rest are
                        // clear: r is 600 and a is 3, giving red 200 and alpha 255 * 3 / 9 = 85.
                        r += px[0] * alpha;
                        g += px[1] * alpha;
                        b += px[2] * alpha;
                        a += alpha;
                    }
                // Skipping an empty block avoids dividing by zero and leaves the pixel as the new
                // grid had it.
                if (a <= 0) continue;
                auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::min(v, 255.0f))); };
                out.Set(x, y,
                        Color32{channel(r / a), channel(g / a), channel(b / a),
                                channel(255.0f * a / (kSupersample * kSupersample))});
            }
        return out;
    }

    std::unique_ptr<windowing::GlWindow> _window;
    std::unique_ptr<render::GlRenderer> _renderer;
    std::unique_ptr<Engine> _engine;
    std::shared_ptr<Texture2D> _skin;
    std::shared_ptr<RenderTexture> _target;
    GameObject* _model = nullptr;
    Camera* _camera = nullptr;
    std::string _description;
};

} // namespace

std::unique_ptr<ThumbnailRenderer> ThumbnailRenderer::Gl() {
    return std::make_unique<GlThumbnails>();
}

} // namespace content
#endif
