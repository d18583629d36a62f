// Mobs: the creatures of the blocky world, as characters to wear.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

// Short names for the part, layer and side arguments of the paint calls below. In Rect the four
// numbers after them are x, y, width and height, with 0, 0 at the top left of that side.
constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// Every pixel of every base part varied between the listed colours.
void Mottle(SkinBuilder& s, Random& r, std::initializer_list<Color32> colours) {
    // Copied into a vector that r.Pick draws from once per pixel. The list must not be empty; the
    // callers here pass at least three colours.
    std::vector<Color32> list(colours);
    for (Part part : kAllParts) {
        // The lambda ignores the pixel's old colour, so this wipes whatever the base layer held.
        // Callers run Mottle straight after Creature and paint eyes, mouths and bands over it.
        for (Side side : kAllSides)
            s.Map(part, B, side, [&](int, int, Color32) { return r.Pick(list); });
    }
}

// The starting point of each design, directly or through Skeleton and Zombie: a body in one
// colour, which later calls paint over. Where two calls touch the same pixel of a layer the later
// one wins, so their order matters.
SkinBuilder Creature(bool slim, Color32 skin) {
    SkinBuilder s(slim);
    PaintBody(s, skin);
    return s;
}

// Brows and nose are switched off because the designs that want them draw their own with Rect. The
// look is returned by value, so a caller can still change fields before handing it to PaintFace.
FaceLook MobFace(Color32 skin, EyeStyle eyes, Color32 iris, MouthStyle mouth) {
    FaceLook f;
    f.skin = skin;
    f.eyes = eyes;
    f.iris = iris;
    // Half way to black: an iris of 0x3A8A3A (58, 138, 58) gives a pupil of (29, 69, 29).
    f.pupil = Darker(iris, 0.5f);
    f.brows = BrowStyle::None;
    f.mouth = mouth;
    f.nose = false;
    return f;
}

// Bones: ribs across the chest, joints on the limbs, dark sockets.
SkinBuilder Skeleton(Color32 bone, Color32 dark) {
    SkinBuilder s = Creature(true, bone);
    FaceLook f = MobFace(bone, EyeStyle::Hollow, dark, MouthStyle::Teeth);
    // Replaces the half-dark pupil from MobFace, so iris and pupil share one colour and the socket
    // stays flat.
    f.pupil = dark;
    PaintFace(s, f);
    // The nose hole, columns 3 and 4 of row 5, has to follow PaintFace. At 0.6 a bone channel of
    // 200 becomes 120.
    s.Rect(H, B, F, 3, 5, 2, 1, Shade(bone, 0.6f));
    // Rows takes a half-open range, so each pass darkens a single row and leaves the bone rows
    // between as ribs.
    for (int y : {2, 4, 6, 8})
        s.Rows(Bd, B, y, y + 1, dark);
    // Breastbone and spine are painted after the dark rows, so that they cross the gaps and join
    // the ribs.
    s.Rect(Bd, B, F, 3, 1, 2, 9, bone);
    s.Rect(Bd, B, Side::Back, 3, 0, 2, 12, bone);
    for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
        s.Rows(limb, B, 5, 6, Shade(bone, 0.75f));
    return s;
}

// A villager's face: one long brow, a big nose and green eyes.
void VillagerFace(SkinBuilder& s, Color32 skin, Color32 brow) {
    // No mouth is asked for, because the nose below reaches row 7, the last row of the face.
    FaceLook f = MobFace(skin, EyeStyle::Classic, Hex(0x3A8A3A), MouthStyle::None);
    PaintFace(s, f);
    s.Rect(H, B, F, 1, 3, 6, 1, brow);
    // The nose is built twice: rows 4 to 7 on the base, then rows 5 to 7 in a lighter shade on the
    // outer layer, so its lower part stands out from the face. Anything meant to sit on the nose
    // must go on the outer layer after this call.
    s.Rect(H, B, F, 3, 4, 2, 4, Shade(skin, 0.82f));
    s.Rect(H, O, F, 3, 5, 2, 3, Shade(skin, 0.9f));
    s.Rect(H, B, F, 2, 7, 1, 1, Shade(skin, 0.7f));
    s.Rect(H, B, F, 5, 7, 1, 1, Shade(skin, 0.7f));
}

