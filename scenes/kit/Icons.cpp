/*
 * Draws the app's icons, rounded boxes and gradients by code and wraps them in sprites. MakeSprite
 * gives each sprite a lazy texture, whose loader later calls a paint function for each pixel. For
 * an icon, that function asks IconDistance how far a point lies from the shape's edge and turns
 * the answer into the alpha of a white pixel. IconDistance picks the shape by icon and leaves
 * families of related icons to helpers such as FigureD, PlayerPartsD and TiltD. Icons and rounded
 * boxes are cached for the run, while each call for a gradient makes a new sprite.
 */
#include "scenes/kit/Icons.h"

#include "scenes/kit/IconShapes.h"

#include "platform/assets/AppMark.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace kit {

using engine::Color;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;

namespace {

// The side of an icon in pixels. A distance in icon units times this is a distance in pixels, the
// unit in which edges are smoothed.
constexpr int kSize = 128;

// Signed distances in icon units: the icon spans 0..1 with y up; negative inside.
using Shape = std::function<float(Vector2)>;
using namespace shapes;

// Gives ten corners, starting straight up and going counterclockwise in steps of 36 degrees. Even
// ones take the outer radius and become the five tips, odd ones the inner radius. For the star
// below, the first corner is (0.5, 0.87).
std::vector<Vector2> StarPoints(Vector2 c, float outer, float inner) {
    std::vector<Vector2> pts;
    for (int i = 0; i < 10; ++i) {
        float a = engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / 5;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + Vector2(std::cos(a), std::sin(a)) * r);
    }
    return pts;
}
// The star of the favourite icons, worked out once rather than for every sample.
const std::vector<Vector2>& Star() {
    static const std::vector<Vector2> points = StarPoints({0.5f, 0.47f}, 0.40f, 0.17f);
    return points;
}

const float kLine = 0.055f; // stroke half-width

// A stick figure: head circle and limbs as strokes from the neck and hip. Points in icon units.
struct Figure {
    // The pose icons fill this struct by position, so the order of the fields is part of their
    // data: moving one would bend each figure.
    Vector2 head, neck, hip, rightHand, leftHand, rightFoot, leftFoot;
    // A negative x means that no joint is given and the limb is straight. A pose that sets a knee
    // must first write both elbows, as {-1, -1} if they are unused.
    Vector2 rightElbow{-1, -1}, leftElbow{-1, -1}, rightKnee{-1, -1}, leftKnee{-1, -1};
};
// With a joint the limb is two strokes that meet there; the smaller distance joins them, and their
// round ends close the bend.
float Limb(Vector2 p, Vector2 from, Vector2 joint, Vector2 to, float w) {
    if (joint.x < 0) return Capsule(p, from, to, w);
    return std::min(Capsule(p, from, joint, w), Capsule(p, joint, to, w));
}
// Both arms start at the neck and both legs at the hip, so moving either point takes its limbs
// along. Strokes are a little thinner than in the plain icons, to keep the limbs apart.
float FigureD(Vector2 p, const Figure& f) {
    const float w = kLine * 0.85f;
    return Union({Circle(p, f.head, 0.085f), Capsule(p, f.neck, f.hip, w),
                  Limb(p, f.neck, f.rightElbow, f.rightHand, w), Limb(p, f.neck, f.leftElbow, f.leftHand, w),
                  Limb(p, f.hip, f.rightKnee, f.rightFoot, w), Limb(p, f.hip, f.leftKnee, f.leftFoot, w)});
}

// The player from the front, every part outlined; `filled` parts (bits: head, body, arms, legs)
// drawn solid.
float PlayerPartsD(Vector2 p, unsigned filled) {
    struct Part {
        Vector2 c, half;
        unsigned bit;
    };
    // The two arms share bit 4 and the two legs bit 8, so one bit fills a pair.
    const Part boxes[] = {{{0.5f, 0.79f}, {0.12f, 0.12f}, 1},   {{0.5f, 0.52f}, {0.11f, 0.14f}, 2},
                          {{0.31f, 0.52f}, {0.06f, 0.14f}, 4},  {{0.69f, 0.52f}, {0.06f, 0.14f}, 4},
                          {{0.445f, 0.21f}, {0.05f, 0.16f}, 8}, {{0.555f, 0.21f}, {0.05f, 0.16f}, 8}};
    float d = 1;
    for (const Part& b : boxes) {
        // An outline reaches 0.016 to each side of the edge it follows. Shrinking the box by 0.012
        // first leaves it only 0.004 beyond the listed size, so the 0.02 gap between body and arms
        // stays open.
        float box = Box(p, b.c, b.half - Vector2(0.012f), 0.01f);
        d = std::min(d, (filled & b.bit) ? box : std::abs(box) - 0.016f);
    }
    return d;
}

