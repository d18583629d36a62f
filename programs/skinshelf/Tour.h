#pragma once
#include "programs/skinshelf/AppOptions.h"

// The offscreen tour (`skinshelf --tour DIR`, and `make run` without a display): the real app in
// an offscreen window at a fixed frame time, walked through its screens by scripted presses on
// the real controls, with a PNG screenshot of each into DIR. It uses a temporary data folder and a
// temporary storage root (with games/com.mojang/minecraftpe) unless the options name them.
//
// The walk is the script resources/scripts/tour.skinshelf, run with failed stages skipped: a stage
// whose scene or control is not there is skipped with a line saying why, and the tour goes on.
// Ends with "Tour screenshots: DIR".
int RunTour(const AppOptions& options);
