/*
 * Saves the renderer's picture as a PNG file, and reads such a file back to tell whether it holds
 * a single colour.
 */
#include "programs/skinshelf/WindowScreenshot.h"

#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/gl/GlRenderer.h"

#include <cstring>

void WriteScreenshot(render::GlRenderer& renderer, const std::filesystem::path& file) {
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::vector<uint8_t> png = renderer.CaptureScreen()->EncodeToPNG();
    engine::File::WriteAllBytes(file, png);
}

bool IsBlankScreenshot(const std::filesystem::path& file) {
    std::vector<uint8_t> bytes = engine::File::ReadAllBytes(file);
    engine::Texture2D picture(1, 1);
    picture.LoadImage(bytes);
    const uint8_t* p = picture.Data();
    const size_t bpp = static_cast<size_t>(picture.BytesPerPixel());
    // Each pixel is compared with the first one, so the scan ends at the first difference.
    for (size_t i = bpp; i < picture.DataSize(); i += bpp)
        if (std::memcmp(p, p + i, bpp) != 0) return false;
    return true;
}
