#pragma once
// Where text or laid-out children sit in a rectangle.

namespace engine {

// Where text sits in its rectangle, and where a layout group puts its children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 = left, 0.5 = centre, 1 = right.
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 = top, 0.5 = middle, 1 = bottom (counted downwards, as rows are laid out).
inline float VerticalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

} // namespace engine