// A landscape picture in a frame: sun and hill.
float PictureD(Vector2 p) {
    // The absolute value turns the filled box into a band along its edge, 0.035 to each side.
    float frame = std::abs(Box(p, {0.5f, 0.5f}, {0.34f, 0.27f}, 0.05f)) - 0.035f;
    // The larger of two distances keeps what lies in both shapes, so the box clips the hill to the
    // opening inside the frame.
    float hill = std::max(
        Polygon(p,
                {{0.2f, 0.27f}, {0.42f, 0.52f}, {0.6f, 0.36f}, {0.7f, 0.45f}, {0.8f, 0.3f}, {0.8f, 0.27f}}),
        Box(p, {0.5f, 0.5f}, {0.3f, 0.23f}, 0.02f));
    return Union({frame, hill, Circle(p, {0.66f, 0.62f}, 0.06f)});
}

// A curved arrow over a small figure, pointing up (`up`) or down: look from above or below.
float TiltD(Vector2 p, bool up) {
    // Looking up keeps the top of a ring centred at y 0.3, since the box removes what lies below
    // 0.45. Looking down uses the same numbers with y replaced by 1 - y, so a change to one side
    // needs its mirror on the other.
    float arc = Cut(Ring(p, {0.5f, up ? 0.3f : 0.7f}, 0.34f, kLine * 0.7f),
                    Box(p, {0.5f, up ? 0.15f : 0.85f}, {0.5f, 0.3f}, 0));
    Vector2 tip = up ? Vector2{0.8f, 0.55f} : Vector2{0.8f, 0.45f};
    float head = Polygon(p, up ? std::vector<Vector2>{{0.7f, 0.47f}, {0.92f, 0.5f}, {0.82f, 0.66f}}
                               : std::vector<Vector2>{{0.7f, 0.53f}, {0.92f, 0.5f}, {0.82f, 0.34f}});
    (void)tip;
    float eye = Union({Circle(p, {0.5f, 0.5f}, 0.09f)});
    return Union({arc, head, eye});
}

