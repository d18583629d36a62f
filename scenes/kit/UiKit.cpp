/*
 * Builds the app's screens from code: small placement helpers set a rectangle's anchors, pivot,
 * position and size, and builder functions create UI objects and put the needed components on
 * them. Compound pieces are assembled from the simpler ones, so a button is a panel with a text
 * and a pop-up is a scrim holding a card, two texts and a button row. Colours and measures come
 * mostly from the style constants, shapes from the shared icon and rounded sprites. Most builders
 * leave placement to the caller, who gets back the component or object to go on with. A pop-up
 * must be made before buttons are added to it, because they are attached by looking up its row by
 * name.
 */
#include "scenes/kit/UiKit.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/engine/Application.h"

namespace kit {

using namespace engine;

namespace {

// Fits the whole reference canvas into the window: match the width on tall windows, the height
// on wide ones.
class FitCanvas : public Component {
    SKINSHELF_COMPONENT(FitCanvas)
public:
    void Awake() override { Fit(); }
    // Fitting again each frame picks up a resized window or a rotated screen.
    void Update() override { Fit(); }

private:
    // The reference aspect is 1080 / 1920 = 0.5625. A 1920 x 1080 window has 1.78, so the height
    // is matched and spare width appears at the sides; a 1080 x 2340 one has 0.46, so the width is
    // matched and the spare room is vertical.
    void Fit() {
        auto* canvas = GetComponent<Canvas>();
        // The floor of 1 avoids dividing by zero when the window reports no height.
        float screenAspect = static_cast<float>(Screen::Width()) / float(std::max(1, Screen::Height()));
        float referenceAspect = style::ReferenceWidth / style::ReferenceHeight;
        canvas->SetMatchWidthOrHeight(screenAspect > referenceAspect ? 1.0f : 0.0f);
        canvas->Apply();
    }
};

} // namespace

// With equal anchors `size` is the rectangle's own size; on an axis where the anchors span the
// parent it is added to the parent's extent, so 0 means full width or height.
void Place(RectTransform* r, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position,
           Vector2 size) {
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetAnchoredPosition(position);
    r->SetSizeDelta(size);
}

// The insets shrink the size and shift the centre by half their difference. With 56, 56, 180 and
// 200 in an 880 x 620 parent the result is 768 x 240, moved up by 10.
void Fill(RectTransform* r, float left, float right, float top, float bottom) {
    r->SetAnchors({0, 0}, {1, 1});
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta({-(left + right), -(top + bottom)});
    r->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

void Top(RectTransform* r, float height, float offset) {
    // Y points up, so the offset is negated to move down from the parent's top edge.
    Place(r, {0, 1}, {1, 1}, {0.5f, 1}, {0, -offset}, {0, height});
}
void Bottom(RectTransform* r, float height, float offset) {
    Place(r, {0, 0}, {1, 0}, {0.5f, 0}, {0, offset}, {0, height});
}

void At(RectTransform* r, Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot) {
    Place(r, anchor, anchor, pivot, position, size);
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::CreateUI(name, nullptr);
    auto* canvas = g->AddComponent<Canvas>();
    canvas->SetReferenceResolution({style::ReferenceWidth, style::ReferenceHeight});
    canvas->SetSortingOrder(sortingOrder);
    // Fit needs the Canvas on the same object, so it is added first.
    g->AddComponent<FitCanvas>();
    return g;
}

GameObject* MakeRect(const std::string& name, Transform* parent) {
    return GameObject::CreateUI(name, parent);
}

Image* MakePanel(const std::string& name, Transform* parent, Color color, float radius) {
    GameObject* g = GameObject::CreateUI(name, parent);
    auto* image = g->AddComponent<Image>();
    image->SetColor(color);
    // A radius of 0 leaves the image without a sprite, a plain rectangle. Otherwise slicing keeps
    // the corners round at any size; a fractional radius is cut to whole pixels.
    if (radius > 0) {
        image->SetSprite(RoundedSprite(static_cast<int>(radius)));
        image->SetType(Image::Type::Sliced);
    }
    return image;
}

Text* MakeText(const std::string& name, Transform* parent, const std::string& text, int size, Color color,
               TextAnchor alignment) {
    GameObject* g = GameObject::CreateUI(name, parent);
    auto* t = g->AddComponent<Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(alignment);
    // Text lets the pointer through, so a press on a label reaches the button behind it.
    t->SetRaycastTarget(false);
    return t;
}

Button* MakeButton(const std::string& name, Transform* parent, const std::string& label, Color color,
                   Color labelColor) {
    // The radius is 132 / 2 - 8 = 58, just under half the standard height, which gives nearly
    // round ends.
    Image* background = MakePanel(name, parent, color, style::ButtonHeight / 2 - 8);
    auto* button = background->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);
    Text* text = MakeText("Label", background->transform(), label, style::BodySize, labelColor,
                          TextAnchor::MiddleCenter);
    text->SetBold(true);
    Fill(text->rectTransform(), 24, 24, 0, 0);
    return button;
}

Button* MakeIconButton(const std::string& name, Transform* parent, Icon icon, Color color, Color iconColor) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->rectTransform()->SetSizeDelta({style::IconButton, style::IconButton});
    auto* background = g->AddComponent<Image>();
    background->SetSprite(IconSprite(Icon::Disc));
    background->SetColor(color);
    auto* button = g->AddComponent<Button>();
    button->SetTargetGraphic(background);
    Image* glyph = MakeIcon("Icon", g->transform(), icon, iconColor);
    // Insets of 14 leave the glyph 100 x 100 inside the 128 disc, and it follows if the button is
    // resized.
    Fill(glyph->rectTransform(), 14, 14, 14, 14);
    return button;
}

