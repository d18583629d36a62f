// Halloween: costumes and the creatures of the night.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// These have static storage, so the capture-free lambdas below can use them. Colours local to a
// recipe must be captured or written out again.
const Color32 kPumpkin = Hex(0xE8801E), kGlow = Hex(0xF8D840), kNight = Hex(0x1E1A24);

// A carved pumpkin for a head, glowing from inside.
void PumpkinHead(SkinBuilder& s) {
    // The fill replaces the whole base layer of the head, face included, so it comes before the
    // carving. The ribs then darken columns 0, 3 and 6 of the four upright sides; top and bottom
    // stay plain.
    s.Fill(H, B, kPumpkin);
    for (Side side : {Side::Right, Side::Front, Side::Left, Side::Back})
        s.Map(H, B, side, [](int x, int, Color32 c) { return x % 3 == 0 ? Darker(c, 0.12f) : c; });
    // A 2 by 2 stem in the middle of the 8 by 8 top, with three pixels free on each side. The
    // outer copy sits over the base one.
    s.Rect(H, B, Side::Top, 3, 3, 2, 2, Hex(0x4A7A2A));
    s.Rect(H, O, Side::Top, 3, 3, 2, 2, Hex(0x3A6A1E));
    // Two mirrored steps make each eye: row 3 covers columns 1 and 2, row 2 only column 1, with
    // the same shape reflected on the other half of the face.
    s.Mirror(H, B, F, 1, 3, 2, 1, kGlow);
    s.Mirror(H, B, F, 1, 2, 1, 1, kGlow);
    s.Rect(H, B, F, 3, 4, 2, 1, kGlow);
    s.Rect(H, B, F, 1, 5, 6, 1, kGlow);
    s.Rect(H, B, F, 2, 6, 4, 1, kGlow);
    // Teeth are made by putting the pumpkin colour back into the glowing mouth, one in each row,
    // so these dots must follow the two mouth rectangles.
    s.Dot(H, B, F, 3, 5, kPumpkin);
    s.Dot(H, B, F, 5, 6, kPumpkin);
}

// A skull painted over a face.
void SkullFace(SkinBuilder& s, Color32 bone) {
    // Only the fields set here differ from the FaceLook defaults. Pupil and iris share one dark
    // colour, so the sockets show no separate iris.
    FaceLook f;
    f.skin = bone;
    f.eyes = EyeStyle::Hollow;
    f.pupil = Hex(0x141418);
    f.iris = Hex(0x141418);
    f.brows = BrowStyle::None;
    f.mouth = MouthStyle::Teeth;
    f.nose = false;
    // Filling after PaintFace would wipe out the face. The fill also covers hair and anything else
    // already on the head's base layer, so callers add those afterwards.
    s.Fill(H, B, bone);
    PaintFace(s, f);
    // The face's own nose is switched off above, and this two-pixel hole at columns 3 and 4 stands
    // in for it.
    s.Rect(H, B, F, 3, 5, 2, 1, Hex(0x3A3A3A));
}

// Rags: the outer layer's edges cut in a ragged line.
void Tatters(SkinBuilder& s, Part part, int row) {
    // Since 7 leaves 1 when divided by 3, one pixel in three is cut along diagonals. In row 9
    // columns 0, 3 and 6 go; in row 10 columns 2, 5 and 8. Only the outer layer is touched, so it
    // must be painted first, and the base shows through the holes.
    s.Around(part, O,
             [row](int x, int y, Color32 c) { return y >= row && (x * 7 + y) % 3 == 0 ? kClear : c; });
}

Person Someone(Random& r) {
    // The coin is tossed before RandomPerson starts drawing from the same r, so adding or removing
    // a draw here changes the person that follows.
    return RandomPerson(r, r.Chance(0.5f) ? Gender::Girl : Gender::Boy);
}

} // namespace

