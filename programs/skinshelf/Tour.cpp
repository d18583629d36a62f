#include "programs/skinshelf/Tour.h"

#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/player/ScriptRunner.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/StorageVolumes.h"
#include "platform/window/GlWindow.h"
#include "programs/skinshelf/App.h"
#include "programs/skinshelf/TerminationSignals.h"
#include "programs/skinshelf/WindowScreenshot.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr double kFrameTime = 1.0 / 60;
constexpr int kMaxStageFrames = 60 * 90;

// A fresh folder under the system's temporary folder, removed at the end of the tour.
class TourFolder {
public:
    TourFolder() {
        std::string pattern = (fs::temp_directory_path() / "skinshelf-tour-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder for the tour");
        _path = pattern;
    }
    ~TourFolder() {
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

// Seconds since this process started (Linux: its start time in /proc against the boot clock);
// negative when that cannot be read.
double ProcessAge() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which sits in parentheses and may hold spaces.
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    // The start time is field 22 of the line; the state (field 3) comes first here.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    if (field.empty() || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

// The tour's script: resources/scripts/tour.skinshelf in the packaged resources.
fs::path TourScript() {
    return engine::Resources::Root() / "scripts" / "tour.skinshelf";
}

} // namespace

int RunTour(const AppOptions& given) {
    const fs::path dir = given.tourDir;
    fs::create_directories(dir);
    TourFolder temp;
    AppOptions options = given;
    if (options.dataDir.empty()) options.dataDir = (temp.Path() / "data").string();
    if (options.storageRoot.empty()) {
        fs::path root = temp.Path() / "storage";
        fs::create_directories(root / "games" / "com.mojang" / "minecraftpe");
        options.storageRoot = root.string();
    }
    fs::create_directories(options.dataDir);

    windowing::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = true;
    windowing::GlWindow window(windowOptions);
    render::GlRenderer renderer;
    engine::Engine engine;
    engine.SetRenderer(&renderer);
    App app(engine, options);
    // Whatever the settings say, the tour's export goes to its own storage root.
    services::StorageVolumes::Instance().SetRootOverride(options.storageRoot);
    std::cout << "Tour: drawing with " << render::GlRenderer::ContextDescription() << " ("
              << window.VideoDriver() << ")\n";

    std::vector<std::string> ran, skipped, written;
    player::ScriptRunner script = player::ScriptRunner::FromFile(TourScript());
    script.SetSkipFailedStages(true);
    script.onStageEnd = [&](const std::string& stage, const std::string& error) {
        (error.empty() ? ran : skipped).push_back(stage);
        if (error.empty())
            std::cout << "Tour: " << stage << " done\n";
        else
            std::cout << "Tour: " << stage << " skipped: " << error << "\n";
    };
    script.screenshot = [&](const std::string& file) {
        WriteScreenshot(renderer, dir / file);
        written.push_back(file);
    };
    bool menuDrawn = false;
    std::string stage;
    int stageFrames = 0;
    // Nobody answers questions during the tour: a termination signal ends it at once.
    TerminationSignals signals;
    while (!script.Done() && !engine::Application::IsQuitRequested()) {
        signals.Poll(false, 0);
        if (engine::Application::IsQuitRequested()) break;
        // A stage that never finishes is skipped, so one stuck screen does not end the tour.
        if (script.CurrentStage() != stage) {
            stage = script.CurrentStage();
            stageFrames = 0;
        }
        if (++stageFrames > kMaxStageFrames) {
            script.FailCurrent("it did not finish");
            stageFrames = 0;
            continue;
        }
        script.BeforeFrame(engine);
        if (script.Done()) break;
        engine.Step(kFrameTime);
        if (!menuDrawn && engine.ActiveScene().name == "Menu") {
            menuDrawn = true;
            // Counted once the software renderer has really drawn it.
            renderer.Finish();
            if (double age = ProcessAge(); age >= 0)
                std::cout << "Tour: the first menu frame was drawn " << static_cast<long>(age * 1000 + 0.5)
                          << " ms after the process started\n";
        }
        script.AfterFrame(engine);
    }
    if (script.Failed()) {
        skipped.push_back("the rest");
        std::cout << "Tour: stopped: " << script.Error() << "\n";
    }
    if (engine::Application::IsQuitRequested()) std::cout << "Tour: the app quit during " << stage << "\n";
    engine.SetRenderer(nullptr);
    std::cout << "Tour: " << ran.size() << " stages done, " << skipped.size() << " skipped, "
              << written.size() << " screenshots\n";
    std::cout << "Tour screenshots: " << dir.string() << std::endl;
    return 0;
}
