/*
 * Shows the current skin's title in the preview. A step reports an event, moves SkinSelector along
 * its category and then reads the title back from it, so ShowTitle has to come after the step.
 */
#include "catalogue/SkinChangeInPreview.h"

#include "app/AnalyticsEventSender.h"
#include "catalogue/DisplayTitle.h"
#include "catalogue/SkinSelector.h"

void SkinChangeInPreview::Start() {
    const Skin& skin = SkinSelector::_instance->SelectedSkin();
    _skinName->SetText(DisplayTitle(skin));
    _changeUI->SetActive(skin.id != -1);
}

void SkinChangeInPreview::Next() {
    AnalyticsEventSender::_instance->SendEvent("Skin change");
    SkinSelector::_instance->NextSkin();
    ShowTitle();
}

void SkinChangeInPreview::Previous() {
    AnalyticsEventSender::_instance->SendEvent("Skin change");
    SkinSelector::_instance->PreviousSkin();
    ShowTitle();
}

void SkinChangeInPreview::ShowTitle() {
    const Skin* shown = SkinSelector::_instance->ShownSkin();
    _skinName->SetText(shown ? DisplayTitle(*shown) : std::string());
}
