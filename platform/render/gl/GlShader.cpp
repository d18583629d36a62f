/*
 * Compiles a vertex and a fragment source and links them in the constructor, so a GlShader that
 * exists holds a linked program. A failed compile or link deletes what was made so far and throws
 * GlError with the driver's log. Use() makes the program current, and glUniform calls act on the
 * current program, so it comes before them.
 */
#include "platform/render/gl/GlShader.h"

#include "platform/render/gl/GlError.h"

#include <epoxy/gl.h>
#include <vector>

namespace render::gl {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing zero. One zeroed byte is the least, so an empty log
    // still reads as an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    if (program)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(GLenum stage, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw GlError("the " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                      " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GlShader::GlShader(const char* vertexSource, const char* fragmentSource, std::string name)
    : _name(std::move(name)) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, _name);
    GLuint fs = 0;
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, _name);
    } catch (...) {
        // A constructor that throws does not run its destructor, so the vertex shader has to go
        // here.
        glDeleteShader(vs);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion and go with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string log = InfoLog(_program, true);
        glDeleteProgram(_program);
        _program = 0;
        throw GlError("the " + _name + " shader program does not link: " + log);
    }
}

GlShader::~GlShader() {
    if (_program) glDeleteProgram(_program);
}

void GlShader::Use() const {
    glUseProgram(_program);
}

int GlShader::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

} // namespace render::gl
