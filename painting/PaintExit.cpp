#include "painting/PaintExit.h"

#include "app/GoToScene.h"
#include "painting/ColourPicker.h"
#include "painting/PaintedSkinSaver.h"
#include "painting/SkinEditor.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"

using engine::Input;
using engine::KeyCode;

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

void PaintExit::Back() {
    if (_editor && _editor->HasUnsavedChanges() && _question) {
        _question->SetActive(true);
        return;
    }
    if (_back) _back->Load();
}

void PaintExit::SaveAsMySkin() {
    if (_question) _question->SetActive(false);
    if (!_saver) return;
    // The saver leaves for the naming screen; marked saved only once the files are written.
    _saver->SaveAsMySkin();
    if (_editor && _editor->document()) _editor->document()->MarkSaved();
}

void PaintExit::Discard() {
    if (_question) _question->SetActive(false);
    if (_back) _back->Load();
}

void PaintExit::KeepPainting() {
    if (_question) _question->SetActive(false);
}
