#pragma once
#include <string>

// The name of a skin's prepared picture: its `thumbnail` with every ".png" removed (left to right,
// case-sensitive, in one pass).
std::string ThumbnailName(const std::string& thumbnail);
