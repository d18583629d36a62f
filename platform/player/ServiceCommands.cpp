#include "platform/player/ServiceCommands.h"

#include "platform/engine/Engine.h"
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
    void Arm(bool granted) { _answers.push_back(granted); }

    void Dispatch() override {
        auto& permissions = services::Permissions::Instance();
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

std::string PathArgument(const std::vector<std::string>& args) {
    if (args.empty()) throw ScriptError("missing file path");
    std::string path;
    for (size_t i = 0; i < args.size(); ++i)
        path += (i ? " " : "") + args[i];
    return std::filesystem::absolute(path).lexically_normal().string();
}

} // namespace

void AddServiceCommands(ScriptRunner& runner) {
    runner.AddCommand("drop", [](const std::vector<std::string>& args, engine::Engine&) {
        std::string path = PathArgument(args);
        if (!services::Gallery::Instance().Drop(path)) throw ScriptError("nothing takes a dropped file here");
        return std::vector<ScriptRunner::Step>{};
    });
    runner.AddCommand("pick", [](const std::vector<std::string>& args, engine::Engine&) {
        auto& gallery = services::Gallery::Instance();
        if (args.size() == 1 && args[0] == "cancel")
            gallery.AnswerNext(std::nullopt);
        else
            gallery.AnswerNext(PathArgument(args));
        return std::vector<ScriptRunner::Step>{};
    });
    runner.AddCommand("permission", [](const std::vector<std::string>& args, engine::Engine& engine) {
        if (args.size() != 1 || (args[0] != "allow" && args[0] != "deny"))
            throw ScriptError("say 'permission allow' or 'permission deny'");
        auto* answers = engine.FindSystem<ScriptedPermissionAnswers>();
        if (!answers) answers = engine.AddSystem(std::make_unique<ScriptedPermissionAnswers>());
        answers->Arm(args[0] == "allow");
        return std::vector<ScriptRunner::Step>{};
    });
}

} // namespace player
