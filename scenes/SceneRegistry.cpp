/*
 * Gives the engine a builder function for each scene name. Links use the same strings, as
 * MainScene's back link does with "SkinPreview", so renaming one means changing both.
 */
#include "scenes/SceneRegistry.h"

#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"

namespace scenes {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(kBootScene, BuildBootScene);
    engine.RegisterScene("Menu", BuildMenuScene);
    engine.RegisterScene("SkinPreview", BuildSkinPreviewScene);
    engine.RegisterScene("Paint", BuildPaintScene);
    engine.RegisterScene("LoadingScreen", BuildLoadingScreen);
    engine.RegisterScene("LoadingScreenToMenu", BuildLoadingScreenToMenu);
    engine.RegisterScene("MainScene", BuildMainScene);
}

} // namespace scenes
