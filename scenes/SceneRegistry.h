#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// The app's first scene.
inline constexpr const char* kBootScene = "Boot";

// Registers every scene of the app with the engine.
void RegisterScenes(engine::Engine& engine);

} // namespace scenes
