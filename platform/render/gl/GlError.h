#pragma once
// The error thrown when the OpenGL backend cannot do its job.
#include <stdexcept>

namespace render {

// The OpenGL backend could not do its job: no context, a shader that does not build, an
// incomplete framebuffer. The message says what and, where it can, what to install.
class GlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace render
