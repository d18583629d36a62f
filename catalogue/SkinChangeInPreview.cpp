/*
 * Keeps the preview's name text in step with SkinSelector: it is set at the start and again after
 * each step, always by asking the selector what it shows now.
 */
#include "catalogue/SkinChangeInPreview.h"

#include "app/AnalyticsEventSender.h"
#include "catalogue/SkinSelector.h"

void SkinChangeInPreview::Start() {
    const SkinSelector& selector = *SkinSelector::_instance;
    _skinName->SetText(selector.ShownTitle());
    _changeUI->SetActive(selector.SelectedSkin().id != -1);
}

void SkinChangeInPreview::Next() {
    AnalyticsEventSender::_instance->SendEvent("Skin change");
    SkinSelector::_instance->NextSkin();
    ShowStepped();
}

void SkinChangeInPreview::Previous() {
    AnalyticsEventSender::_instance->SendEvent("Skin change");
    SkinSelector::_instance->PreviousSkin();
    ShowStepped();
}

void SkinChangeInPreview::ShowStepped() {
    const SkinSelector& selector = *SkinSelector::_instance;
    _skinName->SetText(selector.ShownTitle());
    // Not reached when a step throws, so listeners hear only of skins that decoded.
    if (_skinShown) _skinShown(selector.SelectedSkin());
}
