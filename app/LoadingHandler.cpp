#include "app/LoadingHandler.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

void LoadingHandler::Awake() {
    // The delay is fixed: the bar is only there to show that something is going on.
    Invoke([this] { Load(); }, 1.0f, "Load");
}

void LoadingHandler::Update() {
    _progressBar->SetFillAmount(_progressBar->fillAmount() + engine::Time::DeltaTime());
}

void LoadingHandler::Load() {
    engine::SceneManager::LoadSceneAsync(sceneName);
}
