#pragma once
// Reading a script line's arguments: numbers within their range, or a ScriptError naming the
// argument.
#include <string>
#include <vector>

namespace player {

struct ScriptCall;

// The largest magnitude a position, distance or angle may have, and the most frames a gesture
// may last; beyond them a value is a typing error, not a wish.
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr int kMaxGestureFrames = 100000;

// A finite number within [lo, hi].
double Number(const std::vector<std::string>& args, size_t i, const char* what, double lo, double hi);
// A whole number within [lo, hi].
int Count(const std::vector<std::string>& args, size_t i, const char* what, int lo, int hi);
// A screen position in pixels; "50%" is half the screen's width (x) or height (y).
float Coordinate(const std::vector<std::string>& args, size_t i, const char* what, bool vertical);
// The first argument, or a "missing WHAT" error.
const std::string& Word(const std::vector<std::string>& args, size_t i, const char* what);

} // namespace player
