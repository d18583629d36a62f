/*
 * Holds one clip rectangle for the whole process and turns each scissor request into its overlap
 * with that rectangle, so what the drawers paint stays inside it.
 */
#include "platform/render/gl/FrameClip.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace render::gl {

namespace {

// One GL context draws at a time: the clip of the frame being drawn now.
struct Clip {
    bool on = false;
    int x = 0, y = 0, width = 0, height = 0;
} gClip;

} // namespace

void FrameClip::Set(int x, int y, int width, int height) {
    gClip = {true, x, y, std::max(0, width), std::max(0, height)};
}

void FrameClip::Clear() {
    gClip.on = false;
}

bool FrameClip::Active() {
    return gClip.on;
}

void FrameClip::Apply(bool limit, int x, int y, int width, int height) {
    if (!limit && !gClip.on) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    if (!limit) {
        x = gClip.x, y = gClip.y, width = gClip.width, height = gClip.height;
    } else if (gClip.on) {
        // Right and top edges are taken before x and y move: x 10, width 50 against a clip of 0 to
        // 40 gives 10 to 40, width 30.
        int x1 = std::min(x + std::max(0, width), gClip.x + gClip.width);
        int y1 = std::min(y + std::max(0, height), gClip.y + gClip.height);
        x = std::max(x, gClip.x);
        y = std::max(y, gClip.y);
        width = x1 - x;
        height = y1 - y;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, std::max(0, width), std::max(0, height));
}

// Only the flag is saved, since the rectangle itself stays in gClip meanwhile.
FrameClip::Suspend::Suspend() : _was(gClip.on) {
    gClip.on = false;
    glDisable(GL_SCISSOR_TEST);
}

FrameClip::Suspend::~Suspend() {
    gClip.on = _was;
    Apply(false);
}

} // namespace render::gl
