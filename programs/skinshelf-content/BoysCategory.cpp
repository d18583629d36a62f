// Boys: everyday looks, from school uniforms to skate parks.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

namespace content {

namespace {

// Leaves the haircut to RandomPerson along with the other traits. The person comes back by value,
// so a design can change its own copy before it passes it to Dress.
Person Boy(Random& r) {
    return RandomPerson(r, Gender::Boy);
}

// Rolls a whole person first and then overwrites the haircut. The call to RandomPerson is the same
// as in the overload above, so fixing the hair takes the same draws from r and leaves the person's
// other traits as they were rolled.
Person Boy(Random& r, Haircut hair) {
    Person p = RandomPerson(r, Gender::Boy);
    p.haircut = hair;
    return p;
}

// Each call makes a fresh pick from the four shades. A design that needed the same denim in two
// places would have to keep the result in a local, as two calls can return different colours.
Color32 Denim(Random& r) {
    return r.Pick({Hex(0x3A5A8A), Hex(0x2A4068), Hex(0x4A6A9A), Hex(0x2A2A34)});
}

} // namespace

// Building the category draws nothing: it returns names paired with functions, and the random
// choices happen when one of those functions is called with a generator. Draws come off r in the
// order they are written, so adding, removing or moving one inside a design changes what the later
// draws of that call receive. In the outfits, a field that is not named keeps its default, and
// named fields must follow the order in which the struct declares them or the code does not
// compile.
CategoryDesign BoysCategory() {
    return {
        "Boys",
        {
            {"Hoodie Boy",
             [](Random& r) {
                 // The hoodie colour is drawn before the person. Swapping these two lines would
                 // still compile, but the same generator state would then give another colour and
                 // another boy.
                 Color32 c = RandomBright(r);
                 Person who = Boy(r);
                 // The bright colour goes to the hoodie alone. The shirt under it is a fixed dark
                 // grey, so it does not compete with whatever colour was drawn, and the denim is
                 // the last draw.
                 return Dress(who, {.top = {.colour = Hex(0x3A3A40)},
                                    .bottoms = {.colour = Denim(r), .style = Legwear::Jeans},
                                    .jacket = Jacket::Hoodie,
                                    .jacketColour = c,
                                    .jacketTrim = kWhite});
             }},
            {"Gamer Boy",
             [](Random& r) {
                 // The person is drawn in a statement of its own because C++ does not fix the
                 // order in which function arguments are evaluated. Writing Boy(r) straight into
                 // the call to Dress would let the logo pick below come before or after it,
                 // depending on the compiler.
                 Person who = Boy(r);
                 // The pick changes the logo's shape and not its colour: all three logos are drawn
                 // in the same green on the same dark shirt.
                 return Dress(who, {.top = {.colour = Hex(0x2A2A30),
                                            .logo = r.Pick({Logo::Creeper, Logo::Bolt, Logo::Skull}),
                                            .logoColour = Hex(0x5AE05A)},
                                    .bottoms = {.colour = Hex(0x3A3A44)},
                                    .shoeColour = Hex(0x202024),
                                    .hat = Hat::Headphones,
                                    .hatColour = Hex(0x1E1E22),
                                    .hatAccent = Hex(0x40F0A0)});
             }},
            {"Skater Boy",
             [](Random& r) {
                 Person who = Boy(r, Haircut::Fringe);
                 // The stripes and the cap each call RandomBright, so their colours are
                 // independent and need not match. Initialisers inside braces run from left to
                 // right, which fixes the order: stripes first, cap second.
                 return Dress(
                     who, {.top = {.colour = kWhite, .accent = RandomBright(r), .pattern = Pattern::Stripes},
                           .bottoms = {.colour = Hex(0x5A5A52), .style = Legwear::Shorts},
                           .shoes = Footwear::Socks,
                           .shoeColour = Hex(0x1A1A1E),
                           .hat = Hat::Cap,
                           .hatColour = RandomBright(r),
                           .hatAccent = kWhite});
             }},
            {"Schoolboy",
             [](Random& r) {
                 Person who = Boy(r, Haircut::SidePart);
                 // The shirt's accent equals its colour, so the parts drawn in the accent do not
                 // stand out from the white. The blazer is one of three dark colours, and its gold
                 // trim stays the same with each of them.
                 return Dress(who, {.top = {.colour = kWhite,
                                            .accent = kWhite,
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::Collar},
                                    .bottoms = {.colour = Hex(0x3A3A48), .belt = Hex(0x2A1A10)},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Hex(0x2A1A10),
                                    .jacket = Jacket::Blazer,
                                    .jacketColour = r.Pick({Hex(0x1E2A5A), Hex(0x5A1E2A), Hex(0x1E4A2A)}),
                                    .jacketTrim = Hex(0xE0C040),
                                    .extra = [](SkinBuilder& s, const Person&) {
                                        // The tie covers columns 3 and 4 of the front, rows 1 to
                                        // 6. The front is 8 columns wide, so a strip of two
                                        // starting at 3 is centred, with three columns on either
                                        // side. It goes on the base layer, as part of the shirt
                                        // rather than of the blazer.
                                        s.Rect(Part::Body, Layer::Base, Side::Front, 3, 1, 2, 6,
                                               Hex(0xB02030));
                                    }});
             }},
            {"Surfer Dude",
             [](Random& r) {
                 Person p = Boy(r, Haircut::Spiky);
                 // Fixed sun-bleached hair and tanned skin replace the rolled ones. This has to
                 // happen before the outfit is built, because the outfit reads p.skin.
                 p.hair = Hex(0xE8D090);
                 // The skin tone is held twice, once on the person and once on the face. Both are
                 // set together so that the face does not keep the rolled tone while the body
                 // changes.
                 p.skin = p.face.skin = Hex(0xD39A6A);
                 // The bare chest is a top in the skin's own colour with no sleeves and no
                 // neckline. It takes the tone from p.skin, so a later change to the tan carries
                 // over without an edit here.
                 return Dress(p, {.top = {.colour = p.skin, .sleeves = Sleeves::None, .neck = Neck::None},
                                  .bottoms = {.colour = r.Pick({Hex(0x20B0C0), Hex(0xE86A2A), Hex(0x8AD040)}),
                                              .style = Legwear::Shorts},
                                  .shoes = Footwear::Sandals,
                                  .shoeColour = Hex(0x3A7AD8),
                                  .sole = Hex(0x6A4A30),
                                  .glasses = Glasses::Sun});
             }},
            {"Camper",
             [](Random& r) {
                 Person who = Boy(r);
                 // The denim is the one draw made after the person. The checked shirt, boots and
                 // beanie have fixed colours, so Campers differ in their jeans and in the boy
                 // himself.
                 return Dress(who, {.top = {.colour = Hex(0xB03030),
                                            .accent = Hex(0x2A2A2A),
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::V,
                                            .pattern = Pattern::Checks},
                                    .bottoms = {.colour = Denim(r), .style = Legwear::Jeans},
                                    .shoes = Footwear::Boots,
                                    .shoeColour = Hex(0x6A4A2A),
                                    .hat = Hat::Beanie,
                                    .hatColour = Hex(0x3A6A3A),
                                    .hatAccent = Hex(0x2A4A2A)});
             }},
            {"Rock Star",
             [](Random& r) {
                 Person who = Boy(r, Haircut::Long);
                 // No draw follows the person here, so two Rock Stars differ just by what
                 // RandomPerson rolled, apart from the hair style, which is fixed to long.
                 return Dress(who,
                              {.top = {.colour = Hex(0x1E1E22), .logo = Logo::Skull, .logoColour = kWhite},
                               .bottoms = {.colour = Hex(0x26262C), .style = Legwear::Jeans},
                               .shoes = Footwear::Boots,
                               .shoeColour = Hex(0x141416),
                               .jacket = Jacket::Open,
                               .jacketColour = Hex(0x2E2A28),
                               .jacketTrim = Hex(0x8A8A90)});
             }},
            {"Street Dancer",
             [](Random& r) {
                 // One bright colour is kept in a local and used for the logo, the trouser accent,
                 // the shoes, the jacket trim and the cap's accent. Calling RandomBright at each
                 // of those places would give colours that do not match.
                 Color32 c = RandomBright(r);
                 Person who = Boy(r, Haircut::Buzz);
                 return Dress(who,
                              {.top = {.colour = kWhite, .logo = Logo::Star, .logoColour = c},
                               .bottoms = {.colour = Hex(0x2A2A30), .style = Legwear::Trousers, .accent = c},
                               .shoeColour = c,
                               .jacket = Jacket::Zipped,
                               .jacketColour = Hex(0x1E1E22),
                               .jacketTrim = c,
                               .hat = Hat::Cap,
                               .hatColour = Hex(0x1E1E22),
                               .hatAccent = c});
             }},
            {"Cowboy",
             [](Random& r) {
                 Person who = Boy(r);
                 // Two draws happen inside the braces, shirt first and denim second. The shirt's
                 // blue, 0x3A5A8A, is also one of Denim's shades, so shirt and jeans can come out
                 // in the same colour; the cream accent and the brown vest still part them.
                 return Dress(
                     who, {.top = {.colour = r.Pick({Hex(0x9A4A2A), Hex(0x3A5A8A)}),
                                   .accent = Hex(0xE0D0B0),
                                   .sleeves = Sleeves::Long,
                                   .neck = Neck::Collar,
                                   .buttons = true},
                           .bottoms = {.colour = Denim(r), .style = Legwear::Jeans, .belt = Hex(0x4A2A14)},
                           .shoes = Footwear::Boots,
                           .shoeColour = Hex(0x7A4A24),
                           .jacket = Jacket::Vest,
                           .jacketColour = Hex(0x6A4424),
                           .jacketTrim = Hex(0x8A6434),
                           .hat = Hat::Cowboy,
                           .hatColour = Hex(0x8A6034),
                           .hatAccent = Hex(0x3A2410)});
             }},
            {"Pirate Boy",
             [](Random& r) {
                 Person who = Boy(r, Haircut::Short);
                 // The outfit is fixed and takes no draws. The vest is dark while the shirt is
                 // white with red stripes, and the bandana uses a red close to the stripes,
                 // 0xC02020 against 0xB02020, so the two should be changed together.
                 return Dress(
                     who, {.top = {.colour = kWhite, .accent = Hex(0xB02020), .pattern = Pattern::Stripes},
                           .bottoms = {.colour = Hex(0x3A2A20), .belt = Hex(0x1E1410)},
                           .shoes = Footwear::Boots,
                           .shoeColour = Hex(0x1E1410),
                           .jacket = Jacket::Vest,
                           .jacketColour = Hex(0x2A2A30),
                           .jacketTrim = Hex(0xD0A030),
                           .hat = Hat::Bandana,
                           .hatColour = Hex(0xC02020),
                           .hatAccent = kWhite,
                           .glasses = Glasses::Eyepatch});
             }},
            {"Bookworm",
             [](Random& r) {
                 Person who = Boy(r, Haircut::SidePart);
                 // The vest over the long-sleeved shirt has the one random colour in this outfit.
                 // Its grey trim and the brown trousers are fixed, so they have to suit all three
                 // choices.
                 return Dress(who, {.top = {.colour = Hex(0xE8E4D8),
                                            .accent = kWhite,
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::Collar},
                                    .bottoms = {.colour = Hex(0x7A6A50)},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Hex(0x4A2A18),
                                    .jacket = Jacket::Vest,
                                    .jacketColour = r.Pick({Hex(0x8A2A2A), Hex(0x2A4A3A), Hex(0x4A3A6A)}),
                                    .jacketTrim = Hex(0x5A5A5A),
                                    .glasses = Glasses::Round,
                                    .glassesColour = Hex(0x2A1A10)});
             }},
            {"Farm Boy",
             [](Random& r) {
                 Person who = Boy(r);
                 // The overalls use a fixed blue that equals the first shade in Denim, rather than
                 // a call to it. The shirt's base colour is therefore the single draw after the
                 // person, and a change to the list in Denim does not reach this design.
                 return Dress(who, {.top = {.colour = r.Pick({Hex(0xC04030), Hex(0xE0D8C0)}),
                                            .accent = Hex(0x3A2A2A),
                                            .pattern = Pattern::Checks},
                                    .bottoms = {.colour = Hex(0x3A5A8A), .style = Legwear::Overalls},
                                    .shoes = Footwear::Boots,
                                    .shoeColour = Hex(0x5A3A1A),
                                    .hat = Hat::Cowboy,
                                    .hatColour = Hex(0xE0C070),
                                    .hatAccent = Hex(0xA03020)});
             }},
            {"Explorer",
             [](Random& r) {
                 Person who = Boy(r);
                 // The khaki outfit has fixed colours and takes no draws of its own. The shirt's
                 // accent is a darker brown than its cloth, so that the accented details can be
                 // told from it.
                 return Dress(
                     who,
                     {.top = {.colour = Hex(0xC8B078),
                              .accent = Hex(0x8A7048),
                              .neck = Neck::Collar,
                              .buttons = true,
                              .pocket = true},
                      .bottoms = {.colour = Hex(0x8A7A58), .style = Legwear::Shorts, .belt = Hex(0x4A2A14)},
                      .shoes = Footwear::Boots,
                      .shoeColour = Hex(0x5A3A1A),
                      .hat = Hat::Cowboy,
                      .hatColour = Hex(0xD8C8A0),
                      .hatAccent = Hex(0x6A4A2A)});
             }},
            {"Punk",
             [](Random& r) {
                 Person p = Boy(r, Haircut::Mohawk);
                 // The dyed colour replaces the rolled one before Dress receives the person. The
                 // pick comes after Boy has finished, so it does not disturb the other traits.
                 p.hair = r.Pick({Hex(0x40E040), Hex(0xE040A0), Hex(0x40A0F0)});
                 // In the painter at the end, x takes the values 0 and 2, which gives each arm two
                 // studs in row 1 of its top face, with a gap between them. They go on the outer
                 // layer, above the jacket's sleeves.
                 return Dress(
                     p, {.top = {.colour = Hex(0x1E1E22), .logo = Logo::Star, .logoColour = Hex(0xD02020)},
                         .bottoms = {.colour = Hex(0x8A2020), .style = Legwear::Jeans, .accent = kBlack},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0x141416),
                         .jacket = Jacket::Open,
                         .jacketColour = Hex(0x1E1E22),
                         .jacketTrim = Hex(0xC0C0C8),
                         .extra = [](SkinBuilder& s, const Person&) {
                             // Studs on the shoulders.
                             for (Part arm : kArms)
                                 for (int x = 0; x < 4; x += 2)
                                     s.Dot(arm, Layer::Outer, Side::Top, x, 1, Hex(0xD0D0D8));
                         }});
             }},
            {"Biker",
             [](Random& r) {
                 Person p = Boy(r, Haircut::Buzz);
                 p.face.facialHair = FacialHair::Beard;
                 // The beard is derived from the boy's own hair, a tenth darker, so it suits
                 // whichever colour was rolled. The value is copied here; a change to p.hair
                 // further down would leave the beard in the old shade.
                 p.face.facialHairColour = Darker(p.hair, 0.1f);
                 // Nothing is drawn after the person. The buckle and the jacket trim are light
                 // greys against near-black clothes, which is where the outfit gets its contrast.
                 return Dress(
                     p, {.top = {.colour = Hex(0x3A3A40), .logo = Logo::Flame, .logoColour = Hex(0xE86A2A)},
                         .bottoms = {.colour = Hex(0x26262C),
                                     .style = Legwear::Jeans,
                                     .belt = Hex(0x141416),
                                     .buckle = Hex(0xC0C0C8)},
                         .shoes = Footwear::Boots,
                         .shoeColour = Hex(0x141416),
                         .gloves = Hex(0x1E1E22),
                         .jacket = Jacket::Zipped,
                         .jacketColour = Hex(0x2A2624),
                         .jacketTrim = Hex(0xB0B0B8),
                         .glasses = Glasses::Sun});
             }},
            {"Hipster",
             [](Random& r) {
                 Person p = Boy(r, Haircut::SidePart);
                 p.face.facialHair = FacialHair::Beard;
                 // The beard takes the exact hair colour, unlike the Biker's, which is darkened.
                 // Giving it a colour matters because the face was rolled before the beard was
                 // added.
                 p.face.facialHairColour = p.hair;
                 // The beanie is the one random garment. Its third choice, 0x3A3A44, is also the
                 // colour of the jeans, so hat and legs sometimes match.
                 return Dress(p, {.top = {.colour = Hex(0x5A7A4A),
                                          .accent = Hex(0x2A3A2A),
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar,
                                          .pattern = Pattern::Checks},
                                  .bottoms = {.colour = Hex(0x3A3A44), .style = Legwear::Jeans},
                                  .shoes = Footwear::Boots,
                                  .shoeColour = Hex(0x7A4A24),
                                  .hat = Hat::Beanie,
                                  .hatColour = r.Pick({Hex(0xC8A040), Hex(0x8A2A2A), Hex(0x3A3A44)}),
                                  .hatAccent = Hex(0x5A5A5A),
                                  .glasses = Glasses::Round});
             }},
            {"Prince",
             [](Random& r) {
                 // The royal colour is drawn before the person, and it is used for the jacket
                 // alone. Gold trim, buttons and belt are fixed because they have to go with blue,
                 // red and purple alike.
                 Color32 royal = r.Pick({Hex(0x2A3A9A), Hex(0x8A1E2A), Hex(0x4A2A7A)});
                 Person who = Boy(r, Haircut::SidePart);
                 return Dress(who,
                              {.top = {.colour = kWhite,
                                       .accent = Hex(0xE0C040),
                                       .sleeves = Sleeves::Long,
                                       .neck = Neck::Collar,
                                       .buttons = true},
                               .bottoms = {.colour = kWhite, .belt = Hex(0xE0C040), .buckle = Hex(0xF0E080)},
                               .shoes = Footwear::Boots,
                               .shoeColour = Hex(0x1E1E22),
                               .jacket = Jacket::Open,
                               .jacketColour = royal,
                               .jacketTrim = Hex(0xE0C040),
                               .hat = Hat::Crown,
                               .hatColour = Hex(0xE8C030),
                               .hatAccent = Hex(0xD02040)});
             }},
            {"Ninja Kid",
             [](Random& r) {
                 // The suit colour is kept because five things depend on it: the top, the
                 // trousers, the shoes, the gloves and the head wrap. The shoes and gloves are
                 // darkened from it, so they follow when another suit is picked.
                 Color32 suit = r.Pick({Hex(0x1E1E24), Hex(0x2A2A4A), Hex(0x4A1E1E)});
                 Person who = Boy(r, Haircut::Buzz);
                 // The painter captures the suit colour by value. It holds its own copy and does
                 // not depend on this function's local still being alive when it is called.
                 return Dress(who, {.top = {.colour = suit, .sleeves = Sleeves::Long, .neck = Neck::V},
                                    .bottoms = {.colour = suit, .belt = Hex(0xC02020)},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Darker(suit, 0.3f),
                                    .gloves = Darker(suit, 0.2f),
                                    .extra = [suit](SkinBuilder& s, const Person&) {
                                        // The wrap over the head, only the eyes showing.
                                        s.Fill(Part::Head, Layer::Outer, suit);
                                        // The fill above covers all faces of the head, so the
                                        // openings must be cut after it; in the reverse order the
                                        // fill would close them again. Clearing the bottom face
                                        // leaves the wrap open at the neck.
                                        s.Face(Part::Head, Layer::Outer, Side::Bottom, kClear);
                                        // The eye slit is one row high, row 4, and runs from
                                        // column 1 to column 6. Columns 0 and 7 stay covered, so
                                        // the wrap still closes at the sides of the face.
                                        s.Rect(Part::Head, Layer::Outer, Side::Front, 1, 4, 6, 1, kClear);
                                        // The red headband goes on after the fill, which would
                                        // otherwise hide it. It starts at row 2 and so lies above
                                        // the eye slit in row 4.
                                        s.Rows(Part::Head, Layer::Outer, 2, 3, Hex(0xC02020));
                                        // The knot's tail hangs down the back of the head in
                                        // columns 3 and 4, rows 3 to 5. It uses the band's red,
                                        // and the two must stay equal to read as one piece of
                                        // cloth.
                                        s.Rect(Part::Head, Layer::Outer, Side::Back, 3, 3, 2, 3,
                                               Hex(0xC02020));
                                    }});
             }},
            {"Scout",
             [](Random& r) {
                 Person who = Boy(r);
                 // The soles take the shirt's green and not a shoe colour. The shirt, shorts and
                 // shoes are all fixed, so the person is the only thing drawn.
                 return Dress(
                     who,
                     {.top = {.colour = Hex(0x6A7A3A),
                              .accent = Hex(0x5A6A2A),
                              .neck = Neck::Collar,
                              .pocket = true},
                      .bottoms = {.colour = Hex(0x8A7A58), .style = Legwear::Shorts, .belt = Hex(0x3A2A14)},
                      .shoes = Footwear::Socks,
                      .shoeColour = Hex(0x4A2A18),
                      .sole = Hex(0x6A7A3A),
                      .extra = [](SkinBuilder& s, const Person&) {
                          // The neckerchief.
                          s.Rect(Part::Body, Layer::Outer, Side::Front, 2, 0, 4, 1, Hex(0xD04020));
                          // The cloth narrows as it goes down: row 0 covers columns 2 to 5, then
                          // rows 1 and 2 cover columns 3 and 4. Both pieces are centred on the 8
                          // columns, with the same margin left and right.
                          s.Rect(Part::Body, Layer::Outer, Side::Front, 3, 1, 2, 2, Hex(0xD04020));
                          // The back is wider and deeper than the front, columns 1 to 6 over rows
                          // 0 and 1, as the folded cloth lies across the shoulders. All three
                          // rectangles share one red.
                          s.Rect(Part::Body, Layer::Outer, Side::Back, 1, 0, 6, 2, Hex(0xD04020));
                      }});
             }},
            {"Hiker",
             [](Random& r) {
                 // The pack's colour is needed inside the painter, so it is drawn up front and
                 // captured by value. Drawing it there would require r, which the painter does not
                 // receive.
                 Color32 pack = RandomBright(r);
                 Person who = Boy(r);
                 return Dress(
                     who, {.top = {.colour = RandomMuted(r), .sleeves = Sleeves::Long, .neck = Neck::Zip},
                           .bottoms = {.colour = Hex(0x5A5A4A), .style = Legwear::Trousers},
                           .shoes = Footwear::Boots,
                           .shoeColour = Hex(0x6A4A2A),
                           .hat = Hat::Cap,
                           .hatColour = Hex(0x4A5A3A),
                           .hatAccent = Hex(0x6A7A4A),
                           .extra = [pack](SkinBuilder& s, const Person&) {
                               // A backpack and its straps.
                               s.Rect(Part::Body, Layer::Outer, Side::Back, 1, 1, 6, 9, pack);
                               // The pocket lies inside the pack: the pack takes columns 1 to 6
                               // and rows 1 to 9, the pocket columns 2 to 5 and rows 5 and 6. It
                               // must come second, or the pack would paint over it. Its colour is
                               // derived from the pack's, so it shows up as a shade of it.
                               s.Rect(Part::Body, Layer::Outer, Side::Back, 2, 5, 4, 2, Darker(pack, 0.2f));
                               // One call paints both straps. The numbers describe the strap in
                               // column 1, rows 0 to 7, and the other one is its mirror image on
                               // the far side of the chest.
                               s.Mirror(Part::Body, Layer::Outer, Side::Front, 1, 0, 1, 8, Hex(0x2A2A30));
                               // The top face joins the straps on the front to the pack on the
                               // back. Without it they would break off at the shoulder line. It
                               // shares the straps' colour for the same reason.
                               s.Face(Part::Body, Layer::Outer, Side::Top, Hex(0x2A2A30));
                           }});
             }},
            {"Sailor Boy",
             [](Random& r) {
                 Person who = Boy(r);
                 // The same navy, 0x1E3A8A, is written out for the stripes, the hat accent and the
                 // scarf. They are meant to match, so a change to one belongs in all three. The
                 // trousers use a different, darker blue.
                 return Dress(
                     who, {.top = {.colour = kWhite, .accent = Hex(0x1E3A8A), .pattern = Pattern::Stripes},
                           .bottoms = {.colour = Hex(0x1E2A5A)},
                           .shoes = Footwear::Shoes,
                           .shoeColour = kBlack,
                           .hat = Hat::Sailor,
                           .hatColour = kWhite,
                           .hatAccent = Hex(0x1E3A8A),
                           .scarf = Hex(0x1E3A8A),
                           .scarfStripe = kWhite});
             }},
            {"Tourist",
             [](Random& r) {
                 // The shirt colour is kept because the cap's accent repeats it. Both then change
                 // together across the three picks.
                 Color32 shirt = r.Pick({Hex(0x2AB0A0), Hex(0xE86A6A), Hex(0xF0C040)});
                 Person who = Boy(r);
                 // The flowers go on the base layer, where they are part of the shirt, while the
                 // camera goes on the outer layer and hangs in front. The flower at column 5, row
                 // 5 lies under the camera, which covers columns 3 to 5 and rows 5 and 6.
                 return Dress(
                     who, {.top = {.colour = shirt, .accent = kWhite, .neck = Neck::Collar, .buttons = true},
                           .bottoms = {.colour = Hex(0xD8C8A0), .style = Legwear::Shorts},
                           .shoes = Footwear::Sandals,
                           .shoeColour = Hex(0x6A4A2A),
                           .sole = Hex(0x4A3020),
                           .hat = Hat::Cap,
                           .hatColour = kWhite,
                           .hatAccent = shirt,
                           .glasses = Glasses::Sun,
                           .extra = [](SkinBuilder& s, const Person&) {
                               // Flowers on the shirt.
                               for (auto [x, y] : {std::pair{1, 3}, {5, 5}, {2, 8}, {6, 9}, {1, 10}})
                                   s.Dot(Part::Body, Layer::Base, Side::Front, x, y, Hex(0xF8F0A0));
                               // The back has its own list of positions so that it does not repeat
                               // the front. The type is spelled out for the first pair alone: the
                               // compiler takes the element type from it and converts the other
                               // braces to match.
                               for (auto [x, y] : {std::pair{2, 3}, {1, 6}, {4, 8}, {3, 2}})
                                   s.Dot(Part::Body, Layer::Base, Side::Back, x, y, Hex(0xF8F0A0));
                               // A camera on its strap.
                               s.Rect(Part::Body, Layer::Outer, Side::Front, 3, 5, 3, 2, Hex(0x2A2A30));
                               // The lens is a dot on the camera's upper row, in its middle column
                               // of 3 to 5. It has to follow the dark rectangle, which would cover
                               // it.
                               s.Dot(Part::Body, Layer::Outer, Side::Front, 4, 5, Hex(0x8AB0E0));
                               // The strap runs down column 2 from row 0 to row 4. It ends one row
                               // above the camera and one column to its left, so the two meet at a
                               // corner.
                               s.Rect(Part::Body, Layer::Outer, Side::Front, 2, 0, 1, 5, Hex(0x2A2A30));
                           }});
             }},
            {"Cyber Kid",
             [](Random& r) {
                 // A single neon colour ties the design together: logo, soles, jacket trim and
                 // visor use it, and sometimes the hair does too. It is drawn before the person.
                 Color32 neon = r.Pick({Hex(0x30F0E0), Hex(0xF030C0), Hex(0xB0F030)});
                 Person p = Boy(r, Haircut::Spiky);
                 // Half of the time the hair takes the neon colour and otherwise it is near white.
                 // The chance is drawn either way, so both outcomes use up the same draw and the
                 // generator goes on from the same point.
                 p.hair = r.Chance(0.5f) ? neon : Hex(0xF0F0F8);
                 return Dress(p, {.top = {.colour = Hex(0x1A1A24), .logo = Logo::Bolt, .logoColour = neon},
                                  .bottoms = {.colour = Hex(0x22222E)},
                                  .shoeColour = Hex(0x1A1A24),
                                  .sole = neon,
                                  .jacket = Jacket::Zipped,
                                  .jacketColour = Hex(0x2A2A38),
                                  .jacketTrim = neon,
                                  .glasses = Glasses::Goggle,
                                  .glassesColour = Hex(0x1A1A24),
                                  .extra = [neon](SkinBuilder& s, const Person&) {
                                      // The visor spans the full width of the face, columns 0 to
                                      // 7, over rows 3 and 4. It is painted on the outer layer, so
                                      // the eyes on the face beneath are left as they are.
                                      s.Rect(Part::Head, Layer::Outer, Side::Front, 0, 3, 8, 2, neon);
                                      // The shine covers columns 1 to 6 of the visor's upper row.
                                      // The pure neon remains at columns 0 and 7 and along row 4,
                                      // like a rim. Painted before the visor, it would be lost.
                                      s.Rect(Part::Head, Layer::Outer, Side::Front, 1, 3, 6, 1,
                                             Lighter(neon, 0.5f));
                                  }});
             }},
            {"Gentleman",
             [](Random& r) {
                 Person p = Boy(r, Haircut::SidePart);
                 p.face.facialHair = FacialHair::Moustache;
                 // The moustache copies the hair colour after the person has been rolled, so the
                 // two match for any hair. The style and the colour are separate fields and both
                 // are set here.
                 p.face.facialHairColour = p.hair;
                 // The blazer is the one pick, from three very dark shades, while its trim and the
                 // shirt stay white. The hat's accent repeats the red of the bow tie painted
                 // below, so those two belong together.
                 return Dress(p, {.top = {.colour = kWhite,
                                          .accent = kWhite,
                                          .sleeves = Sleeves::Long,
                                          .neck = Neck::Collar},
                                  .bottoms = {.colour = Hex(0x2A2A30)},
                                  .shoes = Footwear::Shoes,
                                  .shoeColour = Hex(0x141416),
                                  .jacket = Jacket::Blazer,
                                  .jacketColour = r.Pick({Hex(0x2A2A30), Hex(0x3A3046), Hex(0x2A3A30)}),
                                  .jacketTrim = kWhite,
                                  .hat = Hat::TopHat,
                                  .hatColour = Hex(0x1E1E22),
                                  .hatAccent = Hex(0x8A1E2A),
                                  .extra = [](SkinBuilder& s, const Person&) {
                                      // The bow tie is a single row, two columns wide, at the
                                      // place where the Schoolboy's tie begins. The height of 1
                                      // rather than 6 is what makes it a bow.
                                      s.Rect(Part::Body, Layer::Base, Side::Front, 3, 1, 2, 1, Hex(0x8A1E2A));
                                  }});
             }},
            {"Pop Star",
             [](Random& r) {
                 // The metallic or pink colour is used three ways: plain for the jacket, lightened
                 // by 0.4 for the trim and by 0.55 for the glitter. Deriving the lighter ones
                 // keeps them in tune with each of the three picks.
                 Color32 shine = r.Pick({Hex(0xE0C040), Hex(0xC0C0D0), Hex(0xE04A9A)});
                 Person who = Boy(r, Haircut::Fringe);
                 return Dress(who, {.top = {.colour = Hex(0x1E1E22), .neck = Neck::V},
                                    .bottoms = {.colour = Hex(0x1E1E22)},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = kWhite,
                                    .jacket = Jacket::Open,
                                    .jacketColour = shine,
                                    .jacketTrim = Lighter(shine, 0.4f),
                                    .extra = [shine](SkinBuilder& s, const Person&) {
                                        // The callback receives each pixel's position and present
                                        // colour and returns the colour to store. Returning c
                                        // leaves a pixel alone. Clear pixels, with an alpha of 0,
                                        // are returned as they are; without that test, glitter
                                        // would appear in the gaps where the jacket is open.
                                        s.Around(Part::Body, Layer::Outer, [&](int x, int y, Color32 c) {
                                            // The pattern looks scattered but is regular. In row 0
                                            // it hits x = 0 and then x = 7, as 3 * 7 = 21 divides
                                            // by 7. In row 1 it hits x = 3, as 9 + 5 = 14, so each
                                            // row shifts the dots three columns along.
                                            return c.a && (x * 3 + y * 5) % 7 == 0 ? Lighter(shine, 0.55f)
                                                                                   : c;
                                        });
                                    }});
             }},
            {"Pajama Boy",
             [](Random& r) {
                 // Top and bottoms share this colour, so it is drawn once and kept. Two separate
                 // picks could give a set that does not match.
                 Color32 c = r.Pick({Hex(0x6A9AD8), Hex(0x7AC08A), Hex(0xD8A0C0)});
                 Person who = Boy(r, Haircut::Curly);
                 // The stripes of the top come from its pattern, with white as the accent. The
                 // legs are plain in this outfit and get white stripes from the painter at the
                 // end, so changing the accent means changing the colour there as well.
                 return Dress(who, {.top = {.colour = c,
                                            .accent = kWhite,
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::Collar,
                                            .pattern = Pattern::Stripes,
                                            .buttons = true},
                                    .bottoms = {.colour = c},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Hex(0x8A5A3A),
                                    .extra = [](SkinBuilder& s, const Person&) {
                                        // Stripes start at rows 1, 4 and 7 on both legs, which
                                        // leaves two plain rows between one and the next. They go
                                        // on the base layer, straight onto the cloth of the
                                        // bottoms.
                                        for (Part leg : kLegs)
                                            for (int y : {1, 4, 7})
                                                s.Rows(leg, Layer::Base, y, y + 1, kWhite);
                                    }});
             }},
            {"Cool Kid",
             [](Random& r) {
                 Person who = Boy(r, Haircut::Spiky);
                 // The jeans are the one draw after the person. The red shoes are the single
                 // strong colour among white, denim and near black, and they stay fixed.
                 return Dress(who, {.top = {.colour = kWhite, .neck = Neck::Round},
                                    .bottoms = {.colour = Denim(r), .style = Legwear::Jeans},
                                    .shoeColour = Hex(0xD02020),
                                    .jacket = Jacket::Open,
                                    .jacketColour = Hex(0x1E1E22),
                                    .jacketTrim = Hex(0x3A3A40),
                                    .glasses = Glasses::Sun});
             }},
            {"Football Fan",
             [](Random& r) {
                 // Two colours make the kit. Commas between declarations keep the order, so the
                 // team colour is always drawn before the second one. The second comes from a
                 // short list of white, black and gold, which can stand beside any bright team
                 // colour.
                 Color32 team = RandomBright(r), other = r.Pick({kWhite, Hex(0x1E1E22), Hex(0xE8C030)});
                 Person who = Boy(r);
                 // Shirt, beanie and scarf all pair the same two colours, and the shoes repeat the
                 // first. The denim is drawn last, after the team colours and the person, and is
                 // independent of them.
                 return Dress(
                     who,
                     {.top = {.colour = team, .accent = other, .neck = Neck::V, .pattern = Pattern::Band},
                      .bottoms = {.colour = Denim(r), .style = Legwear::Jeans},
                      .shoeColour = team,
                      .hat = Hat::Beanie,
                      .hatColour = team,
                      .hatAccent = other,
                      .scarf = team,
                      .scarfStripe = other});
             }},
            {"Emo Boy",
             [](Random& r) {
                 Person p = Boy(r, Haircut::Fringe);
                 // The black hair is set by hand because the lock painted over the eye uses the
                 // same value, 0x141416. If this colour changes, the lock must change too or it
                 // will look like a patch.
                 p.hair = Hex(0x141416);
                 // The eyebrows are dropped from the rolled face, whatever style they had. This
                 // has to precede Dress, which receives the finished person.
                 p.face.brows = BrowStyle::None;
                 return Dress(p,
                              {.top = {.colour = Hex(0x1E1E22),
                                       .accent = Hex(0xC02030),
                                       .sleeves = Sleeves::Long,
                                       .pattern = Pattern::Stripes},
                               .bottoms = {.colour = Hex(0x141416),
                                           .style = Legwear::Jeans,
                                           .belt = Hex(0x2A2A30),
                                           .buckle = Hex(0xC0C0C8)},
                               .shoes = Footwear::Sneakers,
                               .shoeColour = Hex(0x1E1E22),
                               .extra = [](SkinBuilder& s, const Person&) {
                                   // The fringe sweeps over one eye.
                                   s.Rect(Part::Head, Layer::Outer, Side::Front, 0, 1, 4, 2, Hex(0x141416));
                                   // The lock tapers: columns 0 to 3 in rows 1 and 2, then columns
                                   // 0 to 2 in row 3. The last row is slightly lighter, 0x202024
                                   // against 0x141416, which softens its lower edge.
                                   s.Rect(Part::Head, Layer::Outer, Side::Front, 0, 3, 3, 1, Hex(0x202024));
                               }});
             }},
            {"Class President",
             [](Random& r) {
                 Person who = Boy(r, Haircut::SidePart);
                 // The sweater is drawn after the person here, whereas designs such as Prince draw
                 // their colour first. The painter needs it as well as the jacket, hence the local
                 // and the capture by value.
                 Color32 sweater = r.Pick({Hex(0x2A3A7A), Hex(0x7A2A3A)});
                 // The sweater is made from a zipped jacket, which the painter then alters. Its
                 // steps work on what the jacket left on the outer layer, so they have to come
                 // after it.
                 return Dress(who, {.top = {.colour = kWhite,
                                            .accent = kWhite,
                                            .sleeves = Sleeves::Long,
                                            .neck = Neck::Collar},
                                    .bottoms = {.colour = Hex(0x5A5A60)},
                                    .shoes = Footwear::Shoes,
                                    .shoeColour = Hex(0x2A1A10),
                                    .jacket = Jacket::Zipped,
                                    .jacketColour = sweater,
                                    .jacketTrim = kWhite,
                                    .extra = [sweater](SkinBuilder& s, const Person&) {
                                        // A sweater with a V neck rather than a zip, and a pin.
                                        s.Rows(Part::Body, Layer::Outer, 0, 1, kClear);
                                        // The cut at the neck takes columns 3 and 4 down to row 2.
                                        // Clearing the outer layer rather than painting it white
                                        // lets the real shirt and collar on the base layer show
                                        // through.
                                        s.Rect(Part::Body, Layer::Outer, Side::Front, 3, 0, 2, 3, kClear);
                                        // Column 3 is painted in the sweater's colour from row 3
                                        // to row 11, the last of the body's 12 rows, to hide the
                                        // zip. It starts just under the neck opening, so it does
                                        // not fill that in again.
                                        s.Rect(Part::Body, Layer::Outer, Side::Front, 3, 3, 1, 9, sweater);
                                        // The gold pin sits beside the neck opening, one row below
                                        // its lowest point and clear of column 3, which the line
                                        // above has just painted.
                                        s.Dot(Part::Body, Layer::Outer, Side::Front, 5, 3, Hex(0xE0C040));
                                    }});
             }},
            {"Graffiti Artist",
             [](Random& r) {
                 // Two separate draws give the two paint colours, the first always going to a.
                 // Nothing here compares them, so a design change must not rely on their being
                 // different.
                 Color32 a = RandomBright(r), b = RandomBright(r);
                 Person who = Boy(r, Haircut::Buzz);
                 // The paint on the clothes repeats colours worn elsewhere: a is also the hoodie's
                 // trim and b the cap's accent. The painter captures copies of both.
                 return Dress(who, {.top = {.colour = Hex(0x3A3A40), .neck = Neck::Round},
                                    .bottoms = {.colour = Hex(0x5A5A4A), .style = Legwear::Trousers},
                                    .shoeColour = Hex(0xE8E8E8),
                                    .sole = Hex(0x1E1E22),
                                    .jacket = Jacket::Hoodie,
                                    .jacketColour = Hex(0x4A4A52),
                                    .jacketTrim = a,
                                    .hat = Hat::Cap,
                                    .hatColour = Hex(0x1E1E22),
                                    .hatAccent = b,
                                    .extra = [a, b](SkinBuilder& s, const Person&) {
                                        // Paint splashes on the clothes.
                                        for (auto [x, y] : {std::pair{1, 2}, {5, 4}, {2, 7}, {6, 1}})
                                            s.Dot(Part::Body, Layer::Outer, Side::Front, x, y, a);
                                        // The trouser splashes go on the base layer because the
                                        // trousers are there, while those on the chest go on the
                                        // outer layer so that they land on the hoodie and are not
                                        // hidden beneath it.
                                        for (auto [x, y] : {std::pair{2, 3}, {0, 8}, {3, 5}})
                                            s.Dot(Part::RightLeg, Layer::Base, Side::Front, x, y, b);
                                        // The left leg gets one dot in the first colour and the
                                        // right leg three in the second, so the legs do not look
                                        // like copies of each other.
                                        s.Dot(Part::LeftLeg, Layer::Base, Side::Front, 1, 6, a);
                                    }});
             }},
            {"Dino Kid",
             [](Random& r) {
                 // The whole costume is built from this one colour. The belly trim and hood accent
                 // are lighter versions of it and the legs and shoes darker ones, so a new entry
                 // in the list needs no other change.
                 Color32 dino = r.Pick({Hex(0x5AB04A), Hex(0x4A90D0), Hex(0xE0A030)});
                 Person who = Boy(r);
                 // The darkening differs on purpose in amount: 0.2 for the legs and 0.45 for the
                 // shoes, which keeps the feet apart from the trousers in all three colours.
                 return Dress(
                     who, {.top = {.colour = dino},
                           .bottoms = {.colour = Darker(dino, 0.2f)},
                           .shoeColour = Darker(dino, 0.45f),
                           .jacket = Jacket::Hoodie,
                           .jacketColour = dino,
                           .jacketTrim = Lighter(dino, 0.5f),
                           .hat = Hat::Hood,
                           .hatColour = dino,
                           .hatAccent = Lighter(dino, 0.35f),
                           .extra = [](SkinBuilder& s, const Person&) {
                               // Spikes down the hood and the back, teeth round the face.
                               for (int y = 0; y < 8; y += 2)
                                   s.Rect(Part::Head, Layer::Outer, Side::Top, 3, y, 2, 1, Hex(0xF0E070));
                               // The row of spikes continues from the top of the head down its
                               // back, at rows 0, 2, 4 and 6. Both loops use columns 3 and 4, so
                               // the crest forms one line over the head.
                               for (int y = 0; y < 8; y += 2)
                                   s.Rect(Part::Head, Layer::Outer, Side::Back, 3, y, 2, 1, Hex(0xF0E070));
                               // On the body the spikes are further apart, at rows 3, 6 and 9.
                               // They keep to the same two columns, so they carry on the line from
                               // the hood.
                               for (int y = 3; y < 12; y += 3)
                                   s.Rect(Part::Body, Layer::Outer, Side::Back, 3, y, 2, 1, Hex(0xF0E070));
                               // The teeth are single dots in row 1 at columns 1, 3 and 5. The
                               // gaps between them matter: without the step of 2 they would merge
                               // into a white bar.
                               for (int x = 1; x < 7; x += 2)
                                   s.Dot(Part::Head, Layer::Outer, Side::Front, x, 1, kWhite);
                           }});
             }},
        }};
}

} // namespace content
