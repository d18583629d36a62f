// Winter: snow sports, warm coats, the holidays and the creatures of the cold.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

// Builds the winter list of skin designs, where an entry pairs a name with a recipe that turns a
// Random into a painted SkinBuilder. Recipes for people take a random Person, override the
// features the design fixes, describe an Outfit and hand both to Dress. Recipes for creatures and
// figures such as the Snowman or the Yeti paint a SkinBuilder directly, from PaintBody upwards. An
// outfit's extra hook adds pixel detail its other fields don't give, and counts on running after
// the clothes and hat, because several hooks recolour or clear what those left behind.
constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// Being at namespace scope, these can be used inside the extra hooks without a capture, whereas a
// colour picked inside a recipe has to be captured. Changing one changes every design that names
// it.
const Color32 kSnow = Hex(0xF4F8FF), kFestiveRed = Hex(0xC8202A), kPine = Hex(0x2A7A3A);

// Draws from r to choose the gender with even odds, then lets RandomPerson draw the rest from the
// same r. It serves the designs that suit anyone; those tied to one gender call RandomPerson
// themselves.
Person Someone(Random& r) {
    return RandomPerson(r, r.Chance(0.5f) ? Gender::Girl : Gender::Boy);
}

// A knitted pattern of little trees and dots around the chest.
void HolidayKnit(SkinBuilder& s, Color32 base, Color32 a, Color32 b) {
    // The callback ignores the colour already there and always returns one of its own, so it
    // replaces whatever the shirt painted on the pixels it visits. It touches just the base layer,
    // so a jacket on the outer layer would hide the knit.
    s.Around(Bd, B, [&](int x, int y, Color32) {
        if (y == 1 || y == 10) return a;
        if (y >= 4 && y <= 6) {
            // Trees repeat every four columns. At x = 5, k is 1, which gives the tip in row 4, the
            // middle of the branches in row 5 and the brown trunk in row 6. The branches fill k =
            // 0 to 2, so the column with k = 3 stays free as the gap between trees.
            int k = x % 4;
            if (y == 4) return k == 1 ? b : base;
            if (y == 5) return k <= 2 ? b : base;
            return k == 1 ? Hex(0x6A4420) : base;
        }
        // Rows outside the tree band and the two solid lines get one snow dot in every four
        // columns, shifted by one column per row: row 2 has dots at x = 2 and 6, row 3 at x = 1
        // and 5.
        return (x + y) % 4 == 0 ? kSnow : base;
    });
}

// Cheeks red from the cold.
void Rosy(Person& p) {
    // This sets a flag that the face painter reads later, so it has to be called before the person
    // is passed to Dress.
    p.face.blush = true;
}

} // namespace

