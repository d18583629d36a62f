#include "programs/skinshelf/Tour.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/player/ScriptRunner.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/GlWindow.h"
#include "platform/services/StorageVolumes.h"
#include "programs/skinshelf/App.h"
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
    return now.tv_sec + now.tv_nsec * 1e-9 - started;
}

std::string Fmt(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

double Seconds(const std::vector<std::string>& args, size_t i, double fallback) {
    if (i >= args.size()) return fallback;
    try {
        return std::stod(args[i]);
    } catch (const std::exception&) {
        throw player::ScriptError("'" + args[i] + "' is not a number of seconds");
    }
}

// A step that waits until `done` holds, failing after `seconds` of game time.
player::ScriptRunner::Step WaitFor(std::function<bool(engine::Engine&)> done, double seconds,
                                   std::string what) {
    auto deadline = std::make_shared<double>(-1);
    return {[deadline, seconds](engine::Engine& e) { *deadline = e.time().time + seconds; },
            [deadline, done, what](engine::Engine& e) {
                if (done(e)) return true;
                if (e.time().time >= *deadline) throw player::ScriptError("gave up waiting for " + what);
                return false;
            }};
}

void AddTourCommands(player::ScriptRunner& script, const fs::path& storageRoot) {
    script.AddCommand("wait-scene", [](const std::vector<std::string>& args, engine::Engine& engine) {
        if (args.empty()) throw player::ScriptError("missing scene name");
        std::string name = args[0];
        if (!engine.IsSceneRegistered(name))
            throw player::ScriptError("there is no scene '" + name + "' yet");
        return std::vector<player::ScriptRunner::Step>{WaitFor(
            [name](engine::Engine& e) { return e.ActiveScene().name == name && !e.HasPendingSceneChange(); },
            Seconds(args, 1, 10), "the scene " + name)};
    });
    script.AddCommand("expect-registered", [](const std::vector<std::string>& args, engine::Engine& engine) {
        if (args.empty()) throw player::ScriptError("missing scene name");
        if (!engine.IsSceneRegistered(args[0]))
            throw player::ScriptError("there is no scene '" + args[0] + "' yet");
        return std::vector<player::ScriptRunner::Step>{};
    });
    script.AddCommand("wait-active", [](const std::vector<std::string>& args, engine::Engine&) {
        if (args.empty()) throw player::ScriptError("missing component type");
        std::string type = args[0];
        return std::vector<player::ScriptRunner::Step>{WaitFor(
            [type](engine::Engine& e) {
                for (engine::Component* c : e.ComponentsInOrder())
                    if (c && type == c->TypeName() && c->isActiveAndEnabled()) return true;
                return false;
            },
            Seconds(args, 1, 10), "an active " + type)};
    });
    script.AddCommand("press-named", [](const std::vector<std::string>& args, engine::Engine& engine) {
        if (args.empty()) throw player::ScriptError("missing object name");
        for (const auto& object : engine.Objects()) {
            if (object->name() != args[0] || !object->activeInHierarchy() || object->IsBeingDestroyed())
                continue;
            engine::RectTransform* rect = object->rectTransform();
            if (!rect) continue;
            engine::Vector2 p = rect->WorldRect().center();
            return std::vector<player::ScriptRunner::Step>{
                {[p](engine::Engine& e) { e.input().FingerDown(0, p); }, {}},
                {[p](engine::Engine& e) { e.input().FingerUp(0, p); }, {}},
                {}};
        }
        throw player::ScriptError("no active interface object named " + args[0]);
    });
    script.AddCommand("expect-file", [storageRoot](const std::vector<std::string>& args, engine::Engine&) {
        if (args.empty()) throw player::ScriptError("missing file");
        fs::path file = storageRoot / args[0];
        if (!fs::is_regular_file(file)) throw player::ScriptError("no file at " + file.string());
        return std::vector<player::ScriptRunner::Step>{};
    });
}

} // namespace

