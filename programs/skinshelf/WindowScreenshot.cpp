/*
 * Encodes the captured screen to PNG in memory first, then writes the file in one call.
 */
#include "programs/skinshelf/WindowScreenshot.h"

#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"

void WriteScreenshot(render::GlRenderer& renderer, const std::filesystem::path& file) {
    // A bare file name has no parent path, so there is no folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::vector<uint8_t> png = renderer.CaptureScreen()->EncodeToPNG();
    engine::File::WriteAllBytes(file, png);
}
