/*
 * Shows a short text in a pill on a canvas of its own. Present finds the ToastView in the running
 * engine, or has BuildView make one, hands it the current style and calls Show. Show sizes the
 * pill and restarts the clock; Update then advances it each frame, refits the canvas, sets the
 * opacity and finally hides the pill. The view is kept hidden between toasts and reused, so a new
 * text simply takes over the pill.
 */
#include "platform/services/desktop/ScreenToast.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace services {

namespace {

// The pill on screen: shows a text, holds it, fades it out, then hides.
class ToastView : public engine::Component {
    SKINSHELF_COMPONENT(ToastView)
public:
    ToastStyle style;
    // BuildView fills these three references before the first Show, which uses them unchecked.
    engine::Ref<engine::GameObject> pill;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::CanvasGroup> group;

    void Show(const std::string& text) {
        // Without a way to measure text, a width from the number of characters; long texts wrap.
        float chars = static_cast<float>(engine::Utf8Count(text));
        // Takes a character as 0.52 of the font size. With the default style, 60 characters give
        // 60 * 36 * 0.52 = 1123.2 units; over the 824 left between the paddings that is 2 lines,
        // so the pill is 920 wide and 2 * 48 + 48 = 144 high. Empty text still gets one line.
        float textWidth = chars * static_cast<float>(style.fontSize) * 0.52f;
        int lines =
            std::max(1, static_cast<int>(std::ceil(textWidth / (style.maxWidth - 2 * style.padding))));
        float width = std::min(style.maxWidth, textWidth + 2 * style.padding);
        float height = static_cast<float>(lines) * style.lineHeight + style.padding;
        auto* rect = pill->rectTransform();
        rect->SetSizeDelta({width, height});
        label->SetText(text);
        // Restarting the clock makes a replacing toast fade in anew and stay its full time. Fade
        // below sets the matching opacity at once, so no leftover value from the last toast shows.
        _elapsed = 0;
        pill->SetActive(true);
        Fit();
        Fade();
    }

    void Update() override {
        // A hidden pill returns before the frame request, so an idle toast keeps no frames coming.
        if (!pill || !pill->activeSelf()) return;
        // Its clock runs in this update: frames must keep coming while it shows.
        engine::RequestFrame();
        _elapsed += engine::Time::UnscaledDeltaTime();
        Fit();
        Fade();
        if (_elapsed >= style.duration + 2 * style.fade) pill->SetActive(false);
    }

private:
    void Fit() {
        // Match the width on tall screens and the height on wide ones, like the app's canvases.
        auto* canvas = GetComponent<engine::Canvas>();
        // The height is raised to at least 1 to avoid dividing by zero. Against the default
        // reference of 1080 / 1920 = 0.5625, a 1920 x 1080 screen (1.78) matches the height and a
        // 1080 x 2400 one (0.45) the width.
        float screen =
            static_cast<float>(engine::Screen::Width()) / float(std::max(1, engine::Screen::Height()));
        float reference = style.referenceResolution.x / style.referenceResolution.y;
        canvas->SetMatchWidthOrHeight(screen > reference ? 1.0f : 0.0f);
        canvas->Apply();
    }
    void Fade() {
        // The smaller of two ramps, clamped to 0..1. By default the total is 2.6 s: at 0.15 s the
        // rising ramp gives 0.5, at 1 s both exceed 1, at 2.45 s the falling one gives 0.5. A fade
        // of zero skips the division and shows the pill at full opacity.
        float in = style.fade > 0 ? _elapsed / style.fade : 1;
        float out = style.fade > 0 ? (style.duration + 2 * style.fade - _elapsed) / style.fade : 1;
        group->SetAlpha(std::clamp(std::min(in, out), 0.0f, 1.0f));
    }
    float _elapsed = 0;
};

ToastView* BuildView(const ToastStyle& style) {
    engine::Engine::BuildScope scope;
    engine::GameObject* root = engine::GameObject::CreateUI("Toast", nullptr);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(style.referenceResolution);
    canvas->SetSortingOrder(style.sortingOrder);
    auto* view = root->AddComponent<ToastView>();
    view->style = style;

    engine::GameObject* pill = engine::GameObject::CreateUI("Pill", root->transform());
    auto* rect = pill->rectTransform();
    // Anchor and pivot both sit at the bottom centre, so extra lines make the pill grow upwards
    // from bottomOffset.
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, style.bottomOffset});
    auto* background = pill->AddComponent<engine::Image>();
    background->SetColor(style.background);
    if (style.pill) {
        background->SetSprite(style.pill);
        background->SetType(engine::Image::Type::Sliced);
    }
    // A toast informs; it never takes a tap from what lies under it.
    background->SetRaycastTarget(false);
    auto* group = pill->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);

    engine::GameObject* textObject = engine::GameObject::CreateUI("Text", pill->transform());
    auto* textRect = textObject->rectTransform();
    // These insets leave width - 2 * padding by height - padding for the text, the very area Show
    // reckons with; change both together.
    textRect->Stretch({style.padding, style.padding * 0.5f}, {-style.padding, -style.padding * 0.5f});
    auto* label = textObject->AddComponent<engine::Text>();
    label->SetFontSize(style.fontSize);
    label->SetColor(style.textColour);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);

    view->pill = pill;
    view->label = label;
    view->group = group;
    pill->SetActive(false);
    engine::DontDestroyOnLoad(root);
    return view;
}

} // namespace

void ScreenToast::Present(const std::string& text) {
    if (!engine::Engine::HasCurrent()) return;
    // One view per running engine: look for the surviving one before making it.
    ToastView* view = nullptr;
    // The name alone does not decide: an object called "Toast" without a ToastView leaves `view`
    // null and the search goes on.
    for (auto& object : engine::Engine::Current().Objects()) {
        if (object->IsBeingDestroyed() || object->name() != "Toast") continue;
        if ((view = object->GetComponent<ToastView>())) break;
    }
    if (!view) view = BuildView(_style);
    view->style = _style;
    view->Show(text);
}

} // namespace services
