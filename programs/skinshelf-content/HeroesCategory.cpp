// Heroes: costumed heroes of our own, each a suit, an emblem and a mask, cowl or helmet.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

#include <optional>

namespace content {

namespace {

// Turns a table of costume records into the Heroes category. Each record is wrapped in a design
// whose function, when called with a random source, draws a person, dresses it in a suit and then
// paints the hero's own details over the clothes. The details go on in a fixed order of belt,
// cuffs, cape, headgear and back gear, since a later stroke replaces an earlier one on the same
// pixels. Nothing is painted while the category is being built, and each design keeps its own copy
// of its record.
constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;

// Picks the branch of the headgear switch in PaintHero. That switch has no default, so a value
// added here without a case would leave the head as Hair does.
enum class Headgear { Hair, Mask, Cowl, EaredCowl, Helmet, Visor, Dome, Hood };
enum class Gear { None, Wings, JetPack };

// The table fills these fields by position, so their order matters. To reach a late field the
// earlier ones must be given: Rocket Boy passes two empty optionals for cape and hair before its
// JetPack.
struct Hero {
    const char* title;
    Gender gender;
    // The suit colour also covers cowls, helmets and hoods. The accent goes to emblem, buckle and
    // helmet eyes, the trim to belt, boots, gloves and masks.
    Color32 suit, accent, trim;
    Logo emblem;
    Headgear head;
    Pattern pattern = Pattern::Plain;
    std::optional<Color32> cape = std::nullopt;
    // Empty keeps the hair colour that RandomPerson drew.
    std::optional<Color32> hair = std::nullopt;
    // On the back, over the cape.
    Gear gear = Gear::None;
};

// Covers first and cuts afterwards: the whole outer head is filled, then parts are cleared so that
// the face on the base layer shows through. A Fill placed later would close the opening again.
void PaintCowl(SkinBuilder& s, Color32 c, Color32 eyes, bool ears) {
    const Part H = Part::Head;
    s.Fill(H, O, c);
    s.Face(H, O, Side::Bottom, kClear);
    // The mouth and chin stay open; the eyes are white lenses.
    s.Rect(H, O, Side::Front, 1, 5, 6, 3, kClear);
    // Mirror paints a rectangle and its reflection on the 8-wide face: x 1 with width 2 gives
    // columns 1-2 and 5-6. Row 4 lies just above the opening, which starts at row 5.
    s.Mirror(H, O, Side::Front, 1, 4, 2, 1, eyes);
    s.Mirror(H, O, Side::Front, 0, 3, 3, 1, Darker(c, 0.2f));
    if (ears) {
        // Each ear is painted on two faces, the top and the first row of the front, so that it can
        // be seen from both directions.
        s.Mirror(H, O, Side::Top, 0, 5, 2, 3, Darker(c, 0.1f));
        s.Mirror(H, O, Side::Front, 0, 0, 2, 1, Darker(c, 0.1f));
    }
}

// Unlike PaintCowl this leaves no opening in the front, so the person's own face stays hidden
// behind the outer layer.
void PaintHeroHelmet(SkinBuilder& s, Color32 c, Color32 glow, Color32 trim) {
    const Part H = Part::Head;
    s.Fill(H, O, c);
    s.Face(H, O, Side::Bottom, kClear);
    s.Rect(H, O, Side::Front, 1, 3, 2, 1, glow);
    s.Rect(H, O, Side::Front, 5, 3, 2, 1, glow);
    s.Rect(H, O, Side::Front, 1, 5, 6, 3, trim);
    // The trim plate covers columns 1-6 and rows 5-7. The slot takes columns 2-5 of row 6, inside
    // that plate, so it has to be painted after it.
    s.Rect(H, O, Side::Front, 2, 6, 4, 1, Darker(trim, 0.3f));
    s.Sides(H, O, 3, 3, 2, 2, trim);
}

SkinBuilder PaintHero(const Hero& h, Random& r) {
    Person p = RandomPerson(r, h.gender);
    if (h.hair) p.hair = *h.hair;
    p.face.brows = h.gender == Gender::Girl ? BrowStyle::None : BrowStyle::Angry;
    // The pick is made for girls too, although the next line replaces it. Moving it behind the
    // gender test would change how far r has advanced for later draws.
    p.face.mouth = r.Pick({MouthStyle::Smile, MouthStyle::Line, MouthStyle::Grin});
    if (h.gender == Gender::Girl) p.face.mouth = MouthStyle::Lips;
    Outfit o{.top = {.colour = h.suit,
                     .accent = h.accent,
                     .sleeves = Sleeves::Long,
                     .neck = Neck::None,
                     .pattern = h.pattern,
                     .logo = h.emblem,
                     .logoColour = h.accent},
             .bottoms = {.colour = h.suit, .style = Legwear::Leggings, .belt = h.trim, .buckle = h.accent},
             .shoes = Footwear::Boots,
             .shoeColour = h.trim,
             .gloves = h.trim};
    // Holds its own copy of the hero and paints over the finished clothes, so it can replace parts
    // of them.
    o.extra = [h](SkinBuilder& s, const Person&) {
        // Resets the two lowest body rows to the suit colour, then puts the belt on row 10 alone.
        // The end row is exclusive: 10, 12 means rows 10 and 11.
        s.Rows(Part::Body, B, 10, 12, h.suit);
        s.Rows(Part::Body, B, 10, 11, h.trim);
        s.Rect(Part::Body, B, Side::Front, 3, 10, 2, 1, h.accent);
        // Boot tops and glove cuffs stand out on the outer layer.
        for (Part leg : kLegs)
            s.Rows(leg, O, 7, 8, Lighter(h.trim, 0.15f));
        for (Part arm : kArms)
            s.Rows(arm, O, 8, 9, Lighter(h.trim, 0.15f));
        if (h.cape) {
            s.Rect(Part::Body, O, Side::Back, 0, 0, 8, 12, *h.cape);
            s.Rect(Part::Body, O, Side::Back, 0, 11, 8, 1, Darker(*h.cape, 0.2f));
            s.Face(Part::Body, O, Side::Top, *h.cape);
            // One pixel in each upper corner of the chest makes the cape look fastened at the
            // shoulders.
            s.Rect(Part::Body, O, Side::Front, 0, 0, 1, 1, *h.cape);
            s.Rect(Part::Body, O, Side::Front, 7, 0, 1, 1, *h.cape);
        }
        switch (h.head) {
        case Headgear::Hair:
            break;
        case Headgear::Mask:
            PaintMask(s, h.trim);
            break;
        case Headgear::Cowl:
            PaintCowl(s, h.suit, kWhite, false);
            break;
        case Headgear::EaredCowl:
            PaintCowl(s, h.suit, kWhite, true);
            break;
        case Headgear::Helmet:
            PaintHeroHelmet(s, h.suit, h.accent, h.trim);
            break;
        case Headgear::Visor:
            PaintGlasses(s, Glasses::Goggle, h.trim, h.accent);
            break;
        case Headgear::Dome:
            PaintHat(s, Hat::SpaceHelmet, h.trim, kClear);
            break;
        case Headgear::Hood:
            PaintHood(s, h.suit, h.trim);
            // The mask comes after the hood so that the hood can't cover it.
            PaintMask(s, h.trim);
            break;
        }
        switch (h.gear) {
        case Gear::None:
            break;
        case Gear::Wings:
            // Wings take columns 0-2 and 5-7, leaving 3-4 free, so a cape such as Dragonfly's
            // shows between them.
            for (int x : {0, 5})
                s.Rect(Part::Body, O, Side::Back, x, 1, 3, 8, Hex(0xC8F0F8));
            break;
        case Gear::JetPack:
            s.Rect(Part::Body, O, Side::Back, 1, 1, 6, 9, Hex(0x8A949E));
            // The orange patches start on row 9, the last row of the pack, and reach one row below
            // it.
            s.Rect(Part::Body, O, Side::Back, 1, 9, 2, 2, Hex(0xF07A20));
            s.Rect(Part::Body, O, Side::Back, 5, 9, 2, 2, Hex(0xF07A20));
            break;
        }
    };
    return Dress(p, o);
}

// The design must own its hero, because the table it comes from is a local array that ends with
// HeroesCategory. The title pointer stays valid, as it points to a string literal.
SkinDesign Entry(Hero h) {
    return {h.title, [h](Random& r) { return PaintHero(h, r); }};
}

} // namespace

CategoryDesign HeroesCategory() {
    using G = Gender;
    using H = Headgear;
    const Hero heroes[] = {
        {"Captain Nova", G::Boy, Hex(0x2A4AB0), Hex(0xF0D040), Hex(0xC02030), Logo::Star, H::Mask,
         Pattern::Plain, Hex(0xC02030)},
        {"Night Owl", G::Boy, Hex(0x3A3230), Hex(0xE8A030), Hex(0x5A4A3A), Logo::Moon, H::EaredCowl,
         Pattern::Plain, Hex(0x2A2420)},
        {"Thunder Strike", G::Boy, Hex(0xE8C020), Hex(0x1E1E24), Hex(0x1E1E24), Logo::Bolt, H::Visor,
         Pattern::Split},
        {"Solar Flare", G::Girl, Hex(0xE05A20), Hex(0xF8E060), Hex(0xA02A10), Logo::Flame, H::Hair,
         Pattern::Gradient, std::nullopt, Hex(0xF08A2A)},
        {"Tidal Wave", G::Girl, Hex(0x1E8AA0), Hex(0xA0F0F0), Hex(0x1E4A7A), Logo::Diamond, H::Mask,
         Pattern::Gradient},
        {"Silver Streak", G::Boy, Hex(0xB8C0C8), Hex(0x3A8AF0), Hex(0x5A6470), Logo::Bolt, H::Helmet},
        {"Wildfire", G::Girl, Hex(0xB02020), Hex(0xF0A030), Hex(0x3A1A1A), Logo::Flame, H::Mask,
         Pattern::Plain, std::nullopt, Hex(0xE05A20)},
        {"Storm Rider", G::Girl, Hex(0x3A3E48), Hex(0xF0F0F8), Hex(0x1E2028), Logo::Bolt, H::Hair,
         Pattern::Plain, Hex(0x1E2028), Hex(0xF0F0F8)},
        {"Iron Falcon", G::Boy, Hex(0xA02020), Hex(0x80F0F0), Hex(0xD8B040), Logo::Circle, H::Helmet,
         Pattern::Raglan},
        {"Star Guardian", G::Girl, Hex(0x5A2A9A), Hex(0xF0D040), Hex(0x2A1A5A), Logo::Star, H::Visor},
        {"Crimson Comet", G::Boy, Hex(0xB0203A), Hex(0xF4F4F4), Hex(0x5A1020), Logo::Star, H::Mask,
         Pattern::Band},
        {"Blue Bolt", G::Boy, Hex(0x2A60D0), Hex(0xF0E040), Hex(0x1A2A6A), Logo::Bolt, H::Cowl},
        {"Shadow Fox", G::Girl, Hex(0x22222A), Hex(0xE87A2A), Hex(0xE87A2A), Logo::Paw, H::EaredCowl},
        {"Frost Fang", G::Boy, Hex(0x8AC8F0), Hex(0xF4F4FF), Hex(0x2A5A8A), Logo::Diamond, H::Mask,
         Pattern::Plain, std::nullopt, Hex(0xF0F0F8)},
        {"Emerald Archer", G::Boy, Hex(0x2A7A3A), Hex(0xB0E060), Hex(0x1A3A20), Logo::Leaf, H::Hood},
        {"Volt Girl", G::Girl, Hex(0x6A2AB0), Hex(0xF0E040), Hex(0xF0E040), Logo::Bolt, H::Hair,
         Pattern::Plain, std::nullopt, Hex(0xF0E8A0)},
        {"Quantum Kid", G::Boy, Hex(0xE8ECF0), Hex(0x30D0F0), Hex(0x2A3A5A), Logo::Circle, H::Visor,
         Pattern::Raglan},
        {"Brainstorm", G::Boy, Hex(0x2A2A6A), Hex(0xF05AB0), Hex(0xC8D0E0), Logo::Diamond, H::Dome},
        {"Atomic Ace", G::Boy, Hex(0x3A9A3A), Hex(0xF0E040), Hex(0x1E3A1E), Logo::Circle, H::Helmet,
         Pattern::Split},
        {"Nebula", G::Girl, Hex(0x3A1E6A), Hex(0xF0A0F0), Hex(0x1E1040), Logo::Star, H::Hair,
         Pattern::Gradient, Hex(0x2A1450), Hex(0xC8A6F4)},
        {"Golden Eagle", G::Boy, Hex(0xC89A30), Hex(0x6A3A1A), Hex(0x6A3A1A), Logo::Shield, H::Mask,
         Pattern::Plain, Hex(0x6A3A1A)},
        {"Night Phantom", G::Boy, Hex(0x1A1A20), Hex(0xF4F4F4), Hex(0x3A3A44), Logo::Skull, H::Cowl,
         Pattern::Plain, Hex(0x101014)},
        {"Sky Dancer", G::Girl, Hex(0x8AC0F0), Hex(0xF4F4F4), Hex(0x3A6AB0), Logo::Heart, H::Hair,
         Pattern::Raglan},
        {"Captain Spark", G::Boy, Hex(0x2A3A8A), Hex(0xF4F4F4), Hex(0xC02030), Logo::Star, H::Mask,
         Pattern::Stripes},
        {"Steel Titan", G::Boy, Hex(0x7A828C), Hex(0xF0A030), Hex(0x3A4048), Logo::Shield, H::Helmet,
         Pattern::Band},
        {"Dragonfly", G::Girl, Hex(0x2AA08A), Hex(0x8AE0F0), Hex(0x1E4A6A), Logo::Diamond, H::Visor,
         Pattern::Plain, Hex(0x8AE0F0), std::nullopt, Gear::Wings},
        {"Lady Lightning", G::Girl, Hex(0x1E1E24), Hex(0xF0E040), Hex(0xF0E040), Logo::Bolt, H::Mask},
        {"Rocket Boy", G::Boy, Hex(0xF0F0F0), Hex(0xF07A20), Hex(0x5A6A7A), Logo::Flame, H::Dome,
         Pattern::Raglan, std::nullopt, std::nullopt, Gear::JetPack},
        {"Mystic Moon", G::Girl, Hex(0x1E2A5A), Hex(0xD0D8F0), Hex(0x8A9AC0), Logo::Moon, H::Hood,
         Pattern::Plain, Hex(0x141E40)},
        {"Jade Tiger", G::Boy, Hex(0x2A8A5A), Hex(0x141418), Hex(0x141418), Logo::Paw, H::EaredCowl,
         Pattern::Stripes},
        {"Nightshade", G::Girl, Hex(0x3A1E4A), Hex(0x8AE05A), Hex(0x1E1028), Logo::Leaf, H::Mask,
         Pattern::Plain, std::nullopt, Hex(0x1C1714)},
        {"Sonic Boom", G::Boy, Hex(0x2A50C0), Hex(0xF4F4F4), Hex(0xF4F4F4), Logo::Circle, H::Helmet,
         Pattern::Split},
    };
    CategoryDesign category{"Heroes", {}};
    // Skins keep the order of the table.
    for (const Hero& h : heroes)
        category.skins.push_back(Entry(h));
    return category;
}

} // namespace content
