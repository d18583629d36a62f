#pragma once
// A linked OpenGL shader program with its uniforms.
#include <string>

namespace render::gl {

// A linked vertex + fragment program. Throws GlError with the compiler's log when it does not build.
class GlShader {
public:
    GlShader(const char* vertexSource, const char* fragmentSource, std::string name);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    unsigned id() const { return _program; }
    void Use() const;
    // -1 when the program has no such uniform (the compiler may drop unused ones).
    int Uniform(const char* name) const;

private:
    unsigned _program = 0;
    std::string _name;
};

} // namespace render::gl
