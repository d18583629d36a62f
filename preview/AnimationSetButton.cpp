/*
 * Relays a press to the shared panel, so both _instance references must be set first.
 */
#include "preview/AnimationSetButton.h"

#include "app/AnalyticsEventSender.h"
#include "preview/AnimationsScrollView.h"

void AnimationSetButton::AnimationSet() {
    AnalyticsEventSender::_instance->SendEvent("Animation use");
    AnimationsScrollView::_instance->OpenAnimation(_triggerNam);
}