// Returns the signed distance from p to the icon's edge. It runs for each sample of a picture, so
// anything costly that does not depend on p is better worked out once, as Star() does.
float IconDistance(Icon icon, Vector2 p) {
    switch (icon) {
    case Icon::Menu:
        return Union({Capsule(p, {0.22f, 0.30f}, {0.78f, 0.30f}, kLine),
                      Capsule(p, {0.22f, 0.5f}, {0.78f, 0.5f}, kLine),
                      Capsule(p, {0.22f, 0.70f}, {0.78f, 0.70f}, kLine)});
    case Icon::Back:
        return Union({Capsule(p, {0.25f, 0.5f}, {0.78f, 0.5f}, kLine),
                      Capsule(p, {0.25f, 0.5f}, {0.47f, 0.72f}, kLine),
                      Capsule(p, {0.25f, 0.5f}, {0.47f, 0.28f}, kLine)});
    case Icon::Close:
        return Union({Capsule(p, {0.27f, 0.27f}, {0.73f, 0.73f}, kLine),
                      Capsule(p, {0.27f, 0.73f}, {0.73f, 0.27f}, kLine)});
    case Icon::Star:
        // Taking a constant off a distance moves the edge outwards by that much, which also rounds
        // the star's tips.
        return Polygon(p, Star()) - 0.02f;
    case Icon::StarOutline: {
        float d = Polygon(p, Star());
        return std::abs(d) - 0.035f;
    }
    case Icon::Heart: {
        // Two circles make the lobes; the polygon fills the space between them and runs down to
        // the point at (0.5, 0.18).
        float a = Circle(p, {0.36f, 0.58f}, 0.16f), b = Circle(p, {0.64f, 0.58f}, 0.16f);
        float t = Polygon(p, {{0.22f, 0.52f}, {0.5f, 0.18f}, {0.78f, 0.52f}, {0.5f, 0.6f}});
        return Union({a, b, t});
    }
    case Icon::Download:
        return Union({Capsule(p, {0.5f, 0.78f}, {0.5f, 0.36f}, kLine),
                      Capsule(p, {0.5f, 0.33f}, {0.32f, 0.51f}, kLine),
                      Capsule(p, {0.5f, 0.33f}, {0.68f, 0.51f}, kLine),
                      Capsule(p, {0.22f, 0.2f}, {0.78f, 0.2f}, kLine)});
    case Icon::Share:
        return Union({Circle(p, {0.7f, 0.75f}, 0.1f), Circle(p, {0.3f, 0.5f}, 0.1f),
                      Circle(p, {0.7f, 0.25f}, 0.1f), Capsule(p, {0.3f, 0.5f}, {0.7f, 0.75f}, kLine * 0.7f),
                      Capsule(p, {0.3f, 0.5f}, {0.7f, 0.25f}, kLine * 0.7f)});
    case Icon::Camera: {
        float body = Box(p, {0.5f, 0.46f}, {0.34f, 0.24f}, 0.06f);
        float top = Box(p, {0.5f, 0.72f}, {0.12f, 0.06f}, 0.02f);
        float lens = Circle(p, {0.5f, 0.46f}, 0.13f);
        // The lens is cut after body and top are joined, so the hole goes through both where they
        // meet it.
        return Cut(Union({body, top}), lens);
    }
    case Icon::Ar: {
        // An isometric cube in outline.
        Vector2 c{0.5f, 0.5f};
        // Six outer corners; the three nearest edges meet in the centre c. The strokes below draw
        // the nine edges that can be seen of a solid cube.
        Vector2 top{0.5f, 0.84f}, l{0.2f, 0.67f}, r{0.8f, 0.67f}, bl{0.2f, 0.33f}, br{0.8f, 0.33f},
            bot{0.5f, 0.16f};
        float w = kLine * 0.8f;
        return Union({Capsule(p, top, l, w), Capsule(p, top, r, w), Capsule(p, l, c, w), Capsule(p, r, c, w),
                      Capsule(p, l, bl, w), Capsule(p, r, br, w), Capsule(p, bl, bot, w),
                      Capsule(p, br, bot, w), Capsule(p, c, bot, w)});
    }
    case Icon::Play:
        return Polygon(p, {{0.32f, 0.2f}, {0.8f, 0.5f}, {0.32f, 0.8f}}) - 0.03f;
    case Icon::Pause:
        return Union(
            {Box(p, {0.36f, 0.5f}, {0.08f, 0.28f}, 0.03f), Box(p, {0.64f, 0.5f}, {0.08f, 0.28f}, 0.03f)});
    case Icon::ChevronUp:
        return Union({Capsule(p, {0.25f, 0.38f}, {0.5f, 0.63f}, kLine),
                      Capsule(p, {0.75f, 0.38f}, {0.5f, 0.63f}, kLine)});
    case Icon::ChevronDown:
        return Union({Capsule(p, {0.25f, 0.62f}, {0.5f, 0.37f}, kLine),
                      Capsule(p, {0.75f, 0.62f}, {0.5f, 0.37f}, kLine)});
    case Icon::ChevronLeft:
        return Union({Capsule(p, {0.62f, 0.25f}, {0.37f, 0.5f}, kLine),
                      Capsule(p, {0.62f, 0.75f}, {0.37f, 0.5f}, kLine)});
    case Icon::ChevronRight:
        return Union({Capsule(p, {0.38f, 0.25f}, {0.63f, 0.5f}, kLine),
                      Capsule(p, {0.38f, 0.75f}, {0.63f, 0.5f}, kLine)});
    case Icon::Plus:
        return Union({Capsule(p, {0.5f, 0.22f}, {0.5f, 0.78f}, kLine),
                      Capsule(p, {0.22f, 0.5f}, {0.78f, 0.5f}, kLine)});
    case Icon::Trash:
        // Two upright slots are cut out of the can; the lid and its knob are separate shapes above
        // it.
        return Union({Cut(Box(p, {0.5f, 0.42f}, {0.22f, 0.28f}, 0.04f),
                          Union({Box(p, {0.41f, 0.42f}, {0.025f, 0.19f}, 0.01f),
                                 Box(p, {0.59f, 0.42f}, {0.025f, 0.19f}, 0.01f)})),
                      Capsule(p, {0.22f, 0.77f}, {0.78f, 0.77f}, kLine * 0.8f),
                      Box(p, {0.5f, 0.83f}, {0.1f, 0.04f}, 0.02f)});
    case Icon::Check:
        return Union({Capsule(p, {0.22f, 0.5f}, {0.42f, 0.3f}, kLine),
                      Capsule(p, {0.42f, 0.3f}, {0.8f, 0.72f}, kLine)});
    case Icon::Grid:
        return Union(
            {Box(p, {0.32f, 0.68f}, {0.13f, 0.13f}, 0.03f), Box(p, {0.68f, 0.68f}, {0.13f, 0.13f}, 0.03f),
             Box(p, {0.32f, 0.32f}, {0.13f, 0.13f}, 0.03f), Box(p, {0.68f, 0.32f}, {0.13f, 0.13f}, 0.03f)});
    case Icon::Question: {
        // The box takes away the lower left quarter of the ring. What is left ends at the bottom,
        // y 0.46, just where the short stem starts.
        float arc = Cut(Ring(p, {0.5f, 0.62f}, 0.16f, kLine), Box(p, {0.38f, 0.52f}, {0.14f, 0.1f}, 0));
        return Union(
            {arc, Capsule(p, {0.5f, 0.46f}, {0.5f, 0.38f}, kLine), Circle(p, {0.5f, 0.22f}, 0.065f)});
    }
    case Icon::Info:
        return Union({Capsule(p, {0.5f, 0.2f}, {0.5f, 0.55f}, kLine), Circle(p, {0.5f, 0.75f}, 0.07f)});
    case Icon::Brush:
        return Union(
            {Capsule(p, {0.72f, 0.8f}, {0.45f, 0.45f}, kLine * 0.9f),
             Polygon(p, {{0.22f, 0.18f}, {0.44f, 0.3f}, {0.5f, 0.42f}, {0.36f, 0.5f}, {0.26f, 0.4f}})});
    case Icon::ZoomIn:
    case Icon::ZoomOut: {
        float lens = Ring(p, {0.44f, 0.56f}, 0.22f, kLine * 0.8f);
        float handle = Capsule(p, {0.61f, 0.39f}, {0.8f, 0.2f}, kLine);
        // Both zoom icons use this bar; zooming in adds the upright one to make a plus.
        float minus = Capsule(p, {0.34f, 0.56f}, {0.54f, 0.56f}, kLine * 0.7f);
        float plus = Capsule(p, {0.44f, 0.46f}, {0.44f, 0.66f}, kLine * 0.7f);
        return icon == Icon::ZoomIn ? Union({lens, handle, minus, plus}) : Union({lens, handle, minus});
    }
    case Icon::Folder:
        return Union(
            {Box(p, {0.5f, 0.44f}, {0.32f, 0.22f}, 0.04f), Box(p, {0.33f, 0.68f}, {0.15f, 0.06f}, 0.03f)});
    case Icon::Person:
        return engine::AppMark::FigureDistance(p);
    case Icon::Refresh: {
        float ring = Ring(p, {0.5f, 0.5f}, 0.25f, kLine * 0.8f);
        // The triangle opens the ring between 0 and 45 degrees, and the arrow head sits on the
        // upper end of that gap.
        ring = Cut(ring, Polygon(p, {{0.5f, 0.5f}, {0.9f, 0.9f}, {0.9f, 0.5f}}));
        float head = Polygon(p, {{0.66f, 0.62f}, {0.86f, 0.66f}, {0.78f, 0.86f}});
        return Union({ring, head});
    }
    case Icon::Animation:
        // A running figure.
        return Union({Circle(p, {0.58f, 0.8f}, 0.08f), Capsule(p, {0.55f, 0.66f}, {0.46f, 0.42f}, kLine),
                      Capsule(p, {0.46f, 0.42f}, {0.62f, 0.24f}, kLine),
                      Capsule(p, {0.46f, 0.42f}, {0.3f, 0.22f}, kLine),
                      Capsule(p, {0.53f, 0.6f}, {0.72f, 0.52f}, kLine * 0.8f),
                      Capsule(p, {0.53f, 0.6f}, {0.36f, 0.56f}, kLine * 0.8f)});
    case Icon::Disc:
        return engine::AppMark::DiscDistance(p);
    case Icon::Pencil:
        // A slanted pencil: its body, and the tip below it.
        return Union({Capsule(p, {0.74f, 0.74f}, {0.38f, 0.38f}, kLine * 1.1f),
                      Polygon(p, {{0.2f, 0.2f}, {0.4f, 0.27f}, {0.27f, 0.4f}})});
    case Icon::Search:
        // A magnifier: a lens and its handle, larger than the zoom glyphs' lens.
        return Union(
            {Ring(p, {0.43f, 0.57f}, 0.23f, kLine * 0.9f), Capsule(p, {0.6f, 0.4f}, {0.8f, 0.2f}, kLine)});
    case Icon::Eye: {
        // What lies in both large circles is an almond shape, from y 0.38 to 0.62 at its middle.
        float lid = std::max(Circle(p, {0.5f, 0.2f}, 0.42f), Circle(p, {0.5f, 0.8f}, 0.42f));
        // The cut circle has radius 0.17, more than the almond's half height of 0.12, so it parts
        // the lid into two corners with the pupil standing free between them.
        return Union({Cut(lid, Circle(p, {0.5f, 0.5f}, 0.17f)), Circle(p, {0.5f, 0.5f}, 0.09f)});
    }
    case Icon::Layers: {
        // One diamond centred at height y. The lower one is drawn as an outline and the upper one
        // solid, and they merge where they overlap.
        auto diamond = [&](float y) {
            return Polygon(p, {{0.5f, y + 0.17f}, {0.82f, y}, {0.5f, y - 0.17f}, {0.18f, y}});
        };
        return Union({std::abs(diamond(0.36f)) - 0.03f, diamond(0.62f)});
    }
    case Icon::PartHead:
        return PlayerPartsD(p, 1);
    case Icon::PartBody:
        return PlayerPartsD(p, 2);
    case Icon::PartArms:
        return PlayerPartsD(p, 4);
    case Icon::PartLegs:
        return PlayerPartsD(p, 8);
    case Icon::ArmModel:
        // A wide arm and a slim one.
        return Union({Box(p, {0.35f, 0.5f}, {0.11f, 0.3f}, 0.03f),
                      std::abs(Box(p, {0.68f, 0.5f}, {0.07f, 0.3f}, 0.03f)) - 0.03f});
    case Icon::NameTag:
        // The slot cut into the plate stands for its writing; the circle and the stroke below are
        // the player who wears it.
        return Union({Cut(Box(p, {0.5f, 0.72f}, {0.36f, 0.13f}, 0.05f),
                          Union({Capsule(p, {0.3f, 0.72f}, {0.56f, 0.72f}, 0.03f)})),
                      Circle(p, {0.5f, 0.38f}, 0.11f), Capsule(p, {0.5f, 0.27f}, {0.5f, 0.12f}, kLine)});
    case Icon::Recenter:
        return Union({Ring(p, {0.5f, 0.5f}, 0.26f, kLine * 0.7f), Circle(p, {0.5f, 0.5f}, 0.07f),
                      Capsule(p, {0.5f, 0.08f}, {0.5f, 0.2f}, kLine * 0.7f),
                      Capsule(p, {0.5f, 0.8f}, {0.5f, 0.92f}, kLine * 0.7f),
                      Capsule(p, {0.08f, 0.5f}, {0.2f, 0.5f}, kLine * 0.7f),
                      Capsule(p, {0.8f, 0.5f}, {0.92f, 0.5f}, kLine * 0.7f)});
    case Icon::TiltUp:
        return TiltD(p, true);
    case Icon::TiltDown:
        return TiltD(p, false);
    case Icon::CloseUp: {
        // Frame corners around a face.
        float corners = 1;
        for (Vector2 c :
             {Vector2{0.18f, 0.18f}, Vector2{0.82f, 0.18f}, Vector2{0.18f, 0.82f}, Vector2{0.82f, 0.82f}}) {
            // The step from a corner towards the middle: a corner at 0.18 gets +0.16 and one at
            // 0.82 gets -0.16, so both strokes of each corner point inwards.
            Vector2 in{c.x < 0.5f ? 0.16f : -0.16f, c.y < 0.5f ? 0.16f : -0.16f};
            corners = std::min({corners, Capsule(p, c, {c.x + in.x, c.y}, kLine * 0.7f),
                                Capsule(p, c, {c.x, c.y + in.y}, kLine * 0.7f)});
        }
        // Eyes and mouth are holes in the square, so the background shows through them.
        float face = Cut(
            Box(p, {0.5f, 0.5f}, {0.18f, 0.18f}, 0.02f),
            Union({Box(p, {0.43f, 0.54f}, {0.035f, 0.035f}, 0), Box(p, {0.57f, 0.54f}, {0.035f, 0.035f}, 0),
                   Box(p, {0.5f, 0.42f}, {0.07f, 0.025f}, 0)}));
        return Union({corners, face});
    }
    case Icon::Turntable: {
        // Stretching y by 2.6 before the length is taken flattens the circle: it reaches 0.33 to
        // each side but only about 0.127 up and down. The cut leaves room for the arrow head at
        // the right.
        float ring = Cut(std::abs(glm::length((p - Vector2{0.5f, 0.3f}) * Vector2{1, 2.6f}) - 0.33f) - 0.035f,
                         Box(p, {0.78f, 0.36f}, {0.1f, 0.06f}, 0));
        float head = Polygon(p, {{0.72f, 0.42f}, {0.88f, 0.36f}, {0.74f, 0.28f}});
        float person = Union({Circle(p, {0.5f, 0.76f}, 0.09f), Box(p, {0.5f, 0.5f}, {0.08f, 0.13f}, 0.03f)});
        return Union({ring, head, person});
    }
    case Icon::Picture:
        return PictureD(p);
    case Icon::PictureBackdrop: {
        // The picture with a checkered (clear) half: saved on transparency or over the backdrop.
        float picture = PictureD(p);
        // Splits the icon into 8 by 8 cells of 16 pixels and picks every other one, like a
        // chessboard.
        bool cell = (int(p.x * 8) + int(p.y * 8)) % 2 == 0;
        float inside = Box(p, {0.35f, 0.5f}, {0.15f, 0.23f}, 0);
        // In the left half of the opening a chosen cell is filled and another cleared, whatever
        // the picture has there; elsewhere the picture stays. At (0.3, 0.5) the cell sum is 2 + 4,
        // even, so it is filled; at (0.4, 0.5) it is 3 + 4, so it is cleared.
        return cell ? std::min(picture, inside) : Cut(picture, inside);
    }
    case Icon::AnimIdle:
        // Seven points and no joints, so the arms and legs are straight.
        return FigureD(p, {{0.5f, 0.82f},
                           {0.5f, 0.7f},
                           {0.5f, 0.42f},
                           {0.38f, 0.44f},
                           {0.62f, 0.44f},
                           {0.42f, 0.12f},
                           {0.58f, 0.12f}});
    case Icon::AnimWalk:
        return FigureD(p, {{0.52f, 0.82f},
                           {0.5f, 0.7f},
                           {0.48f, 0.42f},
                           {0.64f, 0.5f},
                           {0.34f, 0.5f},
                           {0.64f, 0.12f},
                           {0.32f, 0.12f}});
    case Icon::AnimWave:
        // The eighth point is the right elbow, which bends the raised arm.
        return FigureD(p, {{0.45f, 0.8f},
                           {0.45f, 0.68f},
                           {0.45f, 0.4f},
                           {0.78f, 0.86f},
                           {0.3f, 0.42f},
                           {0.37f, 0.1f},
                           {0.53f, 0.1f},
                           {0.7f, 0.66f}});
    case Icon::AnimDance:
        // Ten points: both elbows and the right knee are bent, while the left leg stays straight.
        return FigureD(p, {{0.5f, 0.8f},
                           {0.5f, 0.68f},
                           {0.5f, 0.4f},
                           {0.74f, 0.86f},
                           {0.22f, 0.44f},
                           {0.3f, 0.16f},
                           {0.66f, 0.08f},
                           {0.68f, 0.7f},
                           {0.3f, 0.6f},
                           {0.36f, 0.26f}});
    case Icon::AnimJump:
        // The feet end at y 0.26 and the ground line lies at 0.1; the gap between them shows the
        // leap.
        return Union({FigureD(p, {{0.5f, 0.86f},
                                  {0.5f, 0.74f},
                                  {0.5f, 0.48f},
                                  {0.24f, 0.88f},
                                  {0.76f, 0.88f},
                                  {0.38f, 0.26f},
                                  {0.62f, 0.26f}}),
                      Capsule(p, {0.26f, 0.1f}, {0.74f, 0.1f}, kLine * 0.6f)});
    case Icon::AnimCrouch:
        // The two {-1, -1} entries leave the arms straight and are needed to reach the knees
        // behind them.
        return FigureD(p, {{0.62f, 0.62f},
                           {0.56f, 0.52f},
                           {0.38f, 0.36f},
                           {0.66f, 0.3f},
                           {0.6f, 0.28f},
                           {0.56f, 0.1f},
                           {0.44f, 0.1f},
                           {-1, -1},
                           {-1, -1},
                           {0.58f, 0.24f},
                           {0.5f, 0.22f}});
    case Icon::AnimSwim: {
        float wave = 1;
        // Rising strokes here and falling ones in the next loop are each 0.13 wide and start where
        // the other kind ends, so together they form one zigzag from x 0.1 to 0.88.
        for (float x0 : {0.1f, 0.36f, 0.62f})
            wave = std::min(wave, Capsule(p, {x0, 0.22f}, {x0 + 0.13f, 0.28f}, kLine * 0.5f));
        for (float x0 : {0.23f, 0.49f, 0.75f})
            wave = std::min(wave, Capsule(p, {x0, 0.28f}, {x0 + 0.13f, 0.22f}, kLine * 0.5f));
        return Union({FigureD(p, {{0.8f, 0.56f},
                                  {0.68f, 0.5f},
                                  {0.38f, 0.48f},
                                  {0.88f, 0.74f},
                                  {0.74f, 0.36f},
                                  {0.12f, 0.54f},
                                  {0.14f, 0.42f}}),
                      wave});
    }
    case Icon::Cape:
        // A cloth hanging from a bar, wider at the hem.
        return Union({Polygon(p, {{0.34f, 0.78f}, {0.66f, 0.78f}, {0.74f, 0.18f}, {0.26f, 0.18f}}),
                      Capsule(p, {0.24f, 0.82f}, {0.76f, 0.82f}, kLine * 0.7f)});
    case Icon::Elytra:
        // Two wings folded into a V.
        return Union({Polygon(p, {{0.48f, 0.82f}, {0.22f, 0.74f}, {0.3f, 0.16f}, {0.46f, 0.3f}}),
                      Polygon(p, {{0.52f, 0.82f}, {0.78f, 0.74f}, {0.7f, 0.16f}, {0.54f, 0.3f}})});
    case Icon::AnimFly: {
        float wings = Union({Polygon(p, {{0.44f, 0.56f}, {0.18f, 0.84f}, {0.24f, 0.58f}}),
                             Polygon(p, {{0.56f, 0.56f}, {0.82f, 0.84f}, {0.76f, 0.58f}})});
        return Union({FigureD(p, {{0.5f, 0.8f},
                                  {0.5f, 0.68f},
                                  {0.5f, 0.38f},
                                  {0.36f, 0.36f},
                                  {0.64f, 0.36f},
                                  {0.46f, 0.1f},
                                  {0.54f, 0.1f}}),
                      wings});
    }
    case Icon::AnimHit:
        // The struck block begins at x 0.72, right at the outstretched hand, with two short
        // strokes beyond it for the impact.
        return Union({FigureD(p, {{0.34f, 0.8f},
                                  {0.36f, 0.68f},
                                  {0.36f, 0.4f},
                                  {0.72f, 0.66f},
                                  {0.22f, 0.5f},
                                  {0.24f, 0.1f},
                                  {0.5f, 0.1f}}),
                      Box(p, {0.78f, 0.66f}, {0.06f, 0.06f}, 0.02f),
                      Capsule(p, {0.88f, 0.78f}, {0.94f, 0.84f}, kLine * 0.45f),
                      Capsule(p, {0.9f, 0.66f}, {0.97f, 0.66f}, kLine * 0.45f)});
    case Icon::AnimSit:
        // The knees are set and the elbows skipped. The last two strokes are the seat under the
        // hip and its back leg.
        return Union({FigureD(p, {{0.36f, 0.82f},
                                  {0.36f, 0.7f},
                                  {0.36f, 0.4f},
                                  {0.56f, 0.5f},
                                  {0.5f, 0.48f},
                                  {0.76f, 0.12f},
                                  {0.7f, 0.12f},
                                  {-1, -1},
                                  {-1, -1},
                                  {0.68f, 0.4f},
                                  {0.62f, 0.38f}}),
                      Capsule(p, {0.18f, 0.36f}, {0.5f, 0.36f}, kLine * 0.7f),
                      Capsule(p, {0.2f, 0.36f}, {0.2f, 0.1f}, kLine * 0.7f)});

    // Count is the number of icons and has no shape.
    case Icon::Count:
        break;
    }
    // A distance of 1 is a whole icon's width outside, so it paints as fully transparent.
    return 1;
}

