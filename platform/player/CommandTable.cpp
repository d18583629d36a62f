/*
 * Keeps script commands in the order they were added, looks them up by name and formats their help
 * text. StandardCommands fills one shared table on first use, and ScriptHelp prints from it.
 */
#include "platform/player/CommandTable.h"

#include <algorithm>

namespace player {

void CommandTable::Add(ScriptCommand command) {
    for (ScriptCommand& c : _commands)
        if (c.name == command.name) {
            // A command with a known name replaces the old one in place, keeping its position in
            // the help.
            c = std::move(command);
            return;
        }
    _commands.push_back(std::move(command));
}

const ScriptCommand* CommandTable::Find(std::string_view name) const {
    for (const ScriptCommand& c : _commands)
        if (c.name == name) return &c;
    return nullptr;
}

std::string CommandTable::Help() const {
    auto usage = [](const ScriptCommand& c) {
        return c.arguments.empty() ? c.name : c.name + " " + c.arguments;
    };
    size_t width = 0;
    for (const ScriptCommand& c : _commands)
        width = std::max(width, usage(c).size());
    std::string text;
    for (const ScriptCommand& c : _commands) {
        std::string u = usage(c);
        // Pads to the widest usage plus two: with a width of 12, a usage of 4 characters gets 10
        // spaces.
        text += "  " + u + std::string(width - u.size() + 2, ' ') + c.help + "\n";
    }
    return text;
}

const CommandTable& StandardCommands() {
    // Built once, on the first call. The order of the groups sets the help order, and a later
    // group replaces an earlier command of the same name.
    static const CommandTable table = [] {
        CommandTable t;
        AddRunnerCommands(t);
        AddSceneCommands(t);
        AddServiceCommands(t);
        return t;
    }();
    return table;
}

std::string ScriptHelp() {
    return StandardCommands().Help();
}

} // namespace player
