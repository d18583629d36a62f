#pragma once

namespace engine {

enum class ScrollDirection { Vertical, Horizontal };

} // namespace engine
