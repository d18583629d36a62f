#pragma once
#include <cstdint>

// The largest picture an import decodes. A skin is 64 × 64 or 128 × 128 pixels; a picture a little
// off still decodes so that its size can be named, but one far larger is refused from its header,
// before its pixels take memory (a 64-megapixel photo would take half a gigabyte).
constexpr uint64_t kSkinPictureMaxPixels = uint64_t{4096} * 4096;
