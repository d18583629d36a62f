#pragma once
#include <filesystem>

namespace render {
class GlRenderer;
}

// Writes the renderer's last drawn frame as a PNG, creating the folders on the way.
void WriteScreenshot(render::GlRenderer& renderer, const std::filesystem::path& file);
