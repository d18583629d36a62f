// Knights: plate armour in many metals, tabards with emblems, and a few warriors of other ages.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

#include <optional>

namespace content {

namespace {

// The two skin layers used below. Outer pixels lie over base pixels, so painting kClear on O
// brings back what B holds at that spot.
constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;

// One row of plate armour data for PaintKnight. The rows are filled by position, and an optional
// also accepts a plain Color32, so two swapped colours still compile and only show up in the
// picture.
struct Knight {
    const char* title;
    Color32 metal, trim;
    // Empty means bare plate: PaintKnight then puts the emblem straight on the base layer instead
    // of on cloth.
    std::optional<Color32> tabard;
    Logo emblem;
    Color32 emblemColour;
    Visor visor;
};

// Replaces what the base layer of the part had with a checkerboard, so it has to run after the
// armour and before any detail meant to stay on top. The parity of x + y chooses the tone: (0,0)
// gives plain metal, (1,0) gives metal shaded by 0.8, (1,1) is plain again.
void Chainmail(SkinBuilder& s, Part part, Color32 metal) {
    s.Around(part, B, [&](int x, int y, Color32) { return (x + y) % 2 ? Shade(metal, 0.8f) : metal; });
}

// Paints from the inside out, each step going over the last: body, hair, armour, emblem, helm. The
// person is drawn anew from r on each call, so one Knight gives different wearers under the same
// armour. The builder is returned so that callers such as Templar and Lancer can paint further on
// it.
SkinBuilder PaintKnight(const Knight& k, Random& r) {
    Person p = RandomPerson(r, Gender::Boy);
    // Set after RandomPerson so that the stern face replaces the random one, and before painting,
    // since the painters read p.
    p.face.brows = BrowStyle::Angry;
    p.face.mouth = MouthStyle::Line;
    SkinBuilder s(false);
    PaintPersonBody(s, p);
    PaintPersonHair(s, p);
    PaintArmour(s, k.metal, k.trim);
    // With a tabard, trim and emblem go on together with the cloth. Iron Knight has none, so its
    // Shield is painted in 0x6A7078 directly on the armour.
    if (k.tabard)
        PaintTabard(s, *k.tabard, k.trim, k.emblem, k.emblemColour);
    else
        PaintLogo(s, B, k.emblem, k.emblemColour, 3);
    PaintHelm(s, k.visor, k.metal, k.trim);
    return s;
}

// A warrior with the face showing: the person, then `dress`.
template <class F> SkinDesign Warrior(const char* title, F dress) {
    // The closure owns a copy of dress, because it runs long after this call has returned. The
    // person is drawn from r before dress runs, so picks made inside dress come later in the
    // random sequence. Dress receives its own copy of the person and may change hair or beard
    // freely before painting.
    return {title, [dress](Random& r) {
                Person p = RandomPerson(r, Gender::Boy);
                p.face.brows = BrowStyle::Angry;
                return dress(r, p);
            }};
}

} // namespace

CategoryDesign KnightsCategory() {
    // Each row reads title, metal, trim, tabard, emblem, emblem colour, visor. List order is also
    // the order in which the designs enter the category.
    const Knight knights[] = {
        {"Frost Knight", Hex(0xA8D0E8), Hex(0xF0F8FF), Hex(0x2A5A9A), Logo::Diamond, Hex(0xF0F8FF),
         Visor::Slit},
        {"Ember Knight", Hex(0x4A3A3A), Hex(0xE86A20), Hex(0x8A2010), Logo::Flame, Hex(0xF0A030),
         Visor::Horned},
        {"Iron Knight", Hex(0x9AA0A8), Hex(0x5A6068), std::nullopt, Logo::Shield, Hex(0x6A7078),
         Visor::Cross},
        {"Golden Knight", Hex(0xD8B040), Hex(0xF8E8A0), Hex(0xF4F4F4), Logo::Cross, Hex(0xD8B040),
         Visor::Grille},
        {"Shadow Knight", Hex(0x2A2A32), Hex(0x6A2A8A), Hex(0x1A1A20), Logo::Skull, Hex(0x9A5AC0),
         Visor::Horned},
        {"Emerald Knight", Hex(0x5AB080), Hex(0xE0C040), Hex(0x1E5A3A), Logo::Leaf, Hex(0xE0C040),
         Visor::Slit},
        {"Storm Knight", Hex(0x6A7A8A), Hex(0xF0E040), Hex(0x2A3A5A), Logo::Bolt, Hex(0xF0E040),
         Visor::Cross},
        {"Crimson Knight", Hex(0x9AA0A8), Hex(0xB02030), Hex(0xB02030), Logo::Cross, Hex(0xF4F4F4),
         Visor::Slit},
        {"Royal Knight", Hex(0xC8CCD0), Hex(0xE0C040), Hex(0x2A3A9A), Logo::Shield, Hex(0xE0C040),
         Visor::Grille},
        {"Sun Knight", Hex(0xE0D8C0), Hex(0xF0A020), Hex(0xF0F0E0), Logo::Circle, Hex(0xF0A020), Visor::Open},
        {"Dragon Knight", Hex(0x8A2A20), Hex(0xE0C040), Hex(0x2A1A1A), Logo::Flame, Hex(0xE0C040),
         Visor::Horned},
        {"Rose Knight", Hex(0xE0C8D0), Hex(0xD04060), Hex(0xF4F4F4), Logo::Heart, Hex(0xD04060), Visor::Slit},
        {"Oak Knight", Hex(0x8A6A44), Hex(0x4A8A3A), Hex(0x3A5A2A), Logo::Leaf, Hex(0x8AC050), Visor::Grille},
        {"Sea Knight", Hex(0x4A8AA0), Hex(0xE0E8F0), Hex(0x1E4A6A), Logo::Circle, Hex(0xE0E8F0),
         Visor::Cross},
        {"Desert Knight", Hex(0xC8A878), Hex(0x8A5A2A), Hex(0xE8D8B0), Logo::Star, Hex(0x8A5A2A),
         Visor::Open},
        {"Obsidian Knight", Hex(0x2A1E3A), Hex(0x8A4AD0), std::nullopt, Logo::Diamond, Hex(0x8A4AD0),
         Visor::Slit},
        {"Diamond Knight", Hex(0x6AE0E0), Hex(0x2AA0A0), std::nullopt, Logo::Diamond, Hex(0xC0F8F8),
         Visor::Cross},
        {"Bronze Knight", Hex(0xB07840), Hex(0x6A4420), Hex(0x6A2020), Logo::Shield, Hex(0xB07840),
         Visor::Grille},
        {"Silver Knight", Hex(0xD0D4DA), Hex(0x8A9098), Hex(0x3A5AA0), Logo::Star, Hex(0xD0D4DA),
         Visor::Slit},
        {"Black Knight", Hex(0x222228), Hex(0x5A5A60), Hex(0x141418), Logo::Cross, Hex(0x8A1E1E),
         Visor::Cross},
        {"White Knight", Hex(0xECECF0), Hex(0xB0B4BA), Hex(0xF8F8F8), Logo::Cross, Hex(0xC02030),
         Visor::Slit},
        {"Copper Knight", Hex(0xC06A3A), Hex(0x4AA08A), std::nullopt, Logo::Circle, Hex(0x4AA08A),
         Visor::Grille},
        {"Netherite Knight", Hex(0x3A3438), Hex(0x6A5A5A), std::nullopt, Logo::Shield, Hex(0x5A4A4A),
         Visor::Slit},
        {"Moonlight Knight", Hex(0x8A9AC0), Hex(0xE8ECF8), Hex(0x1E2A5A), Logo::Moon, Hex(0xE8ECF8),
         Visor::Open},
        {"Paladin", Hex(0xE0E4E8), Hex(0xE0C040), Hex(0xF4F4F4), Logo::Cross, Hex(0xE0C040), Visor::Open},
    };
    CategoryDesign category{"Knights", {}};
    // Each closure captures its Knight by value. The array is local and gone once this function
    // returns, so a captured reference would dangle by the time a skin is painted.
    for (const Knight& k : knights)
        category.skins.push_back({k.title, [k](Random& r) { return PaintKnight(k, r); }});

    // Builds its Knight inside the closure, so there is nothing to capture. Mail goes on after
    // PaintKnight and replaces the plate on the base layer of arms and legs, in the same metal as
    // the body.
    category.skins.push_back({"Templar", [](Random& r) {
                                  Knight k{"Templar",   Hex(0x9AA0A8), Hex(0x6A7078), Hex(0xF4F4F4),
                                           Logo::Cross, Hex(0xC02030), Visor::Grille};
                                  SkinBuilder s = PaintKnight(k, r);
                                  for (Part part : kArms)
                                      Chainmail(s, part, k.metal);
                                  for (Part part : kLegs)
                                      Chainmail(s, part, k.metal);
                                  return s;
                              }});
    category.skins.push_back(Warrior("Squire", [](Random& r, Person p) {
        Color32 leather = r.Pick({Hex(0x7A5030), Hex(0x6A4428), Hex(0x8A6038)});
        Outfit o{
            .top = {.colour = leather, .accent = Hex(0x4A3018), .sleeves = Sleeves::Long, .neck = Neck::V},
            .bottoms = {.colour = Hex(0x5A5048), .style = Legwear::Leggings, .belt = Hex(0x3A2414)},
            .shoes = Footwear::Boots,
            .shoeColour = Hex(0x3A2414),
            .gloves = Hex(0x4A3018)};
        // These details are handed over as a callback, so it must be set before Dress is given the
        // outfit.
        o.extra = [](SkinBuilder& s, const Person&) {
            PaintTabard(s, Hex(0x2A4A8A), Hex(0xE0C040), Logo::Shield, Hex(0xE0C040));
            for (Part arm : kArms)
                Chainmail(s, arm, Hex(0x9AA0A8));
            // Mail has just covered the arms down to the hands, so the glove colour goes back on
            // rows 10 and 11. Rows takes an end row that is not painted itself.
            for (Part arm : kArms)
                s.Rows(arm, B, 10, 12, Hex(0x4A3018));
        };
        return Dress(p, o);
    }));
    category.skins.push_back({"Lancer", [](Random& r) {
                                  Knight k{"Lancer",   Hex(0xB8C0C8), Hex(0x2A3A8A), Hex(0xF4F4F4),
                                           Logo::Star, Hex(0x2A3A8A), Visor::Slit};
                                  SkinBuilder s = PaintKnight(k, r);
                                  // A tabard halved in the two colours, and a plume.
                                  for (Side side : {Side::Front, Side::Back})
                                      s.Rect(Part::Body, O, side, 4, 0, 3, 11, Hex(0x2A3A8A));
                                  // The plume is one stripe two pixels wide: columns 3 and 4 along
                                  // the full depth of the top, then the same columns down the
                                  // first four rows of the back. It follows PaintKnight so that it
                                  // lies over the helm.
                                  s.Rect(Part::Head, O, Side::Top, 3, 0, 2, 8, Hex(0xF4F4F4));
                                  s.Rect(Part::Head, O, Side::Back, 3, 0, 2, 4, Hex(0xF4F4F4));
                                  return s;
                              }});
    category.skins.push_back(Warrior("Viking", [](Random& r, Person p) {
        // Hair and beard share one picked colour. All of this has to be settled before Dress
        // receives p.
        p.face.facialHair = FacialHair::Beard;
        p.haircut = Haircut::Long;
        p.hair = r.Pick({Hex(0xC8502A), Hex(0xD8B468), Hex(0x6B4426)});
        p.face.facialHairColour = p.hair;
        Outfit o{.top = {.colour = Hex(0x5A6A7A),
                         .accent = Hex(0x3A4A5A),
                         .sleeves = Sleeves::Short,
                         .neck = Neck::V},
                 .bottoms = {.colour = Hex(0x5A4A3A),
                             .style = Legwear::Leggings,
                             .belt = Hex(0x3A2414),
                             .buckle = Hex(0xC0C0C8)},
                 .shoes = Footwear::Boots,
                 .shoeColour = Hex(0x6A5040),
                 .jacket = Jacket::Vest,
                 .jacketColour = Hex(0x8A6A4A),
                 .jacketTrim = Hex(0xC8B8A0)};
        o.extra = [](SkinBuilder& s, const Person&) {
            PaintHelm(s, Visor::Open, Hex(0x9AA0A8), Hex(0x7A8088));
            s.Rect(Part::Head, O, Side::Front, 1, 5, 6, 3, kClear);
            // Cuts the helm down to a cap by clearing rows 4 to 7 all around, which uncovers face,
            // beard and long hair.
            s.Rows(Part::Head, O, 4, 8, kClear);
            // The nose guard covers rows 3 to 5, so it must come after the clearing, which would
            // otherwise wipe its lower two rows.
            s.Rect(Part::Head, O, Side::Front, 3, 3, 2, 3, Hex(0x9AA0A8));
            PaintHat(s, Hat::Horns, Hex(0xE8E0C8));
            // Speckles the outer body layer like fur wherever x + y divides by 3, such as (0,0),
            // (1,2) and (2,1). The alpha test keeps empty pixels empty, so the open parts of the
            // vest are not filled in.
            s.Around(Part::Body, O,
                     [](int x, int y, Color32 c) { return c.a && (x + y) % 3 == 0 ? Hex(0xA88A6A) : c; });
        };
        return Dress(p, o);
    }));
    // Paints directly instead of going through Dress, and ignores the Random because hair and
    // colours are fixed. The body and face still vary through the person that Warrior draws.
    category.skins.push_back(Warrior("Samurai", [](Random&, Person p) {
        p.haircut = Haircut::Bun;
        p.hair = Hex(0x1C1714);
        const Color32 lacquer = Hex(0x9A2020), cord = Hex(0x1E1E24), gold = Hex(0xE0C040);
        SkinBuilder s(false);
        PaintPersonBody(s, p);
        PaintPersonHair(s, p);
        PaintArmour(s, lacquer, cord);
        // Laced plates: dark cords every third row.
        for (Part part : {Part::Body, Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
            s.Around(part, B, [&](int, int y, Color32 c) { return y % 3 == 2 ? cord : c; });
        for (Part leg : kLegs) {
            // Dark footwear on base rows 9 to 11, then hanging thigh plates on the outer layer.
            // The gold hem repaints row 4, the last lacquer row, so it has to follow the lacquer.
            s.Rows(leg, B, 9, 12, cord);
            s.Rows(leg, O, 0, 5, lacquer);
            s.Rows(leg, O, 4, 5, gold);
        }
        PaintHelm(s, Visor::Open, cord, gold);
        s.Mirror(Part::Head, O, Side::Front, 0, 0, 2, 2, gold);
        s.Rect(Part::Head, O, Side::Front, 3, 0, 2, 1, gold);
        // A face mask on rows 5 to 7, with white teeth on row 6 painted over it. The last step
        // clears rows 3 and 4 above the mask so the eyes show through; it must follow PaintHelm
        // and stops just short of the mask.
        s.Rect(Part::Head, O, Side::Front, 1, 5, 6, 3, Hex(0x2A2A30));
        s.Rect(Part::Head, O, Side::Front, 2, 6, 4, 1, kWhite);
        s.Rect(Part::Head, O, Side::Front, 1, 3, 6, 2, kClear);
        return s;
    }));
    category.skins.push_back(Warrior("Spartan", [](Random&, Person p) {
        p.face.facialHair = FacialHair::Beard;
        // Taken from the random hair colour, so the beard matches whichever person was drawn while
        // staying a little darker.
        p.face.facialHairColour = Darker(p.hair, 0.1f);
        const Color32 bronze = Hex(0xC08A40), red = Hex(0xA02020);
        SkinBuilder s(false);
        PaintPersonBody(s, p);
        PaintPersonHair(s, p);
        // Fills the whole torso first, then lays the centre ridge and the red cloth on rows 9 to
        // 11 over it.
        s.Fill(Part::Body, B, bronze);
        s.Rect(Part::Body, B, Side::Front, 3, 1, 2, 8, Lighter(bronze, 0.25f));
        s.Rows(Part::Body, B, 9, 12, red);
        for (Part leg : kLegs) {
            // Greaves on rows 5 to 9 and footwear on rows 10 and 11. Rows 0 to 4 are left as
            // PaintPersonBody made them.
            s.Rows(leg, B, 5, 10, bronze);
            s.Rows(leg, B, 10, 12, Hex(0x6A4420));
        }
        // The cape covers the full 8 by 12 back on the outer layer. The two small front pieces, at
        // columns 0 and 7, make it appear fastened over the shoulders.
        s.Rect(Part::Body, O, Side::Back, 0, 0, 8, 12, red);
        s.Rect(Part::Body, O, Side::Front, 0, 0, 1, 2, red);
        s.Rect(Part::Body, O, Side::Front, 7, 0, 1, 2, red);
        PaintHelm(s, Visor::Cross, bronze, red);
        s.Rect(Part::Head, O, Side::Top, 3, 0, 2, 8, red);
        s.Rect(Part::Head, O, Side::Back, 3, 0, 2, 3, red);
        s.Rect(Part::Head, O, Side::Front, 3, 0, 2, 1, red);
        // Opens the lower helm at rows 6 and 7, between the cheek columns 0 and 7, so that mouth
        // and chin show.
        s.Rect(Part::Head, O, Side::Front, 1, 6, 6, 2, kClear);
        return s;
    }));
    category.skins.push_back(Warrior("Centurion", [](Random&, Person p) {
        const Color32 steel = Hex(0xC0C4CA), red = Hex(0xB02020), leather = Hex(0x6A4420);
        Outfit o{.top = {.colour = red, .sleeves = Sleeves::Short, .neck = Neck::None},
                 .bottoms = {.colour = red, .style = Legwear::Skirt, .accent = leather},
                 .shoes = Footwear::Sandals,
                 .shoeColour = leather,
                 .sole = leather};
        o.extra = [=](SkinBuilder& s, const Person&) {
            s.Rows(Part::Body, B, 0, 9, steel);
            // Bands the steel by shading odd rows 1, 3, 5 and 7. Row 9 and below come back
            // unchanged, which leaves the lower clothing for the belt painted next.
            s.Around(Part::Body, B,
                     [&](int, int y, Color32 c) { return y < 9 && y % 2 ? Shade(steel, 0.85f) : c; });
            s.Rows(Part::Body, B, 9, 10, leather);
            for (Part leg : kLegs) {
                s.Rows(leg, B, 7, 11, leather);
                // Turns every odd column of the skirt into a leather strip. Transparent pixels are
                // passed through, so the strips end where the skirt does.
                s.Around(leg, O, [&](int x, int, Color32 c) { return c.a && x % 2 ? leather : c; });
            }
            PaintHelm(s, Visor::Open, steel, red);
            // This crest runs from side to side, across all eight columns at rows 3 and 4 of the
            // top, unlike the Spartan's, which runs front to back. Sides continues it one row down
            // at the same positions.
            s.Rect(Part::Head, O, Side::Top, 0, 3, 8, 2, red);
            s.Sides(Part::Head, O, 3, 0, 2, 1, red);
        };
        return Dress(p, o);
    }));
    return category;
}

} // namespace content
