#pragma once
// One builder per scene; SceneRegistry.cpp registers them under their names.
namespace scenes {

void BuildBootScene();           // scenes/boot/BootScene.cpp
void BuildMenuScene();           // scenes/menu/MenuScene.cpp        "Menu"
void BuildSkinPreviewScene();    // scenes/preview/PreviewScene.cpp  "SkinPreview"
void BuildPaintScene();          // scenes/preview/PaintScene.cpp    "Paint"
void BuildLoadingScreen();       // scenes/loading/LoadingScenes.cpp "LoadingScreen"
void BuildLoadingScreenToMenu(); // scenes/loading/LoadingScenes.cpp "LoadingScreenToMenu"
void BuildMainScene();           // scenes/ar/MainScene.cpp          "MainScene"

} // namespace scenes
