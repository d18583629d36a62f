#pragma once
#include "app/SaveFailure.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <deque>

// The pop-up that tells that a save failed: what was not saved and why, with "Try again" where it
// can help and "OK". It sits on an object that stays active; `_window` is shown and hidden. A
// failure reported while one shows waits for it to close; the same one again joins it.
class SaveFailurePopUp : public engine::Component {
    SKINSHELF_COMPONENT(SaveFailurePopUp)
public:
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Button> _tryAgain;
    engine::Ref<engine::Button> _ok;

    void Show(SaveProblem problem);
    bool IsShown() const;
    const SaveProblem* Shown() const { return _queue.empty() ? nullptr : &_queue.front(); }

    // The buttons' actions (scripts press them as "SaveFailurePopUp.TryAgain" and ".Close").
    void TryAgain();
    void Close();

private:
    void ShowFront();
    std::deque<SaveProblem> _queue;
};
