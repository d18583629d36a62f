// skinshelf: the app. A window when a display exists; --headless, --script and --tour run
// without one.
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/player/ScriptRunner.h"
#include "platform/player/ServiceCommands.h"
#include "programs/skinshelf/App.h"
#include "programs/skinshelf/AppOptions.h"
#ifdef SKINSHELF_HAS_WINDOW
#include "platform/window/GlWindow.h"
#include "programs/skinshelf/Tour.h"
#include "programs/skinshelf/WindowLoop.h"
#endif

#include <cstdio>
#include <exception>
#include <iostream>


namespace {

int RunHeadless(const AppOptions& options) {
    player::HeadlessPlayer player;
    App app(player.engine(), options);
    if (!options.script.empty()) {
        auto script = player::ScriptRunner::FromFile(options.script);
        player::AddServiceCommands(script);
        bool ok = player.Run(script);
        if (script.Failed()) {
            std::cerr << script.Error() << '\n';
            return 1;
        }
        if (!ok && !engine::Application::IsQuitRequested()) {
            std::cerr << options.script << ": the script did not finish in time\n";
            return 1;
        }
        return 0;
    }
    int frames = options.frames >= 0 ? options.frames : 600;
    for (int i = 0; i < frames && !engine::Application::IsQuitRequested(); ++i) player.Frame();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "skinshelf: " << e.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << AppUsage();
        return 0;
    }
    try {
#ifdef SKINSHELF_HAS_WINDOW
        if (!options.tourDir.empty()) return RunTour(options);
        if (!options.headless && windowing::GlWindow::DisplayAvailable()) return RunWindowed(options);
#endif
        return RunHeadless(options);
    } catch (const UsageError& e) {
        std::cerr << "skinshelf: " << e.what() << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "skinshelf: " << e.what() << '\n';
        return 1;
    }
}