// A robe over body and legs, sleeves to the wrists.
void Robe(SkinBuilder& s, Color32 c, Color32 trim) {
    s.Fill(Bd, B, c);
    for (Part leg : kLegs)
        s.Fill(leg, B, c);
    for (Part leg : kLegs)
        s.Rows(leg, B, 11, 12, Darker(c, 0.3f));
    for (Part arm : kArms) {
        // Sleeves cover rows 0 to 9, which leaves rows 10 and 11 in the skin colour as hands.
        s.Rows(arm, B, 0, 10, c);
        s.Face(arm, B, Side::Top, c);
    }
    s.Rect(Bd, B, F, 3, 0, 2, 12, trim);
    // The skirt hangs on the outer layer over rows 8 to 11 of the body and on down the legs. It
    // hides the lowest four rows of the trim strip painted on the base just above.
    s.Rows(Bd, O, 8, 12, c);
    for (Part leg : kLegs)
        s.Rows(leg, O, 0, 9, c);
    // The cloth covered leg rows 0 to 8, so this recolours its last row as a border and must come
    // after it.
    for (Part leg : kLegs)
        s.Rows(leg, O, 8, 9, trim);
}

// A zombie in the wanderer's clothes, torn at the edges.
SkinBuilder Zombie(Random& r, Color32 skin, Color32 shirt, Color32 trousers, EyeStyle eyes, Color32 iris) {
    SkinBuilder s = Creature(false, skin);
    FaceLook f = MobFace(skin, eyes, iris, MouthStyle::Frown);
    // Sets aside the darker pupil from MobFace, so the eye is one colour throughout; with the
    // glowing style this keeps the centre bright.
    f.pupil = iris;
    PaintFace(s, f);
    PaintHair(s, Haircut::Buzz, Darker(skin, 0.35f), skin);
    PaintTop(s, {.colour = shirt, .sleeves = Sleeves::Short, .neck = Neck::None}, skin);
    PaintBottoms(s, {.colour = trousers}, skin);
    PaintShoes(s, Footwear::Shoes, Darker(skin, 0.3f));
    // The tears put skin back over the shirt, so they must follow the clothes. Chance is asked
    // only for pixels of row 9, because the row test comes first, and about 4 in 10 of them turn
    // to skin.
    s.Around(Bd, B, [&](int, int y, Color32 c) { return y == 9 && r.Chance(0.4f) ? skin : c; });
    for (Part leg : kLegs)
        s.Around(leg, B, [&](int, int y, Color32 c) { return y == 8 && r.Chance(0.5f) ? skin : c; });
    return s;
}

} // namespace

