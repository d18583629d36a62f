/*
 * Passes the configured scene name to the scene manager on request.
 */
#include "app/GoToScene.h"

#include "platform/engine/SceneManager.h"

void GoToScene::Load() {
    engine::SceneManager::LoadScene(_levelToLoad);
}
