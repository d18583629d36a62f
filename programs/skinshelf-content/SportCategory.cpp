// Sport: team kits with numbers, and the gear of each game.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

// These aliases keep the paint calls on one line. They sit in the unnamed namespace, so they stay
// private to this source. A mark on B replaces the garment pixel under it, while one on O lies
// over it and leaves the base pixel in place, which is why the choice of layer matters in the
// callbacks below.
constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// The common starting point for the sports open to both genders. The chance is drawn before
// RandomPerson runs, with a probability of 0.35 for a girl. Entries that need a fixed gender call
// RandomPerson themselves.
Person Athlete(Random& r) {
    return RandomPerson(r, r.Chance(0.35f) ? Gender::Girl : Gender::Boy);
}

// A pair of colours that belong together. Numbers are mostly painted in trim on cloth in main, so
// the two must contrast or the digits vanish.
struct Kit {
    Color32 main, trim;
};

// Picks main and trim as one pair with a single draw, so a kit can't end up with colours from two
// teams. Adding, removing or reordering rows changes which kit a given draw yields.
Kit TeamKit(Random& r) {
    // Static, so the table is built once, on the first call, and the span passed to Pick refers to
    // storage that outlives the call.
    static const Kit kits[] = {
        {Hex(0xC8202A), kWhite},        {Hex(0x2A4AB0), kWhite},        {Hex(0xF0F0F0), Hex(0x1E2A6A)},
        {Hex(0x2A8A3A), Hex(0xF0D030)}, {Hex(0xF0C020), Hex(0x1E1E22)}, {Hex(0x6A2A8A), Hex(0xF0D030)},
        {Hex(0x1E1E22), Hex(0xE8801E)}, {Hex(0x3AA8E0), kWhite},
    };
    // The Kit is returned by value, so a caller can copy its colours into a callback without
    // holding on to the table.
    return r.Pick(std::span<const Kit>(kits));
}

// A kit's number on the back and, smaller, on the chest.
void Numbered(SkinBuilder& s, int number, Color32 colour, bool front = true) {
    // The back gets the whole number, with one or two digits. It goes on the base layer, so it
    // replaces the shirt pixels there and must be painted after the shirt and its pattern.
    PaintNumber(s, B, Side::Back, number, colour, 3);
    // The chest shows just the last digit: 47 gives 7 and 10 gives 0. Pass front as false to leave
    // the chest as it is.
    if (front) PaintNumber(s, B, F, number % 10, colour, 3);
}

// Builds a helmet on the outer layer of the head, over whatever is there, and leaves the base
// layer with face and hair alone. Shell first, stripe second: in the other order the shell would
// cover the stripe. Callers add bars, visors or vents after this call.
void PaintHelmet(SkinBuilder& s, Color32 shell, Color32 stripe) {
    // The top face needs its own call because Rows runs around the four upright faces. Rows takes
    // an end that is not painted, so 0 to 3 covers rows 0, 1 and 2.
    s.Face(H, O, Side::Top, shell);
    s.Rows(H, O, 0, 3, shell);
    // A head face is 8 pixels wide, so a stripe 2 wide starting at column 3 leaves 3 pixels on
    // either side and is centred. Here it runs the full depth of 8.
    s.Rect(H, O, Side::Top, 3, 0, 2, 8, stripe);
    s.Rect(H, O, Side::Back, 3, 0, 2, 3, stripe);
    // On the front the stripe is 2 rows high, not 3 as on the back, so row 2 stays in the shell
    // colour as an edge above the face.
    s.Rect(H, O, F, 3, 0, 2, 2, stripe);
    // Carries the shell further down on the sides, below the band, while the front stays open from
    // row 3 on.
    s.Sides(H, O, 2, 3, 5, 3, shell);
}

} // namespace

