#pragma once
#include "programs/skinshelf/AppOptions.h"

// The app in a window: events, one engine frame of the real time that passed, the frame shown,
// paced to the target frame rate while something runs, and a sleep in the event wait while
// nothing does (FrameScheduler), until the window is closed or the app quits. A --script drives
// the run through the same loop, and its screenshots are the frames drawn. Without a display the
// window is offscreen. Returns the process's exit code.
int RunWindowed(const AppOptions& options);
