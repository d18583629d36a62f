// Animals: furry, feathered and finned characters, each with its own colours and markings.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

#include <functional>
#include <optional>

namespace content {

namespace {

// Short names for the painting calls below, which mostly take a part, a layer and a side before
// their coordinates.
constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// Stripes, Spots and Patches are patterns laid over all parts; PandaEyes, Mask, Mane and FaceMarks
// are painted at fixed places. Mark() does the painting, and None leaves the fur as it is.
enum class Marking { None, Stripes, Spots, Patches, PandaEyes, Mask, Mane, FaceMarks };

// One row of the table in AnimalsCategory. The rows are filled by position, so the field order is
// part of the table's format: a new field belongs at the end, with a default, or the values of
// existing rows shift.
struct Animal {
    const char* title;
    Color32 fur, belly, muzzle, nose;
    Ears ears;
    Color32 earInner;
    Marking marking = Marking::None;
    // Not used by None or FaceMarks. Rows with those markings still give a value when they need to
    // reach a later field.
    Color32 mark = kBlack;
    // The lower arms and legs in another colour (socks, dark legs).
    std::optional<Color32> limbs = std::nullopt;
    EyeStyle eyes = EyeStyle::Round;
    // With Round eyes this also becomes the pupil's colour, so the eye is one dark shape; other
    // styles get a separate dark pupil.
    Color32 iris = Hex(0x1E1E22);
    // Runs last in PaintAnimal, so it can cover or clear whatever the shared steps painted.
    std::function<void(SkinBuilder&, Random&)> extra = nullptr;
};

// Tells whether a pixel must be spared by a pattern. aroundX counts around the whole part, and
// subtracting b.d gives the column on the front. On the head, aroundX = b.d + 1 at row 4 is column
// 1 and is kept, while aroundX = b.d is column 0 and may be marked. Arms and legs keep nothing.
bool OnFace(Part part, int aroundX, int y, const NetBox& b) {
    // The front of the head below the brow and the belly keep their own colours.
    int front = aroundX - b.d;
    if (part == H) return front >= 1 && front < 7 && y >= 3;
    if (part == Bd) return front >= 2 && front < 6 && y >= 1;
    return false;
}

// Works in two passes: the patterns go over each part in turn, then the fixed markings are painted
// once, since they name their own parts. The belly must already be painted, because kept pixels
// simply return the colour they have. Only Spots and Patches draw random numbers.
void Mark(SkinBuilder& s, Random& r, const Animal& a) {
    for (Part part : kAllParts) {
        NetBox b = s.Box(part, B);
        auto keep = [&](int x, int y) { return OnFace(part, x, y, b); };
        switch (a.marking) {
        case Marking::Stripes:
            // The stripes step by one row every three columns: columns 0 to 2 are marked at rows
            // 0, 3, 6 and 9, columns 3 to 5 at rows 2, 5, 8 and 11. The test by 5 breaks them up,
            // for example at column 2, row 3.
            s.Around(part, B, [&](int x, int y, Color32 c) {
                return !keep(x, y) && (y + x / 3) % 3 == 0 && (x + y) % 5 ? a.mark : c;
            });
            s.Map(part, B, Side::Top, [&](int x, int, Color32 c) { return x % 3 == 0 ? a.mark : c; });
            break;
        case Marking::Spots:
            // A kept pixel takes no random draw, so changing OnFace also changes the spots that
            // follow it for the same random sequence.
            s.Around(part, B,
                     [&](int x, int y, Color32 c) { return !keep(x, y) && r.Chance(0.13f) ? a.mark : c; });
            break;
        case Marking::Patches: {
            // Two patches per part: one of random size and a second fixed at 3 by 3. The draws
            // happen in the order written, so reordering them changes the picture a given random
            // sequence produces.
            int px = r.Range(0, 2 * (b.w + b.d) - 1), py = r.Range(0, b.h - 1), pw = r.Range(2, 5),
                ph = r.Range(2, 5);
            int qx = r.Range(0, 2 * (b.w + b.d) - 1), qy = r.Range(0, b.h - 1);
            // Only the head keeps its face clear; on the body a patch may run over the belly. A
            // patch that starts near the last column is cut off there rather than wrapped round.
            s.Around(part, B, [&](int x, int y, Color32 c) {
                bool in = (x >= px && x < px + pw && y >= py && y < py + ph) ||
                          (x >= qx && x < qx + 3 && y >= qy && y < qy + 3);
                return in && !(part == H && keep(x, y)) ? a.mark : c;
            });
            break;
        }
        default:
            break;
        }
    }
    switch (a.marking) {
    case Marking::PandaEyes:
        // Only the dark patches around the eyes are painted here; the eyes themselves come later,
        // from PaintFace, and lie on top.
        s.Mirror(H, B, F, 0, 3, 3, 2, a.mark);
        for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
            s.Fill(limb, B, a.mark);
        s.Rows(Bd, B, 0, 3, a.mark);
        break;
    case Marking::Mask:
        s.Rect(H, B, F, 0, 3, 8, 2, a.mark);
        // Same row and height as the band on the front, 3 and 2, so the mask continues round the
        // head.
        s.Sides(H, B, 0, 3, 3, 2, a.mark);
        break;
    case Marking::Mane:
        s.Face(H, O, Side::Top, a.mark);
        s.Rows(H, O, 0, 8, a.mark);
        // Cuts the face out of the mane, so it must follow the full rows above. Columns 1 to 6
        // from row 2 down are opened, leaving a one-column frame at each side.
        s.Rect(H, O, F, 1, 2, 6, 6, kClear);
        s.Rect(H, O, F, 1, 1, 6, 1, Lighter(a.mark, 0.2f));
        s.Rect(Bd, O, Side::Back, 1, 0, 6, 3, a.mark);
        s.Rect(Bd, O, F, 0, 0, 8, 1, a.mark);
        break;
    case Marking::FaceMarks:
        // These marks take the muzzle colour, not the mark colour.
        s.Mirror(H, B, F, 0, 5, 2, 2, a.muzzle);
        s.Mirror(H, B, F, 2, 2, 1, 1, a.muzzle);
        break;
    default:
        break;
    }
}

// Paints from the general to the particular, each step covering the ones before it: fur, belly,
// markings, limbs, muzzle, face, ears, tail and finally the animal's own extras. Changing the
// order changes what stays visible.
SkinBuilder PaintAnimal(const Animal& a, Random& r) {
    SkinBuilder s(false);
    PaintBody(s, a.fur);
    // Belly and muzzle.
    s.Rect(Bd, B, F, 2, 1, 4, 11, a.belly);
    // Overlaps the narrower, taller rectangle above (4 by 11) with one of 6 by 7, which gives the
    // belly stepped corners.
    s.Rect(Bd, B, F, 1, 3, 6, 7, a.belly);
    Mark(s, r, a);
    // Comes after the markings, so the socks cover stripes and spots on the lower limbs.
    if (a.limbs)
        for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg}) {
            s.Rows(limb, B, 6, 12, *a.limbs);
            // The soles and palms are a side of their own and need the colour separately.
            s.Face(limb, B, Side::Bottom, *a.limbs);
        }
    s.Rect(H, B, F, 2, 5, 4, 3, a.muzzle);
    FaceLook f;
    f.skin = a.fur;
    f.eyes = a.eyes;
    f.iris = a.iris;
    f.pupil = a.eyes == EyeStyle::Round ? a.iris : Hex(0x141418);
    // Brows, mouth and nose are left out because the animal nose and mouth are painted by hand
    // just below.
    f.brows = BrowStyle::None;
    f.mouth = MouthStyle::None;
    f.nose = false;
    PaintFace(s, f);
    s.Rect(H, B, F, 3, 5, 2, 1, a.nose);
    // Two dots right under the nose, in a darker muzzle colour, serve as the mouth.
    s.Dot(H, B, F, 3, 6, Darker(a.muzzle, 0.35f));
    s.Dot(H, B, F, 4, 6, Darker(a.muzzle, 0.35f));
    // The snout stands off the face on the hat layer.
    s.Rect(H, O, F, 3, 5, 2, 1, a.nose);
    // The marking is tested first: the panda's ears take the black of its patches rather than its
    // white fur. Floppy ears are darkened to stand out from the head.
    Color32 ear = a.marking == Marking::PandaEyes ? a.mark
                  : a.ears == Ears::Floppy        ? Darker(a.fur, 0.25f)
                                                  : a.fur;
    PaintEars(s, a.ears, ear, a.earInner);
    // A short tail.
    s.Rect(Bd, O, Side::Back, 3, 8, 2, 4, Darker(a.fur, 0.1f));
    // Must stay last: the fox colours the tip of the tail painted above, and the pig clears that
    // tail to draw its own.
    if (a.extra) a.extra(s, r);
    return s;
}

} // namespace

