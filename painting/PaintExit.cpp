#include "painting/PaintExit.h"

#include "app/GoToScene.h"
#include "painting/PaintedSkinSaver.h"
#include "painting/SkinEditor.h"
#include "platform/engine/Input.h"

void PaintExit::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (_question && _question->activeSelf())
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