std::vector<TourStage> TourStages(int width, int height) {
    const std::string midX = Fmt(width * 0.5), midY = Fmt(height * 0.5);
    const std::string left = Fmt(width * 0.3), right = Fmt(width * 0.7), floor = Fmt(height * 0.3);
    auto lines = [](std::initializer_list<std::string> commands) {
        std::string script;
        for (const std::string& c : commands)
            script += c + "\n";
        return script;
    };
    return {
        {"boot", lines({"wait-scene Menu 20", "frames 30", "screenshot 01-first-launch.png"})},
        // On the first launch the consent window asks for a birth date.
        {"consent", lines({"expect-scene Menu", "wait-active PrivacyPolicy 1", //
                           "press-named Day", "type 15", "key return",         //
                           "press-named Month", "type 6", "key return",        //
                           "press-named Year", "type 1990", "key return",      //
                           "frames 5", "screenshot 02-consent.png",            //
                           "press-action PrivacyPolicy.CloseWindow", "frames 20"})},
        {"menu", lines({"expect-scene Menu", "frames 30", "screenshot 03-menu.png"})},
        {"side menu",
         lines({"expect-scene Menu", "press-action ScreenManager.OpenSideMenu", "frames 30",
                "screenshot 04-side-menu.png", "press-action ScreenManager.CloseSideMenu", "frames 10"})},
        {"category grid", lines({"expect-scene Menu", "press-action CategoryCell.OpenFullCategory",
                                 "frames 40", "screenshot 05-category.png"})},
        {"preview", lines({"expect-scene Menu", "press-first PreviewFromJson", "wait-scene SkinPreview 10",
                           "frames 60", "screenshot 06-preview.png"})},
        {"animation",
         lines({"expect-scene SkinPreview", "press-action AnimationsScrollView.Interact", "frames 20",
                "screenshot 07-animations.png", "press-named Anim_walk", "wait 0.4",
                "screenshot 08-walking.png", "press-action AnimationsScrollView.Interact", "frames 10"})},
        {"turn",
         lines({"expect-scene SkinPreview", "drag " + left + " " + midY + " " + right + " " + midY + " 20",
                "frames 10", "screenshot 09-turned.png"})},
        {"export", lines({"expect-scene SkinPreview", "press-action SkinSaver.SaveSkinToGallery", "frames 20",
                          "expect-file games/com.mojang/minecraftpe/custom.png", "wait 1.5",
                          "screenshot 10-export.png", "press-action PopUpCloser.Close", "frames 10"})},
        {"ar view", lines({"expect-scene SkinPreview", "expect-registered MainScene",
                           "press-action SkinPreviewSceneManager.GoToAr", "wait-scene MainScene 15",
                           "frames 60", "screenshot 11-ar.png", "tap " + midX + " " + floor, "frames 30",
                           "screenshot 12-ar-placed.png", "press-action PhotoTaker.StartTakePhoto",
                           "frames 20", "screenshot 13-photo.png"})},
    };
}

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
    bool menuDrawn = false;
    for (const TourStage& stage : TourStages(options.width, options.height)) {
        player::ScriptRunner script(stage.script, "tour " + stage.name);
        AddTourCommands(script, options.storageRoot);
        script.screenshot = [&](const std::string& file) {
            WriteScreenshot(renderer, dir / file);
            written.push_back(file);
        };
        for (int i = 0; i < kMaxStageFrames && !script.Done() && !engine::Application::IsQuitRequested();
             ++i) {
            script.BeforeFrame(engine);
            if (script.Done()) break;
            engine.Step(kFrameTime);
            if (!menuDrawn && engine.ActiveScene().name == "Menu") {
                menuDrawn = true;
                if (double age = ProcessAge(); age >= 0)
                    std::cout << "Tour: the first menu frame was drawn "
                              << static_cast<long>(age * 1000 + 0.5) << " ms after the process started\n";
            }
            script.AfterFrame(engine);
        }
        if (script.Done() && !script.Failed()) {
            ran.push_back(stage.name);
            std::cout << "Tour: " << stage.name << " done\n";
        } else {
            skipped.push_back(stage.name);
            std::cout << "Tour: " << stage.name
                      << " skipped: " << (script.Failed() ? script.Error() : std::string("it did not finish"))
                      << "\n";
        }
        if (engine::Application::IsQuitRequested()) {
            std::cout << "Tour: the app quit during " << stage.name << "\n";
            break;
        }
    }
    engine.SetRenderer(nullptr);
    std::cout << "Tour: " << ran.size() << " stages done, " << skipped.size() << " skipped, "
              << written.size() << " screenshots\n";
    std::cout << "Tour screenshots: " << dir.string() << std::endl;
    return 0;
}
