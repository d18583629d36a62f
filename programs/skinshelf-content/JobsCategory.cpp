// Jobs: uniforms and work clothes, each with the tool or badge of the trade.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

// Returns the Jobs category as one nested initializer, in which each entry pairs a title with a
// function that takes a random source, draws a worker and returns what Dress makes of that person
// and an outfit. Details that the outfit fields don't express go into the extra painter, which
// works on single pixels and recolours or covers the clothes already there. Colours picked at
// random are drawn once per skin and reused, so that matching garments stay matched. Building the
// category draws no random numbers and paints nothing; that happens when an entry's function is
// called.
constexpr Layer B = Layer::Base;
// The outer layer lies over the base layer. Painting it with kClear opens it again, and several
// trades rely on that to show the shirt under a jacket.
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// Draws the gender first, a girl with a chance of 0.4, and then the person from the same source.
// The order of the draws is part of the result: the same random sequence gives other people if it
// changes.
Person Worker(Random& r) {
    return RandomPerson(r, r.Chance(0.4f) ? Gender::Girl : Gender::Boy);
}

// For trades that fix the gender. It makes no gender draw of its own, so switching an entry
// between the two overloads also shifts the random values that follow.
Person Worker(Random& r, Gender g) {
    return RandomPerson(r, g);
}

// A high-visibility vest: bright, with silver bands.
void HiVis(SkinBuilder& s, Color32 c) {
    // Cloth and trim get the same colour, so the vest is even before the bands go on. This runs
    // from an extra painter, so an outfit that calls it leaves its own jacket field unset.
    PaintJacket(s, Jacket::Vest, c, c);
    // The end row is exclusive, so 6, 7 is row 6 alone. The two bands therefore sit on rows 6 and
    // 9 and run round the body.
    s.Rows(Bd, O, 6, 7, Hex(0xD8DCE0));
    s.Rows(Bd, O, 9, 10, Hex(0xD8DCE0));
    // Clears columns 2-5 over all twelve rows, so the vest hangs open as two strips, columns 0-1
    // and 6-7, with the shirt between them. It must come last, or the silver bands would cross the
    // gap.
    s.Rect(Bd, O, F, 2, 0, 4, 12, kClear);
}

// Fills columns 5-6 of rows 2-3, then lightens the upper left pixel as a glint, which is why the
// Dot follows the Rect. It sits on the base layer, where a jacket could hide it; the two trades
// that use it wear none.
void Badge(SkinBuilder& s, Color32 c) {
    s.Rect(Bd, B, F, 5, 2, 2, 2, c);
    s.Dot(Bd, B, F, 5, 2, Lighter(c, 0.4f));
}

// Drawn on the outer layer so that it lies over a doctor's coat as well as over plain scrubs. It
// must be called after the jacket has been painted.
void Stethoscope(SkinBuilder& s) {
    const Color32 tube = Hex(0x2A2A30);
    // The mirrored tube runs down columns 2 and 5 on rows 0-3. The bar on row 4 fills columns 3-4
    // and joins them, and the end piece hangs from it at column 4, row 5.
    s.Mirror(Bd, O, F, 2, 0, 1, 4, tube);
    s.Rect(Bd, O, F, 3, 4, 2, 1, tube);
    s.Dot(Bd, O, F, 4, 5, Hex(0xC0C4CA));
}

} // namespace

