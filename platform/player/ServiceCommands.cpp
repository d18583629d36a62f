// Script commands that stand in for the user's side of the platform services: a file dropped on
// the window, the gallery's picker, the permission dialog. Relative paths are taken from the
// working folder.
#include "platform/engine/Engine.h"
#include "platform/player/CommandTable.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/Gallery.h"
#include "platform/services/Permissions.h"

#include <deque>
#include <filesystem>

namespace player {

namespace {

// Answers permission requests as the script said, one answer per request, never in the frame
// in which the request was made.
class ScriptedPermissionAnswers : public engine::EngineSystem {
public:
    // Answers queue up in script order: 'allow' then 'deny' grants the first request answered and
    // refuses the second.
    void Arm(bool granted) { _answers.push_back(granted); }

    // Answers at most one request per call. A request first seen in frame 10 is only marked there,
    // and a second call in frame 10 changes nothing; frame 11 answers it.
    void Dispatch() override {
        auto& permissions = services::Permissions::Instance();
        // The wait starts only once both a request and an answer exist, so an answer armed late
        // still takes effect on a later frame.
        if (permissions.PendingRequests().empty() || _answers.empty()) {
            _seenFrame = -1;
            return;
        }
        long long frame = engine::Engine::Current().time().frameCount;
        if (_seenFrame < 0) {
            _seenFrame = frame;
            return;
        }
        if (frame <= _seenFrame) return;
        // The name is copied and the queue and mark are updated before Answer runs, so the next
        // request starts its own wait.
        std::string permission = permissions.PendingRequests().front();
        bool granted = _answers.front();
        _answers.pop_front();
        _seenFrame = -1;
        permissions.Answer(permission, granted);
    }

private:
    std::deque<bool> _answers;
    long long _seenFrame = -1;
};

// Normalising works on the text alone: in /work, "a/../b.png" becomes "/work/b.png", whether or
// not the file exists.
std::string PathArgument(const ScriptCall& call) {
    if (call.rest.empty()) throw ScriptError("missing file path");
    return std::filesystem::absolute(call.rest).lexically_normal().string();
}

} // namespace

void AddServiceCommands(CommandTable& t) {
    t.Add({"drop", "PATH", "a file dropped onto the window (it answers a waiting gallery pick)",
           [](const ScriptCall& call) {
               std::string path = PathArgument(call);
               // When the program has set fileDropped, its result is final; the gallery is not
               // tried after a false.
               bool taken = call.runner.fileDropped ? call.runner.fileDropped(path)
                                                    : services::Gallery::Instance().Drop(path);
               if (!taken) throw ScriptError("nothing takes a dropped file here");
               return std::vector<ScriptStep>{};
           }});
    t.Add({"pick", "PATH | cancel", "answers the gallery pick that waits, or else the next one",
           [](const ScriptCall& call) {
               auto& gallery = services::Gallery::Instance();
               // Only the bare word cancels; a file of that name can be given as "./cancel".
               if (call.args.size() == 1 && call.args[0] == "cancel")
                   gallery.AnswerNext(std::nullopt);
               else
                   gallery.AnswerNext(PathArgument(call));
               return std::vector<ScriptStep>{};
           }});
    t.Add({"permission", "allow | deny", "the next permission dialog is answered so (on a later frame)",
           [](const ScriptCall& call) {
               if (call.args.size() != 1 || (call.args[0] != "allow" && call.args[0] != "deny"))
                   throw ScriptError("say 'permission allow' or 'permission deny'");
               // One system is shared by the engine's permission commands, which keeps their
               // answers in a single queue.
               auto* answers = call.engine.FindSystem<ScriptedPermissionAnswers>();
               if (!answers) answers = call.engine.AddSystem(std::make_unique<ScriptedPermissionAnswers>());
               answers->Arm(call.args[0] == "allow");
               return std::vector<ScriptStep>{};
           }});
}

} // namespace player
