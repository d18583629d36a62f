#pragma once
// The OpenGL samplers for point and bilinear filtering, clamped or repeating.

namespace render::gl {

// Samplers for the two filter modes, each clamped (interface pictures) or repeating (surfaces
// whose texture coordinates may run past the edge).
class Samplers {
public:
    Samplers();
    ~Samplers();
    Samplers(const Samplers&) = delete;
    Samplers& operator=(const Samplers&) = delete;
    unsigned For(bool point, bool repeat) const { return _ids[(point ? 1 : 0) + (repeat ? 2 : 0)]; }

private:
    unsigned _ids[4] = {};
};

} // namespace render::gl
