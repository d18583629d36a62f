#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <string>

// The app's one entry point for analytics events. When it starts it reports the launch:
// "First app launch" once per installation, "App launch" after that.
class AnalyticsEventSender : public engine::Component {
    SKINSHELF_COMPONENT(AnalyticsEventSender)
public:
    static inline engine::Ref<AnalyticsEventSender> _instance;

    // Hands the name to the analytics client; fire and forget.
    void SendEvent(const std::string& eventName);

    void Awake() override { _instance = this; }
    void Start() override;
};
