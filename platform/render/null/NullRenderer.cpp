/*
 * Replaces drawing with bookkeeping of clear colours: rendering a camera fills its target texture
 * or, without one, sets the single colour that represents the screen, and ReadPixels copies from
 * either. The renderer also registers itself as the textures' pixel source while it lives.
 */
#include "platform/render/null/NullRenderer.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/scene3d/Camera.h"

#include <algorithm>

namespace render {

NullRenderer::NullRenderer() {
    engine::Texture2D::SetPixelSource(this);
}

NullRenderer::~NullRenderer() {
    // Another source may have been set since, and that one must stay.
    if (engine::Texture2D::GetPixelSource() == this) engine::Texture2D::SetPixelSource(nullptr);
}

void NullRenderer::DrawFrame() {
    ++_frames;
    auto cameras = engine::Camera::AllCameras();
    for (engine::Camera* c : cameras) {
        // The first camera without a target decides the screen colour, made opaque; if there is
        // none, the previous colour stays.
        if (c->targetTexture()) continue;
        _screenColor = engine::ToColor32(c->backgroundColor());
        _screenColor.a = 255;
        break;
    }
}

void NullRenderer::RenderCamera(engine::Camera& camera) {
    ++_cameraRenders;
    engine::Color32 clear = engine::ToColor32(camera.backgroundColor());
    if (auto target = camera.targetTexture())
        target->Fill(clear);
    else
        _screenColor = clear;
}

void NullRenderer::ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int destX, int destY) {
    if (engine::RenderTexture* active = engine::RenderTexture::Active()) {
        active->CopyTo(source, dest, destX, destY);
        return;
    }
    // The whole screen is one colour, so only the size of `source` matters, cut to whole pixels;
    // those falling outside `dest` are skipped.
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int dx = destX + x, dy = destY + y;
            if (dx < 0 || dy < 0 || dx >= dest.width() || dy >= dest.height()) continue;
            dest.SetPixel(dx, dy, engine::ToColor(_screenColor));
        }
}

int NullRenderer::FrameWidth() const {
    return engine::Screen::Width();
}
int NullRenderer::FrameHeight() const {
    return engine::Screen::Height();
}

} // namespace render