// Returns the category title and a list of designs, each a name with a function that turns a
// Random into a finished figure. A function draws its person, then colours and numbers, and hands
// the person and an outfit to Dress. The functions capture nothing and keep no state between
// calls, so the result depends on the Random alone. The order of the draws matters: swapping two
// of them gives a different figure from the same generator state.
CategoryDesign SportCategory() {
    return {
        "Sport",
        {
            {"Footballer",
             [](Random& r) {
                 // The person is drawn first, before kit and number, and the other entries keep
                 // this order too.
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // The range starts at 2, as the Goalkeeper below wears a fixed 1. A drawn 10
                 // reads 10 on the back and 0 on the chest.
                 int n = r.Range(2, 11);
                 // Fields set by name must appear in the order in which the struct declares them,
                 // or the code won't compile; fields left out keep their defaults. The extra
                 // callback holds its own copies of n and k, so it doesn't depend on these locals
                 // staying alive.
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .neck = Neck::V,
                                          .pattern = Pattern::Raglan},
                                  .bottoms = {.colour = k.trim, .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0x1E1E22),
                                  .sole = k.main,
                                  .extra = [=](SkinBuilder& s, const Person&) { Numbered(s, n, k.trim); }});
             }},
            {"Goalkeeper",
             [](Random& r) {
                 Person p = Athlete(r);
                 // Bright single colours instead of a TeamKit, so the keeper stands apart from the
                 // field players. The same colour returns in the sole field below.
                 Color32 kit = r.Pick({Hex(0x2AE04A), Hex(0xF07A20), Hex(0xF0E020)});
                 return Dress(p, {.top = {.colour = kit,
                                          .accent = Hex(0x1E1E22),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = Hex(0x1E1E22), .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0x1E1E22),
                                  .sole = kit,
                                  .gloves = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The number is fixed, so nothing is drawn for it and the
                                      // callback needs no capture.
                                      Numbered(s, 1, Hex(0x1E1E22));
                                      // Adds a second, slightly greyer glove on the outer layer
                                      // over the white one, in rows 8 to 11 at the end of the 12
                                      // row arm. The raised layer makes the hands look padded.
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 8, 12, Hex(0xE8E8E8));
                                  }});
             }},
            {"Basketball Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // The range starts at 10, so the back carries two digits. The chest has the last
                 // one: 23 shows as 3.
                 int n = r.Range(10, 99);
                 return Dress(
                     p,
                     {.top = {.colour = k.main, .accent = k.trim, .sleeves = Sleeves::None, .neck = Neck::V},
                      .bottoms = {.colour = k.main, .style = Legwear::Shorts, .accent = k.trim},
                      .shoes = Footwear::Sneakers,
                      .shoeColour = k.trim,
                      .sole = kWhite,
                      .hat = Hat::Headband,
                      .hatColour = k.trim,
                      .hatAccent = k.main,
                      .extra = [=](SkinBuilder& s, const Person&) {
                          Numbered(s, n, k.trim);
                          // Paints rows 0 to 6 of both legs in the main colour, which fixes how
                          // far the shorts reach whatever the Shorts style painted. Any trim those
                          // rows had is covered as well.
                          for (Part leg : kLegs)
                              s.Rows(leg, B, 0, 7, k.main);
                      }});
             }},
            {"Baseball Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // The number goes on the back alone, as line up with the buttons on the chest
                 // would be hard to read.
                 int n = r.Range(1, 45);
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = k.main,
                                          .sleeves = Sleeves::Short,
                                          .neck = Neck::V,
                                          .buttons = true},
                                  .bottoms = {.colour = kWhite, .belt = Hex(0x1E1E22)},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0x1E1E22),
                                  .sole = k.main,
                                  .hat = Hat::Cap,
                                  .hatColour = k.main,
                                  .hatAccent = kWhite,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // Pinstripes.
                                      for (Part part : {Bd, Part::RightLeg, Part::LeftLeg})
                                          s.Around(part, B, [&](int x, int y, Color32 c) {
                                              // Tints cloth that is exactly kWhite, so skin,
                                              // accent colour, belt and shoes keep their colours.
                                              // Columns 0, 3, 6 and so on get the stripe, a mix of
                                              // white with 0.4 of the main colour. Rows 10 and 11
                                              // are left out, which spares the waist and the feet.
                                              // It reads the pixels already painted, so the white
                                              // garments must be on the skin before this runs.
                                              return c == kWhite && x % 3 == 0 && y < 10
                                                         ? Mix(kWhite, k.main, 0.4f)
                                                         : c;
                                          });
                                      // Calls PaintNumber directly instead of Numbered, because
                                      // the chest has buttons and should stay free of digits. It
                                      // follows the pinstripes, so the digits lie on top of them.
                                      PaintNumber(s, B, Side::Back, n, k.main, 3);
                                  }});
             }},
            {"Tennis Player",
             [](Random& r) {
                 // The gender drawn here also decides between skirt and shorts below, so the
                 // person must exist before the outfit is put together.
                 Person p = Athlete(r);
                 return Dress(
                     p, {.top = {.colour = kWhite, .accent = Hex(0x2A8A4A), .neck = Neck::Collar},
                         .bottoms = {.colour = kWhite,
                                     .style = p.gender == Gender::Girl ? Legwear::Skirt : Legwear::Shorts,
                                     .accent = Hex(0x2A8A4A)},
                         .shoes = Footwear::Socks,
                         .shoeColour = kWhite,
                         .sole = kWhite,
                         .hat = Hat::Headband,
                         .hatColour = Hex(0x2A8A4A),
                         .hatAccent = kWhite,
                         .extra = [](SkinBuilder& s, const Person&) {
                             // One row on the outer layer, row 9, makes a raised wristband on both
                             // arms in the same green as the headband.
                             for (Part arm : kArms)
                                 s.Rows(arm, O, 9, 10, Hex(0x2A8A4A));
                         }});
             }},
            {"Hockey Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // Two digits again, with the last one repeated on the chest by Numbered.
                 int n = r.Range(10, 99);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::V,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = Hex(0x1E1E22), .style = Legwear::Shorts},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x1E1E22),
                                  .gloves = k.trim,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      Numbered(s, n, k.trim);
                                      // Rows 5 to 8 become socks in the team colour. They start
                                      // below the shorts and end above the lowest three rows,
                                      // which keep the black of the boots.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 5, 9, k.main);
                                      // Row 11 is the last row of the leg. A single pale grey row
                                      // there reads as a skate blade under the black boot.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 11, 12, Hex(0xC0C4CA));
                                      // Shell and stripe repeat the colours of shirt and number.
                                      // The bar that follows belongs to the helmet, so it is
                                      // painted after it.
                                      PaintHelmet(s, k.main, k.trim);
                                      // A bar across columns 1 to 6 of row 3, the first row under
                                      // the helmet's front edge. It leaves one free pixel at
                                      // either side of the face.
                                      s.Rect(H, O, F, 1, 3, 6, 1, Hex(0x8A9098));
                                  }});
             }},
            {"Swimmer",
             [](Random& r) {
                 Person p = Athlete(r);
                 // One colour serves for trunks and cap, and for a girl's top as well, so the
                 // pieces match with a single draw.
                 Color32 c = RandomBright(r);
                 // A boy's top takes the skin colour, which makes the chest look bare without a
                 // special case in Dress. The feet use the same trick through shoe and sole
                 // colour.
                 return Dress(p, {.top = {.colour = p.gender == Gender::Girl ? c : p.skin,
                                          .sleeves = Sleeves::None,
                                          .neck = Neck::None},
                                  .bottoms = {.colour = c, .style = Legwear::Shorts},
                                  .shoes = Footwear::Sandals,
                                  .shoeColour = p.skin,
                                  .sole = p.skin,
                                  .hat = Hat::Cap,
                                  .hatColour = c,
                                  .hatAccent = c,
                                  .glasses = Glasses::Goggle,
                                  .glassesColour = Hex(0x1E1E22),
                                  .extra = [](SkinBuilder& s, const Person& p) {
                                      // Repaints rows 3 to 11 in skin, so the shorts shrink to
                                      // rows 0 to 2 and legs and feet are bare. This p is the
                                      // callback's own parameter; the local p above is not
                                      // captured.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 3, 12, p.skin);
                                      // Clears the outer layer of the face from row 2 to row 4, in
                                      // two steps, so nothing of the cap is left hanging over the
                                      // eyes. Anything the glasses setting put in these rows goes
                                      // too.
                                      s.Rect(H, O, F, 0, 2, 8, 1, kClear);
                                      s.Rect(H, O, F, 0, 3, 8, 2, kClear);
                                      // Has to come after the clearing, which would erase the
                                      // goggles. It also brings its own blue lens colour, which
                                      // the outfit above doesn't set.
                                      PaintGlasses(s, Glasses::Goggle, Hex(0x1E1E22), Hex(0x3A8AE0));
                                  }});
             }},
            {"Boxer",
             [](Random& r) {
                 Person p = Athlete(r);
                 // The colour is shared by shorts and gloves, so the callback takes a copy of it
                 // to build the padded part of the gloves.
                 Color32 c = r.Pick({Hex(0xC02020), Hex(0x2A4AB0), Hex(0xE0B020)});
                 return Dress(
                     p, {.top = {.colour = p.gender == Gender::Girl ? Hex(0x1E1E22) : p.skin,
                                 .sleeves = Sleeves::None,
                                 .neck = Neck::None},
                         .bottoms = {.colour = c, .style = Legwear::Shorts, .belt = kWhite, .buckle = kWhite},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0x1E1E22),
                         .gloves = c,
                         .extra = [c](SkinBuilder& s, const Person& p) {
                             // Makes a boy's chest bare in rows 0 to 9 and stops there, so that
                             // rows 10 and 11 keep the waistband. A girl keeps her dark top, so
                             // the callback has to test the gender again.
                             if (p.gender == Gender::Boy) s.Rows(Bd, B, 0, 10, p.skin);
                             for (Part arm : kArms) {
                                 // Rows 8 to 11 on the outer layer thicken the glove that the
                                 // outfit already paints on the base layer.
                                 s.Rows(arm, O, 8, 12, c);
                                 // Rows covers the upright faces alone. Without this call the end
                                 // of the padded glove would stay open when seen from below.
                                 s.Face(arm, O, Side::Bottom, c);
                             }
                         }});
             }},
            {"Sprinter",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // Single digits, so the number fits well on the small plate on the chest.
                 int n = r.Range(1, 9);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .sleeves = Sleeves::None,
                                          .neck = Neck::Round},
                                  .bottoms = {.colour = k.main, .style = Legwear::Shorts},
                                  .shoes = Footwear::Sneakers,
                                  .shoeColour = Hex(0xF0E020),
                                  .sole = Hex(0x1E1E22),
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // A white plate in columns 1 to 6 and rows 3 to 7, with one
                                      // pixel of shirt left on either side. It must come before
                                      // the number, which it would otherwise cover.
                                      s.Rect(Bd, B, F, 1, 3, 6, 5, kWhite);
                                      // Dark digits on the white plate stay readable with any kit,
                                      // which trim on main would not add to. The back has no
                                      // number here.
                                      PaintNumber(s, B, F, n, Hex(0x1E1E22), 3);
                                  }});
             }},
            {"Marathon Runner",
             [](Random& r) {
                 Person p = Athlete(r);
                 // Number first, colour second: the plate and shirt follow from two separate draws
                 // in this order.
                 int n = r.Range(10, 99);
                 Color32 c = RandomBright(r);
                 return Dress(p, {.top = {.colour = c, .neck = Neck::V},
                                  .bottoms = {.colour = Hex(0x2A2A30), .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0xF07AB0),
                                  .sole = kWhite,
                                  .hat = Hat::Headband,
                                  .hatColour = kWhite,
                                  .hatAccent = c,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      s.Rect(Bd, B, F, 1, 3, 6, 5, kWhite);
                                      // Passes the whole number to the front, where Numbered would
                                      // cut it to its last digit. A 42 thus fills the plate with
                                      // both digits.
                                      PaintNumber(s, B, F, n, Hex(0x1E1E22), 3);
                                  }});
             }},
            {"Cyclist",
             [](Random& r) {
                 Person p = Athlete(r);
                 // No number is drawn in this entry, so the kit is the last thing taken from the
                 // generator.
                 Kit k = TeamKit(r);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .neck = Neck::Zip,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = Hex(0x1E1E22), .style = Legwear::Shorts},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = kWhite,
                                  .gloves = Hex(0x1E1E22),
                                  .glasses = Glasses::Sun,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // Black in rows 0 to 5 lengthens the shorts to half the 12
                                      // row leg, in the same black as the shorts themselves.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 0, 6, Hex(0x1E1E22));
                                      // The colours are swapped against the jersey: trim for the
                                      // shell, main for the stripe. That sets the helmet off from
                                      // the shirt.
                                      PaintHelmet(s, k.trim, k.main);
                                      s.Around(H, O, [](int x, int y, Color32 c) {
                                          // Cuts vents into the helmet by clearing columns 1, 4, 7
                                          // and so on in rows 0 and 1, so the hair shows through.
                                          // Row 2 stays whole and holds the rim together. It works
                                          // on the helmet's pixels, so PaintHelmet must have run
                                          // before.
                                          return c.a && y < 2 && x % 3 == 1 ? kClear : c;
                                      });
                                  }});
             }},
            {"Golfer",
             [](Random& r) {
                 Person p = Athlete(r);
                 // The polo colour also becomes the accent of the cap, so the two match.
                 Color32 polo = r.Pick({Hex(0xF0A0B8), Hex(0xA0D0F0), Hex(0xF0F0F0), Hex(0xB0E0A0)});
                 return Dress(
                     p, {.top = {.colour = polo, .accent = kWhite, .neck = Neck::Collar, .buttons = true},
                         .bottoms = {.colour = Hex(0xD8C8A0),
                                     .style = Legwear::Trousers,
                                     .accent = Hex(0x8A6A4A),
                                     .belt = Hex(0x3A2414)},
                         .shoes = Footwear::Shoes,
                         .shoeColour = kWhite,
                         .gloves = std::nullopt,
                         .hat = Hat::Cap,
                         .hatColour = kWhite,
                         .hatAccent = polo,
                         .extra = [](SkinBuilder& s, const Person&) {
                             // The pattern is laid on the base layer, over the trousers that Dress
                             // has already painted.
                             for (Part leg : kLegs)
                                 s.Around(leg, B, [](int x, int y, Color32 c) {
                                     // Picks pixels where column plus row is a multiple of 4:
                                     // columns 0 and 4 in row 0, column 3 in row 1, column 2 in
                                     // row 2. The marks step sideways row by row and form thin
                                     // diagonals. The limit of 10 keeps them off the shoes.
                                     return y < 10 && (x + y) % 4 == 0 ? Hex(0xB8A880) : c;
                                 });
                             // One glove, on the left hand alone. The gloves field stays empty for
                             // that reason, and rows 10 and 11 of this arm are painted by hand.
                             s.Rows(Part::LeftArm, B, 10, 12, kWhite);
                         }});
             }},
            {"Referee",
             [](Random& r) {
                 Person p = Athlete(r);
                 return Dress(p, {.top = {.colour = kWhite, .accent = Hex(0x1E1E22), .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x1E1E22)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x1E1E22),
                                  .hat = Hat::Cap,
                                  .hatColour = Hex(0x1E1E22),
                                  .hatAccent = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Body and arms share one stripe rule, so the stripes have
                                      // the same width on both. The inner function refers to part
                                      // of the current pass.
                                      for (Part part : {Bd, Part::RightArm, Part::LeftArm})
                                          s.Around(part, B, [&](int x, int y, Color32 c) {
                                              // On the body the whole height is cloth. On the arms
                                              // just rows 0 to 2 count as sleeve, so the skin
                                              // below is not striped.
                                              bool cloth = part == Bd || y < 3;
                                              // Halving the column makes stripes two pixels wide:
                                              // columns 0 and 1 white, 2 and 3 dark, 4 and 5
                                              // white. Row 0 keeps its colours, which saves what
                                              // the collar painted there.
                                              return cloth && y > 0 ? ((x / 2) % 2 ? Hex(0x1E1E22) : kWhite)
                                                                    : c;
                                          });
                                      // The stripes run down to row 11 of the body, so the dark
                                      // waist has to be painted again after them.
                                      s.Rows(Bd, B, 10, 12, Hex(0x1E1E22));
                                      // A light strip of 1 by 3 pixels at column 5, rows 2 to 4.
                                      // On the outer layer it stands off from the stripes and
                                      // leaves them intact below.
                                      s.Rect(Bd, O, F, 5, 2, 1, 3, Hex(0xC0C0C8));
                                  }});
             }},
            {"Karate Master",
             [](Random& r) {
                 Person p = Athlete(r);
                 return Dress(
                     p,
                     {.top = {.colour = kWhite, .accent = kWhite, .sleeves = Sleeves::Long, .neck = Neck::V},
                      .bottoms = {.colour = kWhite, .belt = Hex(0x1E1E22), .buckle = Hex(0x1E1E22)},
                      .shoes = Footwear::Sandals,
                      .shoeColour = p.skin,
                      .sole = p.skin,
                      .hat = Hat::Headband,
                      .hatColour = Hex(0xC02020),
                      .hatAccent = Hex(0xC02020),
                      .extra = [](SkinBuilder& s, const Person& p) {
                          // A belt one row high, at row 8. The jacket shows again below it, which
                          // sets it apart from a belt at the top of the trousers.
                          s.Rows(Bd, B, 8, 9, Hex(0x1E1E22));
                          // The loose end of the belt hangs from row 8 down to row 10 in column 2.
                          s.Rect(Bd, B, F, 2, 8, 1, 3, Hex(0x1E1E22));
                          // The lapel covers columns 1 to 3 from row 1 to row 7 and so ends right
                          // above the belt. One row more would cut the belt. Its light grey is
                          // needed to show against white cloth.
                          s.Rect(Bd, B, F, 1, 1, 3, 7, Hex(0xE8E8E8));
                          // Bare feet and ankles: rows 10 and 11 take the skin colour, over both
                          // trouser leg and sandal.
                          for (Part leg : kLegs)
                              s.Rows(leg, B, 10, 12, p.skin);
                          // Shortens the long sleeves to rows 0 to 8, so hands and wrists are
                          // free.
                          for (Part arm : kArms)
                              s.Rows(arm, B, 9, 12, p.skin);
                      }});
             }},
            {"Judo Fighter",
             [](Random& r) {
                 Person p = Athlete(r);
                 // One constant feeds jacket, accent and trousers, and the callback derives the
                 // lapel from it. A new suit colour needs a change here alone.
                 const Color32 gi = Hex(0x2A50B0);
                 return Dress(p,
                              {.top = {.colour = gi, .accent = gi, .sleeves = Sleeves::Long, .neck = Neck::V},
                               .bottoms = {.colour = gi, .belt = Hex(0xF0F0F0), .buckle = Hex(0xF0F0F0)},
                               .shoes = Footwear::Sandals,
                               .shoeColour = p.skin,
                               .sole = p.skin,
                               .extra = [gi](SkinBuilder& s, const Person& p) {
                                   // The belt lies at row 8 in the same off-white as the belt and
                                   // buckle of the outfit. Keep the three values equal.
                                   s.Rows(Bd, B, 8, 9, Hex(0xF0F0F0));
                                   // The lapel is the suit colour made darker by 0.15, so it
                                   // stands out yet still belongs to the cloth. Rows 0 to 7 end
                                   // just above the belt.
                                   s.Rect(Bd, B, F, 1, 0, 3, 8, Darker(gi, 0.15f));
                                   // Bare feet as with the Karate Master, but the sleeves keep
                                   // their full length here.
                                   for (Part leg : kLegs)
                                       s.Rows(leg, B, 10, 12, p.skin);
                               }});
             }},
            {"Wrestler",
             [](Random& r) {
                 // A fixed gender, so no chance is drawn for it as Athlete would do.
                 Person p = RandomPerson(r, Gender::Boy);
                 // Set before Dress is called, since Dress works from the person it is given. The
                 // short cut keeps hair out of the way of the mask.
                 p.haircut = Haircut::Buzz;
                 Color32 c = r.Pick({Hex(0xC02020), Hex(0x2A4AB0), Hex(0x6A2A8A)});
                 return Dress(p, {.top = {.colour = c,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::None,
                                          .neck = Neck::None,
                                          .pattern = Pattern::Split},
                                  .bottoms = {.colour = c, .style = Legwear::Shorts},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = c,
                                  .extra = [c](SkinBuilder& s, const Person& p) {
                                      // Takes the cloth off the upper chest: rows 0 to 2 turn to
                                      // skin all around the body. The straps must follow, or this
                                      // would wipe them out.
                                      s.Rows(Bd, B, 0, 3, p.skin);
                                      // Brings back a strap one pixel wide at column 1 and its
                                      // mirror image at column 6 of the 8 pixel front. The next
                                      // call repeats it on the back, so the straps meet over the
                                      // shoulders.
                                      s.Mirror(Bd, B, F, 1, 0, 1, 3, c);
                                      s.Mirror(Bd, B, Side::Back, 1, 0, 1, 3, c);
                                      // The mask has the colour of the suit and is painted last,
                                      // over the finished head.
                                      PaintMask(s, c);
                                  }});
             }},
            {"Rugby Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 int n = r.Range(1, 15);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .sleeves = Sleeves::Short,
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Stripes},
                                  .bottoms = {.colour = kWhite, .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0x1E1E22),
                                  .sole = k.main,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // Lays a plain panel over rows 2 to 8 of the back. Without
                                      // it the digits would be lost among the stripes, so it must
                                      // come before the number.
                                      s.Rect(Bd, B, Side::Back, 0, 2, 8, 7, k.main);
                                      // The back alone carries the number, so the stripes on the
                                      // chest stay unbroken.
                                      PaintNumber(s, B, Side::Back, n, k.trim, 3);
                                      // A single row in trim, row 7, marks the top edge of the
                                      // socks.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 7, 8, k.trim);
                                  }});
             }},
            {"Volleyball Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // The chest repeats the last digit, so a 12 shows as 2 there.
                 int n = r.Range(1, 20);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .sleeves = Sleeves::Short,
                                          .neck = Neck::V,
                                          .pattern = Pattern::Raglan},
                                  .bottoms = {.colour = k.trim, .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = kWhite,
                                  .sole = kWhite,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      Numbered(s, n, k.trim);
                                      // Knee pads on the outer layer in rows 5 and 6, near the
                                      // middle of the 12 row leg. The leg below them keeps its own
                                      // colours.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, O, 5, 7, Hex(0x1E1E22));
                                  }});
             }},
            {"Pro Surfer",
             [](Random& r) {
                 Person p = Athlete(r);
                 // The accent is used for the suit and for the chest stripe, so both come from one
                 // draw.
                 Color32 c = r.Pick({Hex(0x20B0C0), Hex(0xF07A20), Hex(0xF0D020)});
                 return Dress(p, {.top = {.colour = Hex(0x1E1E24),
                                          .accent = c,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Zip,
                                          .pattern = Pattern::Raglan},
                                  .bottoms = {.colour = Hex(0x1E1E24), .style = Legwear::Leggings},
                                  .shoes = Footwear::Sandals,
                                  .shoeColour = p.skin,
                                  .sole = p.skin,
                                  .extra = [c](SkinBuilder& s, const Person& p) {
                                      // A thin stripe at row 5 around the whole body. It replaces
                                      // the suit pixels, including those of the zip where they
                                      // cross.
                                      s.Rows(Bd, B, 5, 6, c);
                                      // Ends the suit at row 9 on the legs, and the next loop does
                                      // the same on the arms, so that hands and feet are bare.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 10, 12, p.skin);
                                      for (Part arm : kArms)
                                          s.Rows(arm, B, 10, 12, p.skin);
                                  }});
             }},
            {"Skateboarder",
             [](Random& r) {
                 Person p = Athlete(r);
                 // One bright colour links the flame on the shirt with the helmet.
                 Color32 c = RandomBright(r);
                 return Dress(p, {.top = {.colour = Hex(0x3A3A40), .logo = Logo::Flame, .logoColour = c},
                                  .bottoms = {.colour = Hex(0x8A7A5A), .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = Hex(0x1E1E22),
                                  .extra = [c](SkinBuilder& s, const Person&) {
                                      // With a random colour there is no matching trim, so the
                                      // stripe is made from the shell by darkening it by 0.3. It
                                      // therefore stays visible on any shell that isn't already
                                      // close to black.
                                      PaintHelmet(s, c, Darker(c, 0.3f));
                                      // Knee pads two rows high, rows 5 and 6. The elbow pads
                                      // after them take a single row, row 5. Both lie on the outer
                                      // layer, so skin and clothes remain below.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, O, 5, 7, Hex(0x1E1E22));
                                      for (Part arm : kArms)
                                          s.Rows(arm, O, 5, 6, Hex(0x1E1E22));
                                  }});
             }},
            {"Cheerleader",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 // Changed after the draw, so the other features of the person stay as they were
                 // picked.
                 p.haircut = Haircut::Ponytail;
                 Kit k = TeamKit(r);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .sleeves = Sleeves::None,
                                          .neck = Neck::V,
                                          .logo = Logo::Star,
                                          .logoColour = k.trim},
                                  .bottoms = {.colour = k.main, .style = Legwear::Skirt, .accent = k.trim},
                                  .shoes = Footwear::Sneakers,
                                  .shoeColour = kWhite,
                                  .sole = kWhite,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // Pom-poms.
                                      for (Part arm : kArms) {
                                          // Starts the pom-pom as a solid block in trim over rows
                                          // 9 to 11. The checks that follow need painted pixels to
                                          // work on.
                                          s.Rows(arm, O, 9, 12, k.trim);
                                          // Closes the block from below, as Rows leaves the end
                                          // face of the arm untouched.
                                          s.Face(arm, O, Side::Bottom, k.trim);
                                          s.Around(arm, O, [&](int x, int y, Color32 c) {
                                              // Turns the pixels with an odd sum of column and row
                                              // to the main colour, which gives a checkerboard.
                                              // The alpha test is vital: without it the
                                              // transparent outer layer further up the arm would
                                              // be filled with checks too.
                                              return c.a && (x + y) % 2 ? k.main : c;
                                          });
                                      }
                                  }});
             }},
            {"Jockey",
             [](Random& r) {
                 Person p = Athlete(r);
                 // The two declarations are evaluated from left to right, so a takes the first
                 // draw and b the second. Shirt and helmet both use the pair.
                 Color32 a = RandomBright(r), b = RandomBright(r);
                 return Dress(p, {.top = {.colour = a,
                                          .accent = b,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Split},
                                  .bottoms = {.colour = kWhite, .style = Legwear::Leggings},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x1E1E22),
                                  .gloves = kWhite,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // The helmet repeats the silks: a for the shell and b for
                                      // the stripe.
                                      PaintHelmet(s, a, b);
                                      // Raises the boots to row 6, so the lower half of the leg is
                                      // black and the upper half stays white.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 6, 12, Hex(0x1E1E22));
                                  }});
             }},
            {"Fencer",
             [](Random& r) {
                 Person p = Athlete(r);
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Turtle},
                                  .bottoms = {.colour = kWhite, .style = Legwear::Leggings},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = kWhite,
                                  .gloves = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Wraps the whole head in the outer layer, hair included.
                                      // The mask is then cut and drawn into this shell, so the
                                      // fill has to come first.
                                      s.Fill(H, O, Hex(0xE8E8EC));
                                      // Opens the shell below, at the neck, where the head sits on
                                      // the body.
                                      s.Face(H, O, Side::Bottom, kClear);
                                      // The dark front panel spans columns and rows 1 to 6, which
                                      // leaves a frame one pixel wide on the 8 by 8 face.
                                      s.Rect(H, O, F, 1, 1, 6, 6, Hex(0x2A2A30));
                                      s.Map(H, O, F, [](int x, int y, Color32 c) {
                                          // Makes a mesh by lightening panel pixels with an odd
                                          // sum: (1,1) stays dark, (2,1) turns lighter. The colour
                                          // test keeps the frame out of it, so this value must
                                          // equal the one used for the panel.
                                          return c == Hex(0x2A2A30) && (x + y) % 2 ? Hex(0x4A4A54) : c;
                                      });
                                      // A small red mark of 2 by 2 pixels on the chest, off the
                                      // centre, breaks up the white suit.
                                      s.Rect(Bd, B, F, 5, 2, 2, 2, Hex(0xC02020));
                                  }});
             }},
            {"Rock Climber",
             [](Random& r) {
                 Person p = Athlete(r);
                 // The shirt is the one place where this colour is used, so the callback captures
                 // nothing.
                 Color32 c = RandomBright(r);
                 return Dress(p, {.top = {.colour = c, .sleeves = Sleeves::None, .neck = Neck::Round},
                                  .bottoms = {.colour = Hex(0x5A5A4A),
                                              .style = Legwear::Trousers,
                                              .belt = Hex(0x1E1E22),
                                              .buckle = Hex(0xC0C0C8)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0xE0A020),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The harness starts with a belt at row 10 on the outer
                                      // layer, above the trouser belt, which stays on the base
                                      // layer.
                                      s.Rows(Bd, O, 10, 11, Hex(0xF0A020));
                                      // The leg loops sit at row 1, close under the belt, and
                                      // share its colour so that both read as one harness.
                                      for (Part leg : kLegs)
                                          s.Rows(leg, O, 1, 2, Hex(0xF0A020));
                                      // A light patch at columns 3 and 4, rows 9 to 11, in the
                                      // middle of the back. It crosses the belt at row 10 and must
                                      // therefore be painted after it.
                                      s.Rect(Bd, O, Side::Back, 3, 9, 2, 3, Hex(0xE0E0E0));
                                      // The headband is painted from here rather than through the
                                      // hat fields of the outfit, with the same colour for band
                                      // and accent.
                                      PaintHat(s, Hat::Headband, Hex(0x2A8A8A), Hex(0x2A8A8A));
                                  }});
             }},
            {"Scuba Diver",
             [](Random& r) {
                 Person p = Athlete(r);
                 return Dress(p, {.top = {.colour = Hex(0x1E1E26),
                                          .accent = Hex(0xF0D020),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Zip},
                                  .bottoms = {.colour = Hex(0x1E1E26), .style = Legwear::Leggings},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0xF0D020),
                                  .gloves = Hex(0x1E1E26),
                                  .glasses = Glasses::Goggle,
                                  .glassesColour = Hex(0x1E1E26),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The diving mask is built in layers that depend on their
                                      // order. This is the dark frame, over the full width of the
                                      // face and rows 2 to 5.
                                      s.Rect(H, O, F, 0, 2, 8, 4, Hex(0x1E1E26));
                                      // The glass covers columns 1 to 6 and rows 2 to 4. Of the
                                      // frame, columns 0 and 7 and row 5 remain visible.
                                      s.Rect(H, O, F, 1, 2, 6, 3, Hex(0x6AB0E0));
                                      // A highlight of two pixels in the upper left corner of the
                                      // glass.
                                      s.Rect(H, O, F, 1, 2, 2, 1, Hex(0xC0E8FF));
                                      // The strap goes around the head at row 3 and so also draws
                                      // a dark line right across the glass.
                                      s.Rows(H, O, 3, 4, Hex(0x1E1E26));
                                      // Repairs that line by painting the glass again in columns 1
                                      // to 6 of row 3. On the other faces the strap stays.
                                      s.Rect(H, O, F, 1, 3, 6, 1, Hex(0x6AB0E0));
                                      // The yellow piece at the side comes after the strap, so it
                                      // lies over it.
                                      s.Sides(H, O, 2, 0, 2, 6, Hex(0xF0D020));
                                      // The tank fills columns 1 to 6 and rows 1 to 9 of the back
                                      // on the outer layer, so it stands off from the suit.
                                      s.Rect(Bd, O, Side::Back, 1, 1, 6, 9, Hex(0xC0C4CA));
                                      // A dark cap on the tank: columns 2 to 5 of its top row. It
                                      // must follow the tank.
                                      s.Rect(Bd, O, Side::Back, 2, 1, 4, 1, Hex(0x3A3A40));
                                  }});
             }},
            {"Race Driver",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 // The number can have one or two digits here and is shown in full on the back.
                 int n = r.Range(1, 99);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Turtle,
                                          .pattern = Pattern::Band},
                                  .bottoms = {.colour = k.main, .style = Legwear::Leggings},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = k.trim,
                                  .gloves = k.trim,
                                  .extra = [=](SkinBuilder& s, const Person&) {
                                      // No number on the chest, which leaves the band there free.
                                      PaintNumber(s, B, Side::Back, n, k.trim, 6);
                                      // The closed helmet comes first; the three calls after it
                                      // repaint parts of the same outer layer.
                                      PaintHat(s, Hat::SpaceHelmet, k.main, Hex(0x1E1E22));
                                      // A line in trim at row 3 around the helmet. It also crosses
                                      // the face, where the visor covers it next.
                                      s.Rows(H, O, 3, 4, k.trim);
                                      // The dark visor takes columns 1 to 6 of rows 3 and 4. The
                                      // trim line stays visible at columns 0 and 7 and seems to
                                      // run into the visor.
                                      s.Rect(H, O, F, 1, 3, 6, 2, Hex(0x1E1E22));
                                      // Closes the chin below the visor in rows 5 and 6, in the
                                      // colour of the shell.
                                      s.Rect(H, O, F, 1, 5, 6, 2, k.main);
                                  }});
             }},
            {"Weightlifter",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Boy);
                 // Overrides the drawn haircut before Dress uses the person.
                 p.haircut = Haircut::Buzz;
                 Color32 c = r.Pick({Hex(0xC02020), Hex(0x2A4AB0), Hex(0x1E1E22)});
                 return Dress(p, {.top = {.colour = c, .sleeves = Sleeves::None, .neck = Neck::V},
                                  .bottoms = {.colour = c,
                                              .style = Legwear::Shorts,
                                              .belt = Hex(0x5A3A1E),
                                              .buckle = Hex(0xC0C0C8)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x1E1E22),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Makes the belt two rows high, rows 9 and 10, in the same
                                      // brown as the belt of the outfit. Change both together.
                                      s.Rows(Bd, B, 9, 11, Hex(0x5A3A1E));
                                      // A white wrap at row 10 of the arm, one row above the end
                                      // of the hand.
                                      for (Part arm : kArms)
                                          s.Rows(arm, B, 10, 11, kWhite);
                                  }});
             }},
            {"Gymnast",
             [](Random& r) {
                 Person p = RandomPerson(r, Gender::Girl);
                 // Set on the person before dressing, so the bun takes the drawn hair colour.
                 p.haircut = Haircut::Bun;
                 Color32 c = r.Pick({Hex(0x8A2AB0), Hex(0xE02A7A), Hex(0x2A6AE0)});
                 // Leggings, shoes and soles in skin colour make bare legs and feet.
                 return Dress(p, {.top = {.colour = c,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Round,
                                          .pattern = Pattern::Gradient},
                                  .bottoms = {.colour = p.skin, .style = Legwear::Leggings},
                                  .shoes = Footwear::Sandals,
                                  .shoeColour = p.skin,
                                  .sole = p.skin,
                                  .extra = [c](SkinBuilder& s, const Person&) {
                                      // The skin coloured leggings must not show at the waist, so
                                      // rows 10 and 11 of the body are painted in the suit colour.
                                      // Row 0 of the legs continues the suit.
                                      s.Rows(Bd, B, 10, 12, c);
                                      for (Part leg : kLegs)
                                          s.Rows(leg, B, 0, 1, c);
                                      s.Around(Bd, B, [](int x, int y, Color32 v) {
                                          // Scatters white dots without a random draw. The rule
                                          // hits column 0 in row 0, column 2 in row 1 (6 + 5 = 11)
                                          // and column 4 in row 2 (12 + 10 = 22), so the dots
                                          // shift two columns per row. It doesn't look at the
                                          // colour below, and it runs last so that the waist gets
                                          // dots too.
                                          return (x * 3 + y * 5) % 11 == 0 ? kWhite : v;
                                      });
                                  }});
             }},
            {"Bowler",
             [](Random& r) {
                 Person p = Athlete(r);
                 // Muted colours from a short list, as the dark accent and the split pattern need
                 // a shirt that isn't black.
                 Color32 c = r.Pick({Hex(0x3A9A9A), Hex(0xB03A3A), Hex(0x3A5AB0)});
                 return Dress(p, {.top = {.colour = c,
                                          .accent = Hex(0x1E1E22),
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Split,
                                          .buttons = true},
                                  .bottoms = {.colour = Hex(0x1E1E22)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0xC02020),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // Colours half of the toe white: columns 0 and 1 of the 4
                                      // pixel front in the last row. The rest of the shoe stays
                                      // red.
                                      for (Part leg : kLegs)
                                          s.Rect(leg, B, F, 0, 11, 2, 1, kWhite);
                                  }});
             }},
            {"Table Tennis Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 Kit k = TeamKit(r);
                 return Dress(p, {.top = {.colour = k.main,
                                          .accent = k.trim,
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Gradient},
                                  .bottoms = {.colour = Hex(0x1E1E22), .style = Legwear::Shorts},
                                  .shoes = Footwear::Socks,
                                  .shoeColour = kWhite,
                                  .sole = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The bat is a red block over the full width of the right
                                      // hand's front, rows 9 to 11. The left arm is not touched.
                                      s.Rect(Part::RightArm, O, Side::Front, 0, 9, 4, 3, Hex(0xC02020));
                                      // Continues the block under the hand with the full 4 by 4
                                      // end face, so the bat has no gap when seen from below.
                                      s.Rect(Part::RightArm, O, Side::Bottom, 0, 0, 4, 4, Hex(0xC02020));
                                  }});
             }},
            {"Badminton Player",
             [](Random& r) {
                 // The plainest entry: the outfit fields say it all, so there is no extra
                 // callback. The gender picks skirt or shorts as for the Tennis Player.
                 Person p = Athlete(r);
                 Color32 c = RandomBright(r);
                 return Dress(
                     p, {.top = {.colour = kWhite, .accent = c, .neck = Neck::V, .pattern = Pattern::Raglan},
                         .bottoms = {.colour = c,
                                     .style = p.gender == Gender::Girl ? Legwear::Skirt : Legwear::Shorts,
                                     .accent = c},
                         .shoes = Footwear::Socks,
                         .shoeColour = kWhite,
                         .sole = kWhite,
                         .hat = Hat::Headband,
                         .hatColour = c,
                         .hatAccent = kWhite});
             }},
            {"Cricket Player",
             [](Random& r) {
                 Person p = Athlete(r);
                 // Shirt and trousers share this cream, which sets them off from the pure white
                 // shoes, gloves and pads.
                 const Color32 cream = Hex(0xF4F0E0);
                 return Dress(p, {.top = {.colour = cream,
                                          .accent = Hex(0x1E3A8A),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::V},
                                  .bottoms = {.colour = cream},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = kWhite,
                                  .gloves = kWhite,
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // A blue edge at the neckline, columns 2 to 5 of row 0, in
                                      // the colour of the helmet.
                                      s.Rect(Bd, B, F, 2, 0, 4, 1, Hex(0x1E3A8A));
                                      for (Part leg : kLegs) {
                                          // The pads cover the front of the leg over its full
                                          // width of 4 pixels, rows 4 to 10, on the outer layer.
                                          s.Rect(leg, O, F, 0, 4, 4, 7, kWhite);
                                          s.Map(leg, O, F, [](int x, int, Color32 c) {
                                              // Shades columns 1 and 3, so the pads look ribbed.
                                              // The alpha test keeps the transparent pixels above
                                              // and below the pad clear.
                                              return c.a && x % 2 ? Hex(0xE0E0E0) : c;
                                          });
                                      }
                                      // Shell and stripe have the same colour, so the helmet is
                                      // plain. The grille is added after it.
                                      PaintHelmet(s, Hex(0x1E3A8A), Hex(0x1E3A8A));
                                      // The cross bar of the grille, columns 1 to 6 at row 4. Row
                                      // 3 stays open between it and the helmet's edge.
                                      s.Rect(H, O, F, 1, 4, 6, 1, Hex(0xC0C4CA));
                                      // The middle bar, columns 3 and 4 from row 4 to row 6.
                                      // Together with the cross bar it forms a T over the face.
                                      s.Rect(H, O, F, 3, 4, 2, 3, Hex(0xC0C4CA));
                                  }});
             }},
        }};
}

} // namespace content
