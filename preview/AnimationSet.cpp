/*
 * Polls for the character's animator until one is found; a trigger requested earlier is dropped,
 * not replayed.
 */
#include "preview/AnimationSet.h"

#include "platform/services/AnalyticsClient.h"
#include "preview/PlayerAnimator.h"

void AnimationSet::Update() {
    if (!_animator) _animator = FindPlayerAnimator();
}

void AnimationSet::AnimationTriggerSet(const std::string& triggerName) {
    if (_animator) _animator->SetTrigger(triggerName);
    services::AnalyticsClient::Instance().ReportEvent("Open animation " + triggerName);
}
