#pragma once
// Runs a script one command a line, frame by frame, from the command table.
#include "platform/player/CommandTable.h"

#include <deque>
#include <filesystem>
#include <functional>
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
// script works headless and in a window. The commands are those of StandardCommands() (see
// ScriptHelp(), or `skinshelf --help`); resources/scripts/tour.skinshelf is a worked example.
// Lines of only white space and lines starting with # are skipped. A failed expectation, a bad
// argument or an unknown command stops the run with a message naming the line.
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
    // Takes a file dropped on the window the way the program's window does; without it a drop
    // goes to the gallery alone. False when nothing takes the file.
    std::function<bool(const std::string& path)> fileDropped;

    // A command for this run only, over the table's command of the same name (tests).
    using Step = ScriptStep;
    using Command = std::function<std::vector<Step>(const std::vector<std::string>& args, engine::Engine&)>;
    void AddCommand(const std::string& name, Command command);

    // Stages (`stage NAME` lines). When failed stages are skipped (the tour), a failure inside a
    // stage ends that stage and the run goes on at the next one; a failure before the first stage
    // still stops the run.
    void SetSkipFailedStages(bool skip) { _skipFailedStages = skip; }
    // Called when a stage ends: error is empty when it ran to its end.
    std::function<void(const std::string& stage, const std::string& error)> onStageEnd;
    void BeginStage(const std::string& name);
    // Ends the stage that runs now as failed (or the run, outside a stage), e.g. when the
    // program's frame budget for it is spent.
    void FailCurrent(const std::string& message);
    const std::string& CurrentStage() const { return _stage; }

private:
    struct Line {
        int number;
        std::string text;
    };
    // Runs commands until one needs frames; false when the script has ended.
    bool Advance(engine::Engine& engine);
    std::vector<Step> Execute(const Line& line, engine::Engine& engine);
    // Records a failure of the current line; true when the run goes on at the next stage.
    bool Fail(const Line& line, const std::string& message);
    void EndStage(const std::string& error);

    std::string _name;
    std::vector<Line> _lines;
    size_t _next = 0;
    std::deque<Step> _steps;
    const Line* _current = nullptr;
    bool _done = false;
    std::string _error;
    CommandTable _extra;
    bool _skipFailedStages = false;
    std::string _stage;
    bool _inStage = false;
};

} // namespace player
