#pragma once
#include "programs/skinshelf/AppOptions.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
class Engine;
}
namespace services {
class DesktopGallery;
class DesktopShareSheet;
class DesktopServices;
} // namespace services

// The settings file cannot be opened at all (read-only, unreadable, a folder in its place): what()
// is the line for standard error, shown() the same in the user's language for a window message.
class SettingsUnopenable : public std::runtime_error {
public:
    SettingsUnopenable(const std::string& cause, std::string shown)
        : std::runtime_error(cause), _shown(std::move(shown)) {}
    const std::string& shown() const { return _shown; }

private:
    std::string _shown;
};

// The message that the settings file cannot be opened for `cause`, in `russian` or English, from
// the packaged texts (a plain English one when they do not read).
std::string SettingsUnopenableText(bool russian, const std::string& cause);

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
