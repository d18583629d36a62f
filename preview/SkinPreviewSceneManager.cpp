#include "preview/SkinPreviewSceneManager.h"

#include "app/AnalyticsEventSender.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/ArAvailability.h"
#include "platform/settings/PlayerPrefs.h"

void SkinPreviewSceneManager::Back() {
    AnalyticsEventSender::_instance->SendEvent("Go back");
    engine::SceneManager::LoadSceneAsync("LoadingScreenToMenu");
}

void SkinPreviewSceneManager::GoToAr() {
    try {
        StartCoroutine(CheckCompatibility(), "CheckCompatibility");
    } catch (...) {
        _playServicesWindow->SetActive(true);
    }
    AnalyticsEventSender::_instance->SendEvent("Go to AR button press");
}

void SkinPreviewSceneManager::GoToPlayerServices() {
    engine::Application::OpenURL(engine::PlayerPrefs::GetString(kStoreUrlKey, kDefaultStoreUrl));
}

void SkinPreviewSceneManager::Close() {
    _playServicesWindow->SetActive(false);
}

engine::Routine SkinPreviewSceneManager::CheckCompatibility() {
    // The first step runs inside GoToAr: a check that cannot start shows the window there.
    engine::Task<int> check;
    bool started = false;
    try {
        check = services::ArAvailability::Instance().CheckAvailability();
        started = check.Valid();
    } catch (...) {
    }
    if (!started) {
        _playServicesWindow->SetActive(true);
        co_return;
    }
    // Polled once per frame from the next frame on, so the outcome always follows the
    // "Go to AR button press" that GoToAr reports after starting the check.
    do {
        co_await engine::NextFrame{};
    } while (!check.IsCompleted());
    // A check that ended in an error is the SDK's "unknown: failed" status.
    OnStatus(check.IsFaulted() ? services::ArAvailability::UnknownError : check.Result());
}

void SkinPreviewSceneManager::OnStatus(int status) {
    engine::Debug::Log(status);
    switch (status) {
    case 0:
    case 1:
    case 2:
        _playServicesWindow->SetActive(true);
        AnalyticsEventSender::_instance->SendEvent("Unknow ar checking");
        break;
    case 100:
        _playServicesWindow->SetActive(true);
        AnalyticsEventSender::_instance->SendEvent("Device not support ar core");
        break;
    case 201:
        _playServicesWindow->SetActive(true);
        AnalyticsEventSender::_instance->SendEvent("Not installed play services");
        break;
    case 202:
    case 203:
        engine::SceneManager::LoadScene("LoadingScreen");
        break;
    default:
        break;
    }
}
