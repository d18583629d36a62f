#include "catalogue/SkinChangeInPreview.h"

#include "app/AnalyticsEventSender.h"
#include "catalogue/SkinSelector.h"

void SkinChangeInPreview::Start() {
    const Skin& skin = SkinSelector::_instance->SelectedSkin();
    _skinName->SetText(skin.title);
    _changeUI->SetActive(skin.id != -1);
}

void SkinChangeInPreview::Next() {
    AnalyticsEventSender::_instance->SendEvent("Skin change");
    _skinName->SetText(SkinSelector::_instance->NextSkin());
}

void SkinChangeInPreview::Previous() {
    AnalyticsEventSender::_instance->SendEvent("Skin change");
    _skinName->SetText(SkinSelector::_instance->PreviousSkin());
}
