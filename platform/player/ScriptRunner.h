#pragma once
#include "platform/engine/Math.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scripted run: one command a line, driven frame by frame by the program's loop, so the same
// script works headless and in a window.
//
//   frames N                      let N frames pass
//   wait SECONDS                  let SECONDS of game time pass
//   tap X Y                       a finger down and up (screen pixels, origin lower left)
//   drag X1 Y1 X2 Y2 FRAMES       a finger moved from one point to another over FRAMES frames
//   pinch X Y FROM TO FRAMES      two fingers around (X, Y), FROM pixels apart, moving to TO
//   twist X Y DEGREES FRAMES      two fingers around (X, Y) turning by DEGREES
//   key NAME                      a key down and up ("space", "escape", "return", "a", ...)
//   type TEXT                     text typed into the focused field
//   press PATH                    a tap on the centre of the interface object at that scene path
//   press-action Type.Operation   a tap on the first visible, interactable button calling it
//   press-first TYPE [N]          a tap on the N-th (from 1) active object carrying a TYPE
//   expect-scene NAME | expect-active TYPE | expect-tag TAG | expect-log TEXT | expect-event NAME
//   screenshot FILE
// Blank lines and lines starting with # are skipped. A failed expectation or an unknown command
// stops the run with a message naming the line.
class ScriptRunner {
public:
    ScriptRunner(std::string source, std::string name = "script");
    static ScriptRunner FromFile(const std::filesystem::path& file);

    // The program's loop calls these around every engine frame.
    void BeforeFrame(engine::Engine& engine);
    void AfterFrame(engine::Engine& engine);

    bool Done() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }

    // Writes the last drawn frame to a file; set by the program (fails when it is missing).
    std::function<void(const std::string& file)> screenshot;

    // More commands: the handler gets the words after the command name and the engine, and
    // returns the frame steps to run (may be empty). Throw ScriptError to fail the line.
    struct Step {
        std::function<void(engine::Engine&)> action;
        std::function<bool(engine::Engine&)> until; // keeps the step until true
    };
    using Command = std::function<std::vector<Step>(const std::vector<std::string>& args, engine::Engine&)>;
    void AddCommand(const std::string& name, Command command);

private:
    struct Line {
        int number;
        std::string text;
    };
    // Runs commands until one needs frames; false when the script has ended.
    bool Advance(engine::Engine& engine);
    std::vector<Step> Execute(const Line& line, engine::Engine& engine);
    void Fail(const Line& line, const std::string& message);
    std::vector<Step> TapAt(engine::Vector2 point);

    std::string _name;
    std::vector<Line> _lines;
    size_t _next = 0;
    std::deque<Step> _steps;
    const Line* _current = nullptr;
    bool _done = false;
    std::string _error;
    std::map<std::string, Command> _extra;
};

} // namespace player
