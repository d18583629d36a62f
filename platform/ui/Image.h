#pragma once
// Draws a sprite or a colour, whole or filled to a fraction.
#include "platform/ui/Graphic.h"

#include <memory>

namespace engine {

class Sprite;

// Draws a sprite (or a plain colour when it has none) in its rectangle, whole or filled to a
// fraction (progress bars).
class Image : public Graphic {
    SKINSHELF_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal Left = 0 / Right = 1; vertical Bottom = 0 / Top = 1; radial Bottom = 0,
    // Right = 1, Top = 2, Left = 3.
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    Type type() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Kept within [0, 1].
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    // Draws the sprite at its own aspect ratio, centred in the rectangle.
    bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

    // The part of the rectangle (local units, origin at the pivot) the picture covers, after the
    // aspect rule and a linear fill; a radial fill keeps the whole rectangle.
    Rect DrawRect() const;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace engine
