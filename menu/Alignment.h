#pragma once
#include <cstdint>

// Where the target row lands in the viewport when a list scrolls to it.
enum class Alignment : int32_t { Upper = 0, Middle = 1, Lower = 2 };