// The entry functions capture nothing, so an entry holds no state between calls: a skin depends on
// the random source passed in and on constants. Skins are listed in the order written here.
CategoryDesign JobsCategory() {
    return {
        "Jobs",
        {
            {"Doctor",
             [](Random& r) {
                 Person p = Worker(r);
                 // The outfit is written with designated initializers, which must follow the order
                 // in which the fields are declared; fields left out keep their defaults. A hat
                 // for the doctor, for example, would have to be named after jacketTrim and before
                 // extra.
                 return Dress(p, {.top = {.colour = Hex(0x8AB8E0),
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x3A3A48)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x2A1A10),
                                  .jacket = Jacket::Coat,
                                  .jacketColour = kWhite,
                                  .jacketTrim = Hex(0xE0E4E8),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      Stethoscope(s);
                                      // A blue strip at column 6, rows 2-3, just outside the
                                      // stethoscope, which reaches no further than column 5. It is
                                      // on the outer layer because the coat would cover it on the
                                      // base.
                                      s.Rect(Bd, O, F, 6, 2, 1, 2, Hex(0x3A6AD8));
                                  }});
             }},
            {"Nurse",
             [](Random& r) {
                 Person p = Worker(r, Gender::Girl);
                 // Picked once and used for both top and trousers. Calling Pick separately in each
                 // field could give a suit of two colours.
                 const Color32 scrubs = r.Pick({Hex(0x5AB0C8), Hex(0x7AC08A), Hex(0xC88AB8)});
                 return Dress(p, {.top = {.colour = scrubs, .neck = Neck::V, .pocket = true},
                                  .bottoms = {.colour = scrubs},
                                  .shoes = Footwear::Sneakers,
                                  .shoeColour = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      Stethoscope(s);
                                      // The white tag is on the base layer at columns 1-2 of row
                                      // 3. The tube on the outer layer passes over column 2, so it
                                      // appears to hang in front of the tag.
                                      s.Rect(Bd, B, F, 1, 3, 2, 1, kWhite);
                                  }});
             }},
            {"Chef",
             [](Random& r) {
                 Person p = Worker(r);
                 // The gender is known only after Worker has drawn the person, so the moustache is
                 // decided here. Its colour is a field of its own and has to be copied from the
                 // hair to match, before p goes to Dress.
                 if (p.gender == Gender::Boy) {
                     p.face.facialHair = FacialHair::Moustache;
                     p.face.facialHairColour = p.hair;
                 }
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = Hex(0x1E1E22),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Turtle},
                                  .bottoms = {.colour = Hex(0x2A2A30), .style = Legwear::Trousers},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x1E1E22),
                                  .hat = Hat::ChefHat,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Two columns of buttons, 2 and 5, on rows 2, 5 and 8 give a
                                      // double-breasted front of six dots.
                                      for (int y : {2, 5, 8}) {
                                          s.Dot(Bd, B, F, 2, y, Hex(0x1E1E22));
                                          s.Dot(Bd, B, F, 5, y, Hex(0x1E1E22));
                                      }
                                      // A red neckerchief on the outer layer, one row high and
                                      // running right round the body. The next stroke clears
                                      // columns 2-5 in front, so the collar stays visible and red
                                      // remains at both shoulders and behind.
                                      s.Rows(Bd, O, 0, 1, Hex(0xC02020));
                                      s.Rect(Bd, O, F, 2, 0, 4, 1, kClear);
                                  }});
             }},
            {"Firefighter",
             [](Random& r) {
                 Person p = Worker(r);
                 // One band colour serves the jacket trim and the stripes on body, arms and legs.
                 // The extra painter captures it by value, so it doesn't depend on this local
                 // variable.
                 const Color32 coat = Hex(0x3A3A2A), band = Hex(0xE0E040);
                 return Dress(p, {.top = {.colour = coat, .sleeves = Sleeves::Long},
                                  .bottoms = {.colour = coat},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x1E1E22),
                                  .gloves = Hex(0x5A4A30),
                                  .jacket = Jacket::Zipped,
                                  .jacketColour = coat,
                                  .jacketTrim = band,
                                  .extra = [band](SkinBuilder& s, const Person&) {
                                      // Stripes on the body and arms go on the outer layer, so
                                      // that they lie over the jacket. The legs have no jacket
                                      // over them and take theirs on the base layer.
                                      s.Rows(Bd, O, 8, 9, band);
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 7, 8, band);
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 7, 8, band);
                                      // The helmet is painted here rather than named in the
                                      // outfit's hat field. Setting that field as well would have
                                      // a second hat painted on the same head.
                                      PaintHat(s, Hat::HardHat, Hex(0xC02020), Hex(0xE0C040));
                                  }});
             }},
            {"Police Officer",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 navy = Hex(0x1E2A4E);
                 // The accent repeats the shirt colour, so whatever is drawn in the accent blends
                 // into the shirt, and the badge, tie and buckle are what stand out.
                 return Dress(p, {.top = {.colour = Hex(0x3A4A7A),
                                          .accent = Hex(0x3A4A7A),
                                          .neck = Neck::Collar,
                                          .buttons = true,
                                          .pocket = true},
                                  .bottoms = {.colour = navy, .belt = Hex(0x141416), .buckle = Hex(0xC0C0C8)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x0E0E10),
                                  .hat = Hat::Police,
                                  .hatColour = navy,
                                  .hatAccent = Hex(0xE0C040),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      Badge(s, Hex(0xE0C040));
                                      // The tie fills columns 3-4 from row 1 to row 5. It starts
                                      // below row 0 to leave the collar free, and it ends before
                                      // column 5, where the badge begins.
                                      s.Rect(Bd, B, F, 3, 1, 2, 5, Hex(0x141416));
                                  }});
             }},
            {"Builder",
             [](Random& r) {
                 Person p = Worker(r);
                 // The jacket field stays unset because the vest comes from HiVis in the extra
                 // painter, which adds the silver bands and opens the front. The checked shirt
                 // shows in that opening.
                 return Dress(
                     p,
                     {.top = {.colour = Hex(0x8A9AA8), .accent = Hex(0x6A7A88), .pattern = Pattern::Checks},
                      .bottoms = {.colour = Hex(0x3A5A8A), .style = Legwear::Jeans, .belt = Hex(0x6A4A2A)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x8A5A2A),
                      .gloves = Hex(0xC89A50),
                      .hat = Hat::HardHat,
                      .hatColour = Hex(0xF0C020),
                      .hatAccent = Hex(0xF8E880),
                      .extra = [](SkinBuilder& s, const Person&) { HiVis(s, Hex(0xF08A1E)); }});
             }},
            {"Farmer",
             [](Random& r) {
                 Person p = Worker(r);
                 // Outfit fields alone describe this one, so it has no extra painter. Shirt accent
                 // and hat accent share one colour, written out twice; change both to keep them
                 // matched.
                 return Dress(p, {.top = {.colour = Hex(0xE0D8C0),
                                          .accent = Hex(0x8A3A2A),
                                          .sleeves = Sleeves::Long,
                                          .pattern = Pattern::Checks},
                                  .bottoms = {.colour = Hex(0x4A6A3A), .style = Legwear::Overalls},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x4A3A20),
                                  .hat = Hat::Cowboy,
                                  .hatColour = Hex(0xE0C878),
                                  .hatAccent = Hex(0x8A3A2A)});
             }},
            {"Painter",
             [](Random& r) {
                 Person p = Worker(r);
                 // The extra painter takes r by reference because it draws while it paints. It
                 // must therefore run while the caller's random source still exists, and its draws
                 // move that source on for whoever uses it next.
                 return Dress(p, {.top = {.colour = kWhite},
                                  .bottoms = {.colour = kWhite, .style = Legwear::Overalls},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x6A5A4A),
                                  .hat = Hat::Cap,
                                  .hatColour = kWhite,
                                  .hatAccent = Hex(0x3A8AE0),
                                  .extra = [&r](SkinBuilder& s, const Person&) {
                                      // Splashes are added by recolouring pixels that are already
                                      // there, so the white clothes have to be painted first. Each
                                      // part is visited pixel by pixel on the base layer.
                                      for (Part part : {Bd, Part::RightLeg, Part::LeftLeg, Part::RightArm})
                                          s.Around(part, B, [&](int, int, Color32 c) {
                                              // The colour test comes first, so a chance is drawn
                                              // only for white pixels, and about one in ten of
                                              // them then picks a paint colour. The match is
                                              // exact: skin, boots and any shaded white return c
                                              // and stay as they were.
                                              return c == kWhite && r.Chance(0.1f)
                                                         ? r.Pick({Hex(0xE03A3A), Hex(0x3A8AE0),
                                                                   Hex(0xF0D030), Hex(0x3AB05A)})
                                                         : c;
                                          });
                                  }});
             }},
            {"Scientist",
             [](Random& r) {
                 Person p = Worker(r);
                 // White is the accent of the shirt and also the colour of the coat, while the
                 // purple shirt gives the contrast where the coat is open.
                 return Dress(p, {.top = {.colour = Hex(0x6A5A8A),
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x3A3A44)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x1E1E22),
                                  .gloves = Hex(0x6AC0E0),
                                  .jacket = Jacket::Coat,
                                  .jacketColour = kWhite,
                                  .jacketTrim = Hex(0xE0E4E8),
                                  .glasses = Glasses::Round,
                                  .glassesColour = Hex(0x3A3A44),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // A green strip at column 6, rows 2-4, on top of the coat.
                                      // The grey Dot then replaces its top pixel on row 2 like a
                                      // stopper, leaving green on rows 3 and 4.
                                      s.Rect(Bd, O, F, 6, 2, 1, 3, Hex(0x60E060));
                                      s.Dot(Bd, O, F, 6, 2, Hex(0xC0C4CA));
                                  }});
             }},
            {"Lifeguard",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 red = Hex(0xD82A2A);
                 // A boy's top is painted in his own skin colour, so he looks bare-chested while
                 // going through the same outfit as a girl in red. This needs the person to be
                 // drawn first.
                 return Dress(p, {.top = {.colour = p.gender == Gender::Girl ? red : p.skin,
                                          .sleeves = Sleeves::None,
                                          .neck = Neck::None},
                                  .bottoms = {.colour = red, .style = Legwear::Shorts},
                                  .shoes = Footwear::Sandals,
                                  .shoeColour = Hex(0xF0D030),
                                  .sole = Hex(0xE0C080),
                                  .hat = Hat::Cap,
                                  .hatColour = red,
                                  .hatAccent = kWhite,
                                  .glasses = Glasses::Sun,
                                  .extra = [red](SkinBuilder& s, const Person&) {
                                      PaintLogo(s, B, Logo::Cross, kWhite, 3);
                                      // The dark cord runs down column 4 on rows 0-4 of the outer
                                      // layer, and the gold pixel on row 5 ends it like a whistle.
                                      // Being on the outer layer, it hangs over the cross painted
                                      // on the base.
                                      s.Rect(Bd, O, F, 4, 0, 1, 5, Hex(0x2A2A30));
                                      s.Rect(Bd, O, F, 4, 5, 1, 1, Hex(0xE0C040));
                                      // A stripe on row 4 of each leg. It is derived from the red
                                      // of the shorts, so it stays a lighter shade of them if that
                                      // colour changes.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 4, 5, Lighter(red, 0.3f));
                                  }});
             }},
            {"Pilot",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 navy = Hex(0x1E2440), gold = Hex(0xE0C040);
                 // The cap reuses the Police hat shape and gets its own look from colours alone.
                 // Navy and gold are shared by cap, blazer and sleeve rings, which keeps the
                 // uniform consistent.
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = navy},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x0E0E10),
                                  .jacket = Jacket::Blazer,
                                  .jacketColour = navy,
                                  .jacketTrim = gold,
                                  .hat = Hat::Police,
                                  .hatColour = navy,
                                  .hatAccent = gold,
                                  .extra = [navy, gold](SkinBuilder& s, const Person&) {
                                      // The tie is on the base layer with the shirt, so the blazer
                                      // on the outer layer can overlap it and it shows where the
                                      // blazer is open.
                                      s.Rect(Bd, B, F, 3, 1, 2, 6, navy);
                                      // The sleeve rings go on the outer layer on row 8, because
                                      // the blazer's sleeves could hide them on the base.
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 8, 9, gold);
                                      // A gold pin two pixels wide, at columns 5-6 of row 2, kept
                                      // to one side so that it clears the tie in columns 3-4.
                                      s.Rect(Bd, O, F, 5, 2, 2, 1, gold);
                                  }});
             }},
            {"Ship Captain",
             [](Random& r) {
                 Person p = Worker(r, Gender::Boy);
                 p.face.facialHair = FacialHair::Beard;
                 // The beard is either pale grey or the person's own hair colour. Offering p.hair
                 // in the pick means that a matching beard follows whatever hair was drawn.
                 p.face.facialHairColour = r.Pick({Hex(0xE0E0E0), p.hair});
                 const Color32 navy = Hex(0x1E2440), gold = Hex(0xE0C040);
                 // This is the pilot's cap and blazer with a white cap instead of a navy one, and
                 // a turtleneck in place of collar and tie.
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Turtle},
                                  .bottoms = {.colour = navy},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x0E0E10),
                                  .jacket = Jacket::Blazer,
                                  .jacketColour = navy,
                                  .jacketTrim = gold,
                                  .hat = Hat::Police,
                                  .hatColour = kWhite,
                                  .hatAccent = gold,
                                  .extra = [gold](SkinBuilder& s, const Person&) {
                                      // Mirror with x 1 and width 1 paints columns 1 and 6, so the
                                      // loop gives two rows of three gold buttons. They sit on the
                                      // outer layer because they belong to the blazer.
                                      for (int y : {3, 6, 9})
                                          s.Mirror(Bd, O, F, 1, y, 1, 1, gold);
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 8, 9, gold);
                                  }});
             }},
            {"Mail Carrier",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 blue = Hex(0x3A5A9A);
                 // One blue is used for shorts, cap, shirt accent and sole, so a change to the
                 // local constant recolours the whole uniform.
                 return Dress(
                     p,
                     {.top = {.colour = Hex(0x8AB0D8), .accent = blue, .neck = Neck::Collar, .pocket = true},
                      .bottoms = {.colour = blue, .style = Legwear::Shorts},
                      .shoes = Footwear::Socks,
                      .shoeColour = Hex(0x1E1E22),
                      .sole = blue,
                      .hat = Hat::Cap,
                      .hatColour = blue,
                      .hatAccent = kWhite,
                      .extra = [](SkinBuilder& s, const Person&) {
                          // The strap is a diagonal: pixel i sits at column i, row i, from 0, 0 to
                          // 7, 7. The limit of 8 is the width of the front, and the last pixel
                          // lands on row 7, the row where the bag begins.
                          for (int i = 0; i < 8; ++i)
                              s.Dot(Bd, O, F, i, i, Hex(0x5A3A1E));
                          // The bag covers the full width of the left side on rows 7-11 and
                          // continues over the first three columns of the back, where it is one
                          // row shorter. Painting both faces makes it wrap round the hip.
                          s.Rect(Bd, O, Side::Left, 0, 7, 4, 5, Hex(0x6A4A2A));
                          s.Rect(Bd, O, Side::Back, 0, 7, 3, 4, Hex(0x6A4A2A));
                      }});
             }},
            {"Mechanic",
             [](Random& r) {
                 Person p = Worker(r);
                 // A single pick colours top and trousers alike, so the two read as one boiler
                 // suit with a belt across it.
                 const Color32 suit = r.Pick({Hex(0x3A5A8A), Hex(0x5A6A4A), Hex(0xC05A2A)});
                 return Dress(
                     p,
                     {.top = {.colour = suit,
                              .accent = Hex(0x1E1E22),
                              .sleeves = Sleeves::Short,
                              .neck = Neck::Collar,
                              .pocket = true},
                      .bottoms = {.colour = suit, .belt = Hex(0x1E1E22), .buckle = Hex(0xC0C0C8)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x1E1E22),
                      .hat = Hat::Cap,
                      .hatColour = Hex(0xC02020),
                      .hatAccent = kWhite,
                      .extra = [&r](SkinBuilder& s, const Person&) {
                          // Stains fall on about 7 in 100 pixels whatever their colour, since
                          // there is no colour test as there is for the painter. Bare forearms,
                          // belt and boots can therefore be marked too.
                          for (Part part : {Bd, Part::RightLeg, Part::LeftLeg, Part::RightArm, Part::LeftArm})
                              s.Around(part, B, [&](int, int, Color32 c) {
                                  return r.Chance(0.07f) ? Hex(0x2A2A24) : c;
                              });
                          // The name patch is painted after the stains, so no stain can land on
                          // it. Put before the loop, it could be spotted like the rest.
                          s.Rect(Bd, B, F, 1, 2, 2, 1, kWhite);
                      }});
             }},
            {"Teacher",
             [](Random& r) {
                 Person p = Worker(r);
                 // The waistcoat colour is the only colour this entry picks itself. The trim is
                 // derived from it with Darker, so the two fit for each of the three choices.
                 Color32 c = r.Pick({Hex(0x8A6A4A), Hex(0x4A6A5A), Hex(0x6A4A6A)});
                 // The lower garment depends on the gender of the person drawn above: a skirt for
                 // a girl, trousers otherwise. The accent repeats the garment's colour, so nothing
                 // on the skirt contrasts.
                 return Dress(
                     p, {.top = {.colour = Hex(0xE8E4D8),
                                 .accent = kWhite,
                                 .sleeves = Sleeves::Long,
                                 .neck = Neck::Collar},
                         .bottoms = {.colour = Hex(0x4A4A52),
                                     .style = p.gender == Gender::Girl ? Legwear::Skirt : Legwear::Trousers,
                                     .accent = Hex(0x4A4A52)},
                         .shoes = Footwear::Shoes,
                         .shoeColour = Hex(0x4A2A18),
                         .jacket = Jacket::Vest,
                         .jacketColour = c,
                         .jacketTrim = Darker(c, 0.2f),
                         .glasses = Glasses::Round,
                         .glassesColour = Hex(0x5A3A1E),
                         .extra = [](SkinBuilder& s, const Person&) {
                             // A white block of two by two pixels near the bottom of the right
                             // arm, rows 9-10, looks like something held in the hand. It is on the
                             // outer layer so that it stands out from the sleeve.
                             s.Rect(Part::RightArm, O, Side::Front, 1, 9, 2, 2, kWhite);
                         }});
             }},
            {"Judge",
             [](Random& r) {
                 Person p = Worker(r);
                 // Replaces the random hair colour and haircut, so that each judge wears the same
                 // pale, curly wig. It has to happen before Dress is given the person.
                 p.hair = Hex(0xE8E8E8);
                 p.haircut = Haircut::Curly;
                 const Color32 robe = Hex(0x16161A);
                 return Dress(p, {.top = {.colour = robe,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = robe, .style = Legwear::Skirt, .accent = robe},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x0E0E10),
                                  .extra = [robe](SkinBuilder& s, const Person&) {
                                      // The robe is extended over the outer layer of legs and arms
                                      // to hang loose. The range 0, 11 covers rows 0-10 and leaves
                                      // row 11 open, so the tips of the shoes and hands still
                                      // show.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, O, 0, 11, robe);
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 0, 11, robe);
                                      // White bands at the throat, columns 3-4 of rows 0-2. They
                                      // can stay on the base layer because the robe's outer rows
                                      // cover arms and legs but not the body.
                                      s.Rect(Bd, B, F, 3, 0, 2, 3, kWhite);
                                  }});
             }},
            {"Waiter",
             [](Random& r) {
                 Person p = Worker(r);
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x1E1E22)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x0E0E10),
                                  .jacket = Jacket::Vest,
                                  .jacketColour = Hex(0x1E1E22),
                                  .jacketTrim = Hex(0x1E1E22),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Only one row high, where the pilot's tie has six, so it
                                      // reads as a bow tie. It is on the base layer with the
                                      // shirt, in the open front of the waistcoat.
                                      s.Rect(Bd, B, F, 3, 1, 2, 1, Hex(0x1E1E22));
                                      // A white cloth over the left forearm: columns 0-2 of rows
                                      // 6-7 on the outer layer, so it lies on top of the sleeve.
                                      // The shirt is white as well, so the raised layer is what
                                      // sets it apart.
                                      s.Rect(Part::LeftArm, O, Side::Front, 0, 6, 3, 2, kWhite);
                                  }});
             }},
            {"Barista",
             [](Random& r) {
                 Person p = Worker(r);
                 // The shoe colour is set but not the kind of footwear, so the outfit's default
                 // style is used in white.
                 return Dress(
                     p, {.top = {.colour = Hex(0x2A2A30), .sleeves = Sleeves::Long, .neck = Neck::Round},
                         .bottoms = {.colour = Hex(0x3A4A6A), .style = Legwear::Jeans},
                         .shoeColour = kWhite,
                         .hat = Hat::Cap,
                         .hatColour = Hex(0x2A6A3A),
                         .hatAccent = kWhite,
                         .extra = [](SkinBuilder& s, const Person&) {
                             // The apron has to be painted before the white mark at columns 3-4 of
                             // rows 3-4, which would otherwise be covered by it. The green matches
                             // the cap but is written out again here.
                             PaintApron(s, Hex(0x2A6A3A), Hex(0x1E4A2A));
                             s.Rect(Bd, O, F, 3, 3, 2, 2, kWhite);
                         }});
             }},
            {"Astronaut",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 suit = Hex(0xE8E8EC);
                 // Passing kClear as the hat's accent keeps whatever the helmet draws in that
                 // colour transparent, so the base layer can be seen there. An opaque accent would
                 // hide it.
                 return Dress(p, {.top = {.colour = suit,
                                          .accent = Hex(0x2A5AC0),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::None},
                                  .bottoms = {.colour = suit},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x8A8E94),
                                  .gloves = Hex(0xC8CCD0),
                                  .hat = Hat::SpaceHelmet,
                                  .hatColour = Hex(0xF4F4F8),
                                  .hatAccent = kClear,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Two chest patches: blue on columns 1-3 of rows 2-3, and
                                      // red on columns 5-6 of rows 2-4. Column 4 stays free and
                                      // keeps them apart.
                                      s.Rect(Bd, B, F, 1, 2, 3, 2, Hex(0x2A5AC0));
                                      s.Rect(Bd, B, F, 5, 2, 2, 3, Hex(0xC02020));
                                      // The life-support pack takes columns 1-6 and rows 1-9 of
                                      // the back, on the outer layer so that it is raised. A
                                      // margin of one column on each side leaves the suit visible
                                      // around it.
                                      s.Rect(Bd, O, Side::Back, 1, 1, 6, 9, Hex(0xD0D4DA));
                                      for (Part arm : kArms)
                                          s.Rows(arm, B, 2, 3, Hex(0x2A5AC0));
                                  }});
             }},
            {"Paramedic",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 green = Hex(0x2A7A4A);
                 // The yellow accent of the torso band is repeated by hand in the leg stripes of
                 // the extra painter, so the two values have to be changed together.
                 return Dress(p, {.top = {.colour = green,
                                          .accent = Hex(0xE0E040),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Zip,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = green},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x1E1E22),
                                  .gloves = Hex(0x6AC0E0),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 7, 8, Hex(0xE0E040));
                                      // The cross goes on the outer layer, over the shirt's band
                                      // and zip, instead of replacing their pixels on the base.
                                      // The doctor's and pilot's details use the outer layer to
                                      // cover a jacket; here there is none.
                                      PaintLogo(s, O, Logo::Cross, kWhite, 6);
                                  }});
             }},
            {"Plumber",
             [](Random& r) {
                 Person p = Worker(r);
                 // Cap and overalls share a dark blue, while the shirt is lighter, so the bib
                 // stands out against the chest.
                 return Dress(p, {.top = {.colour = Hex(0x8AA8C0),
                                          .accent = Hex(0x5A7890),
                                          .neck = Neck::Collar,
                                          .pocket = true},
                                  .bottoms = {.colour = Hex(0x2A3A4A),
                                              .style = Legwear::Overalls,
                                              .buckle = Hex(0xC0C4CA)},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x3A2A1E),
                                  .hat = Hat::Cap,
                                  .hatColour = Hex(0x2A3A4A),
                                  .hatAccent = Hex(0xF0A020),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // A tool belt with a wrench.
                                      s.Rows(Bd, O, 10, 12, Hex(0x8A5A2A));
                                      // The wrench runs from row 9 to row 11 in column 5, one row
                                      // higher than the belt on rows 10-11, so its head sticks out
                                      // above. It must be painted after the belt, which would
                                      // cover its lower two pixels.
                                      s.Rect(Bd, O, F, 5, 9, 1, 3, Hex(0xC0C4CA));
                                      // A pouch of darker leather on columns 1-2, as high as the
                                      // belt and on the side away from the wrench.
                                      s.Rect(Bd, O, F, 1, 10, 2, 2, Hex(0x6A4420));
                                  }});
             }},
            {"Electrician",
             [](Random& r) {
                 Person p = Worker(r);
                 return Dress(
                     p, {.top = {.colour = Hex(0x3A4A5A),
                                 .accent = Hex(0x2A3A4A),
                                 .sleeves = Sleeves::Long,
                                 .neck = Neck::Collar},
                         .bottoms = {.colour = Hex(0x2A2A30), .belt = Hex(0x6A4A2A), .buckle = Hex(0xE0C040)},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0x1E1E22),
                         .gloves = Hex(0xE0C040),
                         .hat = Hat::HardHat,
                         .hatColour = kWhite,
                         .hatAccent = Hex(0xE0C040),
                         .extra = [](SkinBuilder& s, const Person&) {
                             // The bolt stays on the base layer as a print on the shirt. The wide
                             // belt that follows is on the outer layer and hides the narrower one
                             // from the outfit wherever the two share rows.
                             PaintLogo(s, B, Logo::Bolt, Hex(0xF0E040), 3);
                             s.Rows(Bd, O, 10, 12, Hex(0x6A4A2A));
                             // Two grey tools, each two columns wide: x 1 covers columns 1-2 and x
                             // 5 covers 5-6. They lie within the belt's rows 10-11, so they need
                             // to come after it.
                             for (int x : {1, 5})
                                 s.Rect(Bd, O, F, x, 10, 2, 2, Hex(0x8A9098));
                         }});
             }},
            {"Miner",
             [](Random& r) {
                 Person p = Worker(r);
                 // Shirt, trousers, belt and helmet come from the outfit fields. The vest, the
                 // dirt on the face and the lamp need the extra painter, and the dirt needs r,
                 // hence the capture by reference.
                 return Dress(p, {.top = {.colour = Hex(0x4A5A6A), .sleeves = Sleeves::Long},
                                  .bottoms = {.colour = Hex(0x3A3A40), .belt = Hex(0x5A3A1E)},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x2A1E14),
                                  .gloves = Hex(0x5A4A30),
                                  .hat = Hat::HardHat,
                                  .hatColour = Hex(0xE8C020),
                                  .hatAccent = Hex(0xFFF8C0),
                                  .extra = [&r](SkinBuilder& s, const Person&) {
                                      HiVis(s, Hex(0xF08A1E));
                                      // Soot goes on the base layer of the head, so it marks the
                                      // person and not the helmet. Only rows 5-7 qualify, and
                                      // there about 15 in 100 pixels turn dark; rows 0-4 fail the
                                      // first test and draw no chance.
                                      s.Around(H, B, [&](int, int y, Color32 c) {
                                          return y > 4 && r.Chance(0.15f) ? Hex(0x3A3430) : c;
                                      });
                                      // The lamp covers columns 3-4 of rows 0-1 at the front of
                                      // the helmet. It repeats the hat's accent colour and is on
                                      // the outer layer, since the base would leave it behind the
                                      // helmet.
                                      s.Rect(H, O, F, 3, 0, 2, 2, Hex(0xFFF8C0));
                                  }});
             }},
            {"Lumberjack",
             [](Random& r) {
                 Person p = Worker(r, Gender::Boy);
                 // The beard takes the hair colour just drawn, so it matches. Ship Captain differs
                 // in that its beard may turn grey instead.
                 p.face.facialHair = FacialHair::Beard;
                 p.face.facialHairColour = p.hair;
                 return Dress(p, {.top = {.colour = Hex(0xB82A2A),
                                          .accent = Hex(0x1E1E1E),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::V,
                                          .pattern = Pattern::Checks},
                                  .bottoms = {.colour = Hex(0x3A5A8A), .style = Legwear::Jeans},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x6A4A2A),
                                  .hat = Hat::Beanie,
                                  .hatColour = Hex(0x3A3A40),
                                  .hatAccent = Hex(0x2A2A30),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The braces run down columns 1 and 6 on rows 0-9, front and
                                      // back alike. They stop two rows above the lower edge, so
                                      // rows 10 and 11 keep the colours of the outfit.
                                      for (Side side : {Side::Front, Side::Back})
                                          s.Mirror(Bd, B, side, 1, 0, 1, 10, Hex(0xC8A040));
                                  }});
             }},
            {"Fisherman",
             [](Random& r) {
                 Person p = Worker(r, Gender::Boy);
                 p.face.facialHair = FacialHair::Stubble;
                 p.face.facialHairColour = p.hair;
                 // Jacket and bandana share this yellow, and the jacket trim is a darker shade
                 // worked out from it, so one change recolours all the rainwear.
                 const Color32 slicker = Hex(0xF0C020);
                 // The jacket style is Open, so the dark sweater and overalls stay in view without
                 // an extra painter to cut the front away.
                 return Dress(
                     p, {.top = {.colour = Hex(0x3A4A5A), .sleeves = Sleeves::Long, .neck = Neck::Turtle},
                         .bottoms = {.colour = Hex(0x3A4A3A), .style = Legwear::Overalls},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0x2A3A2A),
                         .jacket = Jacket::Open,
                         .jacketColour = slicker,
                         .jacketTrim = Darker(slicker, 0.2f),
                         .hat = Hat::Bandana,
                         .hatColour = slicker,
                         .hatAccent = slicker});
             }},
            {"Baker",
             [](Random& r) {
                 Person p = Worker(r);
                 return Dress(p, {.top = {.colour = Hex(0xF0E8DC), .sleeves = Sleeves::Short},
                                  .bottoms = {.colour = Hex(0x8A7A6A), .style = Legwear::Trousers},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x3A2A1E),
                                  .hat = Hat::ChefHat,
                                  .extra = [&r](SkinBuilder& s, const Person&) {
                                      // The apron must be in place before the flour, because the
                                      // dusting that follows recolours only pixels that already
                                      // exist.
                                      PaintApron(s, Hex(0xF4F0E8), Hex(0xD89A5A));
                                      for (Part part : {Part::RightArm, Part::LeftArm, Bd})
                                          s.Around(part, O, [&](int, int, Color32 c) {
                                              // Testing the alpha first skips transparent pixels.
                                              // Without it, white specks would float on the empty
                                              // outer layer above bare arms. Pixels that are
                                              // visible turn white in about 8 of 100 cases.
                                              return c.a && r.Chance(0.08f) ? kWhite : c;
                                          });
                                      // A tan block on columns 2-5 of rows 8-9, in the colour
                                      // passed to the apron as its second shade. It is painted
                                      // after the flour, so it gets no specks.
                                      s.Rect(Bd, O, F, 2, 8, 4, 2, Hex(0xD89A5A));
                                  }});
             }},
            {"Librarian",
             [](Random& r) {
                 Person p = Worker(r);
                 // Sets the haircut by gender in place of the random one, while hair colour and
                 // face stay as drawn. The person has to exist first, since the choice reads
                 // p.gender.
                 p.haircut = p.gender == Gender::Girl ? Haircut::Bun : Haircut::SidePart;
                 Color32 c = r.Pick({Hex(0x6A4A6A), Hex(0x4A6A5A), Hex(0x8A5A3A)});
                 // The picked colour is used for the striped top alone; skirt or trousers keep a
                 // fixed brown that goes with each of the three choices.
                 return Dress(
                     p, {.top = {.colour = c,
                                 .accent = kWhite,
                                 .sleeves = Sleeves::Long,
                                 .neck = Neck::Collar,
                                 .pattern = Pattern::Stripes},
                         .bottoms = {.colour = Hex(0x5A4A3A),
                                     .style = p.gender == Gender::Girl ? Legwear::Skirt : Legwear::Trousers,
                                     .accent = Hex(0x5A4A3A)},
                         .shoes = Footwear::Shoes,
                         .shoeColour = Hex(0x3A2A1E),
                         .glasses = Glasses::Round,
                         .glassesColour = Hex(0x8A6A2A),
                         .extra = [](SkinBuilder& s, const Person&) {
                             // A book carried in front of the left arm: red on columns 0-2 of rows
                             // 5-8, with a gold line on row 6. The line has to follow the cover,
                             // and both use the outer layer to stand off the sleeve.
                             s.Rect(Part::LeftArm, O, Side::Front, 0, 5, 3, 4, Hex(0x8A2A2A));
                             s.Rect(Part::LeftArm, O, Side::Front, 0, 6, 3, 1, Hex(0xE0C040));
                         }});
             }},
            {"Gardener",
             [](Random& r) {
                 Person p = Worker(r);
                 // One green is repeated for boots, gloves and hat accent, and again for the stem
                 // in the extra painter. It is written out each time, so a new shade has to be
                 // entered in four places.
                 return Dress(p, {.top = {.colour = Hex(0xE8D8A0), .accent = Hex(0xC8B880), .neck = Neck::V},
                                  .bottoms = {.colour = Hex(0x5A7A3A), .style = Legwear::Overalls},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x3AA04A),
                                  .gloves = Hex(0x3AA04A),
                                  .hat = Hat::Cowboy,
                                  .hatColour = Hex(0xE8D090),
                                  .hatAccent = Hex(0x3AA04A),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // A small flower on the chest: two pink pixels on row 4 and
                                      // one green pixel below, at column 3 of row 5. It is painted
                                      // after the overalls, on the same base layer, so it replaces
                                      // their pixels.
                                      s.Rect(Bd, B, F, 3, 4, 2, 1, Hex(0xE04A6A));
                                      s.Dot(Bd, B, F, 3, 5, Hex(0x3AA04A));
                                  }});
             }},
            {"Detective",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 coat = Hex(0xB8A070);
                 // The coat colour is shared with the extra painter, which darkens it for the
                 // belt. The trim is darkened by 0.2 and the belt by 0.3, so the belt still stands
                 // out from the trim.
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x4A4A50)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x3A2414),
                                  .jacket = Jacket::Coat,
                                  .jacketColour = coat,
                                  .jacketTrim = Darker(coat, 0.2f),
                                  .hat = Hat::TopHat,
                                  .hatColour = Hex(0x5A4A3A),
                                  .hatAccent = Hex(0x2A1E14),
                                  .extra = [coat](SkinBuilder& s, const Person&) {
                                      // The tie is on the base layer, under the coat, and shows
                                      // where the coat is open. The coat's belt on row 7 starts
                                      // just below its last row, 6.
                                      s.Rect(Bd, B, F, 3, 1, 2, 6, Hex(0x6A2A2A));
                                      s.Rows(Bd, O, 7, 8, Darker(coat, 0.3f));
                                      // Reshapes the top hat: the first row of the outer head is
                                      // cleared and the top face is then painted solid. The
                                      // clearing comes first so that it can't remove the new top.
                                      // The brown repeats hatColour and must be changed with it.
                                      s.Rows(H, O, 0, 1, kClear);
                                      s.Face(H, O, Side::Top, Hex(0x5A4A3A));
                                  }});
             }},
            {"Security Guard",
             [](Random& r) {
                 Person p = Worker(r);
                 return Dress(
                     p, {.top = {.colour = Hex(0x2A2A30),
                                 .accent = Hex(0x2A2A30),
                                 .neck = Neck::Collar,
                                 .pocket = true},
                         .bottoms = {.colour = Hex(0x1E1E22), .belt = Hex(0x141416), .buckle = Hex(0xC0C0C8)},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0x0E0E10),
                         .hat = Hat::Cap,
                         .hatColour = Hex(0x1E1E22),
                         .hatAccent = Hex(0xE0C040),
                         .glasses = Glasses::Sun,
                         .extra = [](SkinBuilder& s, const Person&) {
                             // Same badge as the police officer's, in silver instead of gold. With
                             // no jacket in this outfit, it stays visible on the base layer.
                             Badge(s, Hex(0xC0C0C8));
                             // A yellow panel across the back, columns 1-6 of rows 2-3, where a
                             // lettered label would sit. The two outer columns stay dark and frame
                             // it.
                             s.Rect(Bd, B, Side::Back, 1, 2, 6, 2, Hex(0xE0C040));
                         }});
             }},
            {"Train Driver",
             [](Random& r) {
                 Person p = Worker(r);
                 const Color32 stripe = Hex(0x3A5A8A);
                 // The stripe colour is more than decoration here: the extra painter looks for
                 // exactly this value to find the overalls and the cap, so both fields must keep
                 // using it unchanged.
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = stripe,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Round},
                                  .bottoms = {.colour = stripe, .style = Legwear::Overalls},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x1E1E22),
                                  .hat = Hat::Cap,
                                  .hatColour = stripe,
                                  .hatAccent = kWhite,
                                  .scarf = Hex(0xC02020),
                                  .scarfStripe = Hex(0xC02020),
                                  .extra = [stripe](SkinBuilder& s, const Person&) {
                                      // Turns the plain overalls into striped ones by making odd
                                      // columns white wherever the pixel has the stripe colour: x
                                      // 1, 3 and 5 change, while 0, 2 and 4 stay. Pixels of
                                      // another colour, such as boots or shading, are left alone.
                                      for (Part part : {Bd, Part::RightLeg, Part::LeftLeg})
                                          s.Around(part, B, [&](int x, int, Color32 c) {
                                              return c == stripe && x % 2 ? kWhite : c;
                                          });
                                      // The cap gets the same stripes, but only on rows 0 and 1 of
                                      // the outer head; lower rows keep their plain colour. The
                                      // colour test leaves the white accent and empty pixels
                                      // untouched.
                                      s.Around(H, O, [&](int x, int y, Color32 c) {
                                          return c == stripe && x % 2 && y < 2 ? kWhite : c;
                                      });
                                  }});
             }},
            {"Dentist",
             [](Random& r) {
                 Person p = Worker(r);
                 p.face.mouth = MouthStyle::Grin;
                 return Dress(p, {.top = {.colour = Hex(0x6AC8C8), .neck = Neck::V},
                                  .bottoms = {.colour = Hex(0x6AC8C8)},
                                  .shoes = Footwear::Sneakers,
                                  .shoeColour = kWhite,
                                  .gloves = Hex(0x8AC0F0),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The face mask covers columns 1-6 of rows 5-7 on the outer
                                      // layer. The grin chosen above is still drawn on the base
                                      // layer beneath it.
                                      s.Rect(H, O, F, 1, 5, 6, 3, Hex(0x8AD8E0));
                                      // Continues the mask as a strap along the sides of the head,
                                      // one row high, on row 5, which is the mask's top row.
                                      s.Sides(H, O, 0, 5, 3, 1, Hex(0x8AD8E0));
                                      // A white tag of two by two pixels, from which the Dot takes
                                      // the upper left one by painting it in the colour of the
                                      // scrubs. Three white pixels remain, so that colour must
                                      // follow the top's.
                                      s.Rect(Bd, B, F, 1, 3, 2, 2, kWhite);
                                      s.Dot(Bd, B, F, 1, 3, Hex(0x6AC8C8));
                                  }});
             }},
            {"Vet",
             [](Random& r) {
                 Person p = Worker(r);
                 // The paw is given through the outfit's logo fields, so the extra painter needs
                 // only the stethoscope, which lies over it on the outer layer.
                 return Dress(p, {.top = {.colour = Hex(0x3A8A6A),
                                          .neck = Neck::V,
                                          .logo = Logo::Paw,
                                          .logoColour = kWhite},
                                  .bottoms = {.colour = Hex(0x3A8A6A)},
                                  .shoes = Footwear::Sneakers,
                                  .shoeColour = Hex(0x3A3A44),
                                  .extra = [](SkinBuilder& s, const Person&) { Stethoscope(s); }});
             }},
            {"Programmer",
             [](Random& r) {
                 Person p = Worker(r);
                 // The hoodie would cover the green emblem on the shirt, so the extra painter
                 // clears columns 2-5 of rows 0-7 on the outer layer. Rows 8-11 keep the hoodie,
                 // which therefore looks half zipped.
                 return Dress(
                     p,
                     {.top = {.colour = Hex(0x2A2A30), .logo = Logo::Diamond, .logoColour = Hex(0x40E060)},
                      .bottoms = {.colour = Hex(0x3A4A6A), .style = Legwear::Jeans},
                      .shoeColour = Hex(0x5A5A64),
                      .jacket = Jacket::Hoodie,
                      .jacketColour = Hex(0x4A4A54),
                      .jacketTrim = Hex(0x8A8A94),
                      .hat = Hat::Headphones,
                      .hatColour = Hex(0x1E1E22),
                      .hatAccent = Hex(0x40E060),
                      .glasses = Glasses::Round,
                      .extra = [](SkinBuilder& s, const Person&) { s.Rect(Bd, O, F, 2, 0, 4, 8, kClear); }});
             }},
            {"Delivery Driver",
             [](Random& r) {
                 Person p = Worker(r);
                 // One pick stands for the company's colour and is used for shirt, shorts and cap,
                 // with yellow as the fixed accent on shirt and cap.
                 Color32 brand = r.Pick({Hex(0x8A5A2A), Hex(0xE0401A), Hex(0x3A3A9A)});
                 return Dress(p, {.top = {.colour = brand,
                                          .accent = Hex(0xF0C020),
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = brand, .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0x1E1E22),
                                  .sole = kWhite,
                                  .hat = Hat::Cap,
                                  .hatColour = brand,
                                  .hatAccent = Hex(0xF0C020),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // A parcel in front of the left arm: three by three pixels
                                      // on rows 6-8, with a darker strip across its middle row, 7,
                                      // like tape. The strip is painted second, or the box would
                                      // hide it.
                                      s.Rect(Part::LeftArm, O, Side::Front, 0, 6, 3, 3, Hex(0xC89A60));
                                      s.Rect(Part::LeftArm, O, Side::Front, 0, 7, 3, 1, Hex(0x8A6A3A));
                                  }});
             }},
            {"Zookeeper",
             [](Random& r) {
                 Person p = Worker(r);
                 return Dress(
                     p,
                     {.top = {.colour = Hex(0x8A8A50),
                              .accent = Hex(0x6A6A3A),
                              .neck = Neck::Collar,
                              .pocket = true},
                      .bottoms = {.colour = Hex(0x6A6A40), .style = Legwear::Shorts, .belt = Hex(0x3A2A14)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x4A3020),
                      .hat = Hat::Cowboy,
                      .hatColour = Hex(0xC8B078),
                      .hatAccent = Hex(0x6A4A2A),
                      .extra = [](SkinBuilder& s, const Person&) {
                          // Painted on the base layer after shirt, pocket and belt, so the paw
                          // replaces their pixels where they meet. The vet's paw comes from the
                          // outfit fields instead.
                          PaintLogo(s, B, Logo::Paw, Hex(0xE0C040), 6);
                      }});
             }},
            {"Magician",
             [](Random& r) {
                 Person p = Worker(r);
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x16161A)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x0E0E10),
                                  .gloves = kWhite,
                                  .jacket = Jacket::Blazer,
                                  .jacketColour = Hex(0x16161A),
                                  .jacketTrim = Hex(0xC02040),
                                  .hat = Hat::TopHat,
                                  .hatColour = Hex(0x16161A),
                                  .hatAccent = Hex(0xC02040),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The cape fills the entire back, 8 by 12 pixels, on the
                                      // outer layer and so replaces the blazer there. The front is
                                      // left alone, so the blazer still shows from that side.
                                      s.Rect(Bd, O, Side::Back, 0, 0, 8, 12, Hex(0xC02040));
                                      // The bow tie is one row high, on the base layer between the
                                      // blazer's open edges. Its red repeats the blazer trim, the
                                      // hat accent and the cape, so the four values belong
                                      // together.
                                      s.Rect(Bd, B, F, 3, 1, 2, 1, Hex(0xC02040));
                                  }});
             }},
        }};
}

} // namespace content
