#include "painting/PaintExit.h"

#include "app/GoToScene.h"
#include "painting/ColourPicker.h"
#include "painting/PaintedSkinSaver.h"
#include "painting/SkinEditor.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

#include <exception>
#include <string>
#include <utility>

using engine::Input;
using engine::KeyCode;

void PaintExit::Awake() {
    engine::Ref<PaintExit> self(this);
    _quitHandler = engine::Application::AddQuitHandler(
        [self](bool canAsk) { return !self || self->OnQuitRequest(canAsk); });
}

void PaintExit::OnDestroy() {
    if (_quitHandler) engine::Application::RemoveQuitHandler(_quitHandler);
    _quitHandler = 0;
}

bool PaintExit::OnQuitRequest(bool canAsk) {
    if (!_editor || !_editor->HasUnsavedChanges()) return true;
    if (canAsk && _question) {
        _quitting = true;
        Ask(false);
        return false;
    }
    // Nobody can answer: the painting is kept rather than lost.
    try {
        if (_saver) _saver->KeepAsOwnSkin();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("The painting could not be kept at quit: ") + e.what());
    }
    return true;
}

void PaintExit::Update() {
    bool ctrl = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (ctrl && Input::GetKeyDown(KeyCode::S)) {
        SaveAsMySkin();
        return;
    }
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    // An open pop-up's own button took the key (its OK closes it): nothing more happens. Keys
    // typed into a field count as used too; the colour window closes on Escape all the same.
    auto* events = engine::EventSystem::Current();
    bool colourWindowOpen = _colourPicker && _colourPicker->_window && _colourPicker->_window->activeSelf();
    if (events && events->KeyUsed(KeyCode::Escape) && !colourWindowOpen) return;
    // Escape closes what is open, the innermost first.
    if (_colourPicker && _colourPicker->_window && _colourPicker->_window->activeSelf())
        _colourPicker->Close();
    else if (_question && _question->activeSelf())
        KeepPainting();
    else
        Back();
}

void PaintExit::Ask(bool replacing) {
    if (!replacing) _replacement = nullptr;
    for (auto& part : _leavingOnly)
        if (part) part->SetActive(!replacing);
    for (auto& part : _replacingOnly)
        if (part) part->SetActive(replacing);
    if (_layOut) _layOut(replacing);
    if (_question) _question->SetActive(true);
}

void PaintExit::Back() {
    _quitting = false;
    if (_editor && _editor->HasUnsavedChanges() && _question) {
        Ask(false);
        return;
    }
    if (_back) _back->Load();
}

void PaintExit::ReplaceAfterAsking(std::function<void()> replace) {
    if (!replace) return;
    if (!_editor || !_editor->HasUnsavedChanges() || !_question) {
        replace();
        return;
    }
    _quitting = false;
    _replacement = std::move(replace);
    Ask(true);
}

void PaintExit::SaveAsMySkin() {
    _replacement = nullptr;
    if (_question) _question->SetActive(false);
    if (!_saver) return;
    if (_quitting) {
        // The app is ending: no naming screen, the painting is stored under the skin's name and
        // the time (the next start says so), then the app quits.
        _quitting = false;
        _saver->KeepAsOwnSkin();
        engine::Application::Quit();
        return;
    }
    // The saver leaves for the naming screen and takes the painting along.
    _saver->SaveAsMySkin();
}

void PaintExit::Discard() {
    if (_question) _question->SetActive(false);
    if (_replacement) {
        std::function<void()> replace = std::move(_replacement);
        _replacement = nullptr;
        replace();
        return;
    }
    if (_quitting) {
        engine::Application::Quit();
        return;
    }
    if (_back) _back->Load();
}

void PaintExit::KeepPainting() {
    _quitting = false;
    _replacement = nullptr;
    if (_question) _question->SetActive(false);
}
