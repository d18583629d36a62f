#pragma once
// Where each part of the character lies in the 64 x 64 skin net, for both layers and both arm
// widths. Coordinates count from the top left of the skin, as skins are usually described.
#include <array>

namespace content {

enum class Part { Head, Body, RightArm, LeftArm, RightLeg, LeftLeg };
enum class Layer { Base, Outer };
// The faces of a part. Right is the character's right (its -x side), so a front face's column 0
// lies on the character's right as well; a side face's column 0 is its back edge on the right
// side and its front edge on the left side, the way the net unfolds.
enum class Side { Right, Front, Left, Back, Top, Bottom };

inline constexpr std::array<Part, 6> kAllParts = {Part::Head,    Part::Body,     Part::RightArm,
                                                  Part::LeftArm, Part::RightLeg, Part::LeftLeg};
inline constexpr std::array<Part, 2> kArms = {Part::RightArm, Part::LeftArm};
inline constexpr std::array<Part, 2> kLegs = {Part::RightLeg, Part::LeftLeg};
inline constexpr std::array<Side, 6> kAllSides = {Side::Right, Side::Front, Side::Left,
                                                  Side::Back,  Side::Top,   Side::Bottom};

struct NetRect {
    int x, y, w, h;
};

// A cuboid w wide, h high and d deep whose net starts at (u, v): the top and bottom faces in the
// first d rows, then right | front | left | back side by side.
struct NetBox {
    int u, v, w, h, d;

    NetRect Face(Side side) const {
        switch (side) {
        case Side::Right:
            return {u, v + d, d, h};
        case Side::Front:
            return {u + d, v + d, w, h};
        case Side::Left:
            return {u + d + w, v + d, d, h};
        case Side::Back:
            return {u + 2 * d + w, v + d, w, h};
        case Side::Top:
            return {u + d, v, w, d};
        case Side::Bottom:
            return {u + d + w, v, w, d};
        }
        return {};
    }
};

// Slim arms are 3 pixels wide: their net keeps the classic origin and leaves the fourth column
// of every row transparent (the standard slim layout).
constexpr NetBox BoxOf(Part part, Layer layer, bool slim) {
    const bool outer = layer == Layer::Outer;
    const int armWidth = slim ? 3 : 4;
    switch (part) {
    case Part::Head:
        return {outer ? 32 : 0, 0, 8, 8, 8};
    case Part::Body:
        return {16, outer ? 32 : 16, 8, 12, 4};
    case Part::RightArm:
        return {40, outer ? 32 : 16, armWidth, 12, 4};
    case Part::LeftArm:
        return {outer ? 48 : 32, 48, armWidth, 12, 4};
    case Part::RightLeg:
        return {0, outer ? 32 : 16, 4, 12, 4};
    case Part::LeftLeg:
        return {outer ? 0 : 16, 48, 4, 12, 4};
    }
    return {};
}

} // namespace content