Image* MakeIcon(const std::string& name, Transform* parent, Icon icon, Color color) {
    GameObject* g = GameObject::CreateUI(name, parent);
    auto* image = g->AddComponent<Image>();
    image->SetSprite(IconSprite(icon));
    image->SetColor(color);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

InputField* MakeInputField(const std::string& name, Transform* parent, const std::string& placeholder) {
    Image* background = MakePanel(name, parent, style::SurfaceRaised, 20);
    auto* field = background->gameObject()->AddComponent<InputField>();
    field->SetTargetGraphic(background);
    Text* text = MakeText("Text", background->transform(), "", style::BodySize, style::Text);
    Fill(text->rectTransform(), 28, 28, 0, 0);
    Text* hint =
        MakeText("Placeholder", background->transform(), placeholder, style::BodySize, style::TextMuted);
    // Same insets as the typed text, so both occupy the same area.
    Fill(hint->rectTransform(), 28, 28, 0, 0);
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

ScrollRect* MakeScrollList(const std::string& name, Transform* parent, bool vertical, float spacing) {
    GameObject* g = GameObject::CreateUI(name, parent);
    auto* scroll = g->AddComponent<ScrollRect>();
    scroll->SetScrollSensitivity(style::WheelStep);
    // A transparent graphic so drags anywhere on the list reach it.
    auto* hit = g->AddComponent<Image>();
    hit->SetColor(style::Clear);
    GameObject* viewport = GameObject::CreateUI("Viewport", g->transform());
    Fill(viewport->rectTransform());
    viewport->AddComponent<RectMask2D>();
    GameObject* content = GameObject::CreateUI("Content", viewport->transform());
    auto* fitter = content->AddComponent<ContentSizeFitter>();
    if (vertical) {
        // Anchored and pivoted at the top edge, the content grows downwards. Its height starts at
        // 0 and comes from the fitter: three rows of 100 with a spacing of 24 give 300 + 48 + 48
        // of padding = 396.
        Place(content->rectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        layout->SetSpacing(spacing);
        layout->SetChildControlWidth(true);
        layout->SetPadding({0, 0, spacing, spacing});
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    } else {
        // The same turned sideways: full height, pinned to the left edge and growing to the right.
        Place(content->rectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
        auto* layout = content->AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(spacing);
        layout->SetChildControlHeight(true);
        layout->SetPadding({spacing, spacing, 0, 0});
        fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(!vertical);
    scroll->SetVertical(vertical);
    return scroll;
}

GameObject* MakeHeader(const std::string& name, Transform* parent, const std::string& title) {
    Image* bar = MakePanel(name, parent, style::Surface, 0);
    Top(bar->rectTransform(), style::HeaderHeight);
    Text* text =
        MakeText("Title", bar->transform(), title, style::HeadingSize, style::Text, TextAnchor::MiddleCenter);
    text->SetBold(true);
    // Equal insets of 160 + 32 = 192 keep the title centred and leave room at both ends for an
    // icon button.
    Fill(text->rectTransform(), style::HeaderHeight + style::Margin, style::HeaderHeight + style::Margin, 0,
         0);
    return bar->gameObject();
}

GameObject* MakePopUp(const std::string& name, Transform* parent, const std::string& title,
                      const std::string& message) {
    Image* scrim = MakePanel(name, parent, style::Scrim, 0);
    Fill(scrim->rectTransform());
    Image* card = MakePanel("Card", scrim->transform(), style::Surface, 40);
    At(card->rectTransform(), {0.5f, 0.5f}, {0, 0}, {880, 620});
    Text* t = MakeText("Title", card->transform(), title, style::HeadingSize, style::Text,
                       TextAnchor::MiddleCenter);
    t->SetBold(true);
    Top(t->rectTransform(), 120, 40);
    Text* m = MakeText("Message", card->transform(), message, style::BodySize, style::TextMuted,
                       TextAnchor::UpperCenter);
    // The title ends 40 + 120 = 160 below the card's top and the button row reaches 48 + 132 = 180
    // above its bottom, so these insets leave 20 free on either side of the message.
    Fill(m->rectTransform(), 56, 56, 180, 200);
    GameObject* row = MakeRect("Buttons", card->transform());
    Bottom(row->rectTransform(), style::ButtonHeight, 48);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(style::Gap);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetChildControlHeight(true);
    layout->SetPadding({56, 56, 0, 0});
    // Returned hidden; the caller activates it to show it.
    scrim->gameObject()->SetActive(false);
    return scrim->gameObject();
}

Button* AddPopUpButton(GameObject* popUp, const std::string& name, const std::string& label, Color color) {
    // The path repeats the object names given in MakePopUp, so renaming either there breaks this
    // lookup.
    Transform* row = popUp->transform()->Find("Card/Buttons");
    Button* b = MakeButton(name, row, label, color);
    // The row has 880 - 112 = 768 inside its padding: two buttons and the gap take 744, a third
    // would not fit.
    b->rectTransform()->SetSizeDelta({360, style::ButtonHeight});
    return b;
}

} // namespace kit
