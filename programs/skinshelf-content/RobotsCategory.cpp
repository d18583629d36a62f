// Robots: metal bodies with panel seams, joints, glowing eyes and blinking chest lights.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

#include <functional>

namespace content {

namespace {

constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// Selects the face in PaintRobot. Android also sets the builder's flag, and Mech adds armour
// plates on the outer layer.
enum class Build { Boxy, Android, Retro, Mech, Cyclops };

// Entries may leave out `extra`; it is then empty and PaintRobot skips it.
struct Robot {
    const char* title;
    Color32 metal, accent, eyes;
    Build build;
    std::function<void(SkinBuilder&, Random&)> extra = nullptr;
};

// Paints a dark chest panel with four lamps and a bar in a lighter accent. It draws exactly four
// numbers, so later random details always start from the same point.
void Lights(SkinBuilder& s, Random& r, Color32 accent) {
    const Color32 panel = Hex(0x2A2E34);
    s.Rect(Bd, B, F, 1, 2, 6, 5, panel);
    // The panel colour is among the five choices, so a lamp can come out unlit.
    for (int x = 2; x < 6; ++x)
        s.Dot(Bd, B, F, x, 3, r.Pick({accent, Hex(0xF04040), Hex(0x40F060), Hex(0xF0D040), panel}));
    s.Rect(Bd, B, F, 2, 5, 4, 1, Lighter(accent, 0.3f));
}

// Paints from the general to the particular: metal, seams, joints, chest, face, head fittings,
// armour and then the robot's own extras. Later steps overwrite earlier ones, so their order
// decides what remains visible.
SkinBuilder PaintRobot(const Robot& k, Random& r) {
    const Color32 seam = Shade(k.metal, 0.72f), joint = Hex(0x3A3E44), shine = Lighter(k.metal, 0.25f);
    SkinBuilder s(k.build == Build::Android);
    PaintBody(s, k.metal);
    // Returning `c` keeps what PaintBody left there. The cross seam at row 3 skips the head, where
    // it would run through the eyes.
    for (Part part : kAllParts)
        s.Around(part, B, [&](int x, int y, Color32 c) {
            NetBox b = s.Box(part, B);
            // Seams at the corners of every box and across the limbs.
            bool corner = x == b.d - 1 || x == b.d + b.w || x == 2 * b.d + b.w - 1 || x == 2 * b.d + 2 * b.w;
            return corner || (part != H && y == 3) ? seam : c;
        });
    for (Part arm : kArms) {
        s.Rows(arm, B, 4, 6, joint);
        s.Rows(arm, B, 10, 12, joint);
        s.Face(arm, B, Side::Bottom, joint);
    }
    for (Part leg : kLegs) {
        s.Rows(leg, B, 5, 7, joint);
        s.Rows(leg, B, 10, 12, Darker(k.accent, 0.2f));
    }
    s.Rows(Bd, B, 10, 11, joint);
    Lights(s, r, k.accent);

    // Brows, nose and mouth are switched off because most builds paint their own mouth. The fields
    // set here are shared, and each case must finish its changes to `f` before it calls PaintFace.
    FaceLook f;
    f.skin = k.metal;
    f.brows = BrowStyle::None;
    f.mouth = MouthStyle::None;
    f.nose = false;
    f.iris = k.eyes;
    switch (k.build) {
    case Build::Boxy:
    case Build::Mech:
        f.eyes = k.build == Build::Mech ? EyeStyle::Visor : EyeStyle::Glow;
        PaintFace(s, f);
        // A grille of four positions in alternating colours replaces the mouth, painted after the
        // face so that it stays on top.
        for (int x = 2; x < 6; ++x)
            s.Dot(H, B, F, x, 6, x % 2 ? joint : Hex(0x14161A));
        break;
    // The only build that lets PaintFace draw a mouth. The forehead plate and the bright cheek
    // edges go over the finished face.
    case Build::Android:
        f.eyes = EyeStyle::Tall;
        f.mouth = MouthStyle::Line;
        f.mouthColour = seam;
        PaintFace(s, f);
        s.Rect(H, B, F, 0, 0, 8, 2, seam);
        s.Mirror(H, B, F, 0, 4, 1, 3, shine);
        break;
    case Build::Retro:
        f.eyes = EyeStyle::Hollow;
        f.pupil = Hex(0x1E2024);
        PaintFace(s, f);
        s.Mirror(H, B, F, 1, 3, 1, 1, k.eyes);
        s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x1E2024));
        // A pale dial covers the two middle lamps that Lights painted on row 3, with one accent
        // dot as its needle.
        s.Rect(Bd, B, F, 3, 3, 2, 2, Hex(0xE0E0E8));
        s.Dot(Bd, B, F, 3, 3, k.accent);
        break;
    // PaintFace is not called here, so `f` has no effect. The single eye is built from a dark
    // socket, a lit strip two wide and a brighter glint in its left half.
    case Build::Cyclops:
        s.Rect(H, B, F, 2, 2, 4, 3, Hex(0x1E2024));
        s.Rect(H, B, F, 3, 3, 2, 1, k.eyes);
        s.Dot(H, B, F, 3, 3, Lighter(k.eyes, 0.6f));
        s.Rect(H, B, F, 2, 6, 4, 1, joint);
        break;
    }
    // Bolts at the temples and an antenna.
    s.Sides(H, B, 3, 4, 2, 2, k.accent);
    // The antenna base is on top of the head and its accent on the front edge, both on the outer
    // layer at columns 3 and 4 so that they meet.
    s.Rect(H, O, Side::Top, 3, 3, 2, 2, joint);
    s.Rect(H, O, F, 3, 0, 2, 1, k.accent);
    if (k.build == Build::Mech) {
        for (Part arm : kArms) {
            s.Face(arm, O, Side::Top, shine);
            s.Rows(arm, O, 0, 4, shine);
            // Painted after the shoulder plate because it takes over the plate's lowest row as a
            // trim.
            s.Rows(arm, O, 3, 4, k.accent);
        }
        for (Part leg : kLegs) {
            s.Rect(leg, O, F, 0, 6, 4, 4, shine);
            s.Rect(leg, O, F, 1, 7, 2, 1, k.accent);
        }
        s.Rect(Bd, O, F, 0, 0, 8, 2, shine);
        s.Rows(H, O, 0, 2, shine);
        s.Face(H, O, Side::Top, shine);
    }
    // Runs last so that an extra can replace any earlier detail. Its random draws follow the four
    // made by Lights.
    if (k.extra) k.extra(s, r);
    return s;
}

