#pragma once
// The part of the frame a frame drawn in parts redraws; every scissor into the frame lies inside it.

namespace render::gl {

// While set, drawing into the frame is limited to one rectangle (pixels, origin lower left): what
// lies outside keeps the kept frame's pixels. Scissor rectangles of the drawers are cut to it, and
// "no scissor" becomes the rectangle itself. Drawing into a camera's own target is not cut: a
// `Suspend` covers it.
class FrameClip {
public:
    static void Set(int x, int y, int width, int height);
    static void Clear();
    static bool Active();

    // Limits drawing to (x, y, width, height) within the clip, or, with `limit` false, to the clip
    // alone (no scissor when no clip is set). Enables or disables the scissor test accordingly.
    static void Apply(bool limit, int x = 0, int y = 0, int width = 0, int height = 0);

    // Lifts the clip for its lifetime (a pass into another framebuffer) and puts it back after.
    class Suspend {
    public:
        Suspend();
        ~Suspend();
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        bool _was;
    };
};

} // namespace render::gl
