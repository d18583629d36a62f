/*
 * Works out a centred square from the screen's size and copies that part of a freshly rendered
 * camera picture into a texture. The side is truncated to whole pixels once, in PreviewSide, and
 * both the square and the texture take it from there, so their sizes agree.
 */
#include "collections/PreviewCapture.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/scene3d/Camera.h"

int PreviewSide(int screenHeight) {
    return static_cast<int>(static_cast<float>(screenHeight) * 0.4f);
}

engine::Rect PreviewSquare(int screenWidth, int screenHeight) {
    // For a 1920 x 1080 screen the side is 432, and the square starts at x = 744, y = 324.
    float side = static_cast<float>(PreviewSide(screenHeight));
    return {(static_cast<float>(screenWidth) - side) * 0.5f, (static_cast<float>(screenHeight) - side) * 0.5f,
            side, side};
}

std::shared_ptr<engine::Texture2D> CapturePreviewSquare(engine::Camera& camera) {
    struct RestoreTarget {
        // Remembered as the object is built, so it must be declared before the target is switched;
        // its destructor also runs when a later step throws.
        engine::RenderTexture* previous = engine::RenderTexture::Active();
        ~RestoreTarget() { engine::RenderTexture::SetActive(previous); }
    } restore;

    engine::RenderTexture::SetActive(camera.targetTexture().get());
    camera.Render();
    engine::Rect square = PreviewSquare(engine::Screen::Width(), engine::Screen::Height());
    int side = static_cast<int>(square.width);
    auto texture = std::make_shared<engine::Texture2D>(side, side, engine::TextureFormat::RGB24, false);
    texture->ReadPixels(square, 0, 0);
    texture->Apply();
    return texture;
}
