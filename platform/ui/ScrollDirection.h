#pragma once
// Whether a list scrolls vertically or horizontally.

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

} // namespace engine
