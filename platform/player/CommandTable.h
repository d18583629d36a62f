#pragma once
// The script language's command table: every command a scripted run knows, with its arguments,
// one help line and its handler; `skinshelf --help` and the README list the commands from it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace player {

class ScriptRunner;

// One frame of a command: `action` runs before the frame, `until` after it (the step stays until
// it holds; none: one frame).
struct ScriptStep {
    std::function<void(engine::Engine&)> action;
    std::function<bool(engine::Engine&)> until;
};

// What a handler gets for one line.
struct ScriptCall {
    const std::vector<std::string>& args; // the words after the command name
    const std::string& rest;              // the rest of the line as typed (names with spaces)
    engine::Engine& engine;
    ScriptRunner& runner;
};

// Returns the frame steps the line runs (may be none); throws ScriptError to fail the line.
using ScriptHandler = std::function<std::vector<ScriptStep>(const ScriptCall&)>;

struct ScriptCommand {
    std::string name;
    std::string arguments; // as the help shows them, e.g. "X Y" or "TYPE [N]"
    std::string help;      // one line
    ScriptHandler handler;
};

class CommandTable {
public:
    // A command of the same name is replaced, keeping its place in the list.
    void Add(ScriptCommand command);
    const ScriptCommand* Find(std::string_view name) const;
    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    // One line a command, names and arguments in a column: "  tap X Y   a finger down and up".
    std::string Help() const;

private:
    std::vector<ScriptCommand> _commands;
};

// Each group registers its commands; StandardCommands holds them all.
void AddRunnerCommands(CommandTable& table);  // frames, gestures, keys, presses, expectations
void AddSceneCommands(CommandTable& table);   // waits for scenes and objects, stages, files
void AddServiceCommands(CommandTable& table); // the user's side of the platform services

// Every command a scripted run knows, in help order.
const CommandTable& StandardCommands();
// The help text of every script command (StandardCommands().Help()).
std::string ScriptHelp();

} // namespace player
