#pragma once
// The base of everything the interface draws, with its colour and tint.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Canvas;

// The base of everything an interface draws. `color` is the graphic's own colour; the tint is a
// second multiplier that controls (a button's press state) set without touching the colour the
// app chose. A raycast target catches pointer events over its rectangle.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    Color tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    // The nearest canvas above (or on) this object; nullptr outside any canvas.
    Canvas* canvas() const;

    // What a renderer multiplies in: colour x tint x the alpha of the enclosing canvas groups.
    Color DrawColor() const;

    // Whether a screen point hits this graphic (its screen rectangle by default).
    virtual bool Raycast(Vector2 screenPoint) const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

} // namespace engine
