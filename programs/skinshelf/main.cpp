// skinshelf: the app. A window when a display exists, the GL renderer offscreen with --offscreen
// (or SDL_VIDEODRIVER=offscreen); --headless, --script and --tour run without a display.
#include "SkinshelfVersion.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/desktop/DesktopGallery.h"
#include "programs/skinshelf/App.h"
#include "programs/skinshelf/AppOptions.h"
#include "programs/skinshelf/ManPage.h"
#include "programs/skinshelf/PackCommand.h"
#include "programs/skinshelf/PictureArguments.h"
#include "programs/skinshelf/TerminationSignals.h"
#ifdef SKINSHELF_HAS_WINDOW
#include "platform/window/GlWindow.h"
#include "programs/skinshelf/SingleInstance.h"
#include "programs/skinshelf/Tour.h"
#include "programs/skinshelf/WindowLoop.h"
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The commit is added in brackets when the build has one; otherwise the version stands alone.
std::string VersionText() {
    std::string text = SKINSHELF_VERSION;
    if (std::strlen(SKINSHELF_COMMIT) > 0) text += std::string(" (git ") + SKINSHELF_COMMIT + ")";
    return text;
}

// $XDG_STATE_HOME/skinshelf/skinshelf.log, or ~/.local/state/skinshelf/skinshelf.log.
fs::path LogFile() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative value is ignored, since the log's place would then depend on the working
    // directory.
    if (state && *state == '/') return fs::path(state) / "skinshelf" / "skinshelf.log";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "state" / "skinshelf" / "skinshelf.log";
    // An empty path tells SetUpLog that there is nowhere to put a log file.
    return {};
}

// The log file takes every line; standard error only the problems unless asked for more. With
// no writable state folder the whole log goes to standard error instead.
void SetUpLog(const AppOptions& options) {
    using Echo = engine::Debug::Echo;
    // When both flags are given, quiet wins over verbose.
    engine::Debug::SetEchoLevel(options.quiet ? Echo::None : options.verbose ? Echo::All : Echo::Problems);
    fs::path file = LogFile();
    if (!file.empty() && engine::Debug::OpenLogFile(file)) return;
    if (!options.quiet) engine::Debug::SetEchoLevel(Echo::All);
    engine::Debug::LogWarning("the log file " + (file.empty() ? std::string("(no HOME)") : file.string()) +
                              " cannot be written; the log goes to standard error");
}

bool OffscreenRequested(const AppOptions& options) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // The variable may be unset, so the null test has to come before strcmp. The flag or the
    // variable is enough alone.
    return options.offscreen || (driver && std::strcmp(driver, "offscreen") == 0);
}

int RunHeadless(const AppOptions& options) {
    player::HeadlessPlayer player;
    App app(player.engine(), options);
    // Nobody can answer a question here: a termination signal keeps what is unsaved and ends.
    TerminationSignals signals;
    player.beforeFrame = [&signals] { signals.Poll(false, 0); };
    if (!options.script.empty()) {
        auto script = player::ScriptRunner::FromFile(options.script);
        script.fileDropped = [&player, &app](const std::string& path) {
            TakeDroppedFile(player.engine(), app.Gallery(), path);
            return true;
        };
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
    for (int i = 0; i < frames && !engine::Application::IsQuitRequested(); ++i)
        player.Frame();
    return 0;
}

// A desktop user never sees standard error: where a window can show, the message shows there too.
void ShowSettingsMessage(const AppOptions& options, const SettingsUnopenable& e) {
#ifdef SKINSHELF_HAS_WINDOW
    bool windowed = !options.headless && options.tourDir.empty() && !OffscreenRequested(options) &&
                    windowing::GlWindow::DisplayAvailable();
    if (windowed) windowing::GlWindow::ShowErrorMessage("Skinshelf", e.shown());
#else
    (void)options;
    (void)e;
#endif
}
#ifdef SKINSHELF_HAS_WINDOW
// A launch that would open a window hands its pictures to the copy already running on its data
// folder, which imports them and comes to the front. Scripted runs and the tour never do: tests
// start many copies, each on a folder of its own.
bool HandedOver(const AppOptions& options) {
    if (options.newInstance || options.headless || !options.script.empty() || !options.tourDir.empty())
        return false;
    if (!OffscreenRequested(options) && !windowing::GlWindow::DisplayAvailable()) return false;
    std::string data = options.dataDir.empty() ? engine::DefaultPersistentDataPath() : options.dataDir;
    std::vector<std::string> pictures;
    std::error_code ec;
    for (const std::string& p : options.pictures) {
        fs::path absolute = fs::absolute(p, ec);
        pictures.push_back(ec ? p : absolute.lexically_normal().string());
    }
    if (!SingleInstance::HandOver(SingleInstance::AddressFor(data), pictures)) return false;
    engine::Debug::Log("Handed " + std::to_string(pictures.size()) +
                       " pictures to the copy already running on " + data);
    return true;
}
#endif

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
        std::cout << AppUsage() << "\nScript commands (--script FILE, one a line):\n" << player::ScriptHelp();
        return 0;
    }
    if (options.version) {
        std::cout << "skinshelf " << VersionText() << '\n';
        return 0;
    }
    if (options.manPage) {
        std::cout << ManPage(AppUsage(), SKINSHELF_VERSION);
        return 0;
    }
    SetUpLog(options);
    TerminationSignals::Install();
    // A file size limit (ulimit -f) makes a write fail with an error the app reports, instead of
    // ending the app.
    std::signal(SIGXFSZ, SIG_IGN);
#ifdef SKINSHELF_HAS_WINDOW
    if (HandedOver(options)) return 0;
#endif
    if (!options.pictures.empty()) {
        PictureCheck check = CheckPictures(options.pictures);
        // The bad ones still go to the import: the app shows them in its pop-up with the reason.
        if (!check.problems.empty()) engine::Debug::LogWarning(check.problems);
    }
    try {
        if (!options.exportPack.empty() || options.installPack) return RunPackCommand(options);
#ifdef SKINSHELF_HAS_WINDOW
        if (!options.tourDir.empty()) return RunTour(options);
        if (!options.headless && OffscreenRequested(options)) {
            options.offscreen = true;
            return RunWindowed(options);
        }
        if (!options.headless && windowing::GlWindow::DisplayAvailable()) return RunWindowed(options);
#endif
        return RunHeadless(options);
    } catch (const UsageError& e) {
        std::cerr << "skinshelf: " << e.what() << '\n';
        return 2;
    } catch (const SettingsUnopenable& e) {
        std::cerr << "skinshelf: " << e.what() << '\n';
        ShowSettingsMessage(options, e);
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "skinshelf: " << e.what() << '\n';
        return 1;
    }
}
