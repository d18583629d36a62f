// The waiting pop-up: a small card with a turning icon and a line of text. It lets taps through,
// since the app goes on while it shows.
#include "app/WaitPopUpHandler.h"
#include "platform/engine/Time.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"

namespace scenes {

using namespace engine;

namespace {

// Turns its object clockwise in real time, so it keeps turning while the game time is slowed.
class Spinner : public Component {
    SKINSHELF_COMPONENT(Spinner)
public:
    float degreesPerSecond = 240;
    void Update() override { transform()->Rotate({0, 0, -degreesPerSecond * Time::UnscaledDeltaTime()}); }
};

} // namespace

GameObject* BuildWaitPopUp(Transform* overlayCanvas) {
    GameObject* holder = kit::MakeRect("WaitPopUp", overlayCanvas);
    kit::Fill(holder->rectTransform());

    Image* card = kit::MakePanel("Window", holder->transform(), kit::style::SurfaceRaised, 36);
    card->SetRaycastTarget(false);
    kit::At(card->rectTransform(), {0.5f, 0.5f}, {0, 0}, {820, 200});

    Image* icon = kit::MakeIcon("Spinner", card->transform(), kit::Icon::Refresh, kit::style::Accent);
    kit::At(icon->rectTransform(), {0, 0.5f}, {110, 0}, {104, 104});
    icon->gameObject()->AddComponent<Spinner>();

    Text* text = kit::MakeText("Text", card->transform(), "", kit::style::BodySize, kit::style::Text);
    kit::Fill(text->rectTransform(), 200, 40, 20, 20);

    auto* handler = holder->AddComponent<WaitPopUpHandler>();
    handler->_window = card->gameObject();
    handler->_text = text;
    card->gameObject()->SetActive(false);
    return holder;
}

} // namespace scenes