// Swaps about one position in seven for a rust tone, with a second draw to choose which. As an
// extra it runs over the finished robot, so eyes and lamps can rust too.
void Rust(SkinBuilder& s, Random& r) {
    for (Part part : kAllParts)
        s.Around(part, B, [&](int, int, Color32 c) {
            return r.Chance(0.14f) ? r.Pick({Hex(0x8A4A1E), Hex(0xA05A28), Hex(0x6A3A18)}) : c;
        });
}

} // namespace

CategoryDesign RobotsCategory() {
    const Robot robots[] = {
        {"Copper Robot", Hex(0xC8743A), Hex(0x4AB0A0), Hex(0x60F0E0), Build::Boxy},
        {"Steel Robot", Hex(0x9AA4AE), Hex(0xF04040), Hex(0xF04040), Build::Boxy},
        {"Chrome Robot", Hex(0xD8DEE6), Hex(0x3A8AF0), Hex(0x60C0FF), Build::Android},
        {"Golden Robot", Hex(0xE0B840), Hex(0x8A5A1A), Hex(0x40E0FF), Build::Retro},
        {"Rusty Robot", Hex(0xA07050), Hex(0xE0A040), Hex(0xF0C040), Build::Retro,
         [](SkinBuilder& s, Random& r) { Rust(s, r); }},
        {"Neon Robot", Hex(0x2A2A3A), Hex(0xF030D0), Hex(0x30F0F0), Build::Boxy,
         [](SkinBuilder& s, Random&) {
             // The lines slant by two columns per row. Coordinates here are those of the part, so
             // the pattern starts afresh on each one.
             for (Part part : kAllParts)
                 s.Around(part, B,
                          [](int x, int y, Color32 c) { return (x + 2 * y) % 9 == 0 ? Hex(0xF030D0) : c; });
         }},
        {"Iron Robot", Hex(0x8A8E94), Hex(0xE08A30), Hex(0xF0A030), Build::Mech},
        {"Titanium Robot", Hex(0xB8B8C0), Hex(0x5A5AF0), Hex(0x8A8AFF), Build::Mech},
        {"Bronze Robot", Hex(0xA87838), Hex(0x3A6A4A), Hex(0x60F080), Build::Retro},
        {"Cobalt Robot", Hex(0x2A4AA0), Hex(0xE0E0F0), Hex(0x80E0FF), Build::Boxy},
        {"Emerald Robot", Hex(0x2AA060), Hex(0xE0F0A0), Hex(0xC0FF80), Build::Cyclops},
        {"Ruby Robot", Hex(0xB02A3A), Hex(0xF0D040), Hex(0xF8E080), Build::Mech},
        {"Plasma Bot", Hex(0x4A2A7A), Hex(0xB060F0), Hex(0xE0A0FF), Build::Cyclops},
        {"Battle Bot", Hex(0x5A6050), Hex(0xE0C030), Hex(0xF04020), Build::Mech,
         [](SkinBuilder& s, Random&) {
             // Patches are two columns wide and three rows high, on three parts only, which gives
             // an uneven paint job. At (2, 6), 1 + 2 = 3 makes a dark patch.
             for (Part part : {Bd, Part::RightLeg, Part::LeftArm})
                 s.Around(part, B, [](int x, int y, Color32 c) {
                     return (x / 2 + y / 3) % 3 == 0 ? Hex(0x4A503E) : c;
                 });
         }},
        {"Cleaning Bot", Hex(0xE8ECF0), Hex(0x3AB0E0), Hex(0x3AB0E0), Build::Cyclops,
         [](SkinBuilder& s, Random&) {
             for (Part leg : kLegs)
                 s.Rows(leg, B, 9, 12, Hex(0x3AB0E0));
             s.Rows(Bd, B, 6, 8, Hex(0x3AB0E0));
         }},
        {"Chef Bot", Hex(0xC8CCD4), Hex(0xE04040), Hex(0x40F0A0), Build::Boxy,
         [](SkinBuilder& s, Random&) {
             PaintHat(s, Hat::ChefHat, kWhite);
             PaintApron(s, Hex(0xF4F4F4), Hex(0xE04040));
         }},
        {"Garden Bot", Hex(0x7AA05A), Hex(0xE0A040), Hex(0xF0F060), Build::Retro,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, O, Side::Top, 2, 2, 4, 4, Hex(0x4A8A2A));
             // Sits exactly where the antenna's accent was and so replaces it with a flower.
             s.Rect(H, O, F, 3, 0, 2, 1, Hex(0xF05A8A));
             PaintApron(s, Hex(0x6A4A2A), Hex(0x4A3018));
         }},
        {"Toy Robot", Hex(0xE04040), Hex(0xF0D040), Hex(0x1E1E22), Build::Retro,
         [](SkinBuilder& s, Random&) {
             // The blue stops where the elbow and knee joints begin, at rows 4 and 5, so the
             // joints stay visible.
             for (Part arm : kArms)
                 s.Rows(arm, B, 0, 4, Hex(0x3A6AE0));
             for (Part leg : kLegs)
                 s.Rows(leg, B, 0, 5, Hex(0x3A6AE0));
             s.Sides(Bd, O, 1, 4, 2, 2, Hex(0xF0D040));
         }},
        {"Retro Robot", Hex(0xB0B8C0), Hex(0xE04040), Hex(0xF0E040), Build::Retro,
         [](SkinBuilder& s, Random&) {
             s.Rect(H, O, Side::Top, 3, 2, 2, 2, Hex(0xE04040));
             s.Mirror(H, O, F, 0, 3, 1, 3, Hex(0x8A9098));
         }},
        {"Space Robot", Hex(0xF0F0F0), Hex(0xF07A20), Hex(0x40C0FF), Build::Boxy,
         [](SkinBuilder& s, Random&) { PaintHat(s, Hat::SpaceHelmet, Hex(0xE0E4E8), kClear); }},
        {"Guard Bot", Hex(0x3A3E48), Hex(0xF0C030), Hex(0xF03030), Build::Mech,
         [](SkinBuilder& s, Random&) { PaintLogo(s, O, Logo::Shield, Hex(0xF0C030), 3); }},
        {"Medic Bot", Hex(0xF0F0F4), Hex(0xE03030), Hex(0x40F0A0), Build::Cyclops,
         [](SkinBuilder& s, Random&) {
             // Covers the whole lamp panel with body colour first, so the cross stands on a plain
             // chest.
             s.Rect(Bd, B, F, 1, 2, 6, 6, Hex(0xF0F0F4));
             PaintLogo(s, B, Logo::Cross, Hex(0xE03030), 2);
         }},
        {"Miner Bot", Hex(0x7A7068), Hex(0xF0D040), Hex(0xF0E080), Build::Boxy,
         [](SkinBuilder& s, Random& r) {
             PaintHat(s, Hat::HardHat, Hex(0xF0C020), Hex(0xF8F0C0));
             for (Part part : kLegs)
                 s.Around(part, B, [&](int, int, Color32 c) { return r.Chance(0.12f) ? Hex(0x3A3430) : c; });
         }},
        {"Disco Bot", Hex(0xC0C0D0), Hex(0xF040C0), Hex(0x40F0F0), Build::Boxy,
         [](SkinBuilder& s, Random& r) {
             // Sparkles are on the outer layer, and positions that are not chosen keep what was
             // there, so the metal beneath remains visible.
             for (Part part : kAllParts)
                 s.Around(part, O, [&](int, int, Color32 c) {
                     return r.Chance(0.1f)
                                ? r.Pick({Hex(0xF040C0), Hex(0x40F0F0), Hex(0xF0F040), Hex(0xFFFFFF)})
                                : c;
                 });
         }},
        {"Solar Bot", Hex(0xE8E0C8), Hex(0xF0B020), Hex(0xF0B020), Build::Cyclops,
         [](SkinBuilder& s, Random&) {
             const Color32 cell = Hex(0x1E3A8A);
             s.Rect(Bd, O, Side::Back, 0, 0, 8, 10, cell);
             // Needs the cells painted first: the alpha test limits the grid lines to positions
             // that already have colour. Lines fall on columns 2 and 5 and rows 2, 5 and 8,
             // leaving cells of two by two.
             s.Map(Bd, O, Side::Back, [&](int x, int y, Color32 c) {
                 return c.a && (x % 3 == 2 || y % 3 == 2) ? Hex(0x8A9AC0) : c;
             });
             s.Rect(H, O, Side::Top, 0, 0, 8, 8, cell);
         }},
        {"Arctic Bot", Hex(0xE8F0F8), Hex(0x60B0E0), Hex(0x60E0FF), Build::Mech,
         [](SkinBuilder& s, Random&) {
             for (Part part : {Part::RightArm, Part::LeftArm})
                 s.Rows(part, O, 8, 11, Hex(0xF8F8FF));
             PaintScarf(s, Hex(0xE04040), Hex(0xF0F0F0));
         }},
        {"Lava Bot", Hex(0x3A2A2A), Hex(0xF07A20), Hex(0xF0A020), Build::Boxy,
         [](SkinBuilder& s, Random& r) {
             for (Part part : kAllParts)
                 s.Around(part, B, [&](int x, int y, Color32 c) {
                     // The chance is only drawn on the diagonals, as the test before it stops
                     // early elsewhere. About three in ten glowing positions drop out, which makes
                     // the cracks look broken.
                     return (x + y) % 6 == 0 && r.Chance(0.7f) ? Hex(0xF06A10) : c;
                 });
         }},
        {"Circuit Bot", Hex(0x1E5A3A), Hex(0xE0C040), Hex(0x60F080), Build::Android,
         [](SkinBuilder& s, Random&) {
             // The head is left out so that the traces do not cross the face.
             for (Part part : {Bd, Part::RightArm, Part::LeftArm, Part::RightLeg, Part::LeftLeg})
                 s.Around(part, B, [](int x, int y, Color32 c) {
                     // Horizontal traces run on every fourth row with a gap each fifth column,
                     // vertical ones at column 2 of five with a gap on the last row of four. At
                     // (2, 3) neither applies, so the board shows.
                     return (y % 4 == 1 && x % 5 != 0) || (x % 5 == 2 && y % 4 != 3) ? Hex(0xC8A030) : c;
                 });
         }},
        {"Steam Robot", Hex(0xB08A40), Hex(0x6A4420), Hex(0xF0A030), Build::Retro,
         [](SkinBuilder& s, Random&) {
             // Gives single rivets, eight columns apart and staggered by row: row 0 has them at
             // columns 0 and 8, row 1 at 5 and 13.
             for (Part part : kAllParts)
                 s.Around(part, B,
                          [](int x, int y, Color32 c) { return (x + 3 * y) % 8 == 0 ? Hex(0xE0C070) : c; });
             s.Rect(H, O, Side::Top, 1, 1, 2, 2, Hex(0x3A3A3A));
             s.Rect(H, O, F, 1, 0, 2, 1, Hex(0x3A3A3A));
             PaintGlasses(s, Glasses::Round, Hex(0x6A4420));
         }},
        {"Mecha Warrior", Hex(0xE8E8EC), Hex(0x2A50C0), Hex(0xF0E040), Build::Mech,
         [](SkinBuilder& s, Random&) {
             s.Rect(Bd, B, F, 0, 0, 8, 2, Hex(0x2A50C0));
             s.Rows(Bd, B, 8, 10, Hex(0xC02030));
             s.Mirror(H, O, F, 0, 0, 2, 2, Hex(0xF0E040));
             // A red crest over the bright helmet rows that the Mech build has already painted.
             s.Rect(H, O, F, 3, 0, 2, 2, Hex(0xC02030));
         }},
        {"Cyborg", Hex(0x9AA4AE), Hex(0xF03030), Hex(0xF03030), Build::Boxy,
         [](SkinBuilder& s, Random& r) {
             // The right half is a person.
             Person p = RandomPerson(r, Gender::Boy);
             // The person is painted on a second builder with the same flag as a Boxy robot, so
             // both have matching boxes and a position in one can be copied to the other. Nothing
             // of `half` is kept beyond the copied positions.
             SkinBuilder half(false);
             PaintPersonBody(half, p);
             PaintPersonHair(half, p);
             // Copies one face of the person wherever `human` accepts the column and leaves the
             // robot's colour elsewhere. Only the base layer is copied.
             auto take = [&](Part part, Side side, auto human) {
                 s.Map(part, B, side,
                       [&](int x, int y, Color32 c) { return human(x) ? half.At(part, B, side, x, y) : c; });
             };
             auto left = [](int x) { return x < 4; };
             auto all = [](int) { return true; };
             take(H, Side::Front, left);
             take(H, Side::Top, left);
             // The back is seen from behind, so the person's side lies in the higher columns there
             // and in the lower ones on the front.
             take(H, Side::Back, [](int x) { return x >= 4; });
             take(H, Side::Right, all);
             take(Bd, Side::Front, left);
             for (Side side : kAllSides)
                 take(Part::RightArm, side, all);
             // Painted after the copies, as a metal strip along the line where skin meets steel:
             // the person ends at column 3 and the strip fills column 4.
             s.Rect(H, B, F, 4, 0, 1, 8, Hex(0x3A3E44));
         }},
        {"Synth Girl", Hex(0xE8E4F0), Hex(0xF070C0), Hex(0x70E0F0), Build::Android,
         [](SkinBuilder& s, Random&) {
             PaintHair(s, Haircut::Bob, Hex(0x70E0F0), Hex(0xE8E4F0));
             s.Mirror(H, B, F, 1, 2, 2, 1, Hex(0x2A2A34));
             // Colours only the two middle positions of row 6, over the mouth line from PaintFace.
             s.Rect(H, B, F, 3, 6, 2, 1, Hex(0xF070C0));
         }},
    };
    CategoryDesign category{"Robots", {}};
    // The robot is captured by value, including its `extra`, because the closures outlive the
    // local table.
    for (const Robot& k : robots)
        category.skins.push_back({k.title, [k](Random& r) { return PaintRobot(k, r); }});
    return category;
}

} // namespace content