// The picture is drawn the first time something draws or reads it, so building a screen costs
// nothing for icons it never shows. `paint` is copied into the texture's loader.
std::shared_ptr<Sprite> MakeSprite(int w, int h, std::function<Color(int, int)> paint,
                                   Vector2 pivot = {0.5f, 0.5f}) {
    // The loader runs after this function has returned, so it must own what it uses: the sizes are
    // copied and paint is moved into it.
    auto tex = Texture2D::LazyPixels(w, h, [w, h, paint = std::move(paint)] {
        std::vector<uint8_t> rows(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Color32 c = engine::ToColor32(paint(x, y));
                // Four bytes a pixel, rows one after another without padding, starting with y 0 at
                // the bottom.
                uint8_t* p = &rows[(size_t(y) * w + x) * 4];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        return rows;
    });
    tex->SetFilterMode(engine::FilterMode::Bilinear);
    return Sprite::Create(tex, {0, 0, float(w), float(h)}, pivot);
}

} // namespace

std::shared_ptr<Sprite> IconSprite(Icon icon) {
    static std::array<std::shared_ptr<Sprite>, static_cast<size_t>(Icon::Count)> cache;
    // A reference, so the assignment below fills the cache itself. The array has Count slots; icon
    // must be one of the real icons.
    auto& slot = cache[static_cast<size_t>(icon)];
    if (slot) return slot;
    slot = MakeSprite(kSize, kSize, [icon](int x, int y) {
        // An icon's distance changes by no more than the distance moved (unions, cuts, rings and
        // offsets of exact distances), so a pixel whose centre lies beyond the edge ramp plus the
        // reach of its samples is wholly outside or inside: one distance instead of four.
        constexpr float kFar = 0.5f + 0.36f;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        // In pixels. The samples lie 0.25 off the centre both ways, about 0.354 in a straight
        // line, which is where the 0.36 in kFar comes from.
        const float centre = IconDistance(icon, {(fx + 0.5f) / kSize, (fy + 0.5f) / kSize}) * kSize;
        if (centre >= kFar) return Color{1, 1, 1, 0};
        if (centre <= -kFar) return Color{1, 1, 1, 1};
        // 4 samples a pixel for smooth edges.
        float cover = 0;
        for (int s = 0; s < 4; ++s) {
            Vector2 p{(fx + 0.25f + 0.5f * static_cast<float>(s % 2)) / kSize,
                      (fy + 0.25f + 0.5f * static_cast<float>(s / 2)) / kSize};
            float d = IconDistance(icon, p) * kSize;
            // Each sample adds 0 to 1 over a ramp one pixel wide. For an upright edge through the
            // pixel's centre, two samples add 0.75 and two add 0.25, so the alpha is 2 / 4.
            cover += std::clamp(0.5f - d, 0.0f, 1.0f);
        }
        return Color{1, 1, 1, cover / 4};
    });
    return slot;
}

