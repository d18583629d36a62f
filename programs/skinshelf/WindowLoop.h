#pragma once
#include "programs/skinshelf/AppOptions.h"

#include <functional>

// The app in a window: events, one engine frame of the real time that passed, the frame shown,
// paced to the target frame rate while something runs, and a sleep in the event wait while
// nothing does (FrameScheduler), until the window is closed or the app quits. A --script drives
// the run through the same loop, and its screenshots are the frames drawn. Without a display the
// window is offscreen. Returns the process's exit code.
int RunWindowed(const AppOptions& options);

namespace engine {
class Engine;
}
namespace render {
class GlRenderer;
}

// For benchmarks of the real loop: called after every frame, once it is shown (`drew`: it was
// drawn anew rather than left as it was).
struct WindowLoopHooks {
    std::function<void(engine::Engine&, render::GlRenderer&, bool drew)> afterFrame;
};
int RunWindowed(const AppOptions& options, const WindowLoopHooks& hooks);
