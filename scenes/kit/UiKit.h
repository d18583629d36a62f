#pragma once
// Builders for the app's interface pieces, so every screen shares one look (see Style.h).
// Sizes and positions are canvas units of the 1080 x 1920 reference canvas.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Icons.h"
#include "scenes/kit/Style.h"

#include <string>

namespace kit {

// Places a rectangle: anchors (fractions of the parent), pivot, position from the anchor point,
// size. The usual cases have shorthands below.
void Place(engine::RectTransform* rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
           engine::Vector2 pivot, engine::Vector2 position, engine::Vector2 size);
// Fills the parent, inset by `left`, `right`, `top` and `bottom`.
void Fill(engine::RectTransform* rect, float left = 0, float right = 0, float top = 0, float bottom = 0);
// A strip along the top of the parent, `height` tall, `offset` down from the top.
void Top(engine::RectTransform* rect, float height, float offset = 0);
// A strip along the bottom.
void Bottom(engine::RectTransform* rect, float height, float offset = 0);
// A box of `size` whose pivot sits at `anchor` of the parent plus `position`.
void At(engine::RectTransform* rect, engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
        engine::Vector2 pivot = {0.5f, 0.5f});

// A root canvas that fits the reference canvas inside the window whatever its shape.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0);
// An empty interface object.
engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent);
// A filled rectangle with rounded corners (radius 0: square).
engine::Image* MakePanel(const std::string& name, engine::Transform* parent, engine::Color color,
                         float radius = style::Radius);
engine::Text* MakeText(const std::string& name, engine::Transform* parent, const std::string& text,
                       int size = style::BodySize, engine::Color color = style::Text,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
// A rounded button with a centred label (child "Label").
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& label,
                           engine::Color color = style::Accent, engine::Color labelColor = style::Text);
// A round button showing an icon (child "Icon").
engine::Button* MakeIconButton(const std::string& name, engine::Transform* parent, Icon icon,
                               engine::Color color = style::SurfaceRaised,
                               engine::Color iconColor = style::Text);
// An icon image.
engine::Image* MakeIcon(const std::string& name, engine::Transform* parent, Icon icon,
                        engine::Color color = style::Text);
// A single-line field with a placeholder (children "Text", "Placeholder").
engine::InputField* MakeInputField(const std::string& name, engine::Transform* parent,
                                   const std::string& placeholder);
// A vertical (or horizontal) scroll view: returns the scroll rect; its content is child
// "Viewport/Content" with a vertical (horizontal) layout group sized to its entries.
engine::ScrollRect* MakeScrollList(const std::string& name, engine::Transform* parent, bool vertical = true,
                                   float spacing = style::Gap);
// A header bar with a title and room for buttons at both ends (child "Title").
engine::GameObject* MakeHeader(const std::string& name, engine::Transform* parent, const std::string& title);
// A modal pop-up: a dimmed backdrop filling `parent` with a card holding a title and a message
// (children "Card", "Card/Title", "Card/Message", "Card/Buttons"). Hidden until shown.
engine::GameObject* MakePopUp(const std::string& name, engine::Transform* parent, const std::string& title,
                              const std::string& message);
// Adds a button to a pop-up's button row.
engine::Button* AddPopUpButton(engine::GameObject* popUp, const std::string& name, const std::string& label,
                               engine::Color color = style::Accent);

} // namespace kit
