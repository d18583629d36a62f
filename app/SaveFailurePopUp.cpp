#include "app/SaveFailurePopUp.h"

#include "platform/ui/KeyShortcut.h"

#include <utility>

void SaveFailurePopUp::Show(SaveProblem problem) {
    // The same thing failing for the same cause again (each frame of a batch on a full disk) is
    // one message; Try again then retries them all.
    for (SaveProblem& waiting : _queue) {
        if (waiting.whatKey != problem.whatKey || waiting.cause != problem.cause) continue;
        if (waiting.retry && problem.retry)
            waiting.retry = [first = std::move(waiting.retry), second = std::move(problem.retry)] {
                first();
                second();
            };
        return;
    }
    _queue.push_back(std::move(problem));
    if (_queue.size() == 1) ShowFront();
}

bool SaveFailurePopUp::IsShown() const {
    return _window && _window->activeSelf();
}

void SaveFailurePopUp::ShowFront() {
    if (_queue.empty()) {
        if (_window) _window->SetActive(false);
        return;
    }
    const SaveProblem& problem = _queue.front();
    bool retry = static_cast<bool>(problem.retry);
    if (_title) _title->SetText(SaveFailure::Title());
    if (_message) _message->SetText(SaveFailure::Message(problem));
    if (_tryAgain) _tryAgain->gameObject()->SetActive(retry);
    // Return presses the main button: "Try again" when it shows, else "OK". Escape closes.
    if (_ok)
        if (auto* keys = _ok->GetComponent<engine::KeyShortcut>()) {
            if (retry)
                keys->SetKeys({engine::KeyCode::Escape});
            else
                keys->SetKeys({engine::KeyCode::Escape, engine::KeyCode::Return});
        }
    if (_window) _window->SetActive(true);
}

void SaveFailurePopUp::TryAgain() {
    if (_queue.empty()) return;
    auto retry = std::move(_queue.front().retry);
    _queue.pop_front();
    ShowFront();
    // A retry that fails again reports again, and so shows again.
    if (retry) retry();
}

void SaveFailurePopUp::Close() {
    if (_queue.empty()) return;
    _queue.pop_front();
    ShowFront();
}
