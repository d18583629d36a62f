// Commands that wait for the app rather than for a number of frames (scenes load over frames of
// their own), stages of a long script, and files the app writes.
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/CommandTable.h"
#include "platform/player/ScriptArguments.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/StorageVolumes.h"

#include <filesystem>
#include <memory>

namespace player {

using engine::Engine;
using Steps = std::vector<ScriptStep>;

namespace {

constexpr double kDefaultWait = 10;
constexpr double kMaxWait = 3600;

// One step that lasts until `done` holds, failing after `seconds` of game time.
ScriptStep WaitFor(std::function<bool(Engine&)> done, double seconds, std::string what) {
    // Shared by both lambdas: the action sets it before the step's first frame and the check reads
    // it after each one. A 10 second wait starting at game time 5 gives up at 15.
    auto deadline = std::make_shared<double>(-1);
    return {[deadline, seconds](Engine& e) { *deadline = e.time().time + seconds; },
            [deadline, done = std::move(done), what = std::move(what)](Engine& e) {
                // Tested before the deadline, so a condition that becomes true in the very frame
                // the time runs out still succeeds. A limit of 0 seconds likewise gets one frame.
                if (done(e)) return true;
                if (e.time().time >= *deadline) throw ScriptError("gave up waiting for " + what);
                return false;
            }};
}

double WaitSeconds(const ScriptCall& call) {
    return call.args.size() > 1 ? Number(call.args, 1, "seconds", 0, kMaxWait) : kDefaultWait;
}

const std::string& RegisteredScene(const ScriptCall& call) {
    const std::string& name = Word(call.args, 0, "scene name");
    // An unknown name fails at once here, instead of after the full wait for a scene that cannot
    // come up.
    if (!call.engine.IsSceneRegistered(name)) throw ScriptError("there is no scene '" + name + "' yet");
    return name;
}

} // namespace

void AddSceneCommands(CommandTable& t) {
    t.Add({"stage", "NAME", "starts a named part; the tour skips the rest of a part that fails",
           [](const ScriptCall& call) -> Steps {
               Word(call.args, 0, "stage name");
               // Takes effect while the line is handled, without a frame of its own. The full rest
               // of the line is the name, so it may contain spaces.
               call.runner.BeginStage(call.rest);
               return {};
           }});
    t.Add({"wait-scene", "NAME [SECONDS]",
           "frames until NAME is the active scene (10 s of game time at most)",
           [](const ScriptCall& call) -> Steps {
               // A copy, since RegisteredScene returns a reference into the call's arguments and
               // the waiting lambda outlives the call.
               std::string name = RegisteredScene(call);
               // The name alone is not enough: with a scene change still pending, the active scene
               // could be replaced right after the wait ended.
               return {WaitFor(
                   [name](Engine& e) { return e.ActiveScene().name == name && !e.HasPendingSceneChange(); },
                   WaitSeconds(call), "the scene " + name)};
           }});
    t.Add({"wait-active", "TYPE [SECONDS]", "frames until an active, enabled TYPE exists (10 s at most)",
           [](const ScriptCall& call) -> Steps {
               std::string type = Word(call.args, 0, "component type");
               return {WaitFor(
                   [type](Engine& e) {
                       // Looks through the components afresh after each frame, so one created
                       // during the wait is found.
                       for (engine::Component* c : e.ComponentsInOrder())
                           if (c && type == c->TypeName() && c->isActiveAndEnabled()) return true;
                       return false;
                   },
                   WaitSeconds(call), "an active " + type)};
           }});
    t.Add({"wait-log", "TEXT", "frames until a line of the log holds TEXT (10 s of game time at most)",
           [](const ScriptCall& call) -> Steps {
               // An empty string is found in every line, so without this test the wait would end
               // as soon as the log held anything.
               if (call.rest.empty()) throw ScriptError("missing text");
               // The whole rest of the line is the text to find, which leaves no place for a
               // seconds argument; the limit is always the default.
               return {WaitFor(
                   [text = call.rest](Engine&) {
                       // Lines logged before the wait began count too, so the step can finish
                       // after its first frame.
                       for (const std::string& line : engine::Debug::Lines())
                           if (line.find(text) != std::string::npos) return true;
                       return false;
                   },
                   kDefaultWait, "a log line with '" + call.rest + "'")};
           }});
    t.Add({"expect-registered", "NAME", "the app has a scene NAME", [](const ScriptCall& call) -> Steps {
               // Only the error matters here; the returned name is dropped.
               RegisteredScene(call);
               return {};
           }});
    t.Add({"expect-file", "PATH", "a file exists at PATH, relative to the storage root",
           [](const ScriptCall& call) -> Steps {
               Word(call.args, 0, "file");
               std::filesystem::path file =
                   std::filesystem::path(services::StorageVolumes::Instance().MinecraftDataRoot()) /
                   call.rest;
               // A directory at that path does not count as a file. The message gives the joined
               // path, which shows the root that was used.
               if (!std::filesystem::is_regular_file(file)) throw ScriptError("no file at " + file.string());
               return {};
           }});
}

} // namespace player
