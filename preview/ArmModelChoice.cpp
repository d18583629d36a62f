/*
 * Decides at start whether an own skin is on show, then steps its arm choice on key M and hands
 * the result to _apply and the caption. Start sets _own, and Switch and Choose do nothing while it
 * is false. Choose stores before it changes _choice, so a failed save leaves the model and caption
 * as they were.
 */
#include "preview/ArmModelChoice.h"

#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "catalogue/SkinSelector.h"
#include "platform/engine/Input.h"

namespace {

const auto Localized = &LocalizationManager::TextOr;

} // namespace

void ArmModelChoice::Start() {
    _own = false;
    // _own needs both the id -1 and an opened record; with either missing, the control is hidden
    // and _apply is not called.
    if (SkinSelector::_instance && SkinSelector::_instance->SelectedSkin().id == -1)
        if (auto record = OwnSkinArms::Opened()) {
            _own = true;
            _choice = OwnSkinArms::Parse(record->armModel.value_or(""));
        }
    if (_control) _control->SetActive(_own);
    if (_own && _apply) _apply(_choice);
    Show();
}

void ArmModelChoice::Update() {
    if (_own && engine::Input::GetKeyDown(engine::KeyCode::M)) Switch();
}

void ArmModelChoice::Switch() {
    if (!_own) return;
    using Choice = OwnSkinArms::Choice;
    Choose(_choice == Choice::Auto      ? Choice::Classic
           : _choice == Choice::Classic ? Choice::Slim
                                        : Choice::Auto);
}

void ArmModelChoice::Choose(OwnSkinArms::Choice choice) {
    if (!_own) return;
    // Kept only while the record still exists; shown only once stored, so the look is the record's.
    try {
        OwnSkinArms::Store(choice);
    } catch (const std::exception& e) {
        // The retry keeps the refused choice and goes through Choose again; the Ref makes it do
        // nothing once this component is gone.
        SaveFailure::Report("SaveFailedArms", e, [self = engine::Ref<ArmModelChoice>(this), choice] {
            if (self) self->Choose(choice);
        });
        return;
    }
    _choice = choice;
    if (_apply) _apply(_choice);
    Show();
}

void ArmModelChoice::Show() {
    if (!_caption) return;
    switch (_choice) {
    case OwnSkinArms::Choice::Auto:
        _caption->SetText(Localized("ViewArmsAuto", "Arms: auto"));
        break;
    case OwnSkinArms::Choice::Classic:
        _caption->SetText(Localized("ViewArmsClassic", "Arms: classic"));
        break;
    case OwnSkinArms::Choice::Slim:
        _caption->SetText(Localized("ViewArmsSlim", "Arms: slim"));
        break;
    }
}
