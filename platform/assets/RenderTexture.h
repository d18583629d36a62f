#pragma once
// The off-screen picture a camera renders into, with a CPU copy of its pixels.
#include "platform/engine/Math.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// An off-screen picture that a camera renders into. It keeps a CPU copy of its pixels (RGBA8,
// bottom row first) for backends: the null backend fills it with the camera's clear colour, the gl
// backend reads the GPU picture back into it before pixels are copied out.
class RenderTexture {
public:
    RenderTexture(int width, int height, std::string name = {});
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    // Distinct for every render texture of a run, so backends can key their GPU objects on it.
    int id() const { return _id; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::span<uint8_t> Pixels() { return _pixels; }
    std::span<const uint8_t> Pixels() const { return _pixels; }
    void Fill(const Color32& color);
    // Clamped to the nearest edge pixel, like Texture2D::GetPixel.
    Color32 GetPixel(int x, int y) const;

    // Copies `source` (pixels; x, y, width and height truncated to whole pixels) of this picture to
    // (destX, destY) of `dest`. Parts of the block outside either picture are skipped. Does not
    // Apply() the texture.
    void CopyTo(const Rect& source, Texture2D& dest, int destX, int destY) const;

    // The target that cameras without their own target and Texture2D::ReadPixels use; nullptr is
    // the screen. A render texture that is destroyed while active leaves the screen active.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

private:
    int _width;
    int _height;
    int _id;
    std::string _name;
    std::vector<uint8_t> _pixels;
};

} // namespace engine