// Each entry pairs a name with a recipe that takes a Random and returns a skin. Some recipes fill
// in a Person and an Outfit, hand them to Dress and add their own touches in o.extra; others paint
// a SkinBuilder directly, where later calls cover earlier ones. Outfit fields are named
// initialisers, so they must keep their declared order, and those left out keep their defaults.
CategoryDesign HalloweenCategory() {
    return {
        "Halloween",
        {
            {"Pumpkin Head",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 Outfit o{.top = {.colour = Hex(0x3A6A2A),
                                  .accent = Hex(0x2A4A1E),
                                  .sleeves = Sleeves::Long,
                                  .pattern = Pattern::Checks},
                          .bottoms = {.colour = Hex(0x3A3A44), .style = Legwear::Jeans},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x3A2414),
                          .gloves = Hex(0x5A3A20)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // Clears the outer head layer so that nothing of the person's hair sits over
                     // the pumpkin. It has to come before PumpkinHead, which paints part of the
                     // stem on that same layer.
                     s.Fill(H, O, kClear);
                     PumpkinHead(s);
                 };
                 return Dress(p, o);
             }},
            {"Pumpkin Knight",
             [](Random&) {
                 SkinBuilder s(false);
                 // Painted from the body outwards: armour over the body, tabard over the armour.
                 // The head comes last because PumpkinHead refills its base layer completely.
                 PaintBody(s, Hex(0x4A4A52));
                 PaintArmour(s, Hex(0x4A4A52), kPumpkin);
                 PaintTabard(s, Hex(0x2A1A2A), kPumpkin, Logo::Flame, kPumpkin);
                 PumpkinHead(s);
                 return s;
             }},
            {"Vampire",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 // Skin colour is kept twice, once for the person and once for the face. Both are
                 // set together, or the face would not match the rest of the body.
                 p.skin = p.face.skin = Hex(0xE8E0E0);
                 p.hair = Hex(0x141416);
                 p.haircut = Haircut::SidePart;
                 p.face.iris = Hex(0xC01010);
                 p.face.mouth = MouthStyle::Fangs;
                 p.face.brows = BrowStyle::Angry;
                 // Brows have a colour of their own, so blackening the hair is not enough to
                 // change them.
                 p.face.brow = Hex(0x141416);
                 Outfit o{.top = {.colour = kWhite,
                                  .accent = kWhite,
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::Collar},
                          .bottoms = {.colour = Hex(0x141416)},
                          .shoes = Footwear::Shoes,
                          .shoeColour = Hex(0x0E0E10),
                          .jacket = Jacket::Blazer,
                          .jacketColour = Hex(0x1A1A1E),
                          .jacketTrim = Hex(0xA01010)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     s.Rect(Bd, B, F, 3, 1, 2, 1, Hex(0xA01010));
                     // The high collar of the cape, red inside.
                     s.Rect(Bd, O, Side::Back, 0, 0, 8, 12, Hex(0x1A1A1E));
                     // The end row is not included, so 7 to 8 is a single ring around the bottom
                     // of the head.
                     s.Rows(H, O, 7, 8, Hex(0x1A1A1E));
                     // Opens the collar in front by clearing columns 1 to 6 of the ring. Columns 0
                     // and 7 stay and are then covered by the red edges, two pixels high, so the
                     // three steps must keep this order.
                     s.Rect(H, O, F, 1, 7, 6, 1, kClear);
                     s.Mirror(H, O, F, 0, 6, 1, 2, Hex(0xA01010));
                 };
                 return Dress(p, o);
             }},
            {"Vampire Queen",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.skin = p.face.skin = Hex(0xF0E4E4);
                 p.hair = Hex(0x141416);
                 p.face.iris = Hex(0xC01010);
                 p.face.mouthColour = Hex(0x8A1020);
                 Outfit o{
                     .top = {.colour = Hex(0x6A1020),
                             .accent = Hex(0x141416),
                             .sleeves = Sleeves::Long,
                             .neck = Neck::V},
                     .bottoms = {.colour = Hex(0x6A1020), .style = Legwear::Skirt, .accent = Hex(0x141416)},
                     .shoes = Footwear::Boots,
                     .shoeColour = Hex(0x141416),
                     .hat = Hat::Tiara,
                     .hatColour = Hex(0x2A2A30),
                     .hatAccent = Hex(0xC01010)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     s.Rect(Bd, O, Side::Back, 0, 0, 8, 12, Hex(0x141416));
                     // Lengthens the skirt down the legs on the outer layer. Rows 0 to 9 are
                     // covered, which leaves the last two of the twelve rows for the boots.
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 10, Hex(0x6A1020));
                 };
                 return Dress(p, o);
             }},
            {"Witch",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.skin = p.face.skin = Hex(0x9AC47A);
                 p.hair = Hex(0x1C1714);
                 p.haircut = Haircut::Long;
                 Outfit o{
                     .top = {.colour = Hex(0x2A1E3A),
                             .accent = Hex(0x8A4AD0),
                             .sleeves = Sleeves::Long,
                             .neck = Neck::V},
                     .bottoms = {.colour = Hex(0x2A1E3A), .style = Legwear::Skirt, .accent = Hex(0x8A4AD0)},
                     .shoes = Footwear::Boots,
                     .shoeColour = Hex(0x141416),
                     .hat = Hat::WitchHat,
                     .hatColour = Hex(0x1E1428),
                     .hatAccent = Hex(0x8A4AD0)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs)
                         s.Around(leg, B, [](int x, int y, Color32 c) {
                             // Striped stockings on rows 3 to 9: two dark pixels, then two green,
                             // moving one column per row. At row 4, column 0 gives 4 % 4 = 0 and
                             // is dark, while column 2 gives 6 % 4 = 2 and is green. Other rows
                             // keep what Dress painted.
                             return y >= 3 && y < 10 ? ((x + y) % 4 < 2 ? kNight : Hex(0x5AB04A)) : c;
                         });
                 };
                 return Dress(p, o);
             }},
            {"Ghost",
             [](Random&) {
                 const Color32 sheet = Hex(0xF0F2F8);
                 SkinBuilder s(false);
                 PaintBody(s, sheet);
                 s.Mirror(H, B, F, 1, 3, 2, 2, Hex(0x1E1E28));
                 s.Rect(H, B, F, 3, 5, 2, 2, Hex(0x1E1E28));
                 // The head is left out, so its outer layer gets no sheet that would hide the eyes
                 // and mouth painted on the base.
                 for (Part part : {Bd, Part::RightLeg, Part::LeftLeg, Part::RightArm, Part::LeftArm})
                     s.Rows(part, O, 0, 12, sheet);
                 // Cuts rows 9 to 11 of the sheet just laid over the legs. The base beneath has
                 // the same colour, so the ragged hem shows as a change in depth, not in colour.
                 for (Part part : {Part::RightLeg, Part::LeftLeg})
                     Tatters(s, part, 9);
                 // Leaves only columns 0 and 7 of the front raised, like the two edges of a draped
                 // cloth.
                 s.Rect(Bd, O, F, 1, 0, 6, 12, kClear);
                 return s;
             }},
            {"Mummy",
             [](Random& r) {
                 const Color32 wrap = Hex(0xD8CCA8);
                 SkinBuilder s(false);
                 PaintBody(s, wrap);
                 for (Part part : kAllParts)
                     s.Around(part, B, [&](int x, int y, Color32 c) {
                         // Whole-number division shifts the wrapping by one row every four
                         // columns: columns 0 to 3 are dark in rows 0, 3, 6 and 9, columns 4 to 7
                         // in rows 2, 5, 8 and 11. Only pixels between the bands draw from r, and
                         // about 8 in 100 of them turn lighter.
                         return (y + x / 4) % 3 == 0 ? Hex(0xB8AC88) : (r.Chance(0.08f) ? Hex(0xE8E0C8) : c);
                     });
                 // The dark slit comes first, because the eyes and the slipped bandage are painted
                 // into it.
                 s.Rect(H, B, F, 1, 3, 6, 2, Hex(0x2A2420));
                 s.Dot(H, B, F, 5, 4, Hex(0xF0E040));
                 // A strip hangs over columns 1 to 3 of the slit's upper row, so that side is open
                 // only in row 4, where its eye is placed.
                 s.Rect(H, B, F, 1, 3, 3, 1, Hex(0xB8AC88));
                 s.Dot(H, B, F, 2, 4, Hex(0xF0E040));
                 // Loose ends of bandage: being on the outer layer, they stand away from the arm
                 // and the back.
                 s.Rect(Part::LeftArm, O, Side::Front, 0, 9, 3, 3, wrap);
                 s.Rect(Bd, O, Side::Back, 1, 10, 2, 2, wrap);
                 return s;
             }},
            {"Bone Dancer",
             [](Random& r) {
                 Person p = Someone(r);
                 Outfit o{.top = {.colour = kNight, .sleeves = Sleeves::Long, .neck = Neck::None},
                          .bottoms = {.colour = kNight, .style = Legwear::Leggings},
                          .shoeColour = kNight,
                          .gloves = kNight};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     const Color32 bone = Hex(0xE8E8E0);
                     // Ribs on every other row, with the dark shirt showing between them. The
                     // breastbone that follows joins them through columns 3 and 4, from row 1 to
                     // row 9.
                     for (int y : {2, 4, 6})
                         s.Rect(Bd, B, F, 1, y, 6, 1, bone);
                     s.Rect(Bd, B, F, 3, 1, 2, 9, bone);
                     for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg}) {
                         // One long bone down the middle two of the four columns; the line across
                         // row 5 below marks the elbow or knee.
                         s.Rect(limb, B, Side::Front, 1, 0, 2, 12, bone);
                         s.Rect(limb, B, Side::Front, 0, 5, 4, 1, bone);
                     }
                     // SkullFace refills the head's base layer, so the hair has to be painted
                     // again after it.
                     SkullFace(s, Hex(0xE8E8E0));
                     PaintHair(s, Haircut::Short, Hex(0x141416), Hex(0xE8E8E0));
                 };
                 return Dress(p, o);
             }},
            {"Werewolf",
             [](Random& r) {
                 // Muzzle, brows, ears and mane are shades worked out from this one pick, so a new
                 // fur colour needs no other change.
                 const Color32 fur = r.Pick({Hex(0x6A5040), Hex(0x5A5A60), Hex(0x7A5A3A)});
                 SkinBuilder s(false);
                 PaintBody(s, fur);
                 // The muzzle is the ground for the nose, mouth and fangs below, so it is painted
                 // before them. It covers columns 2 to 5 and rows 4 to 7.
                 s.Rect(H, B, F, 2, 4, 4, 4, Lighter(fur, 0.3f));
                 s.Mirror(H, B, F, 1, 3, 2, 1, Hex(0xF0C020));
                 s.Mirror(H, B, F, 0, 2, 3, 1, Darker(fur, 0.4f));
                 s.Rect(H, B, F, 3, 4, 2, 1, Hex(0x1E1414));
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x3A1414));
                 s.Mirror(H, B, F, 2, 7, 1, 1, kWhite);
                 PaintEars(s, Ears::Pointed, fur, Darker(fur, 0.3f));
                 // Fur is passed in the place where other recipes pass the skin colour, here and
                 // for the shorts.
                 PaintTop(s,
                          {.colour = Hex(0x8A3A2A),
                           .accent = Hex(0x3A1A14),
                           .sleeves = Sleeves::Short,
                           .neck = Neck::V,
                           .pattern = Pattern::Checks},
                          fur);
                 PaintBottoms(s, {.colour = Hex(0x3A4A6A), .style = Legwear::Shorts}, fur);
                 // Tears the shirt's hem by giving about half the pixels in rows 9 to 11 back to
                 // the fur. It must follow PaintTop and PaintBottoms, which would paint over the
                 // tears. The row test comes first, so other rows use no draws.
                 s.Around(Bd, B, [&](int, int y, Color32 c) { return y >= 9 && r.Chance(0.5f) ? fur : c; });
                 // The same tearing on a single row, 4, to fray the shorts on each leg.
                 for (Part leg : kLegs)
                     s.Around(leg, B,
                              [&](int, int y, Color32 c) { return y == 4 && r.Chance(0.5f) ? fur : c; });
                 s.Rect(H, O, Side::Back, 0, 0, 8, 8, Darker(fur, 0.15f));
                 s.Rect(H, O, Side::Top, 0, 0, 8, 8, Darker(fur, 0.15f));
                 return s;
             }},
            {"Stitched Monster",
             [](Random&) {
                 const Color32 skin = Hex(0x8AB07A);
                 SkinBuilder s(false);
                 PaintBody(s, skin);
                 FaceLook f;
                 f.skin = skin;
                 f.eyes = EyeStyle::Classic;
                 f.iris = Hex(0x3A3A2A);
                 f.brows = BrowStyle::Thick;
                 f.brow = Hex(0x1E1E1E);
                 f.mouth = MouthStyle::Frown;
                 PaintFace(s, f);
                 for (int x = 1; x < 7; x += 2)
                     s.Dot(H, B, F, x, 2, Hex(0x2A3A2A));
                 s.Rect(H, B, F, 1, 2, 6, 1, Hex(0x4A6A3A));
                 // Stitches cross the scar at columns 1, 3 and 5. They have to come after the
                 // line, which covers columns 1 to 6 of the same row.
                 for (int x = 1; x < 7; x += 2)
                     s.Dot(H, B, F, x, 2, Hex(0x1E2A1E));
                 PaintHair(s, Haircut::Fringe, Hex(0x1A1A1E), skin);
                 // Neck bolts: a 2 by 2 block on each side of the head, on the outer layer so that
                 // they stick out.
                 s.Sides(H, O, 2, 5, 2, 2, Hex(0x8A8E94));
                 PaintTop(s, {.colour = Hex(0x3A3A40), .sleeves = Sleeves::Long, .neck = Neck::None}, skin);
                 PaintJacket(s, Jacket::Open, Hex(0x2A2A30), Hex(0x3A3A40));
                 PaintBottoms(s, {.colour = Hex(0x2A2A30)}, skin);
                 PaintShoes(s, Footwear::Boots, Hex(0x141416));
                 // Frays the outer layer of the body in rows 10 and 11, so it has to come after
                 // PaintJacket.
                 Tatters(s, Bd, 10);
                 return s;
             }},
            {"Grim Reaper",
             [](Random&) {
                 const Color32 robe = Hex(0x16161A);
                 SkinBuilder s(false);
                 PaintBody(s, robe);
                 SkullFace(s, Hex(0xE0E0D8));
                 PaintHood(s, robe, Hex(0x0E0E10));
                 for (Part part : {Bd, Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg}) {
                     s.Rows(part, O, 0, 12, robe);
                     // Rows wraps around a part, so the shoulders and the tops of the legs need
                     // their own call to be covered by the robe.
                     s.Face(part, O, Side::Top, robe);
                 }
                 for (Part arm : kArms)
                     s.Rows(arm, B, 11, 12, Hex(0xE0E0D8));
                 // Cuts the last two rows of the robe, once the loop above has put it on the legs.
                 // The base has the robe's colour too, so the holes stay dark.
                 Tatters(s, Part::RightLeg, 10);
                 Tatters(s, Part::LeftLeg, 10);
                 return s;
             }},
            {"Scarecrow",
             [](Random&) {
                 const Color32 sack = Hex(0xC8A870), straw = Hex(0xE8C850);
                 SkinBuilder s(false);
                 PaintBody(s, sack);
                 s.Mirror(H, B, F, 1, 3, 2, 2, Hex(0x1E1A14));
                 // A dashed mouth on row 6: stitches at columns 1, 3 and 5, with sack colour
                 // written between them.
                 for (int x = 1; x < 7; ++x)
                     s.Dot(H, B, F, x, 6, x % 2 ? Hex(0x3A2A1A) : sack);
                 s.Rect(H, B, F, 1, 5, 6, 1, Hex(0x3A2A1A));
                 // Painting sack colour over the middle of the line leaves only columns 1 and 6
                 // dark in row 5, which turn up the corners of the mouth.
                 s.Rect(H, B, F, 2, 5, 4, 1, sack);
                 PaintTop(s,
                          {.colour = Hex(0xA03A2A),
                           .accent = Hex(0x5A2A1A),
                           .sleeves = Sleeves::Long,
                           .pattern = Pattern::Checks},
                          sack);
                 PaintBottoms(s, {.colour = Hex(0x4A5A7A), .style = Legwear::Overalls}, sack);
                 PaintShoes(s, Footwear::Boots, Hex(0x4A3020));
                 s.Rect(Bd, B, F, 5, 7, 2, 2, Hex(0xC8A040));
                 // Straw sticks out of the sleeves as a single outer ring at row 11, the last row
                 // of the arm.
                 for (Part arm : kArms)
                     s.Rows(arm, O, 11, 12, straw);
                 // Straw hair on every other pixel of row 3, painted before the hat so that the
                 // hat lies over it wherever the two meet.
                 s.Around(H, O, [&](int x, int y, Color32 c) { return y == 3 && x % 2 ? straw : c; });
                 PaintHat(s, Hat::Cowboy, Hex(0xD8B870), Hex(0x6A4A2A));
                 return s;
             }},
            {"Black Cat",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.hair = Hex(0x141416);
                 p.face.iris = Hex(0xE0C020);
                 Outfit o{.top = {.colour = Hex(0x1E1E22), .sleeves = Sleeves::Long, .neck = Neck::None},
                          .bottoms = {.colour = Hex(0x1E1E22), .style = Legwear::Leggings},
                          .shoes = Footwear::Shoes,
                          .shoeColour = Hex(0x141416),
                          .gloves = Hex(0x1E1E22),
                          .hat = Hat::Hood,
                          .hatColour = Hex(0x1E1E22),
                          .hatAccent = Hex(0x2A2A30)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // Ears are added here rather than in the Outfit, in the colour of the hood,
                     // with a pink inside.
                     PaintEars(s, Ears::Pointed, Hex(0x1E1E22), Hex(0xF0A0B0));
                     s.Rect(Bd, B, F, 3, 1, 2, 1, Hex(0xE0C020));
                     // Whiskers: two pixels at each edge of the face in row 6, columns 0 and 1 and
                     // their reflection.
                     s.Mirror(H, B, F, 0, 6, 2, 1, Hex(0x2A2A30));
                 };
                 return Dress(p, o);
             }},
            {"Bat Kid",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 Outfit o{.top = {.colour = Hex(0x2A1E3A),
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::None,
                                  .logo = Logo::Moon,
                                  .logoColour = Hex(0xF0E080)},
                          .bottoms = {.colour = Hex(0x1E1628)},
                          .shoeColour = Hex(0x141416),
                          .hat = Hat::Hood,
                          .hatColour = Hex(0x2A1E3A),
                          .hatAccent = Hex(0x1E1628)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     PaintEars(s, Ears::Pointed, Hex(0x2A1E3A), Hex(0x6A3A8A));
                     // Wings along the sleeves, scalloped.
                     for (Part arm : kArms) {
                         // Wing colour covers rows 0 to 9 of the outer arm; the cut that follows
                         // needs it there first.
                         s.Rows(arm, O, 0, 10, Hex(0x3A2A4A));
                         s.Around(arm, O, [](int x, int y, Color32 c) {
                             // Notches every third column, at 1, 4, 7 and so on, from row 7 down.
                             // Testing c.a limits the cut to pixels that hold paint.
                             return c.a && y > 6 && x % 3 == 1 ? kClear : c;
                         });
                     }
                 };
                 return Dress(p, o);
             }},
            {"Little Devil",
             [](Random& r) {
                 // The coin is read the other way round from Someone, where true gives a girl.
                 // Swapping in that helper would turn the same draws into the other gender.
                 Person p = RandomPerson(r, r.Chance(0.5f) ? Gender::Boy : Gender::Girl);
                 p.face.brows = BrowStyle::Angry;
                 p.face.mouth = MouthStyle::Grin;
                 Outfit o{.top = {.colour = Hex(0xC01818), .sleeves = Sleeves::Long, .neck = Neck::V},
                          .bottoms = {.colour = Hex(0xA01010), .style = Legwear::Leggings},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x1E1E22),
                          .hat = Hat::Horns,
                          .hatColour = Hex(0xE03020)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // A tail two pixels wide runs down the middle of the back from row 8; the bar
                     // on row 11 widens its end to four pixels.
                     s.Rect(Bd, O, Side::Back, 3, 8, 2, 4, Hex(0xC01818));
                     s.Rect(Bd, O, Side::Back, 2, 11, 4, 1, Hex(0xC01818));
                 };
                 return Dress(p, o);
             }},
            {"Candy Corn",
             [](Random& r) {
                 Person p = Someone(r);
                 Outfit o{.top = {.colour = Hex(0xF08A1E), .accent = kWhite, .sleeves = Sleeves::Short},
                          .bottoms = {.colour = Hex(0xF8D030), .style = Legwear::Leggings},
                          .shoeColour = Hex(0xF8D030),
                          .hat = Hat::Beanie,
                          .hatColour = kWhite,
                          .hatAccent = Hex(0xF08A1E)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // With the orange shirt left showing in rows 4 to 8, the body gets three
                     // bands: white above, orange, then yellow from row 9, which carries on into
                     // the yellow leggings.
                     s.Rows(Bd, B, 0, 4, kWhite);
                     s.Rows(Bd, B, 9, 12, Hex(0xF8D030));
                 };
                 return Dress(p, o);
             }},
            {"Trick or Treater",
             [](Random& r) {
                 Person p = Someone(r);
                 Outfit o{.top = {.colour = kWhite},
                          .bottoms = {.colour = Hex(0x2A2A30), .style = Legwear::Jeans},
                          .shoeColour = Hex(0xF08A1E),
                          .jacket = Jacket::Hoodie,
                          .jacketColour = Hex(0xE8801E),
                          .jacketTrim = kNight};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // A small pumpkin face in reverse: a dark 4 by 4 square on the chest with
                     // eyes and mouth in the hoodie's own orange. It is on the outer layer so that
                     // the jacket does not hide it.
                     s.Rect(Bd, O, F, 2, 3, 4, 4, kNight);
                     s.Dot(Bd, O, F, 2, 4, Hex(0xE8801E));
                     s.Dot(Bd, O, F, 5, 4, Hex(0xE8801E));
                     s.Rect(Bd, O, F, 3, 5, 2, 1, Hex(0xE8801E));
                     PaintMask(s, kNight);
                 };
                 return Dress(p, o);
             }},
            {"Banshee",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.skin = p.face.skin = Hex(0xD8E0E8);
                 p.hair = Hex(0xF0F0F8);
                 p.haircut = Haircut::Long;
                 p.face.mouth = MouthStyle::Open;
                 p.face.iris = Hex(0x8AC0E0);
                 Outfit o{
                     .top = {.colour = Hex(0x9AA0B0), .sleeves = Sleeves::Long, .neck = Neck::V},
                     .bottoms = {.colour = Hex(0x9AA0B0), .style = Legwear::Skirt, .accent = Hex(0x7A8090)},
                     .shoes = Footwear::Shoes,
                     .shoeColour = Hex(0x7A8090)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs) {
                         // The skirt reaches row 10 and is then cut from row 6, so its lower five
                         // rows are ragged. Laying the rows after the cut would close the holes
                         // again.
                         s.Rows(leg, O, 0, 11, Hex(0x9AA0B0));
                         Tatters(s, leg, 6);
                     }
                     // Starting at row 0 makes the whole length of the arm open to cutting, but
                     // only on the outer layer; sleeve colour on the base stays whole.
                     for (Part arm : kArms)
                         Tatters(s, arm, 0);
                 };
                 return Dress(p, o);
             }},
            {"Voodoo Doll",
             [](Random&) {
                 const Color32 burlap = Hex(0xC8A878), stitch = Hex(0x3A2A1A);
                 SkinBuilder s(false);
                 PaintBody(s, burlap);
                 // A weave made by slightly darkening every other pixel, like a chessboard. It
                 // covers all parts, so the face, patches and seam are painted after it.
                 for (Part part : kAllParts)
                     s.Around(part, B,
                              [&](int x, int y, Color32 c) { return (x + y) % 2 ? Shade(c, 0.92f) : c; });
                 // One eye is a 2 by 2 button with a lighter pixel at its upper corner. The four
                 // dots that follow fill the matching square at columns 5 and 6 with thread
                 // colour.
                 s.Rect(H, B, F, 1, 3, 2, 2, Hex(0x1E1E22));
                 s.Dot(H, B, F, 1, 3, Hex(0x5A5A64));
                 s.Dot(H, B, F, 5, 3, stitch);
                 s.Dot(H, B, F, 6, 4, stitch);
                 s.Dot(H, B, F, 6, 3, stitch);
                 s.Dot(H, B, F, 5, 4, stitch);
                 for (int x = 2; x < 6; ++x)
                     s.Dot(H, B, F, x, 6, stitch);
                 s.Rect(Bd, B, F, 1, 2, 3, 3, Hex(0x8A3A6A));
                 s.Rect(Part::RightLeg, B, F, 0, 4, 4, 3, Hex(0x3A6A8A));
                 // The seam runs the full height of the body at column 3 and crosses the last
                 // column of the patch, which covers columns 1 to 3. Painted before the patch, it
                 // would be broken there.
                 s.Rect(Bd, B, F, 3, 0, 1, 12, stitch);
                 // A pin on the outer layer so that it stands out from the cloth. Its red head
                 // replaces the top pixel of the shaft and so is painted second.
                 s.Rect(Bd, O, F, 5, 3, 1, 4, Hex(0xC0C0C8));
                 s.Dot(Bd, O, F, 5, 3, Hex(0xD02020));
                 PaintHair(s, Haircut::Spiky, Hex(0x1E1E22), burlap);
                 return s;
             }},
            {"Spider Queen",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.hair = Hex(0x1C1714);
                 p.skin = p.face.skin = Hex(0xD8C8D8);
                 Outfit o{
                     .top = {.colour = Hex(0x1E1A22), .sleeves = Sleeves::Long, .neck = Neck::V},
                     .bottoms = {.colour = Hex(0x1E1A22), .style = Legwear::Skirt, .accent = Hex(0x5A1A3A)},
                     .shoes = Footwear::Boots,
                     .shoeColour = Hex(0x141416),
                     .hat = Hat::Crown,
                     .hatColour = Hex(0x3A3A40),
                     .hatAccent = Hex(0xC01818)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // Two blocks joined by a wider bar make the spider on the chest: columns 3
                     // and 4 in rows 3 and 4, columns 2 to 5 in row 5, then columns 3 and 4 again
                     // in rows 6 and 7.
                     s.Rect(Bd, B, F, 3, 3, 2, 2, Hex(0xC01818));
                     s.Rect(Bd, B, F, 2, 5, 4, 1, Hex(0xC01818));
                     s.Rect(Bd, B, F, 3, 6, 2, 2, Hex(0xC01818));
                     // Four extra eyes on the forehead. Naming std::pair for the first element
                     // settles the list's type, so the others can be plain braces.
                     for (auto [x, y] : {std::pair{2, 2}, {5, 2}, {3, 1}, {4, 1}})
                         s.Dot(H, O, F, x, y, Hex(0xC01818));
                     for (Part arm : kArms)
                         s.Around(arm, B, [](int x, int y, Color32 c) {
                             // Thin web threads: one pixel in four is light, at columns 0, 4, 8 in
                             // row 0 and 3, 7, 11 in row 1.
                             return (x + y) % 4 == 0 ? Hex(0x8A8A90) : c;
                         });
                 };
                 return Dress(p, o);
             }},
            {"Haunted Doll",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.skin = p.face.skin = Hex(0xF4E8E0);
                 p.face.blush = true;
                 p.face.eyes = EyeStyle::Round;
                 p.haircut = Haircut::Pigtails;
                 Outfit o{.top = {.colour = Hex(0xC8A0B8),
                                  .accent = kWhite,
                                  .sleeves = Sleeves::Short,
                                  .neck = Neck::Collar},
                          .bottoms = {.colour = Hex(0xC8A0B8), .style = Legwear::Skirt, .accent = kWhite},
                          .shoes = Footwear::Socks,
                          .shoeColour = Hex(0x1E1E22),
                          .hat = Hat::Bow,
                          .hatColour = Hex(0x8A2A4A),
                          .hatAccent = Hex(0x5A1A2A)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // A crack across the porcelain.
                     for (auto [x, y] : {std::pair{5, 0}, {5, 1}, {6, 2}, {6, 3}, {7, 4}})
                         s.Dot(H, B, F, x, y, Hex(0x5A4A4A));
                 };
                 return Dress(p, o);
             }},
            {"Swamp Creature",
             [](Random& r) {
                 const Color32 scale = Hex(0x3A7A4A);
                 SkinBuilder s(false);
                 PaintBody(s, scale);
                 for (Part part : kAllParts)
                     s.Around(part, B, [&](int x, int y, Color32 c) {
                         // Doubling y staggers the scales: dark pixels fall on columns 0 and 4 in
                         // even rows and on 2 and 6 in odd ones. About a tenth of the others turn
                         // lighter, and only those others use a draw.
                         return (x + 2 * y) % 4 == 0 ? Hex(0x2A5A3A) : (r.Chance(0.1f) ? Hex(0x5A9A5A) : c);
                     });
                 // A pale belly over the scales, four columns wide and starting one row below the
                 // neck.
                 s.Rect(Bd, B, F, 2, 1, 4, 11, Hex(0x8AB07A));
                 FaceLook f;
                 f.skin = scale;
                 f.eyes = EyeStyle::Round;
                 // Light and dark trade places here, with bright pupils on nearly black eyes.
                 f.pupil = Hex(0xE0E040);
                 f.eyeWhite = Hex(0x141414);
                 f.brows = BrowStyle::None;
                 f.mouth = MouthStyle::Teeth;
                 f.nose = false;
                 // Comes after the scales, which would otherwise speckle the eyes and teeth.
                 PaintFace(s, f);
                 // Fins on both sides of the head, then a crest two pixels wide along the top. The
                 // strip down the back uses the same columns, 3 and 4, so the crest seems to carry
                 // on.
                 s.Sides(H, O, 2, 1, 4, 5, Hex(0x5AA06A));
                 s.Rect(H, O, Side::Top, 3, 0, 2, 8, Hex(0x5AA06A));
                 s.Rect(Bd, O, Side::Back, 3, 0, 2, 12, Hex(0x5AA06A));
                 return s;
             }},
            {"Plague Doctor",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 Outfit o{.top = {.colour = Hex(0x2A2A2E), .sleeves = Sleeves::Long},
                          .bottoms = {.colour = Hex(0x1E1E22)},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x141416),
                          .gloves = Hex(0x3A2A1E),
                          .jacket = Jacket::Coat,
                          .jacketColour = Hex(0x1E1E22),
                          .jacketTrim = Hex(0x3A3A40),
                          .hat = Hat::TopHat,
                          .hatColour = Hex(0x141416),
                          .hatAccent = Hex(0x3A2A1E)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     const Color32 leather = Hex(0xC8B088);
                     // The leather hides the painted face from row 2 down across the full width,
                     // so the lenses have to be added after it.
                     s.Rect(H, B, F, 0, 2, 8, 6, leather);
                     s.Mirror(H, B, F, 1, 3, 2, 2, Hex(0x8A1E1E));
                     // Glints in the outer corner of each lens, at columns 1 and 6, painted over
                     // the lens colour.
                     s.Mirror(H, B, F, 1, 3, 1, 1, Hex(0xE04A4A));
                     // The beak is on the outer layer to stand out from the mask. Its darker tip
                     // goes over the last row, and the underside of the head gets a patch of the
                     // same size, so it also shows from below.
                     s.Rect(H, O, F, 2, 5, 4, 3, Hex(0xB09870));
                     s.Rect(H, O, F, 3, 7, 2, 1, Hex(0x8A7450));
                     s.Rect(H, O, Side::Bottom, 2, 5, 4, 3, Hex(0xB09870));
                 };
                 return Dress(p, o);
             }},
            {"Necromancer",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.skin = p.face.skin = Hex(0xB8B8C0);
                 p.face.eyes = EyeStyle::Glow;
                 p.face.iris = Hex(0x60F060);
                 Outfit o{
                     .top = {.colour = Hex(0x1E2A1E),
                             .accent = Hex(0x60F060),
                             .sleeves = Sleeves::Long,
                             .neck = Neck::V},
                     .bottoms = {.colour = Hex(0x1E2A1E), .style = Legwear::Skirt, .accent = Hex(0x60F060)},
                     .shoes = Footwear::Boots,
                     .shoeColour = Hex(0x141416),
                     .hat = Hat::Hood,
                     .hatColour = Hex(0x16201A),
                     .hatAccent = Hex(0x60F060)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 11, Hex(0x1E2A1E));
                     // The glowing hem replaces row 10 of the robe laid just above, so this loop
                     // has to be second. Row 11 is left to the boots.
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 10, 11, Hex(0x60F060));
                     PaintLogo(s, B, Logo::Skull, Hex(0x60F060), 3);
                 };
                 return Dress(p, o);
             }},
            {"Ghoul",
             [](Random& r) {
                 Person p = Someone(r);
                 p.skin = p.face.skin = Hex(0x8A9A88);
                 p.face.eyes = EyeStyle::Glow;
                 p.face.iris = Hex(0xE0E0A0);
                 p.face.mouth = MouthStyle::Teeth;
                 p.hair = Hex(0x3A3A34);
                 Outfit o{.top = {.colour = Hex(0x5A5A56), .sleeves = Sleeves::Short},
                          .bottoms = {.colour = Hex(0x3A3A40), .style = Legwear::Jeans},
                          .shoes = Footwear::Shoes,
                          .shoeColour = Hex(0x2A2A2A)};
                 // r is captured by reference, so this callback must not outlive the Random given
                 // to the recipe. The p used inside is the parameter, not the local person above.
                 o.extra = [&r](SkinBuilder& s, const Person& p) {
                     // Rips in the shirt: about half the pixels in rows 9 to 11 show skin. Rows
                     // above fail the first test and use no draws.
                     s.Around(Bd, B,
                              [&](int, int y, Color32 c) { return y > 8 && r.Chance(0.5f) ? p.skin : c; });
                     for (Part leg : kLegs)
                         s.Around(leg, B, [&](int, int y, Color32 c) {
                             // Torn trousers in rows 8 and 9 only, where about 6 pixels in 10 turn
                             // to skin.
                             return y > 7 && y < 10 && r.Chance(0.6f) ? p.skin : c;
                         });
                 };
                 return Dress(p, o);
             }},
            {"Zombie Bride",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.skin = p.face.skin = Hex(0x9AB08A);
                 p.face.eyes = EyeStyle::Hollow;
                 p.face.iris = Hex(0x1E2A1E);
                 p.hair = Hex(0x3A2A2A);
                 Outfit o{
                     .top = {.colour = Hex(0xE8E4DC),
                             .accent = Hex(0xC8C0B0),
                             .sleeves = Sleeves::None,
                             .neck = Neck::V},
                     .bottoms = {.colour = Hex(0xE8E4DC), .style = Legwear::Skirt, .accent = Hex(0xC8C0B0)},
                     .shoes = Footwear::Shoes,
                     .shoeColour = Hex(0xD8D4CC)};
                 o.extra = [&r](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs) {
                         // The gown is laid down to row 10 before it is cut from row 7, so the
                         // last four rows hang in rags over the legs.
                         s.Rows(leg, O, 0, 11, Hex(0xE8E4DC));
                         Tatters(s, leg, 7);
                     }
                     // Stains fall on about 8 in 100 pixels all around the body's base layer, on
                     // cloth and bare skin alike.
                     s.Around(Bd, B,
                              [&](int, int, Color32 c) { return r.Chance(0.08f) ? Hex(0x8A5A4A) : c; });
                     // The veil takes the top, the whole back and half of each side of the head,
                     // and leaves the front open so that the face shows. It carries on down the
                     // back of the body to row 6.
                     s.Face(H, O, Side::Top, Hex(0xF4F4F0));
                     s.Rect(H, O, Side::Back, 0, 0, 8, 8, Hex(0xF4F4F0));
                     s.Sides(H, O, 4, 0, 4, 8, Hex(0xF4F4F0));
                     s.Rect(Bd, O, Side::Back, 0, 0, 8, 7, Hex(0xF4F4F0));
                 };
                 return Dress(p, o);
             }},
            {"Creepy Clown",
             [](Random& r) {
                 Person p = Someone(r);
                 p.skin = p.face.skin = Hex(0xF4F4F4);
                 p.hair = Hex(0xE03020);
                 p.haircut = Haircut::Curly;
                 p.face.mouth = MouthStyle::Grin;
                 p.face.mouthColour = Hex(0xC01818);
                 p.face.brows = BrowStyle::Angry;
                 p.face.brow = Hex(0x1E1E22);
                 Outfit o{.top = {.colour = Hex(0x8A2AB0),
                                  .accent = Hex(0xF0D030),
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::Turtle,
                                  .pattern = Pattern::Split},
                          .bottoms = {.colour = Hex(0x2A8A3A)},
                          .shoes = Footwear::Shoes,
                          .shoeColour = Hex(0xE03020),
                          .gloves = kWhite};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     s.Rect(H, O, F, 3, 5, 2, 1, Hex(0xE01818));
                     s.Rect(H, B, F, 2, 6, 4, 1, Hex(0xC01818));
                     // Single red pixels at columns 1 and 6, one row above the mouth, lift its
                     // ends into a wider smile.
                     s.Mirror(H, B, F, 1, 5, 1, 1, Hex(0xC01818));
                     s.Mirror(H, B, F, 1, 2, 1, 1, Hex(0x3A6AE0));
                     // White spots on one pixel in five: columns 0 and 5 in row 0, 3 and 8 in row
                     // 1, 1 and 6 in row 2. With this spacing spots within the pattern do not
                     // touch, even at the corners.
                     for (Part part : {Bd, Part::RightLeg, Part::LeftLeg})
                         s.Around(part, B,
                                  [](int x, int y, Color32 c) { return (x + y * 2) % 5 == 0 ? kWhite : c; });
                     // The ruff is a single white ring at the very top of the body, raised on the
                     // outer layer.
                     s.Rows(Bd, O, 0, 1, kWhite);
                 };
                 return Dress(p, o);
             }},
            {"Pirate Ghost",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.skin = p.face.skin = Hex(0xA8E0D8);
                 p.hair = Hex(0x6AA8A0);
                 p.face.eyes = EyeStyle::Glow;
                 p.face.iris = Hex(0xE0FFFF);
                 p.face.facialHair = FacialHair::Beard;
                 p.face.facialHairColour = Hex(0x6AA8A0);
                 Outfit o{
                     .top = {.colour = Hex(0xC8F0EC),
                             .accent = Hex(0x5A9A96),
                             .sleeves = Sleeves::Long,
                             .pattern = Pattern::Stripes},
                     .bottoms = {.colour = Hex(0x4A8A86), .belt = Hex(0x2A5A56), .buckle = Hex(0xC8F0EC)},
                     .shoes = Footwear::Boots,
                     .shoeColour = Hex(0x2A5A56),
                     .hat = Hat::Bandana,
                     .hatColour = Hex(0x3A7A76),
                     .hatAccent = Hex(0xC8F0EC),
                     .glasses = Glasses::Eyepatch,
                     .glassesColour = Hex(0x1E3A38)};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs)
                         Tatters(s, leg, 0);
                     // A band on rows 8 and 9, painted after the tatters so that it stays
                     // unbroken. In the earlier loop's place it would be full of holes.
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 8, 10, Hex(0x8AD0CA));
                 };
                 return Dress(p, o);
             }},
            {"Candy Witch",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 // Drawn after RandomPerson, so the pick replaces whatever hair colour that person
                 // came with.
                 p.hair = r.Pick({Hex(0xF07AB0), Hex(0xA6D8F4), Hex(0xF0F0F8)});
                 Outfit o{.top = {.colour = Hex(0xF070B0),
                                  .accent = kWhite,
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::V},
                          .bottoms = {.colour = Hex(0xF070B0), .style = Legwear::Skirt, .accent = kWhite},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x8A4AD0),
                          .hat = Hat::WitchHat,
                          .hatColour = Hex(0xF070B0),
                          .hatAccent = kWhite};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // White stripes on every third column of whatever the outer head layer
                     // already holds. Without the c.a test they would also fill the clear pixels
                     // and hang in front of the face.
                     s.Around(H, O, [](int x, int, Color32 c) { return c.a && x % 3 == 0 ? kWhite : c; });
                     for (Part leg : kLegs)
                         s.Around(leg, B, [](int x, int y, Color32 c) {
                             // Stockings on rows 3 to 9 in slanting pairs, two white and then two
                             // pink; the rows above and below keep their colour.
                             return y >= 3 && y < 10 ? ((x + y) % 4 < 2 ? kWhite : Hex(0xF070B0)) : c;
                         });
                 };
                 return Dress(p, o);
             }},
            {"Skeleton King",
             [](Random&) {
                 SkinBuilder s(true);
                 PaintBody(s, Hex(0xE0E0D8));
                 SkullFace(s, Hex(0xE0E0D8));
                 // The reverse of drawing ribs on a dark shirt: the body is already bone, and dark
                 // rings at rows 2, 4, 6 and 8 cut the gaps between them.
                 for (int y : {2, 4, 6, 8})
                     s.Rows(Bd, B, y, y + 1, Hex(0x2A2A2E));
                 // Puts the breastbone back across the dark rings, so it has to follow them.
                 s.Rect(Bd, B, F, 3, 1, 2, 9, Hex(0xE0E0D8));
                 PaintHat(s, Hat::Crown, Hex(0xE8C030), Hex(0x8A2AB0));
                 s.Rect(Bd, O, Side::Back, 0, 0, 8, 12, Hex(0x5A1E7A));
                 // The white collar goes all the way around and takes over the cape's top row at
                 // the back. The next line then opens it in front, leaving two pixels at each
                 // side.
                 s.Rows(Bd, O, 0, 1, Hex(0xF4F4F4));
                 s.Rect(Bd, O, F, 2, 0, 4, 1, kClear);
                 for (Part arm : kArms)
                     s.Rows(arm, O, 0, 3, Hex(0x5A1E7A));
                 return s;
             }},
            {"Cyclops",
             [](Random&) {
                 const Color32 skin = Hex(0x8A6AB0);
                 SkinBuilder s(false);
                 PaintBody(s, skin);
                 // One eye in three layers, each over the last: a white 4 by 3 block, a green 2 by
                 // 2 iris in its lower middle and a single dark pixel for the pupil.
                 s.Rect(H, B, F, 2, 2, 4, 3, kWhite);
                 s.Rect(H, B, F, 3, 3, 2, 2, Hex(0x3AB04A));
                 s.Dot(H, B, F, 3, 3, Hex(0x141414));
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x3A1A4A));
                 // Two tusks hang below the mouth, at column 2 and its reflection, column 5.
                 s.Mirror(H, B, F, 2, 7, 1, 1, kWhite);
                 PaintHat(s, Hat::Horns, Hex(0xE8E0C8));
                 PaintTop(s, {.colour = Hex(0x6A4A2A), .sleeves = Sleeves::None, .neck = Neck::None}, skin);
                 PaintBottoms(s, {.colour = Hex(0x5A3A1A), .style = Legwear::Shorts, .belt = Hex(0x3A2414)},
                              skin);
                 // Gives the upper five rows of the body back to the skin, leaving the garment
                 // only from row 5 down. It must follow PaintTop, which would cover the chest
                 // again.
                 s.Rows(Bd, B, 0, 5, skin);
                 return s;
             }},
            {"Mad Scientist",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.hair = Hex(0xF0F0F4);
                 p.haircut = Haircut::Spiky;
                 p.face.brows = BrowStyle::Raised;
                 p.face.mouth = MouthStyle::Grin;
                 Outfit o{.top = {.colour = Hex(0x5A7A4A),
                                  .accent = kWhite,
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::Collar},
                          .bottoms = {.colour = Hex(0x3A3A44)},
                          .shoes = Footwear::Shoes,
                          .shoeColour = Hex(0x2A1A10),
                          .gloves = Hex(0x3AA040),
                          .jacket = Jacket::Coat,
                          .jacketColour = kWhite,
                          .jacketTrim = Hex(0xD8D8D8),
                          .hat = Hat::Goggles,
                          .hatColour = Hex(0x6A4A2A),
                          .hatAccent = Hex(0x60F060)};
                 o.extra = [&r](SkinBuilder& s, const Person&) {
                     // Splashes land on about a tenth of the painted outer pixels. Clear pixels
                     // fail the first test, so they stay clear and use no draws; the shirt on the
                     // base layer is not marked.
                     s.Around(Bd, O,
                              [&](int, int, Color32 c) { return c.a && r.Chance(0.1f) ? Hex(0x60D040) : c; });
                 };
                 return Dress(p, o);
             }},
            {"Masked Phantom",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.hair = Hex(0x1C1714);
                 p.haircut = Haircut::SidePart;
                 Outfit o{.top = {.colour = kWhite,
                                  .accent = kWhite,
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::Collar},
                          .bottoms = {.colour = Hex(0x141416)},
                          .shoes = Footwear::Shoes,
                          .shoeColour = Hex(0x0E0E10),
                          .gloves = kWhite,
                          .jacket = Jacket::Blazer,
                          .jacketColour = Hex(0x141416),
                          .jacketTrim = kWhite};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // Half a mask on the outer layer: columns 4 to 7 and rows 2 to 6, so the
                     // other half of the face stays bare.
                     s.Rect(H, O, F, 4, 2, 4, 5, Hex(0xF8F8F4));
                     // Clearing one pixel opens an eyehole, through which the face on the base
                     // layer shows. It has to come after the mask is laid.
                     s.Dot(H, O, F, 5, 4, kClear);
                     s.Rect(Bd, O, Side::Back, 0, 0, 8, 12, Hex(0x141416));
                     s.Rect(Bd, B, F, 3, 1, 2, 1, Hex(0x141416));
                 };
                 return Dress(p, o);
             }},
        }};
}

} // namespace content
