#include "programs/skinshelf/WindowLoop.h"

#include "platform/engine/Application.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FrameScheduler.h"
#include "platform/player/ScriptRunner.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/desktop/DesktopGallery.h"
#include "platform/services/desktop/DesktopShareSheet.h"
#include "platform/window/GlWindow.h"
#include "programs/skinshelf/App.h"
#include "programs/skinshelf/PictureArguments.h"
#include "programs/skinshelf/SingleInstance.h"
#include "programs/skinshelf/TerminationSignals.h"
#include "programs/skinshelf/WindowScreenshot.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace {

// A finished script either ends the run or, with keepRunning, leaves the app running on its
// own (a failed script always ends it). True when the loop goes on.
bool EndScript(std::optional<player::ScriptRunner>& script, const AppOptions& options) {
    if (!options.keepRunning || script->Failed()) return false;
    script.reset();
    return true;
}

} // namespace

int RunWindowed(const AppOptions& options) {
    return RunWindowed(options, {});
}

int RunWindowed(const AppOptions& options, const WindowLoopHooks& hooks) {
    windowing::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = options.offscreen;
    windowing::OnScreenOptions onScreen;
    onScreen.scale = options.scale;
    // The window opens where it was last time on this data folder (offscreen: exactly --size).
    const std::filesystem::path placementFile =
        std::filesystem::path(options.dataDir.empty() ? engine::DefaultPersistentDataPath()
                                                      : options.dataDir) /
        "window.json";
    if (!options.offscreen && !windowing::GlWindow::OffscreenDriverChosen())
        onScreen.placement = windowing::LoadWindowPlacement(placementFile);
    windowing::GlWindow window(windowOptions, onScreen);
    render::GlRenderer renderer;
    // Frames are kept offscreen, so one where only the character (or a caret, a flash, a toast)
    // moved is redrawn only there and copied to the window.
    renderer.SetKeepWindowFrame(true);
    // The splash is not drawn when the menu replaces it within two frames (it always does unless
    // building the menu fails): the first frame shown is the menu's.
    renderer.SetHoldFirstFrames(2);
    engine::Engine engine;
    engine.SetRenderer(&renderer);
    App app(engine, options);
    // The screen is the window's drawable, whatever size the options asked for.
    window.SyncScreenSize(engine, &renderer);

    // The desktop's file chooser opens attached to this window.
    app.Gallery().SetParentWindow([&window] { return window.ParentWindowId(); });
    auto fileDropped = [&app, &engine](const std::string& path) {
        TakeDroppedFile(engine, app.Gallery(), path);
        return true;
    };
    window.onFileDropped = [fileDropped](const std::string& path) { fileDropped(path); };

    app.ShareSheet().SetClipboard(
        [](const std::string& text) { return windowing::GlWindow::SetClipboardText(text); });
    engine::Clipboard::SetBackend(
        [] { return windowing::GlWindow::ClipboardText(); },
        [](const std::string& text) { return windowing::GlWindow::SetClipboardText(text); });
    engine::Clipboard::SetPrimaryBackend(
        [] { return windowing::GlWindow::PrimarySelectionText(); },
        [](const std::string& text) { return windowing::GlWindow::SetPrimarySelectionText(text); });

    // Later launches on this data folder hand their pictures over here. A scripted run listens
    // too (that is how the hand-over is tested) but, like the tour, never hands over itself.
    std::unique_ptr<SingleInstance> single;
    if (!options.newInstance && options.tourDir.empty()) {
        single = std::make_unique<SingleInstance>(SingleInstance::AddressFor(engine.app().persistentDataPath),
                                                  [] { windowing::GlWindow::WakeUp(); });
        if (single->Listening())
            engine::Debug::Log("Later launches on this data folder hand over to this copy");
    }

    std::optional<player::ScriptRunner> script;
    if (!options.script.empty()) {
        script.emplace(player::ScriptRunner::FromFile(options.script));
        script->screenshot = [&renderer](const std::string& file) { WriteScreenshot(renderer, file); };
        script->fileDropped = fileDropped;
    }

    // Frames come while something runs; at rest the loop sleeps until input or the next deadline.
    // A scripted run steps every frame, as its timings expect.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    engine::FrameScheduler scheduler(
        [start] { return std::chrono::duration<double>(Clock::now() - start).count(); });
    scheduler.BeginFrame();
    long long drawn = renderer.Stats().framesDrawn;
    double wait = 0;
    double waitUntil = 0;
    // A user can answer the quit question only in a window on a screen.
    TerminationSignals signals;
    signals.WakeWith(&windowing::GlWindow::Wake);
    const bool canAsk = !options.offscreen && !windowing::GlWindow::OffscreenDriverChosen();
    auto now = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    while (!engine::Application::IsQuitRequested()) {
        // A termination signal wakes the wait; only the end of its grace time is a deadline.
        if (wait > 0) window.WaitForEvent(std::min(wait, signals.SecondsToDeadline(now())));
        signals.Poll(canAsk, now());
        if (engine::Application::IsQuitRequested()) {
            // The app's handlers kept what they had to; one frame is not needed.
            break;
        }
        bool hadEvents = window.PumpEvents(engine);
        if (single) {
            for (std::vector<std::string>& pictures : single->Take()) {
                engine::Debug::Log("Another launch handed over " + std::to_string(pictures.size()) +
                                   " pictures");
                ImportPicturesWhenReady(engine, app.Gallery(), std::move(pictures), true);
                window.Raise();
                hadEvents = true;
            }
        }
        window.SyncScreenSize(engine, &renderer);
        if (engine::Application::IsQuitRequested()) break;
        if (wait > 0 && !hadEvents) {
            double left = waitUntil - std::chrono::duration<double>(Clock::now() - start).count();
            if (left > 0) {
                wait = left;
                continue;
            }
        }

        double elapsed = scheduler.BeginFrame();
        if (script) script->BeforeFrame(engine);
        if (script && script->Done() && !EndScript(script, options)) break;
        engine.Step(elapsed);
        if (script) script->AfterFrame(engine);
        long long nowDrawn = renderer.Stats().framesDrawn;
        bool drew = nowDrawn != drawn;
        drawn = nowDrawn;
        // A window event (uncovered, resized) shows the last frame again even when nothing changed.
        if (drew || hadEvents) window.Present(renderer);
        if (hooks.afterFrame) hooks.afterFrame(engine, renderer, drew);
        window.ApplySleepTimeout(engine::Screen::SleepTimeoutValue());
        if (script && script->Done() && !EndScript(script, options)) break;

        wait = script ? 0 : scheduler.WaitAfterFrame(engine, drew, hadEvents);
        if (wait > 0) {
            waitUntil = std::chrono::duration<double>(Clock::now() - start).count() + wait;
        } else if (!engine.HasPendingSceneChange()) {
            // A frame while a scene waits to be loaded is not paced: the next ones build it, and a
            // wait would only hold back its first frame (the menu at start, the preview after a
            // tap). The frames held at start are not drawn at all.
            window.PaceFrame(engine::Application::TargetFrameRate());
        }
    }
    engine.SetRenderer(nullptr);
    if (!window.Offscreen()) {
        try {
            windowing::SaveWindowPlacement(placementFile, window.Placement());
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("the window's size is not kept: ") + e.what());
        }
    }
    if (script && script->Failed()) {
        std::cerr << script->Error() << '\n';
        return 1;
    }
    return 0;
}
