#pragma once
// Thumbnails of skins for the catalogue's lists: the player model wearing the skin, seen from a
// front three-quarter view, slightly from above, on a transparent background.
#include "programs/skinshelf-content/PixelGrid.h"

#include <memory>
#include <string>

namespace content {

class ThumbnailRenderer {
public:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 240;

    virtual ~ThumbnailRenderer() = default;
    // A kWidth x kHeight picture of the 64 x 64 `skin`.
    virtual PixelGrid Render(const PixelGrid& skin) = 0;
    // How the pictures are made, for the tool's report.
    virtual std::string Description() const = 0;

    // The player model drawn by the OpenGL backend in an offscreen context. Throws when no
    // context can be made (the message says why).
    static std::unique_ptr<ThumbnailRenderer> Gl();
    // The front faces laid out flat, drawn on the CPU: for machines without OpenGL.
    static std::unique_ptr<ThumbnailRenderer> Flat();
};

} // namespace content