// Builds the list of skins without painting any: each entry holds a title and a function that
// paints the animal when it is called with a random source. The skins come in the order of the
// table.
CategoryDesign AnimalsCategory() {
    // Shared by the table's rows only. The extra functions capture nothing and spell out their
    // colours, so changing black or white here does not reach them.
    const Color32 black = Hex(0x1E1E22), white = Hex(0xF4F4F0), pink = Hex(0xF0A0B0);
    const Animal animals[] = {
        {"Red Panda", Hex(0xC8502A), Hex(0x3A2014), Hex(0xF4F0E8), black, Ears::Pointed, white, Marking::FaceMarks,
         black, Hex(0x3A2014)},
        {"Fox", Hex(0xE07A2A), white, white, black, Ears::Pointed, Hex(0x3A2A2A), Marking::None, black, Hex(0x2A1E1A),
         EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) { s.Rect(Bd, O, Side::Back, 3, 10, 2, 2, Hex(0xF4F4F0)); }},
        {"Panda", white, white, white, black, Ears::Round, Hex(0x3A3A40), Marking::PandaEyes, black},
        {"Tiger", Hex(0xE8862A), white, white, Hex(0xE89A9A), Ears::Round, white, Marking::Stripes, Hex(0x1E1814)},
        {"Cat", Hex(0x8A8C94), white, white, pink, Ears::Pointed, pink, Marking::Stripes, Hex(0x5A5C64), std::nullopt,
         EyeStyle::Tall, Hex(0x5AB04A)},
        {"Puppy", Hex(0xC89A6A), Hex(0xF0E0C8), Hex(0xF0E0C8), black, Ears::Floppy, Hex(0x6A4A2A)},
        {"Brown Bear", Hex(0x6A4428), Hex(0x8A6444), Hex(0xB08A64), black, Ears::Round, Hex(0x4A2E1A)},
        {"Wolf", Hex(0x8A8C90), Hex(0xD8D8DC), white, black, Ears::Pointed, Hex(0x5A5C60), Marking::None, black,
         std::nullopt, EyeStyle::Tall, Hex(0xE0A020)},
        {"Penguin", black, white, white, Hex(0xF0A020), Ears::None, black, Marking::None, black, std::nullopt,
         EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // The white face covers the eyes PaintFace has drawn, so they are painted again on
             // top.
             s.Rect(H, B, F, 1, 2, 6, 6, Hex(0xF4F4F0));
             s.Rect(H, B, F, 1, 3, 2, 2, Hex(0x1E1E22));
             s.Rect(H, B, F, 5, 3, 2, 2, Hex(0x1E1E22));
             // The glint sits in the left column of both eyes, columns 1 and 5, which is why it is
             // not mirrored.
             s.Dot(H, B, F, 1, 3, Hex(0xF4F4F0));
             s.Dot(H, B, F, 5, 3, Hex(0xF4F4F0));
             s.Rect(H, O, F, 3, 5, 2, 2, Hex(0xF0A020));
             for (Part leg : kLegs) s.Rows(leg, B, 10, 12, Hex(0xF0A020));
         }},
        {"Owl", Hex(0x8A6A44), Hex(0xD8C09A), Hex(0xD8C09A), Hex(0xE0B030), Ears::Pointed, Hex(0x5A4428), Marking::Spots,
         Hex(0xB89A70), std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, B, F, 0, 2, 8, 4, Hex(0xD8C09A));
             // Each eye is 3 by 3 with its pupil in the middle: columns 0 to 2 with the pupil at
             // 1, and 5 to 7 with the pupil at 6.
             for (int x : {0, 5}) {
                 s.Rect(H, B, F, x, 2, 3, 3, Hex(0xF0C030));
                 s.Rect(H, B, F, x + 1, 3, 1, 1, Hex(0x1E1E22));
             }
             s.Rect(H, O, F, 3, 5, 2, 2, Hex(0xE0B030));
         }},
        {"Frog", Hex(0x5AB04A), Hex(0xD8E8A0), Hex(0x5AB04A), Hex(0x3A7A2A), Ears::None, black, Marking::Spots,
         Hex(0x3A8A3A), std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // Hides the ordinary eyes under the fur colour; the frog's eyes sit higher, on the
             // outer layer.
             s.Rect(H, B, F, 1, 2, 6, 3, Hex(0x5AB04A));
             for (int x : {0, 5}) {
                 s.Rect(H, O, F, x, 0, 3, 2, Hex(0xF4F4F0));
                 s.Rect(H, O, F, x + 1, 0, 1, 2, Hex(0x1E1E22));
                 s.Rect(H, O, Side::Top, x, 6, 3, 2, Hex(0x5AB04A));
             }
             s.Rect(H, B, F, 1, 6, 6, 1, Hex(0x2A5A1E));
             // Removes the raised nose that PaintAnimal puts on every animal.
             s.Rect(H, O, F, 3, 5, 2, 1, kClear);
         }},
        {"Bunny", Hex(0xF0ECE8), white, white, pink, Ears::Long, pink, Marking::None, black, std::nullopt,
         EyeStyle::Round, Hex(0x8A2A3A),
         [](SkinBuilder& s, Random&) { s.Rect(H, B, F, 3, 7, 2, 1, Hex(0xFFFFFF)); }},
        {"Lion", Hex(0xD8A050), Hex(0xF0D8A8), Hex(0xF0D8A8), Hex(0x6A3A2A), Ears::Round, Hex(0x8A4A1A), Marking::Mane,
         Hex(0x8A4A1A)},
        {"Raccoon", Hex(0x8A8A90), Hex(0xC8C8C8), white, black, Ears::Round, Hex(0x3A3A40), Marking::Mask,
         Hex(0x2A2A30), Hex(0x3A3A40), EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // The shared tail covers rows 8 to 11, so darkening rows 8 and 10 leaves alternating
             // rings.
             for (int y : {8, 10}) s.Rect(Bd, O, Side::Back, 3, y, 2, 1, Hex(0x2A2A30));
         }},
        {"Koala", Hex(0x9A9AA0), Hex(0xE0E0E0), Hex(0x9A9AA0), black, Ears::Round, white, Marking::None, black,
         std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, B, F, 3, 4, 2, 3, Hex(0x2A2A30));
             // Also covers the smaller raised nose from PaintAnimal.
             s.Rect(H, O, F, 3, 4, 2, 2, Hex(0x2A2A30));
             s.Sides(H, O, 0, 0, 3, 3, Hex(0xB0B0B8));
         }},
        {"Monkey", Hex(0x6A4A30), Hex(0xE0B890), Hex(0xE0B890), Hex(0x4A3020), Ears::Round, Hex(0xE0B890),
         Marking::None, black, std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, B, F, 1, 2, 6, 6, Hex(0xE0B890));
             // Puts fur back at columns 3 and 4 of the face's top row, so the hairline dips in the
             // middle.
             s.Rect(H, B, F, 3, 2, 2, 1, Hex(0x6A4A30));
             s.Rect(H, B, F, 1, 3, 2, 2, Hex(0x1E1E22));
             s.Rect(H, B, F, 5, 3, 2, 2, Hex(0x1E1E22));
             s.Dot(H, B, F, 1, 3, Hex(0xF4F4F0));
             s.Dot(H, B, F, 5, 3, Hex(0xF4F4F0));
             s.Rect(H, B, F, 2, 7, 4, 1, Hex(0x8A5A40));
         }},
        {"Cow", white, white, Hex(0xF0B0B0), Hex(0x8A4A4A), Ears::Floppy, Hex(0x5A3A3A), Marking::Patches, black,
         std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, B, F, 1, 5, 6, 3, Hex(0xF0B0B0));
             // The raised muzzle covers the shared nose, so the nostrils have to be added after
             // it, on the same layer.
             s.Rect(H, O, F, 2, 5, 4, 2, Hex(0xF0B0B0));
             s.Dot(H, O, F, 2, 6, Hex(0x8A4A4A));
             s.Dot(H, O, F, 5, 6, Hex(0x8A4A4A));
             PaintHat(s, Hat::Horns, Hex(0xE8E0C8));
             for (Part leg : kLegs) s.Rows(leg, B, 10, 12, Hex(0x3A3A3A));
         }},
        {"Pig", Hex(0xF0A0A8), Hex(0xF4B4B8), Hex(0xE890A0), Hex(0xD07888), Ears::Floppy, Hex(0xE08898), Marking::None,
         black, std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, O, F, 2, 5, 4, 2, Hex(0xE890A0));
             s.Dot(H, O, F, 3, 5, Hex(0x8A4050));
             s.Dot(H, O, F, 4, 5, Hex(0x8A4050));
             s.Rect(H, O, F, 3, 6, 2, 1, Hex(0xE890A0));
             // The straight shared tail is cleared first, leaving only the single dot of the next
             // line.
             s.Rect(Bd, O, Side::Back, 3, 8, 2, 4, kClear);
             s.Dot(Bd, O, Side::Back, 4, 9, Hex(0xE890A0));
         }},
        {"Sheep", Hex(0xE8DCCC), Hex(0xE8DCCC), Hex(0xE8DCCC), Hex(0x6A5040), Ears::Floppy, Hex(0xD0C0B0),
         Marking::None, black, Hex(0x4A3A30), EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             const Color32 wool = Hex(0xF4F2EC), shade = Hex(0xE0DED6);
             s.Face(H, O, Side::Top, wool);
             s.Rows(H, O, 0, 8, wool);
             // Opens the face after the wool has gone round the whole head; the other order would
             // close it again.
             s.Rect(H, O, F, 1, 2, 6, 6, kClear);
             s.Rows(Bd, O, 0, 12, wool);
             s.Face(Bd, O, Side::Top, wool);
             // Shades every second pixel like a chessboard, where x + y is odd. Pixels whose c.a
             // is 0 are returned unchanged, so the opened face stays open.
             for (Part part : {H, Bd})
                 s.Around(part, O, [&](int x, int y, Color32 c) { return c.a && (x + y) % 2 ? shade : c; });
             for (Part leg : kLegs) s.Rows(leg, O, 0, 4, wool);
         }},
        {"Chicken", white, white, white, Hex(0xF0C030), Ears::None, black, Marking::None, black, std::nullopt,
         EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, O, F, 3, 5, 2, 1, Hex(0xF0C030));
             s.Rect(H, O, F, 3, 6, 2, 2, Hex(0xD02020));
             // The comb keeps to columns 3 and 4 on the top and on the front edge, so that the two
             // pieces line up.
             s.Rect(H, O, Side::Top, 3, 2, 2, 6, Hex(0xD02020));
             s.Rect(H, O, F, 3, 0, 2, 1, Hex(0xD02020));
             for (Part leg : kLegs) s.Rows(leg, B, 6, 12, Hex(0xF0C030));
             for (Part arm : kArms) s.Rows(arm, O, 0, 9, Hex(0xE8E8E4));
         }},
        {"Zebra", white, white, Hex(0x3A3A3A), black, Ears::Pointed, white, Marking::Stripes, Hex(0x1E1E22),
         std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // The mane uses columns 3 and 4 on all three sides, so it reads as one strip from the
             // head down the back.
             s.Rect(H, O, Side::Top, 3, 0, 2, 8, Hex(0x1E1E22));
             s.Rect(H, O, Side::Back, 3, 0, 2, 8, Hex(0x1E1E22));
             s.Rect(Bd, O, Side::Back, 3, 0, 2, 4, Hex(0x1E1E22));
         }},
        {"Giraffe", Hex(0xE8C070), Hex(0xF4E4C0), Hex(0xF4E4C0), Hex(0x6A4A2A), Ears::Pointed, Hex(0xE8C070),
         Marking::Spots, Hex(0x8A5A2A), std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // Each horn has a dark dot at the front and a stalk on the top in the same column.
             for (int x : {2, 5}) {
                 s.Dot(H, O, F, x, 0, Hex(0x6A4A2A));
                 s.Rect(H, O, Side::Top, x, 5, 1, 3, Hex(0x8A5A2A));
             }
         }},
        {"Leopard", Hex(0xE8B860), white, white, Hex(0x6A3A2A), Ears::Round, Hex(0x8A5A30), Marking::Spots,
         Hex(0x3A2414), std::nullopt, EyeStyle::Tall, Hex(0xB0A030)},
        {"Polar Bear", Hex(0xF0F0EC), Hex(0xF8F8F4), Hex(0xF8F8F4), black, Ears::Round, Hex(0xD8D8D4)},
        {"Hedgehog", Hex(0x7A5A38), Hex(0xF0E0C8), Hex(0xF0E0C8), black, Ears::None, black, Marking::None, black,
         std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random& r) {
             s.Rect(H, B, F, 1, 2, 6, 3, Hex(0xF0E0C8));
             s.Mirror(H, B, F, 1, 3, 2, 2, Hex(0x1E1E22));
             s.Mirror(H, B, F, 1, 3, 1, 1, Hex(0xF4F4F0));
             // Ignores its arguments and picks a new colour for each pixel. The calls below share
             // one random source, so their order affects the result.
             auto spike = [&](int, int, Color32) { return r.Pick({Hex(0x6A4A2A), Hex(0x4A3018), Hex(0x8A6A44), Hex(0xD8C8B0)}); };
             s.Map(H, O, Side::Top, spike);
             s.Map(H, O, Side::Back, spike);
             // Leaves columns 6 and 7 bare from row 2 down; the left side mirrors this with
             // columns 0 and 1.
             s.Map(H, O, Side::Right, [&](int x, int y, Color32 c) { return x < 6 || y < 2 ? spike(x, y, c) : c; });
             s.Map(H, O, Side::Left, [&](int x, int y, Color32 c) { return x >= 2 || y < 2 ? spike(x, y, c) : c; });
             s.Rect(H, O, F, 0, 0, 8, 2, Hex(0x6A4A2A));
             s.Map(Bd, O, Side::Back, spike);
         }},
        {"Deer", Hex(0xA8703A), white, Hex(0xE8D8C0), black, Ears::Pointed, Hex(0xE8D8C0), Marking::None, black,
         std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             const Color32 antler = Hex(0x6A4A2A);
             s.Mirror(H, O, F, 1, 0, 1, 1, antler);
             s.Mirror(H, O, Side::Top, 1, 3, 1, 4, antler);
             s.Mirror(H, O, Side::Top, 0, 3, 1, 1, antler);
             // Fixed spots rather than Marking::Spots, so they fall only on the back, clear of the
             // tail at columns 3 and 4 from row 8.
             for (auto [x, y] : {std::pair{1, 2}, {5, 3}, {3, 5}, {6, 7}, {2, 8}})
                 s.Dot(Bd, B, Side::Back, x, y, Hex(0xF4F4F0));
         }},
        {"Hamster", Hex(0xE8A860), white, white, pink, Ears::Round, pink, Marking::None, black, std::nullopt,
         EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Mirror(H, B, F, 0, 5, 2, 3, Hex(0xF4F4F0));
             s.Mirror(H, O, F, 0, 5, 1, 2, Hex(0xF4F4F0));
         }},
        {"Squirrel", Hex(0xB0642A), Hex(0xF0DCB8), Hex(0xF0DCB8), black, Ears::Pointed, Hex(0xF0DCB8), Marking::None,
         black, std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // Fills the full height of the back and so covers the short shared tail; the lighter
             // stripe goes over its middle.
             s.Rect(Bd, O, Side::Back, 1, 0, 6, 12, Hex(0xB8703A));
             s.Rect(Bd, O, Side::Back, 3, 1, 2, 10, Hex(0xE0A060));
             s.Rect(Bd, O, Side::Top, 1, 2, 6, 2, Hex(0xB8703A));
         }},
        {"Otter", Hex(0x6A4A2A), Hex(0xB8946A), Hex(0xB8946A), black, Ears::Round, Hex(0x4A3018), Marking::None, black,
         std::nullopt, EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             // Covers the nose and mouth on the base layer, but the raised nose on the outer layer
             // still shows.
             s.Rect(H, B, F, 0, 4, 8, 4, Hex(0xB8946A));
             s.Mirror(H, O, F, 0, 6, 2, 1, Hex(0xE8E0D0));
         }},
        {"Shark", Hex(0x6A8AA0), white, white, Hex(0x4A6A80), Ears::None, black, Marking::None, black, std::nullopt,
         EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, B, F, 0, 5, 8, 3, Hex(0xF4F4F0));
             // Teeth alternate along row 6: light at columns 1, 3 and 5, dark at 2, 4 and 6.
             for (int x = 1; x < 7; ++x) s.Dot(H, B, F, x, 6, x % 2 ? Hex(0xF8F8F8) : Hex(0x3A1A1A));
             s.Rect(H, B, F, 1, 5, 6, 1, Hex(0x3A1A1A));
             // The raised nose would otherwise hang in front of the mouth.
             s.Rect(H, O, F, 3, 5, 2, 1, kClear);
             s.Rect(Bd, O, Side::Back, 3, 0, 2, 7, Hex(0x5A7A90));
             s.Rect(Bd, O, Side::Top, 3, 0, 2, 4, Hex(0x5A7A90));
             s.Mirror(H, B, F, 0, 3, 1, 1, Hex(0x5A7A90));
         }},
        {"Duck", Hex(0xF4F0D8), white, white, Hex(0xF09020), Ears::None, black, Marking::None, black, std::nullopt,
         EyeStyle::Round, black,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, O, F, 2, 5, 4, 2, Hex(0xF09020));
             // Darkens the second row of the bill just painted, which separates its lower half.
             s.Rect(H, O, F, 2, 6, 4, 1, Hex(0xD07010));
             for (Part leg : kLegs) s.Rows(leg, B, 9, 12, Hex(0xF09020));
             s.Rect(H, O, Side::Top, 3, 3, 2, 2, Hex(0xF4F0D8));
         }},
        {"Husky", Hex(0x5A5E66), white, white, black, Ears::Pointed, white, Marking::None, black, std::nullopt,
         EyeStyle::Tall, Hex(0x5AB0F0),
         [](SkinBuilder& s, Random&) {
             s.Rect(H, B, F, 1, 3, 6, 5, Hex(0xF4F4F0));
             s.Rect(H, B, F, 3, 2, 2, 2, Hex(0x5A5E66));
             s.Mirror(H, B, F, 1, 2, 1, 1, Hex(0xF4F4F0));
             // The white mask above has covered the eyes, so the face is painted a second time,
             // now with the mask's colour as its skin.
             PaintFace(s, [] {
                 FaceLook f;
                 f.skin = Hex(0xF4F4F0);
                 f.eyes = EyeStyle::Tall;
                 f.iris = Hex(0x5AB0F0);
                 f.brows = BrowStyle::None;
                 f.mouth = MouthStyle::None;
                 f.nose = false;
                 return f;
             }());
             // The mask covered the base-layer nose as well, so it is put back last.
             s.Rect(H, B, F, 3, 5, 2, 1, Hex(0x1E1E22));
         }},
    };
    CategoryDesign category{"Animals", {}};
    // Each function captures its animal by value: the table is local and is gone by the time a
    // skin is painted, so a reference would dangle.
    for (const Animal& a : animals)
        category.skins.push_back({a.title, [a](Random& r) { return PaintAnimal(a, r); }});
    return category;
}

} // namespace content
