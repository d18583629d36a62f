/*
 * Passes event names on to the analytics client and, at start, tells a first launch from later
 * ones by the stored "FirstAppLaunch" flag, which is set and saved once the first launch has been
 * reported.
 */
#include "app/AnalyticsEventSender.h"

#include "platform/services/AnalyticsClient.h"
#include "platform/settings/PlayerPrefs.h"

void AnalyticsEventSender::SendEvent(const std::string& eventName) {
    services::AnalyticsClient::Instance().ReportEvent(eventName);
}

void AnalyticsEventSender::Start() {
    if (engine::PlayerPrefs::GetInt("FirstAppLaunch", 0) != 0) {
        SendEvent("App launch");
        return;
    }
    SendEvent("First app launch");
    engine::PlayerPrefs::SetInt("FirstAppLaunch", 1);
    engine::PlayerPrefs::Save();
}
