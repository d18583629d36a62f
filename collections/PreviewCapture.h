#pragma once
#include "platform/engine/Math.h"

#include <memory>

namespace engine {
class Camera;
class Texture2D;
} // namespace engine

// The square preview of a skin: a capture camera renders the character wearing it into its
// target picture, and a centred square of the screen's size is read out of that picture.

// Screen height x 0.4, truncated toward zero.
int PreviewSide(int screenHeight);
// The square's place in screen pixels, origin lower left: side x side, centred.
engine::Rect PreviewSquare(int screenWidth, int screenHeight);
// Renders `camera` once with its target picture active and copies PreviewSquare of the screen
// into a new 8-bit RGB texture without mipmaps (applied). The render target active before is
// active again afterwards, also when the capture fails.
std::shared_ptr<engine::Texture2D> CapturePreviewSquare(engine::Camera& camera);
