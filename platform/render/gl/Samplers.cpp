/*
 * Makes four GL samplers, one for each pair of filter and wrap, which For() picks by index.
 */
#include "platform/render/gl/Samplers.h"

#include <epoxy/gl.h>

namespace render::gl {

Samplers::Samplers() {
    glGenSamplers(4, _ids);
    for (int i = 0; i < 4; ++i) {
        // Bit 0 is point and bit 1 is repeat, as For() adds them: index 3 is both.
        bool point = i & 1, repeat = i & 2;
        glSamplerParameteri(_ids[i], GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        glSamplerParameteri(_ids[i], GL_TEXTURE_MIN_FILTER,
                            point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(_ids[i], GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(_ids[i], GL_TEXTURE_WRAP_T, wrap);
    }
}

Samplers::~Samplers() {
    glDeleteSamplers(4, _ids);
}

} // namespace render::gl
