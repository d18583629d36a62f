#pragma once
#include "app/SettingsUnopenable.h"
#include "programs/skinshelf/AppOptions.h"

#include <memory>

namespace engine {
class Engine;
}
namespace services {
class DesktopGallery;
class DesktopShareSheet;
class DesktopServices;
} // namespace services

// Everything one run of the app sets up around the engine: facts, settings store, services, and
// the scenes, starting at the boot scene.
class App {
public:
    App(engine::Engine& engine, const AppOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppOptions& Options() const { return _options; }
    // The window hands dropped files to the gallery and the clipboard to the share sheet.
    services::DesktopGallery& Gallery();
    services::DesktopShareSheet& ShareSheet();

private:
    engine::Engine& _engine;
    AppOptions _options;
    std::unique_ptr<services::DesktopServices> _services;
};
