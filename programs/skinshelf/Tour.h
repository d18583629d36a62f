#pragma once
#include "programs/skinshelf/AppOptions.h"

#include <string>
#include <vector>

// The offscreen tour (`skinshelf --tour DIR`, and `make run` without a display): the real app in
// an offscreen window at a fixed frame time, walked through its screens by scripted presses on
// the real controls, with a PNG screenshot of each into DIR. It uses a temporary data folder and a
// temporary storage root (with games/com.mojang/minecraftpe) unless the options name them.
//
// Each stage is a script of its own; a stage whose scene or control is not there is skipped with
// a line saying why, and the tour goes on. Ends with "Tour screenshots: DIR".
int RunTour(const AppOptions& options);

// The stages in order, as (name, script) pairs; the tour's own commands are:
//   expect-registered NAME      the app has a scene NAME
//   wait-scene NAME [SECONDS]   frames until NAME is the active scene (10 s of game time at most)
//   wait-active TYPE [SECONDS]  frames until an active, enabled TYPE exists
//   press-named NAME            a tap on the centre of the first active interface object NAME
//   expect-file PATH            a file exists at PATH (relative to the storage root)
struct TourStage {
    std::string name;
    std::string script;
};
std::vector<TourStage> TourStages(int width, int height);
