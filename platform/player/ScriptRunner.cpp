/*
 * Plays a script as a queue of frame steps. The constructor keeps the lines that hold commands;
 * Advance executes them in turn until one yields steps, and BeforeFrame and AfterFrame start and
 * finish those steps around each engine frame. The next line is executed only when the queue is
 * empty, so its handler sees the engine as the previous line left it. Exceptions from handlers and
 * steps end in Fail, which stops the run or skips to the next stage.
 */
#include "platform/player/ScriptRunner.h"

#include <fstream>
#include <sstream>

namespace player {

using engine::Engine;

namespace {

// Every kind of white space counts, so a line of form feeds or carriage returns is blank.
constexpr const char* kSpace = " \t\r\n\f\v";

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = text.find_first_not_of(kSpace);
    while (at != std::string::npos) {
        size_t end = text.find_first_of(kSpace, at);
        words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? end : text.find_first_not_of(kSpace, end);
    }
    return words;
}

// The rest of the line after the command word, as typed.
std::string Rest(const std::string& text) {
    auto start = text.find_first_not_of(kSpace);
    auto space = text.find_first_of(kSpace, start);
    if (space == std::string::npos) return {};
    auto rest = text.find_first_not_of(kSpace, space);
    auto last = text.find_last_not_of(kSpace);
    return rest == std::string::npos ? std::string() : text.substr(rest, last + 1 - rest);
}

std::string FirstWord(const std::string& text) {
    auto words = Words(text);
    return words.empty() ? std::string() : words[0];
}

} // namespace

ScriptRunner::ScriptRunner(std::string source, std::string name) : _name(std::move(name)) {
    std::istringstream in(source);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Skipped lines count too, so messages give the line's number in the source.
        ++number;
        auto first = text.find_first_not_of(kSpace);
        if (first == std::string::npos || text[first] == '#') continue;
        auto last = text.find_last_not_of(kSpace);
        _lines.push_back({number, text.substr(first, last + 1 - first)});
    }
}

ScriptRunner ScriptRunner::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot read the script " + file.string());
    std::ostringstream s;
    s << in.rdbuf();
    return ScriptRunner(s.str(), file.filename().string());
}

void ScriptRunner::AddCommand(const std::string& name, Command command) {
    // Adapts the shorter signature: such a command gets its words and the engine, but neither rest
    // nor the runner.
    _extra.Add({name, "", "", [command = std::move(command)](const ScriptCall& call) {
                    return command(call.args, call.engine);
                }});
}

void ScriptRunner::BeginStage(const std::string& name) {
    // A stage still open here got through all its lines, hence the empty error.
    if (_inStage) EndStage("");
    _stage = name;
    _inStage = true;
}

void ScriptRunner::EndStage(const std::string& error) {
    _inStage = false;
    if (onStageEnd) onStageEnd(_stage, error);
}

bool ScriptRunner::Fail(const Line& line, const std::string& message) {
    std::string error = _name + ":" + std::to_string(line.number) + ": " + line.text + ": " + message;
    // Drops the failed line's remaining steps, which would otherwise run on into the next stage.
    _steps.clear();
    if (_skipFailedStages && _inStage) {
        EndStage(error);
        // Stops on the stage line itself, so Advance executes it next. With no stage left the run
        // ends with Failed() still false, and the failure is reported through onStageEnd alone.
        while (_next < _lines.size() && FirstWord(_lines[_next].text) != "stage")
            ++_next;
        return true;
    }
    _error = error;
    _done = true;
    return false;
}

void ScriptRunner::FailCurrent(const std::string& message) {
    if (_done) return;
    // _current is null until a first line is executed; the error then carries line number 0.
    if (_current)
        Fail(*_current, message);
    else
        Fail({0, ""}, message);
}

bool ScriptRunner::Advance(Engine& engine) {
    while (_steps.empty()) {
        if (_done) return false;
        if (_next >= _lines.size()) {
            if (_inStage) EndStage("");
            _done = true;
            return false;
        }
        // _lines does not change after construction, so the pointer stays valid while the line's
        // steps run.
        _current = &_lines[_next++];
        try {
            // A line without steps, such as an expectation, leaves the queue empty, and the loop
            // goes straight on to the next line.
            auto steps = Execute(*_current, engine);
            for (auto& s : steps)
                _steps.push_back(std::move(s));
        } catch (const std::exception& e) {
            if (!Fail(*_current, e.what())) return false;
        }
    }
    return true;
}

void ScriptRunner::BeforeFrame(Engine& engine) {
    if (_done || !Advance(engine)) return;
    Step& step = _steps.front();
    try {
        if (step.action) {
            step.action(engine);
            // A step may last many frames; clearing the action keeps it from running again before
            // each of them.
            step.action = nullptr;
        }
    } catch (const std::exception& e) {
        Fail(*_current, e.what());
    }
}

void ScriptRunner::AfterFrame(Engine& engine) {
    if (_done || _steps.empty()) return;
    Step& step = _steps.front();
    try {
        if (!step.until || step.until(engine)) _steps.pop_front();
    } catch (const std::exception& e) {
        Fail(*_current, e.what());
        return;
    }
    // Expectations right after the last frame step are checked before the next frame.
    if (_steps.empty()) Advance(engine);
}

std::vector<ScriptStep> ScriptRunner::Execute(const Line& line, Engine& engine) {
    std::vector<std::string> words = Words(line.text);
    if (words.empty()) return {};
    const std::string& name = words[0];
    const ScriptCommand* command = _extra.Find(name);
    if (!command) command = StandardCommands().Find(name);
    if (!command) throw ScriptError("unknown command '" + name + "'");
    std::vector<std::string> args(words.begin() + 1, words.end());
    std::string rest = Rest(line.text);
    // args and rest end with this call, so the steps a handler returns must hold copies of what
    // they use.
    return command->handler(ScriptCall{args, rest, engine, *this});
}

} // namespace player
