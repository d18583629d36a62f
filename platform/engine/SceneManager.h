#pragma once
// Scenes by name, loaded at once or over frames.
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct Scene {
    std::string name;
    int handle = 0;
    bool IsValid() const { return handle > 0; }
};

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
};

// A scene is a name and a builder that creates its objects.
using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    static void Register(const std::string& name, SceneBuilder builder);
    static bool IsRegistered(const std::string& name);
    // Replaces the current scene before the next frame.
    static void LoadScene(const std::string& name);
    // Builds the scene over at least one later frame while the current one keeps running.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();
};

} // namespace engine
