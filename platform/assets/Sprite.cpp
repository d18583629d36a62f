/*
 * Creates sprites over a shared texture after checking that the rectangle fits it. Create does the
 * validation, and the private constructor just stores what it is given.
 */
#include "platform/assets/Sprite.h"

#include "platform/assets/Texture2D.h"

#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {
// %g keeps whole numbers short in messages: 16 prints as "16", where std::to_string would give
// "16.000000".
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
} // namespace

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : _texture(std::move(texture)), _rect(rect), _pivot(pivot), _pixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("Sprite::Create: no texture");
    // The rect may touch the texture's edges and may have zero size. A NaN makes its comparison
    // false, so it is rejected.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                        rect.xMax() <= float(texture->width()) && rect.yMax() <= float(texture->height());
    if (!inside)
        throw std::invalid_argument(
            "Sprite::Create: rect (" + Num(rect.x) + ", " + Num(rect.y) + ", " + Num(rect.width) + ", " +
            Num(rect.height) + ") is outside the " + std::to_string(texture->width()) + " x " +
            std::to_string(texture->height()) + " texture \"" + texture->name() + "\"");
    // Written as a negated test so that NaN is refused too.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("Sprite::Create: pixelsPerUnit must be positive");
    // std::make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

} // namespace engine
