// Girls: dresses, hoodies and costumes, all with slim arms.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;

// Leaves every feature, haircut included, to RandomPerson. The two overloads below replace single
// features afterwards, so all three make the same RandomPerson call and take the same draws from
// the generator.
Person Girl(Random& r) {
    return RandomPerson(r, Gender::Girl);
}

Person Girl(Random& r, Haircut hair) {
    Person p = RandomPerson(r, Gender::Girl);
    // Replaces the haircut after the draw instead of steering it, so naming a haircut doesn't
    // change which random values the other features get.
    p.haircut = hair;
    return p;
}

Person Girl(Random& r, Haircut hair, Color32 colour) {
    Person p = Girl(r, hair);
    p.hair = colour;
    // The brow belongs to the face and doesn't follow p.hair by itself. Without this line a girl
    // with a fixed hair colour would keep the brow RandomPerson gave her for another colour.
    p.face.brow = Darker(colour, 0.25f);
    return p;
}

// Takes one draw from the generator, so where it is called relative to Girl decides which random
// value each of them receives.
Color32 Pastel(Random& r) {
    return r.Pick({Hex(0xF4A6C8), Hex(0xA6D8F4), Hex(0xC8A6F4), Hex(0xA6F4C8), Hex(0xF4E0A6), Hex(0xF4B8A6)});
}

// A dress: the top and a skirt of one colour.
Outfit Frock(Color32 colour, Color32 hem, Sleeves sleeves, Footwear shoes, Color32 shoeColour) {
    // The colour goes to top and skirt and the hem to both accents, so the two halves read as one
    // garment. Fields not named here, such as hat, jacket and extra, keep their defaults, and
    // callers fill them in on the returned Outfit.
    return {.top = {.colour = colour, .accent = hem, .sleeves = sleeves, .neck = Neck::Round},
            .bottoms = {.colour = colour, .style = Legwear::Skirt, .accent = hem},
            .shoes = shoes,
            .shoeColour = shoeColour};
}

void Sparkles(SkinBuilder& s, Part part, Layer layer, Color32 c) {
    // Scatters single cells in a fixed pattern that needs no random draw: x 1, y 2 gives 5 + 6 =
    // 11 and is painted, x 2, y 2 gives 16 and stays. Since 5 and 11 share no factor, a row has
    // one hit in eleven columns, shifted from row to row. The alpha test keeps transparent cells
    // transparent; returning v leaves a cell as it was.
    s.Around(part, layer, [&](int x, int y, Color32 v) { return v.a && (x * 5 + y * 3) % 11 == 0 ? c : v; });
}

} // namespace

