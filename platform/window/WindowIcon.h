#pragma once
#include <cstdint>
#include <vector>

namespace windowing {

// The window's icon, drawn by code: a green cube seen from above at an angle (three shaded faces
// with a dark outline). RGBA, top row first, `size` x `size`.
std::vector<uint8_t> DrawWindowIcon(int size);

} // namespace windowing