// A white box with round corners, one per radius. Its side is twice the radius plus 2, so two
// straight pixels remain between the corners: radius 36 gives 74 by 74.
std::shared_ptr<Sprite> RoundedSprite(int radius) {
    static std::map<int, std::shared_ptr<Sprite>> cache;
    auto& slot = cache[radius];
    if (slot) return slot;
    int size = radius * 2 + 2;
    slot = MakeSprite(size, size, [radius, size](int x, int y) {
        Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        float half = static_cast<float>(size) * 0.5f;
        // Here the distance is already in pixels, as p and the box are, so it is not scaled. In
        // the middle of a side the outermost pixel has d = -0.5 and is fully opaque.
        float d = Box(p, {half, half}, {half, half}, float(radius));
        return Color{1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)};
    });
    return slot;
}

// Takes two colours as 0xRRGGBB; higher bits are ignored and the result is opaque. Since nothing
// is cached here, a caller that needs the same gradient again should keep the sprite.
std::shared_ptr<Sprite> GradientSprite(unsigned top, unsigned bottom) {
    auto rgb = [](unsigned c) {
        // Moves one byte down and scales it to 0..1: for 0xFF8000 the three shifts give 1, about
        // 0.502 and 0.
        auto channel = [c](int shift) { return static_cast<float>((c >> shift) & 255) / 255.0f; };
        return Color{channel(16), channel(8), channel(0), 1};
    };
    Color a = rgb(top), b = rgb(bottom);
    const int h = 256;
    // Four columns are enough because the colour depends on y alone.
    return MakeSprite(4, h, [a, b](int, int y) {
        // Dividing by h - 1 makes the last row, y 255, reach exactly 1, so the top row gets the
        // full top colour.
        float t = static_cast<float>(y) / float(h - 1); // 0 bottom, 1 top
        return Color{b.r + (a.r - b.r) * t, b.g + (a.g - b.g) * t, b.b + (a.b - b.b) * t, 1};
    });
}

} // namespace kit