// Builds the table of designs: each entry pairs a title with a function that takes the generator
// and returns what Dress makes of a Person and an Outfit. The entries capture nothing, so they can
// be called repeatedly and in any order, and variety comes solely from the Random passed in.
// Details that the Outfit fields don't express go into extra, a callback that paints on the
// SkinBuilder. Draws are kept in separate statements ahead of Dress, because C++ leaves the order
// in which function arguments are evaluated open; drawing inside the call could give different
// results for the same seed.
CategoryDesign GirlsCategory() {
    return {
        "Girls",
        {
            {"Flower Girl",
             [](Random& r) {
                 Color32 dress = Pastel(r);
                 Outfit o = Frock(dress, kWhite, Sleeves::Short, Footwear::Shoes, Hex(0xE07090));
                 o.hat = Hat::Flower;
                 o.hatColour = Hex(0xF05A8A);
                 o.hatAccent = Hex(0xF8E050);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // Just the first element spells out std::pair: the list's element type is
                     // deduced from it, and the bare braces after it convert to that type.
                     // Removing or reordering that first element breaks the deduction.
                     for (auto [x, y] : {std::pair{1, 4}, {5, 6}, {2, 9}, {6, 2}})
                         s.Dot(Part::Body, B, Side::Front, x, y, kWhite);
                 };
                 // The person is drawn after the dress colour. Swapping the two would hand each a
                 // different random value and change the skins that a given seed yields.
                 Person who = Girl(r);
                 return Dress(who, o);
             }},
            {"Pink Hoodie Girl",
             [](Random& r) {
                 Person who = Girl(r, Haircut::Long);
                 return Dress(who, {.top = {.colour = Hex(0xF4F4F4)},
                                    .bottoms = {.colour = Hex(0x4A5A8A), .style = Legwear::Jeans},
                                    .shoeColour = Hex(0xF4F4F4),
                                    .sole = Hex(0xF07AB0),
                                    .jacket = Jacket::Hoodie,
                                    .jacketColour = Hex(0xF07AB0),
                                    .jacketTrim = kWhite});
             }},
            {"Ballerina",
             [](Random& r) {
                 Person p = Girl(r, Haircut::Bun);
                 Outfit o =
                     Frock(Hex(0xF4C0D8), Hex(0xF8E0EC), Sleeves::None, Footwear::Shoes, Hex(0xF4B0C8));
                 o.bottoms.accent = Hex(0xF8E0EC);
                 // This p is the person handed to the callback and hides the outer p, so nothing
                 // needs to be captured.
                 o.extra = [](SkinBuilder& s, const Person& p) {
                     // Tights and the tutu's wide net.
                     for (Part leg : kLegs) {
                         // Mixing from the wearer's own skin makes the tights vary with her skin
                         // tone instead of being one flat pink.
                         s.Rows(leg, B, 3, 11, Mix(p.skin, Hex(0xF4C0D8), 0.35f));
                         s.Rows(leg, O, 0, 3, Hex(0xF8E0EC));
                     }
                     // Carries the net from the tops of the legs up over the lower end of the
                     // body, so it passes across the waist without a gap. It sits on the outer
                     // layer and leaves the dress below it unchanged.
                     s.Rows(Part::Body, O, 10, 12, Hex(0xF8E0EC));
                 };
                 return Dress(p, o);
             }},
            {"Princess",
             [](Random& r) {
                 // One draw decides the gown, and the hem, the sparkles and the long skirt are all
                 // derived from it, so a new gown colour needs no matching entries elsewhere.
                 Color32 gown = r.Pick({Hex(0xF090C0), Hex(0x90B8F0), Hex(0xF0D070)});
                 Outfit o = Frock(gown, Lighter(gown, 0.4f), Sleeves::Short, Footwear::Shoes, Hex(0xE0C040));
                 o.hat = Hat::Tiara;
                 o.hatColour = Hex(0xE8D060);
                 o.hatAccent = Hex(0x40A0F0);
                 // The colour is captured by value, so the callback stored in the Outfit carries
                 // its own copy and doesn't depend on this function's local.
                 o.extra = [gown](SkinBuilder& s, const Person&) {
                     Sparkles(s, Part::Body, B, Lighter(gown, 0.55f));
                     // Lengthens the skirt on the outer layer of both legs. This has to come
                     // before the hem below, whose span 9 to 10 lies at the end of this 0 to 10
                     // span; in the other order the gown colour would cover the hem.
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 10, gown);
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 9, 10, Lighter(gown, 0.4f));
                 };
                 // The hair colour is an argument, so its Pick finishes before the body of Girl
                 // starts and calls RandomPerson. The draws here therefore run gown, hair, person.
                 Person who = Girl(r, Haircut::Long, r.Pick({Hex(0xE8D090), Hex(0x2E2018), Hex(0xC8502A)}));
                 return Dress(who, o);
             }},
            {"Cowgirl",
             [](Random& r) {
                 // The clothes are constants, so two cowgirls differ just in what RandomPerson
                 // varies; the pigtails are fixed as well.
                 Person who = Girl(r, Haircut::Pigtails);
                 return Dress(
                     who,
                     {.top = {.colour = Hex(0xC04040),
                              .accent = Hex(0xF0E0D0),
                              .neck = Neck::Collar,
                              .pattern = Pattern::Checks},
                      .bottoms = {.colour = Hex(0x3A5A8A), .style = Legwear::Jeans, .belt = Hex(0x5A3A1A)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x8A5A2A),
                      .hat = Hat::Cowboy,
                      .hatColour = Hex(0xA07040),
                      .hatAccent = Hex(0x5A3A1A)});
             }},
            {"Gamer Girl",
             [](Random& r) {
                 // Passing a hair colour selects the overload that also darkens the brow to match,
                 // which matters for violet and blue hair that no natural brow would suit.
                 Person who = Girl(r, Haircut::Long, r.Pick({Hex(0x9A6AE0), Hex(0x5AA8F0), Hex(0x1C1714)}));
                 return Dress(
                     who, {.top = {.colour = Hex(0x2A2A34), .logo = Logo::Heart, .logoColour = Hex(0xF05A9A)},
                           .bottoms = {.colour = Hex(0x3A3A48), .style = Legwear::Leggings},
                           .shoeColour = Hex(0xF4F4F4),
                           .sole = Hex(0xF05A9A),
                           .hat = Hat::Headphones,
                           .hatColour = Hex(0xF4F4F4),
                           .hatAccent = Hex(0xF05A9A)});
             }},
            {"Schoolgirl",
             [](Random& r) {
                 // Used for the skirt, its accent and, darkened, the pleats, so all three stay in
                 // one tone whichever colour is drawn.
                 Color32 skirt = r.Pick({Hex(0x2A3A6A), Hex(0x6A2A3A), Hex(0x3A4A3A)});
                 Person who = Girl(r, Haircut::Ponytail);
                 return Dress(who, {.top = {.colour = kWhite, .accent = kWhite, .neck = Neck::Collar},
                                    .bottoms = {.colour = skirt, .style = Legwear::Skirt, .accent = skirt},
                                    .shoes = Footwear::Socks,
                                    .shoeColour = Hex(0x2A1A10),
                                    .extra = [skirt](SkinBuilder& s, const Person&) {
                                        // Two columns wide from column 3, so it fills columns 3
                                        // and 4 of the eight across the front and sits in the
                                        // middle, just below the collar row.
                                        s.Rect(Part::Body, B, Side::Front, 3, 1, 2, 2, Hex(0xC02040));
                                        for (Part leg : kLegs)
                                            s.Around(leg, O, [&](int x, int y, Color32 c) {
                                                // Darkens odd columns in the first four rows to
                                                // suggest pleats: x 3, y 2 changes, while x 2, y 2
                                                // and x 3, y 4 keep their colour. The alpha test
                                                // limits this to cells the outer layer already has,
                                                // so the skirt must be painted first; on an empty
                                                // layer nothing would happen.
                                                return c.a && y < 4 && x % 2 ? Darker(skirt, 0.15f) : c;
                                            });
                                    }});
             }},
            {"Pop Singer",
             [](Random& r) {
                 // The stage colour ties together the top, the boots, the jacket trim and the
                 // sparkles. Hair is drawn separately, so any pairing of the two can come up.
                 Color32 c = r.Pick({Hex(0xE040A0), Hex(0x40C0E0), Hex(0xE0C040)});
                 Person who = Girl(r, Haircut::Long, r.Pick({Hex(0xF0F0F8), Hex(0xF07AB0), Hex(0xE8D090)}));
                 return Dress(who, {.top = {.colour = c, .sleeves = Sleeves::None, .neck = Neck::V},
                                    .bottoms = {.colour = Hex(0x1E1E24), .style = Legwear::Leggings},
                                    .shoes = Footwear::Boots,
                                    .shoeColour = c,
                                    .jacket = Jacket::Open,
                                    .jacketColour = Hex(0x1E1E24),
                                    .jacketTrim = c,
                                    .extra = [c](SkinBuilder& s, const Person&) {
                                        // The top is already c, so the sparkles need a much
                                        // lighter shade to show. They go on the base layer, where
                                        // the open jacket leaves the top visible.
                                        Sparkles(s, Part::Body, B, Lighter(c, 0.6f));
                                        // A headset microphone.
                                        s.Sides(Part::Head, O, 1, 4, 2, 1, Hex(0x2A2A30));
                                        s.Dot(Part::Head, O, Side::Front, 1, 6, Hex(0x2A2A30));
                                    }});
             }},
            {"Beach Girl",
             [](Random& r) {
                 // Here the person comes before the colour draw, unlike in most entries, because
                 // the hair is a constant; the outfit below then reads her skin.
                 Person p = Girl(r, Haircut::Long, Hex(0xE8C878));
                 Color32 suit = r.Pick({Hex(0xF05A5A), Hex(0x30B0D0), Hex(0xF0A030)});
                 // The top takes the wearer's skin colour and has neither sleeves nor neckline, so
                 // it looks like bare skin. The swimsuit itself is painted over it in extra, which
                 // is why that callback is needed for the outfit to be complete.
                 return Dress(p, {.top = {.colour = p.skin, .sleeves = Sleeves::None, .neck = Neck::None},
                                  .bottoms = {.colour = suit, .style = Legwear::Shorts},
                                  .shoes = Footwear::Sandals,
                                  .shoeColour = suit,
                                  .sole = Hex(0xE0C080),
                                  .hat = Hat::Cowboy,
                                  .hatColour = Hex(0xF0D890),
                                  .hatAccent = suit,
                                  .glasses = Glasses::Sun,
                                  .extra = [suit](SkinBuilder& s, const Person&) {
                                      // First of two bands: this one starts at row 2, the next at
                                      // row 10, and the rows between them stay skin-coloured as a
                                      // bare midriff. The lower band has the colour of the shorts
                                      // and so joins them at the waist.
                                      s.Rows(Part::Body, B, 2, 5, suit);
                                      s.Rows(Part::Body, B, 10, 12, suit);
                                  }});
             }},
            {"Rainbow Girl",
             [](Random& r) {
                 Outfit o = Frock(kWhite, kWhite, Sleeves::Short, Footwear::Sneakers, Hex(0xF4F4F4));
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // The array lives inside the callback, so it exists whenever the callback
                     // runs and needs no capture.
                     const Color32 bands[] = {Hex(0xE83A3A), Hex(0xF08A2A), Hex(0xF0D030),
                                              Hex(0x4AC04A), Hex(0x3A8AE0), Hex(0x8A4AD0)};
                     // Integer division gives each colour two rows: y 0 and 1 take bands[0], y 10
                     // and 11 take bands[5], so twelve rows use the six colours once. The
                     // remainder keeps the index inside the array for a larger y. The old colour
                     // is ignored, so this covers the whole white top.
                     s.Around(Part::Body, B, [&](int, int y, Color32) { return bands[(y / 2) % 6]; });
                     // Continues the last stripe over the skirt and, in the line after the loop,
                     // around the waist on the outer layer, so the rainbow ends in one violet
                     // skirt. Changing the number of bands means changing the index 5 too.
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 4, bands[5]);
                     s.Rows(Part::Body, O, 10, 12, bands[5]);
                 };
                 Person who = Girl(r, Haircut::Pigtails);
                 return Dress(who, o);
             }},
            {"Artist Girl",
             [](Random& r) {
                 Person who = Girl(r, Haircut::Bob);
                 return Dress(who, {.top = {.colour = Hex(0xE8E0D0),
                                            .accent = Hex(0x2A2A34),
                                            .sleeves = Sleeves::Long,
                                            .pattern = Pattern::Stripes},
                                    .bottoms = {.colour = Hex(0x3A3A44), .style = Legwear::Jeans},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Hex(0xC03030),
                                    .hat = Hat::Beret,
                                    .hatColour = Hex(0xC03030),
                                    .hatAccent = Hex(0x8A2020),
                                    .extra = [](SkinBuilder& s, const Person&) {
                                        // Paint spots, each with its own place and colour. As with
                                        // a list of pairs, the explicit std::tuple in front gives
                                        // the type that the bare braces convert to.
                                        for (auto [x, y, c] : {std::tuple{1, 9, Hex(0x3A8AE0)},
                                                               {5, 2, Hex(0xF0D030)},
                                                               {6, 7, Hex(0x4AC04A)}})
                                            s.Dot(Part::Body, B, Side::Front, x, y, c);
                                    }});
             }},
            {"Little Witch",
             [](Random& r) {
                 // The violet of the hem returns in the hat accent and in the stocking stripes, as
                 // separate literals that have to be changed together.
                 Outfit o =
                     Frock(Hex(0x4A2A6A), Hex(0x8A4AD0), Sleeves::Long, Footwear::Boots, Hex(0x1E1E24));
                 o.hat = Hat::WitchHat;
                 o.hatColour = Hex(0x3A1E5A);
                 o.hatAccent = Hex(0x8A4AD0);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     for (Part leg : kLegs)
                         s.Around(leg, B, [](int x, int y, Color32 c) {
                             // Diagonal stripes two cells wide. In row 3, x 1 and 2 give
                             // remainders 0 and 1 and turn dark, x 3 and 4 give 2 and 3 and turn
                             // violet; each row further down shifts this by one column. Rows above
                             // 3 and from 10 on return c, which leaves the skirt end and the boots
                             // alone.
                             return y >= 3 && y < 10 ? ((x + y) % 4 < 2 ? Hex(0x2A2A30) : Hex(0x8A4AD0)) : c;
                         });
                 };
                 Person who = Girl(r, Haircut::Long);
                 return Dress(who, o);
             }},
            {"Fairy",
             [](Random& r) {
                 // Hem, shoes and wings are lighter or darker steps of this one colour, so the
                 // fairy stays in one hue.
                 Color32 c = r.Pick({Hex(0x8AE0B0), Hex(0xB0D0F8), Hex(0xF8B0E0)});
                 Outfit o = Frock(c, Lighter(c, 0.5f), Sleeves::None, Footwear::Shoes, Darker(c, 0.2f));
                 o.extra = [c](SkinBuilder& s, const Person&) {
                     // Wings folded on the back.
                     s.Rect(Part::Body, O, Side::Back, 0, 1, 3, 7, Lighter(c, 0.6f));
                     // Mirror of the first wing: that one covers columns 0 to 2, this one 5 to 7,
                     // and columns 3 and 4 between them stay free as the spine.
                     s.Rect(Part::Body, O, Side::Back, 5, 1, 3, 7, Lighter(c, 0.6f));
                     // The darker vein runs inside the wing, column 1 here and its mirror, column
                     // 6, next. Both must follow the wings, which would otherwise paint over them.
                     s.Rect(Part::Body, O, Side::Back, 1, 2, 1, 4, Lighter(c, 0.3f));
                     s.Rect(Part::Body, O, Side::Back, 6, 2, 1, 4, Lighter(c, 0.3f));
                     Sparkles(s, Part::Body, B, kWhite);
                     s.Rect(Part::Head, O, Side::Front, 1, 0, 6, 1, Hex(0xF8E080));
                 };
                 Person who = Girl(r, Haircut::Long, r.Pick({Hex(0xE8D090), Hex(0xF07AB0), Hex(0x6AD8B8)}));
                 return Dress(who, o);
             }},
            {"Mermaid",
             [](Random& r) {
                 // The tail colour is drawn first, then the hair, then the person. Leggings,
                 // shoes, scales and fin are all built from it, so legs and feet read as one tail.
                 Color32 tail = r.Pick({Hex(0x2AB0A0), Hex(0x3A8AD8), Hex(0x8A5AD0)});
                 Person p = Girl(r, Haircut::Long, r.Pick({Hex(0xD04A3A), Hex(0x7A4AD0), Hex(0xE8D090)}));
                 return Dress(p, {.top = {.colour = p.skin, .sleeves = Sleeves::None, .neck = Neck::None},
                                  .bottoms = {.colour = tail, .style = Legwear::Leggings},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Lighter(tail, 0.3f),
                                  .extra = [tail](SkinBuilder& s, const Person&) {
                                      // The top is skin-coloured, so this band is all she wears
                                      // above the waist. The next call brings the tail up over the
                                      // lower body to hide the seam between body and legs.
                                      s.Rows(Part::Body, B, 2, 4, Hex(0xE05A8A));
                                      s.Rows(Part::Body, B, 9, 12, tail);
                                      for (Part leg : kLegs)
                                          s.Around(leg, B, [&](int x, int y, Color32 c) {
                                              // Lightens one cell in three along diagonals to look
                                              // like scales: in row 0 that is x 0 and 3, in row 1
                                              // x 2 and 5. No alpha test is needed, as this works
                                              // on the base layer that the leggings fill.
                                              return (x + y) % 3 == 0 ? Lighter(tail, 0.3f) : c;
                                          });
                                      // The fin goes on the outer layer, so it stands out from the
                                      // tail and hides the scales underneath at its height. Its
                                      // shade is lighter still than theirs to stay distinct.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, O, 9, 12, Lighter(tail, 0.45f));
                                  }});
             }},
            {"Bunny Girl",
             [](Random& r) {
                 // Top, leggings, hoodie and hood share this colour, which makes the separate
                 // garments look like one furry suit.
                 Color32 fur = r.Pick({kWhite, Hex(0xF4C8D8), Hex(0xC8B8A8)});
                 Person who = Girl(r);
                 return Dress(who, {.top = {.colour = fur},
                                    .bottoms = {.colour = fur, .style = Legwear::Leggings},
                                    .shoeColour = Hex(0xF4A6C8),
                                    .jacket = Jacket::Hoodie,
                                    .jacketColour = fur,
                                    .jacketTrim = Hex(0xF4A6C8),
                                    .hat = Hat::Hood,
                                    .hatColour = fur,
                                    .hatAccent = Hex(0xF8E8F0),
                                    .extra = [fur](SkinBuilder& s, const Person&) {
                                        // The ears repeat the fur and the pink of trim and shoes.
                                        // They are painted here because the hat slot is already
                                        // taken by the hood.
                                        PaintEars(s, Ears::Long, fur, Hex(0xF4A6C8));
                                    }});
             }},
            {"Cat Girl",
             [](Random& r) {
                 Person p = Girl(r, Haircut::Bob);
                 // Has to follow Girl, which returns a whole new Person, face included; set
                 // earlier it would be lost.
                 p.face.iris = Hex(0x5AB04A);
                 return Dress(
                     p,
                     {.top = {.colour = Hex(0x2A2A30), .accent = kWhite, .neck = Neck::Collar},
                      .bottoms = {.colour = Hex(0x2A2A30), .style = Legwear::Skirt, .accent = Hex(0x3A3A40)},
                      .shoes = Footwear::Socks,
                      .shoeColour = Hex(0x1E1E22),
                      .sole = Hex(0x2A2A30),
                      .extra = [](SkinBuilder& s, const Person& p) {
                          // Reads the hair from the person given to the callback, so the ears
                          // match whatever colour RandomPerson chose rather than a fixed one.
                          PaintEars(s, Ears::Pointed, p.hair, Hex(0xF4A6C8));
                          s.Rect(Part::Body, B, Side::Front, 3, 1, 2, 1, Hex(0xE0C040));
                      }});
             }},
            {"Gothic Girl",
             [](Random& r) {
                 Person p = Girl(r, Haircut::Long, Hex(0x141416));
                 // The skin tone is stored twice, for the person and for her face, and both must
                 // get the same value. Setting one alone would leave the face in a different shade
                 // from the arms and legs.
                 p.skin = p.face.skin = Hex(0xF0E0E0);
                 p.face.mouthColour = Hex(0x5A1A3A);
                 Outfit o =
                     Frock(Hex(0x1E1E24), Hex(0x5A1A3A), Sleeves::Long, Footwear::Boots, Hex(0x141416));
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // The belt, the cross and the hem share the mouth's dark red, so the whole
                     // figure has one accent.
                     s.Rows(Part::Body, B, 9, 10, Hex(0x5A1A3A));
                     PaintLogo(s, B, Logo::Cross, Hex(0x5A1A3A), 3);
                     for (Part leg : kLegs)
                         s.Around(leg, B, [](int x, int y, Color32 c) {
                             // A chequered net: where x + y is odd the cell turns dark, so x 1, y
                             // 4 changes and x 2, y 4 keeps the colour below. The limits leave
                             // rows 0 to 2 and everything from row 9 on untouched.
                             return y >= 3 && y < 9 && (x + y) % 2 ? Hex(0x2A2A30) : c;
                         });
                 };
                 return Dress(p, o);
             }},
            {"Skater Girl",
             [](Random& r) {
                 // Drawn ahead of the person and used for both the shirt and the cap's accent, so
                 // the two match.
                 Color32 c = RandomBright(r);
                 Person who = Girl(r, Haircut::Ponytail);
                 return Dress(who, {.top = {.colour = c, .accent = kWhite, .pattern = Pattern::Raglan},
                                    .bottoms = {.colour = Hex(0x3A3A44), .style = Legwear::Shorts},
                                    .shoes = Footwear::Socks,
                                    .shoeColour = Hex(0x1E1E22),
                                    .sole = kWhite,
                                    .hat = Hat::Cap,
                                    .hatColour = Hex(0x1E1E22),
                                    .hatAccent = c,
                                    .extra = [](SkinBuilder& s, const Person&) {
                                        // The pads lie on the outer layer, so they look raised and
                                        // the shorts and skin below them are not altered.
                                        for (Part leg : kLegs)
                                            s.Rows(leg, O, 4, 6, Hex(0x2A2A30));
                                    }});
             }},
            {"Rock Girl",
             [](Random& r) {
                 Person who = Girl(r, Haircut::Long, r.Pick({Hex(0xC02030), Hex(0x1C1714), Hex(0x9A6AE0)}));
                 return Dress(
                     who,
                     {.top = {.colour = Hex(0x1E1E22), .logo = Logo::Star, .logoColour = Hex(0xE0C040)},
                      .bottoms = {.colour = Hex(0x2A2A30), .style = Legwear::Skirt, .accent = Hex(0xC02030)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x141416),
                      .jacket = Jacket::Open,
                      .jacketColour = Hex(0x2E2A28),
                      .jacketTrim = Hex(0x8A8A90),
                      .extra = [](SkinBuilder& s, const Person&) {
                          for (Part leg : kLegs)
                              s.Around(leg, B, [](int x, int y, Color32 c) {
                                  // A looser net than a chequerboard: one cell in three turns
                                  // dark, such as x 0, y 3 and x 2, y 4, while x 1, y 4 stays. Row
                                  // 8 and below keep their colour for the boots.
                                  return y >= 3 && y < 8 && (x + y) % 3 == 0 ? Hex(0x2A2A30) : c;
                              });
                      }});
             }},
            {"Sailor Girl",
             [](Random& r) {
                 Outfit o = Frock(kWhite, Hex(0x1E3A8A), Sleeves::Short, Footwear::Shoes, Hex(0x1E3A8A));
                 // Frock gives the skirt the colour of the top, here white, so the navy has to be
                 // set after it returns. The hem is the same navy, which makes the skirt one plain
                 // colour.
                 o.bottoms.colour = Hex(0x1E3A8A);
                 o.hat = Hat::Sailor;
                 o.hatColour = kWhite;
                 o.hatAccent = Hex(0x1E3A8A);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // The square collar fills rows 0 to 3 across all eight columns of the back.
                     // The white line that follows repaints its last row, so it must come second.
                     s.Rect(Part::Body, B, Side::Back, 0, 0, 8, 4, Hex(0x1E3A8A));
                     s.Rect(Part::Body, B, Side::Back, 0, 3, 8, 1, kWhite);
                     // The front shows a narrow strip of the collar in columns 2 to 5, and the red
                     // bow then hangs directly below it in columns 3 and 4, rows 1 and 2.
                     s.Rect(Part::Body, B, Side::Front, 2, 0, 4, 1, Hex(0x1E3A8A));
                     s.Rect(Part::Body, B, Side::Front, 3, 1, 2, 2, Hex(0xC02030));
                 };
                 Person who = Girl(r, Haircut::Pigtails);
                 return Dress(who, o);
             }},
            {"Summer Dress",
             [](Random& r) {
                 Color32 c = r.Pick({Hex(0xF0D050), Hex(0x80D0F0), Hex(0xF09070)});
                 Outfit o = Frock(c, kWhite, Sleeves::None, Footwear::Sandals, Hex(0xC08050));
                 o.hat = Hat::Cowboy;
                 o.hatColour = Hex(0xF0E0B0);
                 o.hatAccent = Darker(c, 0.2f);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // White dots that move two columns left with each row: x 0 and 5 in row 0, x
                     // 3 in row 1, x 1 and 6 in row 2. Doubling y keeps dots in neighbouring rows
                     // from touching at the corners, as x + y would let them.
                     s.Around(Part::Body, B,
                              [&](int x, int y, Color32 v) { return (x + 2 * y) % 5 == 0 ? kWhite : v; });
                 };
                 Person who = Girl(r, Haircut::Long);
                 return Dress(who, o);
             }},
            {"Denim Girl",
             [](Random& r) {
                 Person who = Girl(r, Haircut::Bob);
                 // No colour is drawn for the clothes. The jacket trim repeats the blue of the
                 // jeans, so a change to one literal calls for the same change to the other.
                 return Dress(who, {.top = {.colour = kWhite, .neck = Neck::Round},
                                    .bottoms = {.colour = Hex(0x4A6A9A), .style = Legwear::Jeans},
                                    .shoeColour = kWhite,
                                    .jacket = Jacket::Open,
                                    .jacketColour = Hex(0x5A7AAA),
                                    .jacketTrim = Hex(0x4A6A9A)});
             }},
            {"Cozy Sweater Girl",
             [](Random& r) {
                 Color32 c = r.Pick({Hex(0xC8A070), Hex(0xE0C0A0), Hex(0xA05A4A), Hex(0x7A9A8A)});
                 Person who = Girl(r, Haircut::Bun);
                 return Dress(who, {.top = {.colour = c,
                                            .accent = Lighter(c, 0.3f),
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::Turtle},
                                    .bottoms = {.colour = Hex(0x3A3A44), .style = Legwear::Leggings},
                                    .shoes = Footwear::Boots,
                                    .shoeColour = Hex(0xC8A070),
                                    .extra = [c](SkinBuilder& s, const Person&) {
                                        // Cable knit.
                                        s.Around(Part::Body, B, [&](int x, int y, Color32 v) {
                                            // Lightens columns 1, 4, 7 and so on into vertical
                                            // ribs. Row 0 is left out so that the turtleneck keeps
                                            // its accent colour, and the small step of 0.18 stays
                                            // subtler than that accent's 0.3.
                                            return y > 0 && x % 3 == 1 ? Lighter(c, 0.18f) : v;
                                        });
                                    }});
             }},
            {"Pajama Girl",
             [](Random& r) {
                 Color32 c = r.Pick({Hex(0xF4B8D0), Hex(0xB8D8F4), Hex(0xD0F4B8)});
                 Person who = Girl(r, Haircut::Long);
                 return Dress(who, {.top = {.colour = c,
                                            .accent = kWhite,
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::Collar,
                                            .logo = Logo::Moon,
                                            .logoColour = Hex(0xF8E080)},
                                    .bottoms = {.colour = c},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Hex(0xF4F4F4),
                                    .extra = [](SkinBuilder& s, const Person&) {
                                        for (Part leg : kLegs)
                                            s.Around(leg, B, [](int x, int y, Color32 c) {
                                                // Here c is the colour of the cell, not the pajama
                                                // colour outside, which this callback doesn't
                                                // capture. White dots fall on diagonals, for example
                                                // x 0, y 0 and x 3, y 1, and stop before row 10 to
                                                // leave the shoes plain.
                                                return (x + y) % 4 == 0 && y < 10 ? kWhite : c;
                                            });
                                    }});
             }},
            {"Kawaii Girl",
             [](Random& r) {
                 Person p = Girl(r, Haircut::Pigtails, r.Pick({Hex(0xF07AB0), Hex(0xA6D8F4), Hex(0xC8A6F4)}));
                 // The face is adjusted after Girl has filled it in, so blush and round eyes
                 // replace whatever was drawn while the brow still matches the dyed hair.
                 p.face.blush = true;
                 p.face.eyes = EyeStyle::Round;
                 Outfit o =
                     Frock(Hex(0xF8E0EC), Hex(0xF07AB0), Sleeves::Short, Footwear::Socks, Hex(0xF07AB0));
                 o.hat = Hat::Bow;
                 o.hatColour = Hex(0xF07AB0);
                 o.hatAccent = Hex(0xF8E0EC);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // The heart has the same pink as the hem, the shoes and the bow, and stands
                     // out because the dress itself is much paler.
                     PaintLogo(s, B, Logo::Heart, Hex(0xF07AB0), 3);
                 };
                 return Dress(p, o);
             }},
            {"Pirate Girl",
             [](Random& r) {
                 // The single source of variation here: the costume holds constants and needs no
                 // extra callback, since belt, buckle, vest and bandana all have fields of their
                 // own.
                 Person who = Girl(r, Haircut::Long);
                 return Dress(
                     who,
                     {.top = {.colour = kWhite, .accent = kWhite, .sleeves = Sleeves::Long, .neck = Neck::V},
                      .bottoms = {.colour = Hex(0x3A2A20),
                                  .style = Legwear::Leggings,
                                  .belt = Hex(0xB02020),
                                  .buckle = Hex(0xE0C040)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x2A1A10),
                      .jacket = Jacket::Vest,
                      .jacketColour = Hex(0x8A1E2A),
                      .jacketTrim = Hex(0xE0C040),
                      .hat = Hat::Bandana,
                      .hatColour = Hex(0x1E1E22),
                      .hatAccent = kWhite});
             }},
            {"Queen",
             [](Random& r) {
                 Color32 robe = r.Pick({Hex(0x8A1E4A), Hex(0x3A2A8A), Hex(0x1E5A4A)});
                 Outfit o = Frock(robe, Hex(0xE0C040), Sleeves::Long, Footwear::Shoes, Hex(0xE0C040));
                 o.hat = Hat::Crown;
                 o.hatColour = Hex(0xE8C030);
                 o.hatAccent = Hex(0xD02040);
                 // Frock leaves the jacket at its default, so the coat is added on top of its
                 // result, just like the crown.
                 o.jacket = Jacket::Coat;
                 o.jacketColour = Hex(0xC02030);
                 o.jacketTrim = kWhite;
                 o.extra = [robe](SkinBuilder& s, const Person&) {
                     // Draws the robe down to the feet on the outer layer, one row further than
                     // the princess's gown. The white strip after it repeats the coat's trim
                     // around the neck.
                     for (Part leg : kLegs)
                         s.Rows(leg, O, 0, 11, robe);
                     s.Rows(Part::Body, O, 0, 1, kWhite);
                 };
                 Person who = Girl(r, Haircut::Long);
                 return Dress(who, o);
             }},
            {"Angel",
             [](Random& r) {
                 Outfit o = Frock(kWhite, Hex(0xE8E0C0), Sleeves::Short, Footwear::Sandals, Hex(0xE0C040));
                 o.hat = Hat::Halo;
                 o.hatColour = Hex(0xF8E050);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     // The wings cover columns 0 to 2 and 5 to 7 of the back from row 0 to row 8,
                     // leaving two columns free between them. The grey lines at columns 1 and 6
                     // shade them and must be painted afterwards.
                     s.Rect(Part::Body, O, Side::Back, 0, 0, 3, 9, kWhite);
                     s.Rect(Part::Body, O, Side::Back, 5, 0, 3, 9, kWhite);
                     s.Rect(Part::Body, O, Side::Back, 1, 1, 1, 6, Hex(0xD8D8E0));
                     s.Rect(Part::Body, O, Side::Back, 6, 1, 1, 6, Hex(0xD8D8E0));
                     // The belt is on the base layer, so on the back the wings, which lie on the
                     // outer layer, still pass in front of it.
                     s.Rows(Part::Body, B, 8, 9, Hex(0xE0C040));
                 };
                 Person who = Girl(r, Haircut::Long, r.Pick({Hex(0xE8D090), Hex(0xF0F0F8)}));
                 return Dress(who, o);
             }},
            {"Strawberry Girl",
             [](Random& r) {
                 Outfit o =
                     Frock(Hex(0xE03A4A), Hex(0x4AA03A), Sleeves::Short, Footwear::Shoes, Hex(0x4AA03A));
                 o.hat = Hat::Beret;
                 o.hatColour = Hex(0xE03A4A);
                 o.hatAccent = Hex(0x4AA03A);
                 o.extra = [](SkinBuilder& s, const Person&) {
                     s.Around(Part::Body, B, [](int x, int y, Color32 c) {
                         // Seeds where 2x + 3y is a multiple of 7: x 2, y 1 gives 7 and x 4, y 2
                         // gives 14, so they fall in slanted rows spaced more evenly than a
                         // diagonal grid.
                         return (x * 2 + y * 3) % 7 == 0 ? Hex(0xF8E070) : c;
                     });
                     // Comes after the seeds because they also land in the top row, for instance
                     // at x 0, y 0. The green leaves cover those.
                     s.Rows(Part::Body, B, 0, 1, Hex(0x4AA03A));
                     s.Around(Part::Head, O, [](int x, int y, Color32 c) {
                         // Puts seeds on the beret too. The outer head layer can have see-through
                         // cells, and without the alpha test the seeds would also appear there,
                         // floating in front of the face.
                         return c.a && (x + y) % 4 == 0 ? Hex(0xF8E070) : c;
                     });
                 };
                 Person who = Girl(r);
                 return Dress(who, o);
             }},
            {"Streamer Girl",
             [](Random& r) {
                 // The draws run accent, hair, person. The accent goes to the logo, shoes, jacket
                 // and headphones, while the hair is picked from its own list.
                 Color32 c = r.Pick({Hex(0x9A4AF0), Hex(0x30D0C0), Hex(0xF04A8A)});
                 Person who =
                     Girl(r, Haircut::Ponytail, r.Pick({Hex(0xF07AB0), Hex(0x5AA8F0), Hex(0x2E2018)}));
                 return Dress(who, {.top = {.colour = Hex(0xF4F4F4), .logo = Logo::Bolt, .logoColour = c},
                                    .bottoms = {.colour = Hex(0x2A2A34), .style = Legwear::Leggings},
                                    .shoeColour = c,
                                    .jacket = Jacket::Zipped,
                                    .jacketColour = c,
                                    .jacketTrim = kWhite,
                                    .hat = Hat::Headphones,
                                    .hatColour = Hex(0x2A2A34),
                                    .hatAccent = c,
                                    .extra = [](SkinBuilder& s, const Person&) {
                                        // Erases the middle four columns of the outer layer over
                                        // the full height of the front, so the zipped jacket hangs
                                        // open and the bolt on the shirt shows. It has to act on a
                                        // jacket that is already painted; earlier, there would be
                                        // nothing to erase.
                                        s.Rect(Part::Body, O, Side::Front, 2, 0, 4, 12, kClear);
                                    }});
             }},
            {"Farm Girl",
             [](Random& r) {
                 // Constants dress her from hat to boots, so the pigtails stay and RandomPerson
                 // supplies the rest. The red of the checks returns in the hat's accent.
                 Person who = Girl(r, Haircut::Pigtails);
                 return Dress(who, {.top = {.colour = Hex(0xF0E8D8),
                                            .accent = Hex(0xD04040),
                                            .neck = Neck::Round,
                                            .pattern = Pattern::Checks},
                                    .bottoms = {.colour = Hex(0x4A6A9A), .style = Legwear::Overalls},
                                    .shoes = Footwear::Boots,
                                    .shoeColour = Hex(0x7A4A24),
                                    .hat = Hat::Cowboy,
                                    .hatColour = Hex(0xE8D090),
                                    .hatAccent = Hex(0xD04040)});
             }},
            {"Fashionista",
             [](Random& r) {
                 // Colours the blazer alone; the other pieces are fixed neutrals with red shoes
                 // and gold trim that go with each of the three.
                 Color32 c = r.Pick({Hex(0xE8B8A0), Hex(0xC8A0E0), Hex(0xA0C8E0)});
                 Person who = Girl(r, Haircut::Long);
                 return Dress(
                     who,
                     {.top = {.colour = kWhite, .neck = Neck::V},
                      .bottoms = {.colour = Hex(0x1E1E24), .style = Legwear::Skirt, .accent = Hex(0x1E1E24)},
                      .shoes = Footwear::Shoes,
                      .shoeColour = Hex(0xC02030),
                      .jacket = Jacket::Blazer,
                      .jacketColour = c,
                      .jacketTrim = Hex(0xE0C040),
                      .glasses = Glasses::Sun,
                      .glassesColour = Hex(0x2A1A10),
                      .extra = [](SkinBuilder& s, const Person& p) {
                          for (Part leg : kLegs)
                              s.Rows(leg, B, 3, 10, Mix(p.skin, Hex(0x1E1E24), 0.2f));
                      }});
             }},
            {"Party Girl",
             [](Random& r) {
                 Color32 c = r.Pick({Hex(0xC0C0D0), Hex(0xE0C040), Hex(0xE04A9A), Hex(0x3AB0E0)});
                 Outfit o = Frock(c, Lighter(c, 0.4f), Sleeves::None, Footwear::Shoes, c);
                 o.extra = [c](SkinBuilder& s, const Person&) {
                     // White is used here instead of a lighter c because the silver dress would
                     // hardly show its own lighter shade.
                     Sparkles(s, Part::Body, B, kWhite);
                     for (Part leg : kLegs)
                         s.Around(leg, O, [&](int x, int y, Color32 v) {
                             // The skirt glitters more densely than the top, one cell in three
                             // against one in eleven. Transparent cells are skipped so that the
                             // skirt keeps its outline, and the cell is called v because c already
                             // means the dress colour.
                             return v.a && (x + y) % 3 == 0 ? Lighter(c, 0.6f) : v;
                         });
                 };
                 Person who = Girl(r, Haircut::Bob, r.Pick({Hex(0xF0F0F8), Hex(0xF07AB0), Hex(0x1C1714)}));
                 return Dress(who, o);
             }},
        }};
}

} // namespace content
