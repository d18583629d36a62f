// The two loading scenes: a filling bar for a second, then the next scene in the background.
#include "app/LoadingHandler.h"
#include "app/LocalizationUnit.h"
#include "platform/engine/GameObject.h"
#include "scenes/Scenes.h"
#include "scenes/kit/RoundedFill.h"
#include "scenes/kit/UiKit.h"

#include <string>

namespace scenes {

using namespace engine;

namespace {

// Builds the screen shared by both loading scenes. They differ in the name passed here, which is
// stored on the handler as the scene to load next; nothing else in the layout depends on it.
void BuildLoading(const std::string& sceneName) {
    GameObject* canvas = kit::MakeCanvas("Loading");
    Image* background = kit::MakePanel("Background", canvas->transform(), kit::style::Background, 0);
    background->SetSprite(kit::GradientSprite(0x27233F, 0x1B1830));
    kit::Fill(background->rectTransform());

    Image* disc = kit::MakeIcon("Logo", canvas->transform(), kit::Icon::Disc, kit::style::SurfaceRaised);
    kit::At(disc->rectTransform(), {0.5f, 0.5f}, {0, 200}, {240, 240});
    Image* person = kit::MakeIcon("Icon", disc->transform(), kit::Icon::Person, kit::style::Accent);
    // The inset of 48 on each side leaves the person 144 × 144 inside the 240 × 240 disc.
    kit::Fill(person->rectTransform(), 48, 48, 48, 48);

    Text* label = kit::MakeText("Label", canvas->transform(), "", kit::style::HeadingSize, kit::style::Text,
                                TextAnchor::MiddleCenter);
    kit::At(label->rectTransform(), {0.5f, 0.5f}, {0, -10}, {900, 100});
    label->gameObject()->AddComponent<LocalizationUnit>()->_key = "LoadingText";

    Image* track = kit::MakePanel("ProgressTrack", canvas->transform(), kit::style::Surface, 20);
    kit::At(track->rectTransform(), {0.5f, 0.5f}, {0, -130}, {720, 40});
    Image* bar = kit::MakePanel("ProgressBar", track->transform(), kit::style::Accent, 20);
    kit::Fill(bar->rectTransform());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillOrigin(Image::Left);
    bar->SetFillAmount(0);
    // What shows is a rounded bar that follows the fill.
    Color accent = bar->color();
    // Alpha 0 hides this bar while its fill amount stays usable as the progress value. The colour
    // is copied beforehand, so the visible bar below still gets the opaque accent.
    bar->SetColor({accent.r, accent.g, accent.b, 0});
    Image* shown = kit::MakePanel("Fill", bar->transform(), accent, 20);
    // Starts with no width at the left edge and stretched over the track's height, so nothing
    // shows at zero progress.
    kit::Place(shown->rectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    shown->SetRaycastTarget(false);
    shown->gameObject()->AddComponent<kit::RoundedFill>()->_source = bar;

    auto* handler = GameObject::Create("LoadingHandler")->AddComponent<LoadingHandler>();
    // The handler gets the transparent bar, not the visible one: progress is written as a fill
    // amount, and RoundedFill reads it from there through _source.
    handler->_progressBar = bar;
    handler->sceneName = sceneName;
}

} // namespace

void BuildLoadingScreen() {
    BuildLoading("MainScene");
}
void BuildLoadingScreenToMenu() {
    BuildLoading("Menu");
}

} // namespace scenes
