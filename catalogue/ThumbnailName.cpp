/*
 * Copies the text between matches, then the tail: "a.png.png" gives "a", but "a.p.pngng" gives
 * "a.png", as joined pieces are not searched again.
 */
#include "catalogue/ThumbnailName.h"

#include <string_view>

std::string ThumbnailName(const std::string& thumbnail) {
    constexpr std::string_view kPng = ".png";
    std::string out;
    out.reserve(thumbnail.size());
    size_t from = 0;
    for (size_t at = thumbnail.find(kPng); at != std::string::npos; at = thumbnail.find(kPng, from)) {
        out.append(thumbnail, from, at - from);
        from = at + kPng.size();
    }
    out.append(thumbnail, from, std::string::npos);
    return out;
}
