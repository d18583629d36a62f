// The app's first scene: the services of the run on objects that survive every scene change, and
// a splash that shows while "Menu" loads in the background.
#include "app/AnalyticsEventSender.h"
#include "app/BlackScreen.h"
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SkinBase.h"
#include "catalogue/SkinSelector.h"
#include "menu/PreviewScreenManager.h"
#include "platform/engine/Engine.h"
#include "scenes/Scenes.h"
#include "scenes/kit/UiKit.h"

namespace scenes {

using namespace engine;

namespace {

// One object per service, so each can be found by name in scripted runs.
template <class T> T* AddService(const char* name) {
    GameObject* object = GameObject::Create(name);
    DontDestroyOnLoad(object);
    return object->AddComponent<T>();
}

void BuildSplash() {
    GameObject* canvas = kit::MakeCanvas("Splash");
    Image* background = kit::MakePanel("Background", canvas->transform(), kit::style::Background, 0);
    background->SetSprite(kit::GradientSprite(0x27233F, 0x1B1830));
    kit::Fill(background->rectTransform());

    Image* disc = kit::MakeIcon("Logo", canvas->transform(), kit::Icon::Disc, kit::style::Accent);
    kit::At(disc->rectTransform(), {0.5f, 0.5f}, {0, 220}, {360, 360});
    Image* person = kit::MakeIcon("Icon", disc->transform(), kit::Icon::Person, kit::style::Text);
    kit::Fill(person->rectTransform(), 70, 70, 70, 70);

    Text* name = kit::MakeText("AppName", canvas->transform(), "Skinshelf", 96, kit::style::Text,
                               TextAnchor::MiddleCenter);
    name->SetBold(true);
    kit::At(name->rectTransform(), {0.5f, 0.5f}, {0, -60}, {900, 140});

    Text* tagline = kit::MakeText("Tagline", canvas->transform(), "", kit::style::BodySize,
                                  kit::style::TextMuted, TextAnchor::MiddleCenter);
    kit::At(tagline->rectTransform(), {0.5f, 0.5f}, {0, -170}, {900, 80});
    tagline->gameObject()->AddComponent<LocalizationUnit>()->_key = "BootTagline";
}

} // namespace

void BuildBootScene() {
    // The sender first: its _instance is set before any other component can report an event.
    AddService<AnalyticsEventSender>("AnalyticsEventSender");
    // Loads "strings" at creation and starts loading "Menu" when it starts.
    AddService<LocalizationManager>("LocalizationManager");
    AddService<SkinSelector>("SkinSelector");
    AddService<SkinBase>("SkinBase");
    AddService<PreviewScreenManager>("PreviewScreenManager");
    AddService<BlackScreen>("BlackScreen");
    BuildSplash();
}

} // namespace scenes
