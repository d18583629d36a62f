/*
 * Steps an index, wraps it, then shows the picture at it. With three pictures, up from 2 gives 0
 * and down from 0 gives 2.
 */
#include "preview/BackgroundChange.h"

#include "app/AnalyticsEventSender.h"

void BackgroundChange::UpBackGroundSwipe() {
    _nowBackground = _nowBackground + 1;
    if (_nowBackground >= static_cast<int>(_backgroundChangeModels.size())) _nowBackground = 0;
    AnalyticsEventSender::_instance->SendEvent("Background change");
    BackGroundSet();
}

void BackgroundChange::DownBackGroundSwipe() {
    _nowBackground = _nowBackground - 1;
    if (_nowBackground < 0) _nowBackground = static_cast<int>(_backgroundChangeModels.size()) - 1;
    AnalyticsEventSender::_instance->SendEvent("Background change");
    BackGroundSet();
}

void BackgroundChange::BackGroundSet() {
    // The index is checked by at(), so an empty list throws here.
    _backgroundMaterial->SetSprite(_backgroundChangeModels.at(_nowBackground));
}
