#pragma once
#include <cstdint>

// The two display languages of the app.
enum Langauges : int32_t { Ru = 0, En = 1 };
