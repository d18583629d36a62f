/*
 * Steps the engine frame by frame until a condition holds, a script ends, the application asks to
 * quit or the frame limit is reached.
 */
#include "platform/player/HeadlessPlayer.h"

#include "platform/player/ScriptRunner.h"

namespace player {

bool HeadlessPlayer::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        if (done()) return true;
    }
    return false;
}

bool HeadlessPlayer::Run(ScriptRunner& script, int maxFrames) {
    for (int i = 0; i < maxFrames && !script.Done(); ++i) {
        script.BeforeFrame(_engine);
        // BeforeFrame may reach the script's end; no frame follows then.
        if (script.Done()) break;
        Frame();
        script.AfterFrame(_engine);
        if (engine::Application::IsQuitRequested()) break;
    }
    return script.Done() && !script.Failed();
}

} // namespace player