// The recipes capture nothing, so what they paint depends on the Random they are given and on
// constants. A design is added by appending a name and a lambda of the same shape that returns a
// SkinBuilder.
CategoryDesign WinterCategory() {
    return {
        "Winter",
        {
            {"Snowboarder",
             [](Random& r) {
                 Person p = Someone(r);
                 // The jacket colour is drawn into a variable because the trim below is derived
                 // from it; a second RandomBright call there could give an unrelated colour.
                 Color32 jacket = RandomBright(r);
                 // Designated initialisers must follow the order in which the members are
                 // declared, so a new field goes in at its declared place and not at the end.
                 // Fields left out keep their defaults.
                 return Dress(p, {.top = {.colour = Hex(0x2A2A30)},
                                  .bottoms = {.colour = RandomMuted(r), .style = Legwear::Trousers},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x2A2A30),
                                  .gloves = Hex(0x1E1E22),
                                  .jacket = Jacket::Parka,
                                  .jacketColour = jacket,
                                  .jacketTrim = Darker(jacket, 0.3f),
                                  .hat = Hat::Goggles,
                                  .hatColour = Hex(0x1E1E22),
                                  .hatAccent = Hex(0xF0A030)});
             }},
            {"Ski Instructor",
             [](Random& r) {
                 Person p = Someone(r);
                 Outfit o{.top = {.colour = kFestiveRed},
                          .bottoms = {.colour = Hex(0x1E1E22)},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x3A3A40),
                          .gloves = Hex(0x1E1E22),
                          .jacket = Jacket::Parka,
                          .jacketColour = kFestiveRed,
                          .jacketTrim = kWhite,
                          .hat = Hat::Beanie,
                          .hatColour = kFestiveRed,
                          .hatAccent = kWhite};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // A badge on the front at x = 5 to 6, y = 2 to 3. It sits on the outer layer
                     // because the parka would cover it on the base.
                     s.Rect(Bd, O, F, 5, 2, 2, 2, kWhite);
                     s.Rect(Bd, O, Side::Back, 2, 2, 4, 4, kWhite);
                     // The red square fills x = 3 to 4, y = 3 to 4 inside the white one at x = 2
                     // to 5, y = 2 to 5, which leaves a white frame one pixel wide. It has to be
                     // painted second.
                     s.Rect(Bd, O, Side::Back, 3, 3, 2, 2, kFestiveRed);
                 };
                 return Dress(p, o);
             }},
            {"Ice Skater",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 // Set after RandomPerson so that it replaces the haircut chosen there.
                 p.haircut = Haircut::Bun;
                 Rosy(p);
                 Color32 dress = r.Pick({Hex(0x8AC8F0), Hex(0xC8A6F4), Hex(0xF4A6C8)});
                 Outfit o{
                     .top = {.colour = dress, .accent = kWhite, .sleeves = Sleeves::Long, .neck = Neck::V},
                     .bottoms = {.colour = dress, .style = Legwear::Skirt, .accent = kWhite},
                     .shoes = Footwear::Boots,
                     .shoeColour = kWhite};
                 // The dress colour is captured by value because the hook is stored in the outfit
                 // and run later. The inner p is the Person handed to the hook, and it hides the
                 // recipe's own p.
                 o.extra = [dress](SkinBuilder& s, const Person& p) {
                     s.Around(Bd, B, [&](int x, int y, Color32 c) {
                         // A fixed scatter that uses no randomness: a pixel turns white when x * 5
                         // + y * 3 is a multiple of 11, as at x = 1, y = 2 (5 + 6 = 11) or x = 4,
                         // y = 8 (20 + 24 = 44). In a row the hits are 11 columns apart, so they
                         // look irregular without clumping. Other pixels keep the dress colour.
                         return (x * 5 + y * 3) % 11 == 0 ? kWhite : c;
                     });
                     for (Part leg : kLegs) {
                         // Tights: the wearer's own skin tone tinted slightly with the dress
                         // colour, so they suit any skin. They go over what the skirt and boots
                         // left on these base rows.
                         s.Rows(leg, B, 3, 8, Mix(p.skin, dress, 0.2f));
                         // A steel-coloured edge at the foot of the leg stands for the skate blade
                         // and has to be painted over the white boot.
                         s.Rows(leg, B, 11, 12, Hex(0xB8C0C8));
                     }
                 };
                 return Dress(p, o);
             }},
            {"Santa",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.face.facialHair = FacialHair::Beard;
                 p.face.facialHairColour = kWhite;
                 // The hair has to be whitened separately from the beard, since the hair and the
                 // facial hair have their own colours.
                 p.hair = kWhite;
                 Rosy(p);
                 Outfit o{.top = {.colour = kFestiveRed, .sleeves = Sleeves::Long},
                          .bottoms = {.colour = kFestiveRed, .belt = Hex(0x1E1E22), .buckle = Hex(0xE8C030)},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x1E1E22),
                          .gloves = kWhite,
                          .jacket = Jacket::Parka,
                          .jacketColour = kFestiveRed,
                          .jacketTrim = kWhite,
                          .hat = Hat::Beanie,
                          .hatColour = kFestiveRed,
                          .hatAccent = kWhite};
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // A fur strip one column wide runs down the front of the coat. The belt is
                     // painted next and cuts across it, then the buckle goes on the belt, so these
                     // three steps can't be swapped.
                     s.Rect(Bd, O, F, 3, 0, 1, 12, kWhite);
                     s.Rows(Bd, O, 8, 9, Hex(0x1E1E22));
                     s.Rect(Bd, O, F, 3, 8, 2, 1, Hex(0xE8C030));
                     // This gives the beard depth on the outer layer, at x = 1 to 6, y = 5 to 7,
                     // on top of the flat one from the face.
                     s.Rect(H, O, F, 1, 5, 6, 3, kWhite);
                     // Clearing x = 3 to 4, y = 6 opens a gap in the raised beard so that the
                     // mouth on the base layer shows through.
                     s.Rect(H, O, F, 3, 6, 2, 1, kClear);
                 };
                 return Dress(p, o);
             }},
            {"Mrs. Claus",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.hair = Hex(0xF0F0F0);
                 p.haircut = Haircut::Bun;
                 Rosy(p);
                 return Dress(
                     p,
                     {.top = {.colour = kFestiveRed,
                              .accent = kWhite,
                              .sleeves = Sleeves::Long,
                              .neck = Neck::Collar},
                      .bottoms = {.colour = kFestiveRed, .style = Legwear::Skirt, .accent = kWhite},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x1E1E22),
                      .glasses = Glasses::Round,
                      .glassesColour = Hex(0xC8A040),
                      .extra = [](SkinBuilder& s, const Person&) { PaintApron(s, kWhite, Hex(0xE8E8E8)); }});
             }},
            {"Christmas Elf",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 return Dress(p, {.top = {.colour = kPine,
                                          .accent = kFestiveRed,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = kFestiveRed,
                                              .style = Legwear::Leggings,
                                              .belt = Hex(0x1E1E22),
                                              .buckle = Hex(0xE8C030)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = kPine,
                                  .hat = Hat::Beanie,
                                  .hatColour = kPine,
                                  .hatAccent = kFestiveRed,
                                  .extra = [](SkinBuilder& s, const Person& p) {
                                      for (Part leg : kLegs)
                                          s.Around(leg, B, [](int, int y, Color32 c) {
                                              // Odd rows 1, 3, 5, 7 and 9 turn white and the even
                                              // ones keep the red of the leggings. The limit at
                                              // row 10 leaves the shoes unstriped.
                                              return y % 2 && y < 10 ? kWhite : c;
                                          });
                                      // Patches of the elf's own skin colour on both sides of the
                                      // head stand for ears. They are on the outer layer so that
                                      // the beanie doesn't cover them, which also means they must
                                      // come after it.
                                      s.Sides(H, O, 1, 3, 2, 2, p.skin);
                                      s.Mirror(H, O, F, 2, 0, 1, 1, Hex(0xE8C030));
                                  }});
             }},
            {"Snowman",
             [](Random& r) {
                 // There is no Person or Outfit here, so the order of the calls below is the whole
                 // layering: later calls cover earlier ones on the same layer.
                 SkinBuilder s(false);
                 PaintBody(s, kSnow);
                 for (Part part : kAllParts)
                     s.Around(part, B,
                              [&](int, int, Color32 c) { return r.Chance(0.15f) ? Hex(0xE4ECF8) : c; });
                 const Color32 coal = Hex(0x1E1E22);
                 s.Mirror(H, B, F, 1, 3, 2, 1, coal);
                 for (int x : {1, 2, 3, 4, 5, 6})
                     s.Dot(H, B, F, x, x == 1 || x == 6 ? 5 : 6, coal);
                 // The carrot is on the outer layer so that it stands out from the face. The
                 // single dot below it, at x = 4, makes it droop to one side.
                 s.Rect(H, O, F, 3, 4, 2, 1, Hex(0xF08A20));
                 s.Dot(H, O, F, 4, 5, Hex(0xF08A20));
                 for (int y : {2, 5, 8})
                     s.Rect(Bd, B, F, 3, y, 2, 1, coal);
                 for (Part arm : kArms)
                     s.Fill(arm, B, Hex(0x6A4A2A));
                 PaintHat(s, Hat::TopHat, coal, kFestiveRed);
                 PaintScarf(s, kFestiveRed, Hex(0x2A8A3A));
                 return s;
             }},
            {"Reindeer",
             [](Random& r) {
                 Person p = Someone(r);
                 const Color32 fur = Hex(0x8A5A34);
                 Outfit o{.top = {.colour = fur,
                                  .accent = Hex(0xE8D8C0),
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::None},
                          .bottoms = {.colour = fur, .style = Legwear::Leggings},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x3A2414),
                          .hat = Hat::Hood,
                          .hatColour = fur,
                          .hatAccent = Hex(0xE8D8C0)};
                 o.extra = [fur](SkinBuilder& s, const Person&) {
                     // A pale belly at x = 2 to 5, y = 1 to 10, painted on the base layer over the
                     // fur-coloured top.
                     s.Rect(Bd, B, F, 2, 1, 4, 10, Hex(0xE8D8C0));
                     const Color32 antler = Hex(0x5A3A1E);
                     s.Mirror(H, O, F, 1, 0, 1, 1, antler);
                     // The antler's main beam runs along the top of the head at x = 1 from y = 2
                     // to 6. The next two calls add a side branch either side of it, at x = 0 and
                     // x = 2, at different depths so that it looks forked.
                     s.Mirror(H, O, Side::Top, 1, 2, 1, 5, antler);
                     s.Mirror(H, O, Side::Top, 0, 2, 1, 1, antler);
                     s.Mirror(H, O, Side::Top, 2, 4, 1, 1, antler);
                     // The red nose is on the base layer at x = 3 to 4, y = 5, so it is visible
                     // only because the hood is opened over it at the end of this hook.
                     s.Rect(H, B, F, 3, 5, 2, 1, Hex(0xE01818));
                     PaintEars(s, Ears::Floppy, fur, Hex(0xE8D8C0));
                     // Opens the hat layer over x = 1 to 6, y = 2 to 7 so that the face and nose
                     // show. It comes after the ears, so anything they put in that window goes
                     // too, while the antler pixels in row 0 lie above it and survive.
                     s.Rect(H, O, F, 1, 2, 6, 6, kClear);
                 };
                 return Dress(p, o);
             }},
            {"Polar Explorer",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 return Dress(p, {.top = {.colour = Hex(0xE86A1E)},
                                  .bottoms = {.colour = Hex(0x2A3A5A)},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x3A2A20),
                                  .gloves = Hex(0x2A2A30),
                                  .jacket = Jacket::Parka,
                                  .jacketColour = Hex(0xE86A1E),
                                  .jacketTrim = Hex(0xE8E0D0),
                                  .hat = Hat::Hood,
                                  .hatColour = Hex(0xE86A1E),
                                  .hatAccent = Hex(0xE8E0D0),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The fur is found by its colour, so the value tested here
                                      // must stay equal to hatAccent above; if one changes alone,
                                      // the pattern disappears. Where it matches, pixels with an
                                      // odd x + y turn darker: x = 3, y = 2 does and x = 2, y = 2
                                      // doesn't. The orange of the hood and clear pixels are
                                      // returned unchanged.
                                      s.Around(H, O, [](int x, int y, Color32 c) {
                                          return c == Hex(0xE8E0D0) && (x + y) % 2 ? Hex(0xC8B8A0) : c;
                                      });
                                  }});
             }},
            {"Frost Mage",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.hair = Hex(0xE8F0F8);
                 p.face.facialHair = FacialHair::Beard;
                 // Beard and hair get the same value by hand, as neither follows the other.
                 p.face.facialHairColour = Hex(0xE8F0F8);
                 p.face.iris = Hex(0x60C0F0);
                 const Color32 robe = Hex(0x2A5A9A);
                 Outfit o{.top = {.colour = robe,
                                  .accent = Hex(0xA0E0F8),
                                  .sleeves = Sleeves::Long,
                                  .neck = Neck::V},
                          .bottoms = {.colour = robe, .style = Legwear::Skirt, .accent = Hex(0xA0E0F8)},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0x1E3A6A),
                          .hat = Hat::Hood,
                          .hatColour = robe,
                          .hatAccent = Hex(0xA0E0F8)};
                 o.extra = [robe](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 11, robe);
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 10, 11, Hex(0xA0E0F8));
                     for (Part arm : kArms) {
                         // Ice on the shoulders: the top of the arm is coloured as well as its
                         // upper rows, or the shoulder would look bare from above.
                         s.Rect(arm, O, Side::Top, 0, 0, 4, 4, Hex(0xC8F4FF));
                         s.Rows(arm, O, 0, 2, Hex(0xA0E0F8));
                     }
                     // The emblem is on the base layer, which works because this outfit has no
                     // jacket to cover it.
                     PaintLogo(s, B, Logo::Diamond, Hex(0xC8F4FF), 3);
                 };
                 return Dress(p, o);
             }},
            {"Ice Queen",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 p.hair = Hex(0xF0F4FA);
                 p.haircut = Haircut::Long;
                 // The face keeps its own copy of the skin colour, so both are set together; with
                 // only one changed, the face and the rest of the body would differ in tone.
                 p.skin = p.face.skin = Hex(0xF4E8E4);
                 p.face.iris = Hex(0x60B0F0);
                 const Color32 gown = Hex(0x8AC8F0);
                 Outfit o{
                     .top = {.colour = gown, .accent = kWhite, .sleeves = Sleeves::Long, .neck = Neck::V},
                     .bottoms = {.colour = gown, .style = Legwear::Skirt, .accent = kWhite},
                     .shoes = Footwear::Shoes,
                     .shoeColour = Hex(0xC8E8F8),
                     .hat = Hat::Tiara,
                     .hatColour = Hex(0xC8F0FF),
                     .hatAccent = Hex(0x60B0F0)};
                 o.extra = [gown](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 11, gown);
                     for (Part part : {Bd, Part::RightLeg, Part::LeftLeg})
                         s.Around(part, O, [](int x, int y, Color32 c) {
                             // The alpha test keeps clear outer pixels clear, so no loose white
                             // dots float beside the gown. On filled pixels the hits are fixed,
                             // for example x = 3, y = 1, where 9 + 5 = 14 is a multiple of 7.
                             return c.a && (x * 3 + y * 5) % 7 == 0 ? kWhite : c;
                         });
                     // The cape fills the entire 8 by 12 back. Coming last, it also covers
                     // sparkles that landed there and stays plain.
                     s.Rect(Bd, O, Side::Back, 0, 0, 8, 12, Hex(0xC8E8F8));
                 };
                 return Dress(p, o);
             }},
            {"Snow Angel",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 Rosy(p);
                 return Dress(p, {.top = {.colour = kWhite},
                                  .bottoms = {.colour = Hex(0xE8ECF4), .style = Legwear::Leggings},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0xE8E0D8),
                                  .gloves = Hex(0xF0B0C8),
                                  .jacket = Jacket::Parka,
                                  .jacketColour = kWhite,
                                  .jacketTrim = Hex(0xE8E0D8),
                                  .hat = Hat::Beanie,
                                  .hatColour = Hex(0xF0B0C8),
                                  .hatAccent = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Two wings, x = 0 to 2 and x = 5 to 7, both over y = 1 to
                                      // 8. The two columns between them stay parka-coloured, which
                                      // separates the pair.
                                      s.Rect(Bd, O, Side::Back, 0, 1, 3, 8, Hex(0xF8F8FF));
                                      s.Rect(Bd, O, Side::Back, 5, 1, 3, 8, Hex(0xF8F8FF));
                                  }});
             }},
            {"Cozy Sweater",
             [](Random& r) {
                 Person p = Someone(r);
                 // Picked once and used for both the top and the knit, so that the sleeves match
                 // the background of the pattern on the body.
                 Color32 knit = r.Pick({Hex(0x8A3A2A), Hex(0x2A5A4A), Hex(0x4A4A7A), Hex(0xC89A50)});
                 return Dress(p, {.top = {.colour = knit,
                                          .accent = kSnow,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Turtle},
                                  .bottoms = {.colour = Hex(0x3A4A6A), .style = Legwear::Jeans},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x8A6040),
                                  .extra = [knit](SkinBuilder& s, const Person&) {
                                      // With the same colour passed twice, the solid lines and the
                                      // trees are both snow white and only the trunks stand apart.
                                      HolidayKnit(s, knit, kSnow, kSnow);
                                  }});
             }},
            {"Hot Cocoa Kid",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 Color32 c = r.Pick({Hex(0x6A9AD8), Hex(0xD86A7A), Hex(0x7AC08A)});
                 return Dress(p, {.top = {.colour = c,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Checks},
                                  .bottoms = {.colour = c},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0xC89A70),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The mug is a white block at x = 2 to 4, y = 5 to 7. Its
                                      // top row is then overpainted with brown for the cocoa, and
                                      // a single pixel at x = 5, y = 6 makes the handle, so the
                                      // block has to come first.
                                      s.Rect(Bd, O, F, 2, 5, 3, 3, Hex(0xF4F4F4));
                                      s.Rect(Bd, O, F, 2, 5, 3, 1, Hex(0x6A3A1E));
                                      s.Dot(Bd, O, F, 5, 6, Hex(0xF4F4F4));
                                  }});
             }},
            {"Ice Fisher",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 p.face.facialHair = FacialHair::Stubble;
                 // Takes the hair colour that was drawn for this person, so that the stubble goes
                 // with any hair.
                 p.face.facialHairColour = p.hair;
                 return Dress(p, {.top = {.colour = Hex(0x5A4A3A), .sleeves = Sleeves::Long},
                                  .bottoms = {.colour = Hex(0x3A4A3A), .style = Legwear::Overalls},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x2A2A2A),
                                  .gloves = Hex(0xE8A020),
                                  .jacket = Jacket::Coat,
                                  .jacketColour = Hex(0x6A7A4A),
                                  .jacketTrim = Hex(0x4A5A3A),
                                  .hat = Hat::Pilot,
                                  .hatColour = Hex(0xB03030),
                                  .hatAccent = Hex(0x3A2A2A)});
             }},
            {"Sledder",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 // One drawn colour is used for top, trousers and jacket to give a one-piece suit.
                 // The beanie makes a draw of its own further down and so needn't match it.
                 Color32 suit = RandomBright(r);
                 return Dress(p, {.top = {.colour = suit, .sleeves = Sleeves::Long},
                                  .bottoms = {.colour = suit},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x2A2A30),
                                  .gloves = Hex(0x2A2A30),
                                  .jacket = Jacket::Zipped,
                                  .jacketColour = suit,
                                  .jacketTrim = Lighter(suit, 0.4f),
                                  .hat = Hat::Beanie,
                                  .hatColour = RandomBright(r),
                                  .hatAccent = kWhite,
                                  .scarf = kWhite,
                                  .scarfStripe = kFestiveRed});
             }},
            {"Mountain Guide",
             [](Random& r) {
                 Person p = Someone(r);
                 return Dress(p,
                              {.top = {.colour = Hex(0x3A3A40), .sleeves = Sleeves::Long, .neck = Neck::Zip},
                               .bottoms = {.colour = Hex(0x2A2A30)},
                               .shoes = Footwear::Boots,
                               .shoeColour = Hex(0x6A3A1E),
                               .gloves = Hex(0x1E1E22),
                               .jacket = Jacket::Zipped,
                               .jacketColour = Hex(0x2A8A8A),
                               .jacketTrim = Hex(0x1E5A5A),
                               .hat = Hat::Beanie,
                               .hatColour = Hex(0xE0A020),
                               .hatAccent = Hex(0x3A3A40),
                               .glasses = Glasses::Sun,
                               .extra = [](SkinBuilder& s, const Person&) {
                                   // A backpack on the outer layer at x = 1 to 6, y = 1 to 10,
                                   // which leaves a column of jacket on either side. The darker
                                   // pocket at x = 2 to 5, y = 3 to 5 goes on top of it and must
                                   // follow.
                                   s.Rect(Bd, O, Side::Back, 1, 1, 6, 10, Hex(0xC02A2A));
                                   s.Rect(Bd, O, Side::Back, 2, 3, 4, 3, Hex(0x8A1E1E));
                               }});
             }},
            {"Yeti",
             [](Random& r) {
                 const Color32 fur = Hex(0xEEF2F8);
                 SkinBuilder s(false);
                 PaintBody(s, fur);
                 for (Part part : kAllParts)
                     s.Around(part, B,
                              [&](int, int, Color32 c) { return r.Chance(0.3f) ? Hex(0xD8E0EC) : c; });
                 // The bare face covers the speckles in this square, so it has to follow them and
                 // come before the eyes and mouth.
                 s.Rect(H, B, F, 1, 2, 6, 6, Hex(0x7AA8D0));
                 s.Mirror(H, B, F, 1, 3, 2, 1, Hex(0x1E2A3A));
                 s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x1E2A3A));
                 // Two fangs, at x = 2 and x = 5, hang in row 7 from the ends of the mouth in row
                 // 6.
                 s.Mirror(H, B, F, 2, 7, 1, 1, kWhite);
                 for (Part part : kAllParts) {
                     // The same rows are asked for on every part, although the head has just 8 of
                     // them and the body and limbs 12, so this counts on Rows coping with an end
                     // beyond the part's height.
                     s.Rows(part, O, 0, 12, fur);
                     s.Face(part, O, Side::Top, fur);
                 }
                 // Cuts the same square out of the outer fur that was painted blue on the base; if
                 // the face is moved, both must move. The next line opens the chest in the same
                 // way at x = 2 to 5, y = 2 to 9.
                 s.Rect(H, O, F, 1, 2, 6, 6, kClear);
                 s.Rect(Bd, O, F, 2, 2, 4, 8, kClear);
                 for (Part part : kAllParts)
                     s.Around(part, O, [](int x, int y, Color32 c) {
                         // Punches holes along diagonals to make the coat shaggy: x = 1, y = 4
                         // adds up to 5 and is cleared. Rows 0 to 2 are left solid, so the upper
                         // edge of each part stays closed.
                         return c.a && y > 2 && (x + y) % 5 == 0 ? kClear : c;
                     });
                 return s;
             }},
            {"Gingerbread Man",
             [](Random&) {
                 const Color32 dough = Hex(0xB8702E), icing = Hex(0xF8F8F8);
                 SkinBuilder s(false);
                 PaintBody(s, dough);
                 s.Mirror(H, B, F, 1, 3, 2, 1, Hex(0x2A1A10));
                 s.Rect(H, B, F, 2, 6, 4, 1, icing);
                 // These two pixels sit one row above the ends of the mouth line, at x = 1 and x =
                 // 6, and turn it into a smile.
                 s.Mirror(H, B, F, 1, 5, 1, 1, icing);
                 for (int y : {2, 5, 8})
                     s.Rect(Bd, B, F, 3, y, 2, 1,
                            y == 2   ? Hex(0xE03040)
                            : y == 5 ? Hex(0x40B050)
                                     : Hex(0x3A7AE0));
                 for (Part limb : {Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
                     s.Around(limb, B, [&](int x, int y, Color32 c) { return y == 9 && x % 2 ? icing : c; });
                 s.Rows(Bd, B, 0, 1, icing);
                 return s;
             }},
            {"Nutcracker",
             [](Random&) {
                 SkinBuilder s(false);
                 const Color32 skin = Hex(0xF0D0B0), red = Hex(0xC02030), gold = Hex(0xE8C030);
                 PaintBody(s, skin);
                 FaceLook f;
                 // The face needs the same skin as PaintBody. With mouthColour unset, the mouth
                 // tone is derived from it as well.
                 f.skin = skin;
                 f.eyes = EyeStyle::Classic;
                 f.brows = BrowStyle::Thick;
                 f.brow = Hex(0x1E1E22);
                 f.mouth = MouthStyle::Teeth;
                 f.blush = true;
                 f.facialHair = FacialHair::Moustache;
                 f.facialHairColour = kWhite;
                 PaintFace(s, f);
                 // The white beard along the jaw overwrites the bottom row of the face, so it must
                 // follow PaintFace.
                 s.Rect(H, B, F, 0, 7, 8, 1, kWhite);
                 PaintTop(s,
                          {.colour = red,
                           .accent = gold,
                           .sleeves = Sleeves::Long,
                           .neck = Neck::Turtle,
                           .buttons = true},
                          skin);
                 // Two gold braids in columns 1 and 6, rows 1 to 8, one column in from either
                 // edge. They lie on the coat and have to follow PaintTop.
                 s.Rect(Bd, B, F, 1, 1, 1, 8, gold);
                 s.Rect(Bd, B, F, 6, 1, 1, 8, gold);
                 PaintBottoms(s, {.colour = kWhite, .belt = Hex(0x1E1E22), .buckle = gold}, skin);
                 PaintShoes(s, Footwear::Boots, Hex(0x1E1E22));
                 // The tall hat is made by hand: the top of the head and its upper rows are black
                 // on the outer layer, then a gold plate goes on the front at x = 2 to 5, y = 1.
                 // No hair is painted under it.
                 s.Face(H, O, Side::Top, Hex(0x1E1E22));
                 s.Rows(H, O, 0, 3, Hex(0x1E1E22));
                 s.Rect(H, O, F, 2, 1, 4, 1, gold);
                 for (Part arm : kArms)
                     s.Rows(arm, O, 0, 2, gold);
                 return s;
             }},
            {"Snowball Fighter",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 Color32 c = RandomBright(r);
                 return Dress(p, {.top = {.colour = c},
                                  .bottoms = {.colour = Hex(0x3A3A44), .style = Legwear::Jeans},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x5A3A1E),
                                  .gloves = kFestiveRed,
                                  .jacket = Jacket::Hoodie,
                                  .jacketColour = c,
                                  .jacketTrim = kWhite,
                                  .hat = Hat::Beanie,
                                  .hatColour = Hex(0x2A4A8A),
                                  .hatAccent = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The scarf is painted from the hook so that upToChin can be
                                      // passed as true, which wraps it higher than the default
                                      // does.
                                      PaintScarf(s, kFestiveRed, kWhite, true);
                                      // The snowball is the underside of the right hand. It is on
                                      // the outer layer, so the red glove still shows around it.
                                      s.Rect(Part::RightArm, O, Side::Bottom, 0, 0, 4, 4, kSnow);
                                  }});
             }},
            {"Ugly Sweater",
             [](Random& r) {
                 Person p = Someone(r);
                 p.face.mouth = MouthStyle::Grin;
                 return Dress(p, {.top = {.colour = kPine, .sleeves = Sleeves::Long, .neck = Neck::Round},
                                  .bottoms = {.colour = Hex(0x5A4A3A)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x3A2414),
                                  .hat = Hat::Beanie,
                                  .hatColour = kFestiveRed,
                                  .hatAccent = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The red of the body comes from the knit, which replaces
                                      // the green given in .top. The green is still used for the
                                      // trees.
                                      HolidayKnit(s, kFestiveRed, kWhite, kPine);
                                      for (Part arm : kArms)
                                          s.Around(arm, B, [](int x, int y, Color32 c) {
                                              // Every third diagonal is white and the rest is
                                              // green: x = 1, y = 2 gives 3 and turns white, x =
                                              // 1, y = 1 gives 2 and stays green. From row 11 down
                                              // the arm keeps its colour, so the hands aren't
                                              // patterned.
                                              return y < 11 ? ((x + y) % 3 ? kPine : kWhite) : c;
                                          });
                                  }});
             }},
            {"Ski Patrol",
             [](Random& r) {
                 Person p = Someone(r);
                 return Dress(p, {.top = {.colour = kFestiveRed},
                                  .bottoms = {.colour = Hex(0x1E1E22)},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x3A3A40),
                                  .gloves = Hex(0x1E1E22),
                                  .jacket = Jacket::Zipped,
                                  .jacketColour = kFestiveRed,
                                  .jacketTrim = Hex(0x1E1E22),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The cross goes on the outer layer because the jacket would
                                      // hide it on the base.
                                      PaintLogo(s, O, Logo::Cross, kWhite, 3);
                                      // Wipes the hat layer first, since hair puts volume there
                                      // that would otherwise show around the helmet or in its
                                      // opening.
                                      s.Fill(H, O, kClear);
                                      PaintHelm(s, Visor::Open, Hex(0xE8E8EC), Hex(0xC8202A));
                                      s.Rect(H, O, F, 3, 3, 2, 3, kClear);
                                      // The goggles are a dark strap over the full width of row 2
                                      // with two orange lenses on it, at x = 1 to 2 and x = 5 to
                                      // 6. The strap would erase the lenses if it were painted
                                      // after them.
                                      s.Rect(H, O, F, 0, 2, 8, 1, Hex(0x1E1E22));
                                      s.Mirror(H, O, F, 1, 2, 2, 1, Hex(0xF0A030));
                                  }});
             }},
            {"Arctic Soldier",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 Outfit o{.top = {.colour = Hex(0xE8ECF0), .sleeves = Sleeves::Long},
                          .bottoms = {.colour = Hex(0xE8ECF0)},
                          .shoes = Footwear::Boots,
                          .shoeColour = Hex(0xC8CCD0),
                          .gloves = Hex(0xC8CCD0),
                          .hat = Hat::Beanie,
                          .hatColour = Hex(0xD8DCE0),
                          .hatAccent = Hex(0xB8BCC0),
                          .glasses = Glasses::Goggle,
                          .glassesColour = Hex(0x5A5E64),
                          .extra = nullptr};
                 // The hook holds a reference to the caller's Random and draws from it when it
                 // runs, so it must not be kept beyond that Random's lifetime.
                 o.extra = [&r](SkinBuilder& s, const Person&) {
                     for (Part part : {Bd, Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
                         s.Around(part, B, [&](int, int, Color32 c) {
                             // About a quarter of the pixels become one of two greys, in equal
                             // shares if Pick is even. Pick draws only when Chance succeeds, so
                             // the number of draws varies from skin to skin.
                             return r.Chance(0.25f) ? r.Pick({Hex(0xA8B0B8), Hex(0xC8D0D8)}) : c;
                         });
                 };
                 return Dress(p, o);
             }},
            {"Snowmobile Rider",
             [](Random& r) {
                 Person p = Someone(r);
                 return Dress(p, {.top = {.colour = Hex(0x1E1E22),
                                          .accent = Hex(0xF0D020),
                                          .sleeves = Sleeves::Long,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = Hex(0x1E1E22)},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x1E1E22),
                                  .gloves = Hex(0xF0D020),
                                  .jacket = Jacket::Zipped,
                                  .jacketColour = Hex(0x1E1E22),
                                  .jacketTrim = Hex(0xF0D020),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The helmet is painted here and not through .hat, so it
                                      // goes over the finished outfit, and the yellow stripe on
                                      // the jacket follows it.
                                      PaintHat(s, Hat::SpaceHelmet, Hex(0xF0D020), Hex(0x2A3A5A));
                                      s.Rows(Bd, O, 5, 6, Hex(0xF0D020));
                                  }});
             }},
            {"Frost Giant",
             [](Random&) {
                 const Color32 skin = Hex(0x8AB8E0);
                 SkinBuilder s(false);
                 PaintBody(s, skin);
                 FaceLook f;
                 f.skin = skin;
                 f.eyes = EyeStyle::Glow;
                 f.iris = Hex(0xE8F8FF);
                 f.brows = BrowStyle::Angry;
                 f.brow = kWhite;
                 f.facialHair = FacialHair::Beard;
                 f.facialHairColour = kWhite;
                 PaintFace(s, f);
                 // The hair comes after the face, following the order of body, face, hair and
                 // clothes that the painters expect. No top is painted, so the chest stays blue
                 // skin.
                 PaintHair(s, Haircut::Long, kWhite, skin);
                 PaintBottoms(s, {.colour = Hex(0x8A7A6A), .style = Legwear::Shorts, .belt = Hex(0x4A3A2A)},
                              skin);
                 PaintShoes(s, Footwear::Boots, Hex(0xE8E0D8));
                 // A fur collar over the bare shoulders, on the outer layer so that it stands out
                 // from the body.
                 s.Rows(Bd, O, 0, 2, Hex(0xE8E0D8));
                 for (Part arm : kArms)
                     s.Rows(arm, O, 8, 11, Hex(0xC8D8E8));
                 return s;
             }},
            {"Winter Princess",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 Rosy(p);
                 // Drawn once and shared by top, skirt and coat, so the layers match wherever they
                 // meet.
                 Color32 coat = r.Pick({Hex(0x7A3AA0), Hex(0x3A5AB0), Hex(0xB03A6A)});
                 return Dress(p, {.top = {.colour = coat, .sleeves = Sleeves::Long},
                                  .bottoms = {.colour = coat, .style = Legwear::Skirt, .accent = kWhite},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = kWhite,
                                  .gloves = kWhite,
                                  .jacket = Jacket::Coat,
                                  .jacketColour = coat,
                                  .jacketTrim = kWhite,
                                  .hat = Hat::Tiara,
                                  .hatColour = Hex(0xE8E8F8),
                                  .hatAccent = Hex(0x60B0F0),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // White trim at the collar, on the legs and at the cuffs. It
                                      // shares the outer layer with the coat and would be hidden
                                      // if the coat were painted after it.
                                      s.Rows(Bd, O, 0, 1, kWhite);
                                      for (Part leg : kLegs)
                                          s.Rows(leg, O, 5, 6, kWhite);
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 10, 11, kWhite);
                                  }});
             }},
            {"Penguin Hoodie",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 return Dress(p, {.top = {.colour = Hex(0x1E1E26)},
                                  .bottoms = {.colour = Hex(0x1E1E26), .style = Legwear::Leggings},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0xF0A020),
                                  .jacket = Jacket::Hoodie,
                                  .jacketColour = Hex(0x1E1E26),
                                  .jacketTrim = kWhite,
                                  .hat = Hat::Hood,
                                  .hatColour = Hex(0x1E1E26),
                                  .hatAccent = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The white belly covers x = 1 to 6 down to the last row,
                                      // leaving a dark column of the hoodie on either side.
                                      s.Rect(Bd, O, F, 1, 1, 6, 11, kWhite);
                                      // The beak sits in row 1 of the hood, above the face, so the
                                      // wearer's own face stays uncovered.
                                      s.Rect(H, O, F, 3, 1, 2, 1, Hex(0xF0A020));
                                  }});
             }},
            {"Candy Cane Kid",
             [](Random& r) {
                 Person p = Someone(r);
                 Rosy(p);
                 return Dress(
                     p,
                     {.top = {.colour = kWhite, .sleeves = Sleeves::Long},
                      .bottoms = {.colour = kFestiveRed, .style = Legwear::Leggings},
                      .shoes = Footwear::Shoes,
                      .shoeColour = kPine,
                      .hat = Hat::Beanie,
                      .hatColour = kFestiveRed,
                      .hatAccent = kWhite,
                      .extra = [](SkinBuilder& s, const Person&) {
                          for (Part part : {Bd, Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
                              s.Around(part, B, [](int x, int y, Color32 c) {
                                  // Diagonal stripes two pixels wide: when x + y is 4 or 5 the
                                  // remainder is 0 or 1 and the pixel is red, at 6 or 7 it is
                                  // white, and then it repeats. Rows from 11 down are kept, which
                                  // spares the soles of the shoes and the fingertips.
                                  return y < 11 ? ((x + y) % 4 < 2 ? kFestiveRed : kWhite) : c;
                              });
                      }});
             }},
            {"Snow Leopard",
             [](Random& r) {
                 const Color32 fur = Hex(0xE8E4DC), spot = Hex(0x4A4A50);
                 SkinBuilder s(false);
                 PaintBody(s, fur);
                 for (Part part : kAllParts)
                     s.Around(part, B, [&](int, int, Color32 c) { return r.Chance(0.12f) ? spot : c; });
                 s.Rect(Bd, B, F, 2, 1, 4, 11, kWhite);
                 s.Rect(H, B, F, 1, 2, 6, 6, fur);
                 s.Mirror(H, B, F, 1, 3, 2, 2, Hex(0x5A8A9A));
                 // The pupils take the inner column of each two-wide eye, x = 2 and x = 5, so the
                 // eyes look towards the nose. They must follow the irises, which fill both
                 // columns.
                 s.Mirror(H, B, F, 2, 3, 1, 2, Hex(0x1E1E22));
                 s.Rect(H, B, F, 2, 5, 4, 3, kWhite);
                 // The pink nose goes on the top row of the white muzzle just painted and would
                 // vanish under it in the other order.
                 s.Rect(H, B, F, 3, 5, 2, 1, Hex(0xE8A0A8));
                 PaintEars(s, Ears::Round, fur, spot);
                 // The tail hangs down the middle of the back, on the outer layer so that it is
                 // raised above the spotted fur.
                 s.Rect(Bd, O, Side::Back, 3, 6, 2, 6, fur);
                 return s;
             }},
            {"Earmuff Girl",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 Rosy(p);
                 Color32 coat = r.Pick({Hex(0xE8C8A0), Hex(0xA0B8D8), Hex(0xC0D8B0)});
                 return Dress(p, {.top = {.colour = coat, .sleeves = Sleeves::Long},
                                  .bottoms = {.colour = Hex(0x4A4A5A), .style = Legwear::Leggings},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0xC8A070),
                                  .gloves = Hex(0xF0A0B8),
                                  .jacket = Jacket::Coat,
                                  .jacketColour = coat,
                                  .jacketTrim = Darker(coat, 0.2f),
                                  .hat = Hat::Headphones,
                                  .hatColour = Hex(0xF4F0F0),
                                  .hatAccent = Hex(0xF0A0B8),
                                  .scarf = Hex(0xF0A0B8),
                                  .scarfStripe = kWhite});
             }},
            {"Ice Climber",
             [](Random& r) {
                 Person p = Someone(r);
                 return Dress(
                     p, {.top = {.colour = Hex(0x3A3A44), .sleeves = Sleeves::Long},
                         .bottoms = {.colour = Hex(0x3A3A44), .belt = Hex(0xE0A020), .buckle = Hex(0xC0C0C8)},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0xE0A020),
                         .gloves = Hex(0x1E1E22),
                         .jacket = Jacket::Zipped,
                         .jacketColour = Hex(0x8A3AB0),
                         .jacketTrim = Hex(0x3A1A5A),
                         .extra = [](SkinBuilder& s, const Person&) {
                             // Clears the hair volume from the hat layer before the helmet goes
                             // on. After the PaintHat call it would erase the helmet as well.
                             s.Fill(H, O, kClear);
                             PaintHat(s, Hat::HardHat, Hex(0xE0E4E8), Hex(0x8A3AB0));
                             for (Part leg : kLegs)
                                 s.Rows(leg, O, 11, 12, Hex(0xC0C0C8));
                             // Two harness straps run the full height of the front at x = 1 and x
                             // = 6, and the next line joins them with a bar across row 9. Both lie
                             // on the outer layer, over the jacket.
                             s.Mirror(Bd, O, F, 1, 0, 1, 12, Hex(0xE0A020));
                             s.Rect(Bd, O, F, 1, 9, 6, 1, Hex(0xE0A020));
                         }});
             }},
        }};
}

} // namespace content
