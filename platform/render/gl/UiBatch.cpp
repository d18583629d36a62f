/*
 * Collects coloured, textured triangles in memory and sends them to OpenGL in as few draws as
 * their order allows. Begin sets up the GL state for a frame, SetState draws what is waiting when
 * the state changes, Quad and Triangle only append, and End draws the rest. Between Begin and End
 * the program, vertex array, array buffer and active texture unit must stay as Begin left them,
 * because Flush does not bind them again.
 */
#include "platform/render/gl/UiBatch.h"

#include "platform/render/gl/FrameClip.h"

#include <epoxy/gl.h>

namespace render::gl {

namespace {

// Maps pixels to clip space: x = 400 on a screen 800 wide gives 0, the middle.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

} // namespace

UiBatch::UiBatch() : _shader(kVertex, kFragment, "interface") {
    _uScreen = _shader.Uniform("uScreen");
    _uTexture = _shader.Uniform("uTexture");
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The offsets below follow the field order of UiVertex: position at byte 0, texture coordinate
    // at 8 and colour at 16, in steps of 32. They must change with the struct.
    const GLsizei stride = sizeof(UiVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

void UiBatch::Begin(int screenWidth, int screenHeight) {
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;
    _vertices.clear();
    _texture = _sampler = 0;
    _scissor = Scissor{};
    _blend = true;
    _premultiplied = false;
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    FrameClip::Apply(false);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque destination stays opaque: a source alpha of 0.25
    // over 1 gives 0.25 + 0.75 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _shader.Use();
    glUniform2f(_uScreen, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(_uTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
}

void UiBatch::SetState(unsigned texture, unsigned sampler, const Scissor& scissor, bool blend,
                       bool premultiplied) {
    if (texture == _texture && sampler == _sampler && scissor == _scissor && blend == _blend &&
        premultiplied == _premultiplied)
        return;
    // Must come before the members change, since Flush draws the waiting triangles with the old
    // values.
    Flush();
    _texture = texture;
    _sampler = sampler;
    _scissor = scissor;
    _blend = blend;
    // The blend factors are set at once, unlike the rest of the state, which Flush applies when it
    // draws.
    if (premultiplied != _premultiplied)
        glBlendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    _premultiplied = premultiplied;
}

void UiBatch::Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
}

void UiBatch::Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    _vertices.insert(_vertices.end(), {a, b, c});
}

void UiBatch::Flush() {
    if (_vertices.empty()) return;
    FrameClip::Apply(_scissor.enabled, _scissor.x, _scissor.y, _scissor.width, _scissor.height);
    if (_blend)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindSampler(0, _sampler);
    size_t bytes = _vertices.size() * sizeof(UiVertex);
    // Doubling leaves room for larger batches: 3000 bytes against a capacity of 2000 raise it to
    // 6000. It never shrinks.
    if (bytes > _capacity) _capacity = bytes * 2;
    // A fresh store each time, so the driver need not wait for the previous draw to finish.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), _vertices.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    ++_drawCalls;
    _vertices.clear();
}

void UiBatch::End() {
    Flush();
    FrameClip::Apply(false);
    glDisable(GL_BLEND);
    // A bound sampler overrides the texture's own parameters, so it is released for whatever draws
    // next on this unit.
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

} // namespace render::gl
