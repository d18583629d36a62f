/*
 * Places the faces of the character's boxes on a skin picture, and finds the face that holds a
 * texel and the texel that mirrors it. A fixed table describes the full net at 64 texels wide; the
 * constructor copies its rows, adapted to the layout and scaled, and lookups then read only that
 * copy. Mirroring finds the texel's face first, then carries its offset within the face over to
 * the partner box.
 */
#include "painting/SkinNet.h"

#include <cstring>

namespace {

// The character's right is the picture's Right face; the left limbs use their own boxes.
const NetBox kModern[] = {
    {"Head", "Head", SkinLayer::Base, 0, 0, 8, 8, 8},
    {"Body", "Body", SkinLayer::Base, 16, 16, 8, 12, 4},
    {"RightArm", "RightArm", SkinLayer::Base, 40, 16, 4, 12, 4},
    {"LeftArm", "LeftArm", SkinLayer::Base, 32, 48, 4, 12, 4},
    {"RightLeg", "RightLeg", SkinLayer::Base, 0, 16, 4, 12, 4},
    {"LeftLeg", "LeftLeg", SkinLayer::Base, 16, 48, 4, 12, 4},
    {"Head", "Hat", SkinLayer::Outer, 32, 0, 8, 8, 8},
    {"Body", "Jacket", SkinLayer::Outer, 16, 32, 8, 12, 4},
    {"RightArm", "RightSleeve", SkinLayer::Outer, 40, 32, 4, 12, 4},
    {"LeftArm", "LeftSleeve", SkinLayer::Outer, 48, 48, 4, 12, 4},
    {"RightLeg", "RightPants", SkinLayer::Outer, 0, 32, 4, 12, 4},
    {"LeftLeg", "LeftPants", SkinLayer::Outer, 0, 48, 4, 12, 4},
};

// Gives back its own argument for the head and body, which mirror onto themselves.
const char* Partner(const char* part) {
    if (!std::strcmp(part, "RightArm")) return "LeftArm";
    if (!std::strcmp(part, "LeftArm")) return "RightArm";
    if (!std::strcmp(part, "RightLeg")) return "LeftLeg";
    if (!std::strcmp(part, "LeftLeg")) return "RightLeg";
    return part;
}

} // namespace

// The four sides lie in a row below the top and bottom: a body at (16, 16) sized 8 x 12 x 4 has
// its front at (20, 20) and its back at (32, 20).
NetRect NetBox::Face(NetFace face) const {
    switch (face) {
    case NetFace::Right:
        return {u, v + d, d, h};
    case NetFace::Front:
        return {u + d, v + d, w, h};
    case NetFace::Left:
        return {u + d + w, v + d, d, h};
    case NetFace::Back:
        return {u + 2 * d + w, v + d, w, h};
    case NetFace::Top:
        return {u + d, v, w, d};
    case NetFace::Bottom:
        return {u + d + w, v, w, d};
    }
    return {};
}

SkinNet::SkinNet(NetLayout layout, int scale) : _layout(layout), _scale(scale < 1 ? 1 : scale) {
    for (const NetBox& b : kModern) {
        NetBox box = b;
        bool arm = !std::strcmp(b.part, "RightArm") || !std::strcmp(b.part, "LeftArm");
        bool left = !std::strcmp(b.part, "LeftArm") || !std::strcmp(b.part, "LeftLeg");
        // Both arms narrow on both layers, so a mirrored column still fits the partner's face.
        if (layout == NetLayout::Slim && arm) box.w = 3;
        // A legacy picture has the hat but no other outer layer, and no left limbs of its own.
        if (layout == NetLayout::Legacy &&
            (left || (b.layer == SkinLayer::Outer && std::strcmp(b.part, "Head"))))
            continue;
        // Runs after the slim width is set, so 3 becomes 6 at scale 2.
        for (int* n : {&box.u, &box.v, &box.w, &box.h, &box.d})
            *n *= _scale;
        _boxes[_count++] = box;
    }
}

// The index counts this net's own boxes: the hat is 6 in a classic net but 4 in a legacy one.
std::optional<NetFaceAt> SkinNet::FaceAt(NetTexel t) const {
    static constexpr NetFace kFaces[] = {NetFace::Right, NetFace::Front, NetFace::Left,
                                         NetFace::Back,  NetFace::Top,   NetFace::Bottom};
    for (int i = 0; i < _count; ++i)
        for (NetFace f : kFaces) {
            NetRect r = _boxes[i].Face(f);
            if (r.Contains(t.x, t.y)) return NetFaceAt{i, f, r};
        }
    return std::nullopt;
}

std::optional<NetTexel> SkinNet::Mirror(NetTexel t) const {
    auto at = FaceAt(t);
    if (!at) return std::nullopt;
    const NetBox& from = _boxes[at->box];
    const char* partner = Partner(from.part);
    if (_layout == NetLayout::Legacy && std::strcmp(partner, from.part)) return std::nullopt;
    const NetBox* to = nullptr;
    for (int i = 0; i < _count; ++i)
        if (!std::strcmp(_boxes[i].part, partner) && _boxes[i].layer == from.layer) to = &_boxes[i];
    if (!to) return std::nullopt;

    // Mirroring across the body's middle keeps rows and the front-to-back order, swaps the two
    // sides and runs every face's columns the other way.
    NetFace face = at->face == NetFace::Right  ? NetFace::Left
                   : at->face == NetFace::Left ? NetFace::Right
                                               : at->face;
    int column = t.x - at->rect.x, row = t.y - at->rect.y;
    NetRect target = to->Face(face);
    // Classic right arm front, texel (45, 22): column 1, row 2 of the face at (44, 20) lands on
    // (36 + 4 - 1 - 1, 52 + 2) = (38, 54).
    return NetTexel{target.x + target.width - 1 - column, target.y + row};
}
