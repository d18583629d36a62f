#pragma once
#include "programs/skinshelf/AppOptions.h"

// --export-pack / --install-pack: the stored collection as a skin pack, without opening the app.
// Prints one line (what was written, or why nothing was) and returns the exit status: 0 written,
// 1 not.
int RunPackCommand(const AppOptions& options);