// Pairs each name with a recipe that builds its skin from the generator passed in. The recipes
// capture nothing and share no state, so they can run in any order and more than once. Those with
// an unnamed Random& draw nothing and give the same skin each time.
CategoryDesign MobsCategory() {
    return {
        "Mobs",
        {
            {"Zombie",
             [](Random& r) {
                 return Zombie(r, Hex(0x5E9E4E), Hex(0x3AA8A8), Hex(0x3A3A9A), EyeStyle::Hollow,
                               Hex(0x1E2E1E));
             }},
            {"Husk",
             [](Random& r) {
                 return Zombie(r, Hex(0xB8A070), Hex(0x7A6040), Hex(0x5A4A34), EyeStyle::Hollow,
                               Hex(0x2A2014));
             }},
            {"Drowned",
             [](Random& r) {
                 SkinBuilder s =
                     Zombie(r, Hex(0x5AA8A0), Hex(0x4A8A80), Hex(0x3A6A8A), EyeStyle::Glow, Hex(0x80F8F0));
                 // Weed on the outer layer of three parts only, which keeps the look uneven. About
                 // 15 pixels in 100 turn green, and the rest keep what the outer layer already
                 // had.
                 for (Part part : {Bd, Part::RightLeg, Part::LeftArm})
                     s.Around(part, O,
                              [&](int, int, Color32 c) { return r.Chance(0.15f) ? Hex(0x3A8A3A) : c; });
                 return s;
             }},
            {"Zombie Villager",
             [](Random& r) {
                 Color32 skin = Hex(0x5E9E4E);
                 SkinBuilder s = Creature(false, skin);
                 VillagerFace(s, skin, Darker(skin, 0.4f));
                 // Red eyes over the ones VillagerFace painted: columns 1 and 2 of row 4, and
                 // their mirror image in columns 5 and 6.
                 s.Mirror(H, B, F, 1, 4, 2, 1, Hex(0xC02020));
                 Robe(s, r.Pick({Hex(0x6A4A30), Hex(0x8A6A40), Hex(0x4A5A3A)}), Hex(0x4A3020));
                 return s;
             }},
            {"Skeleton", [](Random&) { return Skeleton(Hex(0xC8C8C8), Hex(0x3A3A3A)); }},
            {"Stray",
             [](Random&) {
                 SkinBuilder s = Skeleton(Hex(0xB8C4C4), Hex(0x2A3A3A));
                 const Color32 cloth = Hex(0x5A6A6E);
                 s.Rows(Bd, O, 0, 10, cloth);
                 // Opens the cloth over columns 2 to 5 of the chest, so the ribs on the base layer
                 // show through.
                 s.Rect(Bd, O, F, 2, 0, 4, 10, kClear);
                 for (Part arm : kArms)
                     s.Rows(arm, O, 0, 6, cloth);
                 for (Part leg : kLegs)
                     s.Rows(leg, O, 0, 7, cloth);
                 PaintHat(s, Hat::Beanie, cloth, Darker(cloth, 0.3f));
                 // Row 9 is the last row of the cloth. Clearing its odd columns leaves a ragged
                 // hem, so this has to run after the cloth is laid on.
                 s.Around(Bd, O,
                          [&](int x, int y, Color32 c) { return c.a && y == 9 && x % 2 ? kClear : c; });
                 return s;
             }},
            {"Wither Skeleton",
             [](Random&) {
                 SkinBuilder s = Skeleton(Hex(0x2E2E30), Hex(0x0E0E10));
                 // One paler pixel in each socket, at columns 2 and 5, added after Skeleton has
                 // painted the face.
                 s.Mirror(H, B, F, 2, 4, 1, 1, Hex(0x5A5A60));
                 return s;
             }},
            {"Creeper",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0x5AB04A));
                 Mottle(s, r, {Hex(0x5AB04A), Hex(0x4A9A3A), Hex(0x6AC85A), Hex(0x8AD87A), Hex(0x3A8A2A)});
                 const Color32 k = Hex(0x141414);
                 s.Rect(H, B, F, 1, 2, 2, 2, k);
                 s.Rect(H, B, F, 5, 2, 2, 2, k);
                 // The mouth is three overlapping blocks: the middle covers rows 4 to 6, and the
                 // two sides cover rows 5 to 7. It is two pixels wide at row 4, four at rows 5 and
                 // 6, and splits into two separate corners at row 7.
                 s.Rect(H, B, F, 3, 4, 2, 3, k);
                 s.Rect(H, B, F, 2, 5, 1, 3, k);
                 s.Rect(H, B, F, 5, 5, 1, 3, k);
                 return s;
             }},
            {"Enderman",
             [](Random&) {
                 SkinBuilder s = Creature(true, Hex(0x161616));
                 s.Rect(H, B, F, 0, 4, 3, 1, Hex(0xE070F0));
                 s.Rect(H, B, F, 5, 4, 3, 1, Hex(0xE070F0));
                 // A deeper pixel in the middle of each three-pixel eye, at columns 1 and 6, so it
                 // must follow the wider strips.
                 s.Rect(H, B, F, 1, 4, 1, 1, Hex(0xC020E0));
                 s.Rect(H, B, F, 6, 4, 1, 1, Hex(0xC020E0));
                 // Keeps the outer layer transparent along the eye row, so that nothing covers the
                 // eyes.
                 s.Rect(H, O, F, 0, 4, 8, 1, kClear);
                 // Picks one pixel in nine along a row, shifted from row to row: x = 0 in row 0, x
                 // = 6 in row 1 (42 + 3 = 45) and x = 3 in row 2 (21 + 6 = 27). The pattern
                 // repeats after three rows.
                 s.Around(Bd, B, [](int x, int y, Color32 c) {
                     return (x * 7 + y * 3) % 9 == 0 ? Hex(0x242028) : c;
                 });
                 return s;
             }},
            {"Spider",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0x3A3028));
                 Mottle(s, r, {Hex(0x3A3028), Hex(0x2A2220), Hex(0x4A3E34)});
                 // Eight eyes over rows 3 and 4. Only the first point names std::pair: the element
                 // type of the list is deduced from it, and the other braces convert to that type.
                 for (auto [x, y] : {std::pair{1, 3}, {2, 4}, {5, 4}, {6, 3}, {0, 4}, {7, 4}, {3, 3}, {4, 3}})
                     s.Dot(H, B, F, x, y, Hex(0xC01818));
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x141010));
                 for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
                     s.Around(limb, B, [](int, int y, Color32 c) { return y % 3 == 1 ? Hex(0x1E1814) : c; });
                 return s;
             }},
            {"Cave Spider",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0x1E3A44));
                 Mottle(s, r, {Hex(0x1E3A44), Hex(0x163038), Hex(0x2A4A54), Hex(0x0E2A30)});
                 // The spider's eye points without the two at the outer edges, which leaves six.
                 for (auto [x, y] : {std::pair{1, 3}, {2, 4}, {5, 4}, {6, 3}, {3, 3}, {4, 3}})
                     s.Dot(H, B, F, x, y, Hex(0xC01818));
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x0A1416));
                 return s;
             }},
            {"Slime",
             [](Random&) {
                 const Color32 g = Hex(0x7ED957);
                 // The base layer is the darker core. It shows only where the outer layer is cut
                 // open further down.
                 SkinBuilder s = Creature(false, Darker(g, 0.15f));
                 s.Fill(H, B, Darker(g, 0.2f));
                 s.Rect(H, B, F, 1, 2, 2, 2, Hex(0x1E3A14));
                 s.Rect(H, B, F, 5, 2, 2, 2, Hex(0x1E3A14));
                 s.Dot(H, B, F, 4, 5, Hex(0x1E3A14));
                 // The jelly around the core, on the outer layer everywhere.
                 for (Part part : kAllParts) {
                     s.Fill(part, O, g);
                     s.Face(part, O, Side::Front, g);
                 }
                 // Cuts windows in the front of the jelly once it is filled, leaving a rim one
                 // pixel wide. The head's window spans columns and rows 1 to 6, which takes in
                 // both eyes and the mouth dot; the limbs stay covered.
                 s.Rect(H, O, F, 1, 1, 6, 6, kClear);
                 s.Rect(Bd, O, F, 1, 1, 6, 10, kClear);
                 return s;
             }},
            {"Magma Cube",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0x3A1410));
                 Mottle(s, r, {Hex(0x3A1410), Hex(0x4A1A12), Hex(0x2A0E0A)});
                 for (Part part : kAllParts)
                     s.Around(part, B, [&](int x, int y, Color32 c) {
                         // Glowing cracks run along rows 2, 6 and 10. A pixel where x + y divides
                         // by 5 keeps its crust, so row 2 is broken at x = 3 and row 6 at x = 4.
                         return y % 4 == 2 && (x + y) % 5 ? Hex(0xF08A20) : c;
                     });
                 s.Rect(H, B, F, 1, 3, 2, 1, Hex(0xF8E040));
                 s.Rect(H, B, F, 5, 3, 2, 1, Hex(0xF8E040));
                 // The mouth lies on row 6, which is also a crack row, so it is painted after the
                 // cracks and in a yellower tone.
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0xF8C030));
                 return s;
             }},
            {"Blaze",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0xE8B030));
                 Mottle(s, r, {Hex(0xE8B030), Hex(0xF0C840), Hex(0xD89A20)});
                 // Drops the golden mottling on the body for smoky tones, so only the head and
                 // limbs stay gold.
                 s.Fill(Bd, B, Hex(0x5A4A3A));
                 s.Around(Bd, B, [&](int, int, Color32) {
                     return r.Pick({Hex(0x5A4A3A), Hex(0x7A6A5A), Hex(0x3A3028)});
                 });
                 PaintFace(s, MobFace(Hex(0xE8B030), EyeStyle::Round, Hex(0x2A1A0A), MouthStyle::Line));
                 // Square eyes, two by two, cover those from PaintFace in the same colour as the
                 // iris.
                 s.Rect(H, B, F, 1, 3, 2, 2, Hex(0x2A1A0A));
                 s.Rect(H, B, F, 5, 3, 2, 2, Hex(0x2A1A0A));
                 for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
                     s.Around(limb, B, [](int, int y, Color32 c) { return y % 4 == 3 ? Hex(0xF8E070) : c; });
                 // Two bright rings on the outer layer, at rows 2 and 8, stand clear of the smoky
                 // body.
                 s.Rows(Bd, O, 2, 3, Hex(0xF8C030));
                 s.Rows(Bd, O, 8, 9, Hex(0xF8C030));
                 return s;
             }},
            {"Ghast",
             [](Random&) {
                 SkinBuilder s = Creature(false, Hex(0xECECEC));
                 s.Rect(H, B, F, 1, 3, 2, 1, Hex(0x7A7A7A));
                 s.Rect(H, B, F, 5, 3, 2, 1, Hex(0x7A7A7A));
                 // Tear streaks run down rows 4 and 5 from the inner end of each closed eye.
                 s.Rect(H, B, F, 2, 4, 1, 2, Hex(0xA0A0A0));
                 s.Rect(H, B, F, 5, 4, 1, 2, Hex(0xA0A0A0));
                 s.Rect(H, B, F, 3, 6, 2, 1, Hex(0x3A3A3A));
                 // Diagonal flecks: x + y divides by 5 at x = 0 and 5 in row 0 and at x = 4 in row
                 // 1, so the line moves one column to the left with each row.
                 for (Part leg : kLegs)
                     s.Around(leg, B,
                              [](int x, int y, Color32 c) { return (x + y) % 5 == 0 ? Hex(0xD0D0D0) : c; });
                 return s;
             }},
            {"Villager",
             [](Random& r) {
                 // Skin and robe are separate draws from three colours each, which gives nine
                 // combinations.
                 Color32 skin = r.Pick({Hex(0xC8906A), Hex(0xB07A5A), Hex(0xD8A27A)});
                 SkinBuilder s = Creature(false, skin);
                 VillagerFace(s, skin, Hex(0x3A2414));
                 Robe(s, r.Pick({Hex(0x6A4A30), Hex(0x5A6A3A), Hex(0x8A6A40)}), Hex(0x4A3020));
                 PaintHair(s, Haircut::Buzz, Hex(0x4A3020), skin);
                 return s;
             }},
            {"Wandering Trader",
             [](Random&) {
                 Color32 skin = Hex(0xC8906A);
                 SkinBuilder s = Creature(false, skin);
                 VillagerFace(s, skin, Hex(0x3A2414));
                 Robe(s, Hex(0x2A4A8A), Hex(0xE0C040));
                 PaintHood(s, Hex(0x2A4A8A), Hex(0xE0C040));
                 return s;
             }},
            {"Swamp Witch",
             [](Random&) {
                 Color32 skin = Hex(0xB0906A);
                 SkinBuilder s = Creature(true, skin);
                 VillagerFace(s, skin, Hex(0x2A1A10));
                 // The wart sits on the raised nose, whose outer layer spans columns 3 and 4 of
                 // rows 5 to 7. Painted before VillagerFace, it would be covered.
                 s.Dot(H, O, F, 4, 6, Hex(0x3A8A3A));
                 s.Mirror(H, B, F, 1, 4, 2, 1, Hex(0x8A2AB0));
                 Robe(s, Hex(0x4A2A5A), Hex(0x2A6A2A));
                 PaintHat(s, Hat::WitchHat, Hex(0x2A1A2A), Hex(0x4A8A2A));
                 return s;
             }},
            {"Pillager",
             [](Random&) {
                 Color32 skin = Hex(0x8A9090);
                 SkinBuilder s = Creature(false, skin);
                 VillagerFace(s, skin, Hex(0x1E1E1E));
                 PaintTop(s, {.colour = Hex(0x5A4030), .sleeves = Sleeves::Long, .neck = Neck::V}, skin);
                 PaintBottoms(s, {.colour = Hex(0x3A3A44), .belt = Hex(0x2A1A10)}, skin);
                 PaintShoes(s, Footwear::Boots, Hex(0x2A1A10));
                 PaintHair(s, Haircut::Short, Hex(0x1E1E1E), skin);
                 // The crossbow's strap and bolts across the back.
                 s.Rect(Bd, O, F, 1, 0, 1, 1, Hex(0x2A1A10));
                 // The strap is a diagonal from (0, 7) through (3, 4) to (7, 0), on the outer
                 // layer so that it lies over the shirt.
                 for (int i = 0; i < 8; ++i)
                     s.Dot(Bd, O, F, i, 7 - i, Hex(0x2A1A10));
                 s.Rect(Bd, O, Side::Back, 2, 1, 4, 6, Hex(0x6A4A2A));
                 return s;
             }},
            {"Vindicator",
             [](Random&) {
                 Color32 skin = Hex(0x8A9090);
                 SkinBuilder s = Creature(false, skin);
                 VillagerFace(s, skin, Hex(0x1E1E1E));
                 PaintTop(s,
                          {.colour = Hex(0x2A2A30),
                           .sleeves = Sleeves::Long,
                           .neck = Neck::Collar,
                           .buttons = true},
                          skin);
                 PaintBottoms(s, {.colour = Hex(0x1E2A3A)}, skin);
                 PaintShoes(s, Footwear::Boots, Hex(0x141416));
                 // The jacket follows the top and the hair follows the jacket, the same order that
                 // Dress keeps.
                 PaintJacket(s, Jacket::Open, Hex(0x3A3A44), Hex(0x5A5A64));
                 PaintHair(s, Haircut::Short, Hex(0x1E1E1E), skin);
                 return s;
             }},
            {"Evoker",
             [](Random&) {
                 Color32 skin = Hex(0x8A9090);
                 SkinBuilder s = Creature(false, skin);
                 VillagerFace(s, skin, Hex(0x1E1E1E));
                 Robe(s, Hex(0x1E1E24), Hex(0xE0C040));
                 // A gold collar on row 0 that meets the gold strip down the front. Robe fills the
                 // whole body, so it has to run first.
                 s.Rows(Bd, B, 0, 1, Hex(0xE0C040));
                 PaintHair(s, Haircut::Buzz, Hex(0x1E1E1E), skin);
                 return s;
             }},
            {"Iron Golem",
             [](Random& r) {
                 const Color32 iron = Hex(0xD8D0C4);
                 SkinBuilder s = Creature(false, iron);
                 Mottle(s, r, {iron, Hex(0xC8C0B4), Hex(0xE0D8CC), Hex(0xB8B0A4)});
                 s.Rect(H, B, F, 1, 3, 6, 1, Hex(0x8A8478));
                 s.Dot(H, B, F, 2, 4, Hex(0xC01818));
                 s.Dot(H, B, F, 5, 4, Hex(0xC01818));
                 // The same nose as in VillagerFace, four rows on the base and three on the outer
                 // layer, but in fixed iron tones.
                 s.Rect(H, B, F, 3, 4, 2, 4, Hex(0xB8A898));
                 s.Rect(H, O, F, 3, 5, 2, 3, Hex(0xC0B0A0));
                 // Vines climbing over the iron.
                 for (Part part : {Bd, Part::RightLeg, Part::LeftArm})
                     s.Around(part, O, [&](int x, int y, Color32 c) {
                         // The sum selects one pixel in seven on a slant: x = 0 in row 0, x = 4 in
                         // row 1 and x = 1 in row 2. Chance then keeps 7 in 10 of those, so about
                         // a tenth of the surface is vine.
                         return (x + 3 * y) % 7 == 0 && r.Chance(0.7f) ? Hex(0x4A8A2A) : c;
                     });
                 return s;
             }},
            {"Snow Golem",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0xF4F8FF));
                 Mottle(s, r, {Hex(0xF4F8FF), Hex(0xE8EEF8), Hex(0xFFFFFF)});
                 // The pumpkin replaces the snow mottling on the head, so it must come after
                 // Mottle and before the carved face.
                 s.Fill(H, B, Hex(0xE08A20));
                 s.Face(H, B, Side::Top, Hex(0xC07010));
                 s.Rect(H, B, Side::Top, 3, 3, 2, 2, Hex(0x4A8A2A));
                 // Grooves on the odd columns of the two sides, over the full height of 8.
                 for (int x : {1, 3, 5, 7}) {
                     s.Rect(H, B, Side::Right, x, 0, 1, 8, Hex(0xC87418));
                     s.Rect(H, B, Side::Left, x, 0, 1, 8, Hex(0xC87418));
                 }
                 s.Rect(H, B, F, 1, 2, 2, 2, Hex(0x3A1A0A));
                 s.Rect(H, B, F, 5, 2, 2, 2, Hex(0x3A1A0A));
                 s.Rect(H, B, F, 1, 5, 6, 1, Hex(0x3A1A0A));
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x3A1A0A));
                 for (Part arm : kArms)
                     s.Fill(arm, B, Hex(0x6A4A2A));
                 return s;
             }},
            {"Piglin",
             [](Random&) {
                 const Color32 skin = Hex(0xE8A0A0);
                 SkinBuilder s = Creature(false, skin);
                 PaintFace(s, MobFace(skin, EyeStyle::Classic, Hex(0x3A2A1A), MouthStyle::None));
                 // The snout is raised on the outer layer, so nostrils and tusks go on that layer
                 // too, and after it. The tusks land at columns 1 and 6 of row 7, just beside the
                 // snout.
                 s.Rect(H, O, F, 2, 5, 4, 3, Hex(0xD88888));
                 s.Dot(H, O, F, 3, 6, Hex(0x6A3A3A));
                 s.Dot(H, O, F, 4, 6, Hex(0x6A3A3A));
                 s.Mirror(H, O, F, 1, 7, 1, 1, kWhite);
                 PaintEars(s, Ears::Floppy, Hex(0xD88888), Hex(0xC07070));
                 PaintTop(s, {.colour = Hex(0x6A4A2A), .sleeves = Sleeves::None, .neck = Neck::V}, skin);
                 PaintBottoms(s, {.colour = Hex(0x5A3A1A), .belt = Hex(0xE0C040), .buckle = Hex(0xF8E080)},
                              skin);
                 PaintShoes(s, Footwear::Boots, Hex(0x3A2414));
                 PaintGloves(s, Hex(0xE0C040));
                 return s;
             }},
            {"Zombified Piglin",
             [](Random& r) {
                 const Color32 skin = Hex(0xE0A0A0);
                 SkinBuilder s = Creature(false, skin);
                 PaintFace(s, MobFace(skin, EyeStyle::Round, Hex(0x3A2A1A), MouthStyle::Teeth));
                 // Rot covers about 3 pixels in 10. It runs after PaintFace, so it can spot the
                 // face as well, and before the bare ribs, which stay free of it.
                 for (Part part : kAllParts)
                     s.Around(part, B,
                              [&](int, int, Color32 c) { return r.Chance(0.3f) ? Hex(0x6A9A5A) : c; });
                 s.Rect(Bd, B, F, 1, 2, 6, 5, Hex(0xD8D8C8));
                 // Darker lines at rows 3 and 5 split the pale patch, leaving ribs at rows 2, 4
                 // and 6.
                 for (int y : {3, 5})
                     s.Rect(Bd, B, F, 1, y, 6, 1, Hex(0x8A5A5A));
                 s.Rect(H, O, F, 2, 5, 4, 2, Hex(0xD88888));
                 PaintBottoms(s, {.colour = Hex(0x5A3A1A), .belt = Hex(0x3A2414)}, skin);
                 return s;
             }},
            {"Hoglin",
             [](Random& r) {
                 SkinBuilder s = Creature(false, Hex(0x9A6A4A));
                 Mottle(s, r, {Hex(0x9A6A4A), Hex(0x8A5A3A), Hex(0xAA7A5A)});
                 PaintFace(s, MobFace(Hex(0x9A6A4A), EyeStyle::Round, Hex(0x1E1410), MouthStyle::None));
                 s.Rect(H, O, F, 1, 5, 6, 3, Hex(0xC89A8A));
                 s.Dot(H, O, F, 3, 6, Hex(0x4A2A2A));
                 s.Dot(H, O, F, 4, 6, Hex(0x4A2A2A));
                 s.Mirror(H, O, F, 0, 4, 1, 3, Hex(0xF0E8D8));
                 // The mane runs the full depth of the head's top, four columns wide, then narrows
                 // to two down the whole back.
                 s.Rect(H, O, Side::Top, 2, 0, 4, 8, Hex(0xE0C890));
                 s.Rect(Bd, O, Side::Back, 3, 0, 2, 12, Hex(0xE0C890));
                 return s;
             }},
            {"Phantom",
             [](Random&) {
                 SkinBuilder s = Creature(true, Hex(0x3A4A7A));
                 PaintFace(s, MobFace(Hex(0x3A4A7A), EyeStyle::Glow, Hex(0x60F060), MouthStyle::Teeth));
                 // Stripes at rows 0, 3, 6 and 9, painted after the face and so drawn across it
                 // too.
                 for (Part part : kAllParts)
                     s.Around(part, B, [](int, int y, Color32 c) { return y % 3 == 0 ? Hex(0x2A3660) : c; });
                 s.Rect(Bd, O, Side::Back, 0, 0, 8, 9, Hex(0x4A5A8A));
                 // The spine lies over the wings and is three rows longer, so it ends as a tail
                 // below them.
                 s.Rect(Bd, O, Side::Back, 3, 0, 2, 12, Hex(0x6AA0D0));
                 return s;
             }},
            {"Guardian",
             [](Random&) {
                 SkinBuilder s = Creature(false, Hex(0x5A9A8A));
                 for (Part part : kAllParts)
                     s.Around(part, B,
                              [](int x, int y, Color32 c) { return (x + y) % 4 == 0 ? Hex(0x4A7A8A) : c; });
                 // One large eye, painted from the largest square to the smallest: white 4 by 4,
                 // iris 2 by 2, then a single pupil pixel at its top left. Another order would
                 // hide the smaller ones.
                 s.Rect(H, B, F, 2, 2, 4, 4, kWhite);
                 s.Rect(H, B, F, 3, 3, 2, 2, Hex(0xD86A3A));
                 s.Rect(H, B, F, 3, 3, 1, 1, Hex(0x2A1A1A));
                 for (int x : {0, 3, 6})
                     s.Dot(H, O, F, x, 0, Hex(0xE8B070));
                 s.Rect(H, O, Side::Top, 3, 3, 2, 2, Hex(0xE8B070));
                 // Spikes in the middle of the other sides; the front is left out so that the eye
                 // stays clear.
                 for (Side side : {Side::Right, Side::Left, Side::Back})
                     s.Rect(H, O, side, 3, 3, 2, 2, Hex(0xE8B070));
                 return s;
             }},
            {"Warden",
             [](Random&) {
                 SkinBuilder s = Creature(false, Hex(0x1A3A40));
                 for (Part part : kAllParts)
                     s.Around(part, B, [](int x, int y, Color32 c) {
                         // One pixel in seven, moving two columns to the right with each row: x =
                         // 0 in row 0, x = 2 in row 1 (6 + 1 = 7) and x = 4 in row 2 (12 + 2 =
                         // 14).
                         return (x * 3 + y) % 7 == 0 ? Hex(0x103038) : c;
                     });
                 s.Rect(H, B, F, 1, 5, 6, 2, Hex(0x0A1A1E));
                 s.Rect(Bd, B, F, 2, 2, 4, 4, Hex(0x30E8F0));
                 // The brighter core covers the middle of the 4 by 4 glow, which leaves a ring one
                 // pixel wide.
                 s.Rect(Bd, B, F, 3, 3, 2, 2, Hex(0xB0FFFF));
                 s.Mirror(H, O, F, 0, 0, 1, 3, Hex(0x30C8D0));
                 s.Sides(H, O, 0, 0, 2, 3, Hex(0x30C8D0));
                 for (Part part : kLegs)
                     s.Rows(part, B, 2, 3, Hex(0x30C8D0));
                 return s;
             }},
            {"Allay",
             [](Random&) {
                 SkinBuilder s = Creature(true, Hex(0x7AD0F8));
                 FaceLook f = MobFace(Hex(0x7AD0F8), EyeStyle::Round, Hex(0x1E4A8A), MouthStyle::Smile);
                 f.blush = true;
                 f.eyeWhite = Hex(0xC8F0FF);
                 PaintFace(s, f);
                 // Two wings, three columns each, with columns 3 and 4 left open between them.
                 s.Rect(Bd, O, Side::Back, 0, 1, 3, 7, Hex(0xD8F4FF));
                 s.Rect(Bd, O, Side::Back, 5, 1, 3, 7, Hex(0xD8F4FF));
                 for (Part leg : kLegs)
                     s.Rows(leg, B, 6, 12, Hex(0x5AB8E8));
                 return s;
             }},
            {"Vex",
             [](Random&) {
                 SkinBuilder s = Creature(true, Hex(0x8A9AAA));
                 PaintFace(s, MobFace(Hex(0x8A9AAA), EyeStyle::Glow, Hex(0xE04040), MouthStyle::Fangs));
                 s.Rect(Bd, O, Side::Back, 0, 0, 3, 8, Hex(0xC8D4E0));
                 s.Rect(Bd, O, Side::Back, 5, 0, 3, 8, Hex(0xC8D4E0));
                 PaintTop(s, {.colour = Hex(0x5A6A8A), .sleeves = Sleeves::Short, .neck = Neck::V},
                          Hex(0x8A9AAA));
                 PaintHair(s, Haircut::Spiky, Hex(0xD8E0E8), Hex(0x8A9AAA));
                 return s;
             }},
            {"Shulker",
             [](Random&) {
                 const Color32 shell = Hex(0x8A5A9A);
                 SkinBuilder s = Creature(false, shell);
                 s.Fill(H, B, Hex(0xE8D870));
                 PaintFace(s, MobFace(Hex(0xE8D870), EyeStyle::Round, Hex(0x2A2A1A), MouthStyle::Line));
                 // The shell's lid over the head, its lower half on the body.
                 s.Fill(H, O, shell);
                 s.Face(H, O, Side::Bottom, kClear);
                 // Cuts the lid open from row 3 down so that the face on the base layer shows. The
                 // darker rim then goes on row 2, just above the opening.
                 s.Rect(H, O, F, 0, 3, 8, 5, kClear);
                 s.Rows(H, O, 2, 3, Darker(shell, 0.2f));
                 // The lower shell covers the top six rows of the body, and its first row is then
                 // darkened to match the rim of the lid.
                 s.Rows(Bd, O, 0, 6, shell);
                 s.Rows(Bd, O, 0, 1, Darker(shell, 0.2f));
                 return s;
             }},
        }};
}

} // namespace content
