#pragma once
// What a scroll view does at the ends of its content.

namespace engine {

// What a scroll view does at the ends of its content: nothing (Unrestricted), stretch and spring
// back (Elastic), or stop (Clamped).
enum class MovementType { Unrestricted, Elastic, Clamped };

} // namespace engine
