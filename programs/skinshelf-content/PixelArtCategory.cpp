// Pixel art: whole-body patterns and blocks in flat colours, each with a small face.
#include "programs/skinshelf-content/CatalogueDesign.h"
#include "programs/skinshelf-content/Person.h"

#include <cstdlib>
#include <functional>

namespace content {

namespace {

constexpr Layer B = Layer::Base;
constexpr Part H = Part::Head;
constexpr Part Bd = Part::Body;
constexpr Side F = Side::Front;

// The colour at (x, y) of the standing figure: x runs around the part, y down the whole figure
// (head rows 0 .. 7, body and arms 8 .. 19, legs 20 .. 31).
using Pattern2D = std::function<Color32(int x, int y, Part part)>;

// Gives the figure row where a part starts, which Cover adds to the part's own y. Both legs come
// from the default case, so a part added without a case of its own would start at row 20.
int FigureRow(Part part) {
    switch (part) {
    case Part::Head:
        return 0;
    case Part::Body:
    case Part::RightArm:
    case Part::LeftArm:
        return 8;
    default:
        return 20;
    }
}

// Arms and legs continue the pattern sideways from the body.
int FigureColumn(Part part) {
    // Head and body share column 4, and each leg shares a column with the arm on its side, so
    // vertical stripes keep their phase from one part down to the next.
    switch (part) {
    case Part::RightArm:
    case Part::RightLeg:
        return 0;
    case Part::LeftArm:
    case Part::LeftLeg:
        return 12;
    default:
        return 4;
    }
}

// Turns part coordinates into figure coordinates and asks the pattern for each colour. The
// patterns take remainders of x and y and compare them with small positive numbers, so the offsets
// must never make a coordinate negative. A pattern that draws random numbers does so in the order
// of these calls, so reordering them changes the seeded result.
void Cover(SkinBuilder& s, const Pattern2D& pattern) {
    for (Part part : kAllParts) {
        int row = FigureRow(part), column = FigureColumn(part);
        s.Around(part, B, [&](int x, int y, Color32) { return pattern(column + x, row + y, part); });
        // A lid has no row of its own in the figure, so it repeats the part's first row over its
        // whole depth. A pattern that varies with x therefore shows as straight stripes on top.
        s.Map(part, B, Side::Top, [&](int x, int, Color32) { return pattern(column + x, row, part); });
        NetBox b = s.Box(part, B);
        // The underside takes the part's last row instead: with a height of 12, the body ends at
        // row 8 + 12 - 1 = 19.
        s.Map(part, B, Side::Bottom,
              [&](int x, int, Color32) { return pattern(column + x, row + b.h - 1, part); });
    }
}

// Eyes and a smile in `ink`, with `white` behind the pupils.
void LittleFace(SkinBuilder& s, Color32 ink, Color32 white = kWhite) {
    // The face stays within columns 1 to 6 and rows 3 to 6, which is the area the busier designs
    // clear first. The pupils go over the inner column of the white, so the white has to be
    // painted before them.
    s.Mirror(H, B, F, 1, 3, 2, 2, white);
    s.Mirror(H, B, F, 2, 3, 1, 2, ink);
    s.Rect(H, B, F, 2, 6, 4, 1, ink);
    s.Mirror(H, B, F, 1, 5, 1, 1, ink);
}

struct Art {
    const char* title;
    std::function<void(SkinBuilder&, Random&)> paint;
};

// The builder's flag takes the first number from the generator, even for designs that ignore it,
// so what `paint` draws starts at the second. Moving that draw would change the designs that use
// randomness.
SkinBuilder PaintArt(const Art& a, Random& r) {
    SkinBuilder s(r.Chance(0.3f));
    s.SetNoise(0);
    a.paint(s, r);
    return s;
}

// A smooth blend through the listed colours, `t` from 0 to 1.
Color32 Ramp(std::initializer_list<Color32> colours, float t) {
    // Needs at least two colours, as `c.size() - 2` is unsigned and would wrap with fewer. With
    // four colours, t = 0.5 becomes 1.5, which is an even mix of the second and third.
    std::vector<Color32> c(colours);
    t = std::clamp(t, 0.0f, 1.0f) * float(c.size() - 1);
    // At t = 1 the scaled value is the last index, which has no right neighbour. The limit keeps
    // the last pair and leaves a share of exactly 1.
    size_t i = std::min(static_cast<size_t>(t), c.size() - 2);
    return Mix(c[i], c[i + 1], t - float(i));
}

// Scatters a position into a number that is the same on each run, for textures that should not
// depend on the seed. The unsigned products wrap by design, and the shifts carry high bits down to
// the low ones that the callers' small remainders depend on. Different salts give one pattern
// several unrelated values at the same position.
uint32_t Hash(int x, int y, uint32_t salt) {
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h;
}

} // namespace

CategoryDesign PixelArtCategory() {
    const Art arts[] = {
        {"Rainbow",
         [](SkinBuilder& s, Random&) {
             const Color32 bands[] = {Hex(0xE83A3A), Hex(0xF08A2A), Hex(0xF0D030),
                                      Hex(0x4AC04A), Hex(0x3A8AE0), Hex(0x8A4AD0)};
             // Each band is five rows high, so six bands fill rows 0 to 29 and the remainder sends
             // rows 30 and 31 back to the first red.
             Cover(s, [&](int, int y, Part) { return bands[(y / 5) % 6]; });
             LittleFace(s, kBlack);
         }},
        {"Checkerboard",
         [](SkinBuilder& s, Random& r) {
             Color32 a = r.Pick({kBlack, Hex(0xC02020), Hex(0x2A4AB0)});
             // Halving both coordinates gives squares of two by two: (2, 0) adds up to 1 and takes
             // `a`, while (2, 2) adds up to 2 and stays white.
             Cover(s, [&](int x, int y, Part) { return (x / 2 + y / 2) % 2 ? a : kWhite; });
             // The cleared patch is white, so the face gets grey behind the pupils to stay
             // visible.
             s.Rect(H, B, F, 1, 2, 6, 6, kWhite);
             LittleFace(s, a, Hex(0xE0E0E0));
         }},
        {"Galaxy",
         [](SkinBuilder& s, Random& r) {
             Cover(s, [&](int x, int y, Part) {
                 // The remainder keeps t below 1, and the ramp begins and ends with the same
                 // colour, so the diagonal bands repeat without a hard edge. At (4, 4), 20 of 40
                 // gives t = 0.5, midway between the violet and the blue.
                 float t = float((x * 3 + y * 2) % 40) / 40.0f;
                 Color32 c = Ramp({Hex(0x0E0A2A), Hex(0x3A1A6A), Hex(0x1A2A6A), Hex(0x0E0A2A)}, t);
                 // Each position costs one draw and a star costs a second, so changing the chance
                 // also shifts the stars that follow.
                 return r.Chance(0.06f) ? r.Pick({kWhite, Hex(0xF0A0F0), Hex(0xA0E0FF)}) : c;
             });
             LittleFace(s, Hex(0x0E0A2A), Hex(0xC0A0F0));
         }},
        {"Lava",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // The hash is taken per block of three by three and adds 0 to 8, which breaks the
                 // diagonal into lumps. The twelve values split into four equal ranges: at (4, 1)
                 // with a hash share of 2, 29 % 12 = 5 gives the orange.
                 int v = (x * 5 + y * 7 + int(Hash(x / 3, y / 3, 7) % 9)) % 12;
                 return v < 3 ? Hex(0xF8D040) : v < 6 ? Hex(0xF07A1E) : v < 9 ? Hex(0xB02A10) : Hex(0x3A1410);
             });
             LittleFace(s, Hex(0x1E0A0A), Hex(0xF8E080));
         }},
        {"Ocean Waves",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // Every second pair of columns runs one row ahead, which makes the crests zigzag:
                 // columns 0 and 1 have one at row 4, columns 2 and 3 at row 3.
                 int wave = (y + ((x / 2) % 2)) % 4;
                 return wave == 0   ? Hex(0xE8F8FF)
                        : wave == 1 ? Hex(0x5AC0E8)
                        : wave == 2 ? Hex(0x2A8AC8)
                                    : Hex(0x1A5A9A);
             });
             LittleFace(s, Hex(0x0E2A4A));
         }},
        {"Neon Grid",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // Vertical lines are tested first and so stay unbroken where they cross the
                 // horizontal ones.
                 if (x % 4 == 0) return Hex(0xF030D0);
                 if (y % 4 == 0) return Hex(0x30E0F0);
                 return Hex(0x12101E);
             });
             s.Rect(H, B, F, 1, 3, 6, 4, Hex(0x12101E));
             LittleFace(s, Hex(0xF030D0), Hex(0x30E0F0));
         }},
        {"Sunset",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int, int y, Part) {
                 // Dividing by 31 makes the last figure row reach t = 1 and with it the final
                 // colour.
                 return Ramp({Hex(0xF8E060), Hex(0xF89A40), Hex(0xE8506A), Hex(0x8A3A9A), Hex(0x2A1E5A)},
                             float(y) / 31.0f);
             });
             LittleFace(s, Hex(0x3A1A2A));
         }},
        {"Watermelon",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part part) {
                 // The legs are the striped rind. Row 19 is the pale rim, and since Cover reuses
                 // the last row underneath, the undersides of body and arms are pale too.
                 if (part == Part::RightLeg || part == Part::LeftLeg)
                     return x % 3 == 0 ? Hex(0x2A7A2A) : Hex(0x4AA04A);
                 if (y == 19) return Hex(0xE8F0D0);
                 return Hash(x, y, 3) % 11 == 0 ? Hex(0x1E1414) : Hex(0xE84A5A);
             });
             LittleFace(s, Hex(0x1E1414), Hex(0xF8C0C8));
         }},
        {"Strawberry",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 if (y < 2) return Hex(0x3AA03A);
                 // Each row moves the seeds by two columns, so they do not line up: row 2 has them
                 // at columns 1 and 6, row 3 at 4 and 9.
                 return (x + 2 * y) % 5 == 0 ? Hex(0xF8E070) : Hex(0xD82A3A);
             });
             s.Rect(H, B, Side::Top, 0, 0, 8, 8, Hex(0x3AA03A));
             s.Rect(H, B, Side::Top, 3, 3, 2, 2, Hex(0x2A6A1E));
             LittleFace(s, Hex(0x3A0A10));
         }},
        {"Pizza",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 if (y >= 29) return Hex(0xC0803A);
                 // The figure is split into cells of five by five with one slice in each, moved a
                 // column to the right in odd cell rows. A slice is a plus of five positions and
                 // never leaves its cell. At (7, 7) the centre is (8, 7), one step away, so it is
                 // pepperoni.
                 int cx = (x / 5) * 5 + 2 + (y / 5) % 2, cy = (y / 5) * 5 + 2;
                 bool pepperoni = std::abs(x - cx) + std::abs(y - cy) <= 1;
                 return pepperoni ? Hex(0xB02A1E)
                                  : ((x * 7 + y * 3) % 9 == 0 ? Hex(0xF8E890) : Hex(0xF0C848));
             });
             LittleFace(s, Hex(0x6A2A10));
         }},
        {"Cactus",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // Ribs come before spines, so a spine never breaks a rib.
                 if (x % 3 == 0) return Hex(0x2A6A2A);
                 return (x + y * 3) % 7 == 0 ? Hex(0xF0F0D0) : Hex(0x4A9A3A);
             });
             s.Rect(H, B, Side::Top, 3, 3, 2, 2, Hex(0xF05A8A));
             LittleFace(s, Hex(0x1E3A1E));
         }},
        {"Grass Block",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 uint32_t h = Hash(x, y, 11) % 7;
                 // Rows 0 to 2 are solid grass. Row 3 is grass only for four of the seven hash
                 // values, which gives the ragged edge above the soil.
                 if (y < 3 || (y == 3 && h < 4)) return h < 3 ? Hex(0x5AA03A) : Hex(0x6AB84A);
                 return h == 0 ? Hex(0x7A7A7A) : h < 3 ? Hex(0x6A4A2A) : Hex(0x8A6040);
             });
             // Cover would have drawn the speckles of row 0 as stripes across the top, so the face
             // is painted flat afterwards.
             s.Face(H, B, Side::Top, Hex(0x6AB84A));
             LittleFace(s, Hex(0x2A1A0A));
         }},
        {"TNT",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // The label is a pale band on rows 12 to 15, across body and arms. Its two middle
                 // rows hold dark marks three columns wide with a gap of one.
                 if (y >= 12 && y <= 15)
                     return (y == 13 || y == 14) && x % 4 != 3 ? Hex(0x1E1E1E) : Hex(0xF4F4F4);
                 return x % 4 == 0 ? Hex(0xA01818) : Hex(0xD82A2A);
             });
             s.Rect(H, B, Side::Top, 3, 3, 2, 2, Hex(0x3A3A3A));
             LittleFace(s, Hex(0x1E1E1E));
         }},
        {"Diamond Ore",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // Ore is chosen per block of two by two, about one in nine, and chequered inside.
                 // The stone has its own salt and is hashed per position, so its grain does not
                 // follow the blocks.
                 uint32_t h = Hash(x / 2, y / 2, 5) % 9;
                 if (h == 0) return (x + y) % 2 ? Hex(0x6AF0F0) : Hex(0x30C8D0);
                 return Hash(x, y, 6) % 3 ? Hex(0x8A8A8A) : Hex(0x7A7A7A);
             });
             LittleFace(s, Hex(0x2A2A2A));
         }},
        {"Gold Block",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 int tx = x % 4, ty = y % 4;
                 // Tiles of four by four with light on the top and left edges and shade on the
                 // other two. Light is tested first, so it takes the corners where both meet, such
                 // as tx = 0 with ty = 3.
                 if (tx == 0 || ty == 0) return Hex(0xF8E878);
                 if (tx == 3 || ty == 3) return Hex(0xC89A20);
                 return Hex(0xF0C838);
             });
             LittleFace(s, Hex(0x6A4A0A));
         }},
        {"Emerald Block",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 int tx = x % 4, ty = y % 4;
                 // The same bevel order as the gold block: light edges win over dark ones.
                 if (tx == 0 || ty == 0) return Hex(0x8AF0A8);
                 if (tx == 3 || ty == 3) return Hex(0x1A8A3A);
                 return Hex(0x3AC860);
             });
             LittleFace(s, Hex(0x0A3A1A));
         }},
        {"Brick Wall",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 if (y % 3 == 2) return Hex(0xC8C0B0);
                 // Odd courses move by half a brick. At (5, 4) the course is 1 and the offset 2,
                 // so 7 % 4 = 3 is mortar.
                 int offset = (y / 3) % 2 ? 2 : 0;
                 if ((x + offset) % 4 == 3) return Hex(0xC8C0B0);
                 // Hashing the brick's number rather than the position gives each brick one colour
                 // throughout.
                 return Hash((x + offset) / 4, y / 3, 2) % 3 ? Hex(0xA84A3A) : Hex(0x8A3A2A);
             });
             LittleFace(s, Hex(0x3A1A14));
         }},
        {"Oak Log",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 return x % 3 == 0 ? Hex(0x4A3420) : ((x + y) % 5 == 0 ? Hex(0x7A5A38) : Hex(0x6A4A2C));
             });
             for (Part part : kAllParts)
                 s.Map(part, B, Side::Top, [](int x, int y, Color32) {
                     // Distances are doubled because the middle of an eight-wide face lies between
                     // columns 3 and 4. There, column 3 with row 3 gives 1 / 2 = 0, the light
                     // core, and the outer edge gives 7 / 2 = 3, a dark ring.
                     int ring = std::max(std::abs(2 * x - 7), std::abs(2 * y - 7)) / 2;
                     return ring % 2 ? Hex(0xB8905A) : Hex(0xD0A868);
                 });
             LittleFace(s, Hex(0x2A1A0A), Hex(0xD0A868));
         }},
        {"Glitch",
         [](SkinBuilder& s, Random& r) {
             // One shift per figure row, drawn before painting and shared by the parts, so a torn
             // row lines up across body and arms. The table is indexed by y unchecked, so it needs
             // an entry for each of the 32 rows.
             std::vector<int> shift(32);
             for (int& v : shift)
                 v = r.Range(0, 5);
             Cover(s, [&](int x, int y, Part) {
                 int k = (x + shift[y]) % 6;
                 return k == 0   ? Hex(0xF030C0)
                        : k == 1 ? Hex(0x30F0F0)
                        : k < 4  ? Hex(0x1A1A22)
                                 : Hex(0x3A3A48);
             });
             LittleFace(s, Hex(0x30F0F0), Hex(0xF030C0));
         }},
        {"Camouflage",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // The first hash sets the colour of a block of three by three, and the second
                 // moves it on by 0 or 1 on a finer, offset grid, which frays the edges. The sum
                 // may wrap, but that does not disturb a remainder by 4.
                 uint32_t h = Hash(x / 3, y / 3, 9) + Hash((x + 1) / 2, (y + 1) / 2, 4) % 2;
                 switch (h % 4) {
                 case 0:
                     return Hex(0x4A5A2A);
                 case 1:
                     return Hex(0x6A6A3A);
                 case 2:
                     return Hex(0x3A3A24);
                 default:
                     return Hex(0x8A7A4A);
                 }
             });
             LittleFace(s, Hex(0x1E1E14));
         }},
        {"Zebra Print",
         [](SkinBuilder& s, Random&) {
             // The stripes are diagonal, and odd groups of four rows are pushed one column along
             // to give a kink.
             Cover(s,
                   [](int x, int y, Part) { return (x + y + (y / 4) % 2) % 4 < 2 ? Hex(0x1E1E22) : kWhite; });
             s.Rect(H, B, F, 1, 3, 6, 4, kWhite);
             LittleFace(s, Hex(0x1E1E22), Hex(0xE0E0E0));
         }},
        {"Leopard Print",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // One spot per cell of four by four, with its centre two columns further right in
                 // odd cell rows. At (2, 1) the centre is (1, 1), so d = 1 gives the dark ring;
                 // the centre itself is ochre.
                 int cx = (x / 4) * 4 + 1 + (y / 4) % 2 * 2, cy = (y / 4) * 4 + 1;
                 int d = std::abs(x - cx) + std::abs(y - cy);
                 return d == 1 ? Hex(0x2A1A10) : d == 0 ? Hex(0xC08030) : Hex(0xE8B860);
             });
             LittleFace(s, Hex(0x2A1A10));
         }},
        {"Peppermint",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) { return (x + y) % 4 < 2 ? Hex(0xD82A3A) : kWhite; });
             s.Rect(H, B, F, 1, 3, 6, 4, kWhite);
             LittleFace(s, Hex(0xD82A3A), Hex(0xF0E0E0));
         }},
        {"Mint Gradient",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // Odd columns run one row ahead, which dithers the steps of the gradient. The
                 // largest value is (31 + 1) / 32 = 1.
                 return Ramp({Hex(0xC8F8E0), Hex(0x6AD8B8), Hex(0x2A9A9A), Hex(0x1A5A6A)},
                             float(y + x % 2) / 32.0f);
             });
             LittleFace(s, Hex(0x1A3A3A));
         }},
        {"Pixel Heart",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 static constexpr const char* heart[] = {".X.X.", "XXXXX", ".XXX.", "..X..", "....."};
                 // Each string must keep five characters and the table five rows, as both
                 // remainders index it directly. The empty last row separates one heart from the
                 // next below.
                 return heart[y % 5][x % 5] == 'X' ? Hex(0xE8305A) : Hex(0xF8B8C8);
             });
             LittleFace(s, Hex(0x6A1A2A));
         }},
        {"Retro Arcade",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 return Hash(x, y, 13) % 23 == 0 ? Hex(0xF0F0F0) : Hex(0x0E0E18);
             });
             static constexpr const char* invader[] = {"..X..X..", "...XX...", "..XXXX..", ".XX.XX.X",
                                                       "XXXXXXXX", "X.XXXX.X", "X.X..X.X", "...XX..."};
             // Only the marked cells are painted, so the starry background shows through the gaps.
             // The figure sits on rows 2 to 9 of the chest.
             for (int y = 0; y < 8; ++y)
                 for (int x = 0; x < 8; ++x)
                     if (invader[y][x] == 'X') s.Dot(Bd, B, F, x, y + 2, Hex(0x40F060));
             LittleFace(s, Hex(0xF040F0), Hex(0x0E0E18));
         }},
        {"Static Noise",
         [](SkinBuilder& s, Random& r) {
             Cover(s, [&](int, int, Part) {
                 return r.Pick({Hex(0x1E1E1E), Hex(0x5A5A5A), Hex(0x9A9A9A), Hex(0xD8D8D8)});
             });
             LittleFace(s, Hex(0x0E0E0E));
         }},
        {"Code Rain",
         [](SkinBuilder& s, Random& r) {
             std::vector<int> head(64);
             for (int& v : head)
                 v = r.Range(0, 31);
             Cover(s, [&](int x, int y, Part) {
                 // Counts rows below the column's bright row, wrapping at the bottom. Adding 32
                 // keeps the value from going negative: with the bright row at 30, row 0 gives 0 -
                 // 30 + 32 = 2, still in the fading part.
                 int d = (y - head[x % 64] + 32) % 32;
                 if (d == 0) return Hex(0xD8FFD8);
                 if (d < 5) return Mix(Hex(0x40F060), Hex(0x0A140A), float(d) / 6.0f);
                 return Hash(x, y, 21) % 5 == 0 ? Hex(0x1A4A1A) : Hex(0x0A140A);
             });
             LittleFace(s, Hex(0x40F060), Hex(0x0A140A));
         }},
        {"Plaid",
         [](SkinBuilder& s, Random& r) {
             Color32 base = r.Pick({Hex(0xB02A2A), Hex(0x2A5A3A), Hex(0x2A3A7A)});
             Cover(s, [&](int x, int y, Part) {
                 bool vx = x % 6 < 2, vy = y % 6 < 2;
                 // The order settles the crossings: thin yellow lines lie over everything, then
                 // come the dark squares where two bands meet, then single bands.
                 if (x % 6 == 3 || y % 6 == 3) return Hex(0xF0D040);
                 if (vx && vy) return Hex(0x1E1E22);
                 if (vx || vy) return Darker(base, 0.35f);
                 return base;
             });
             LittleFace(s, Hex(0x1E1E22));
         }},
        {"Polka Dots",
         [](SkinBuilder& s, Random& r) {
             Color32 base = r.Pick({Hex(0xE0405A), Hex(0x3A7AE0), Hex(0x2AA08A), Hex(0xF0A020)});
             Cover(s, [&](int x, int y, Part) {
                 // Two grids of dots, offset by two in both directions, make the staggered layout.
                 return (x % 4 == 1 && y % 4 == 1) || (x % 4 == 3 && y % 4 == 3) ? kWhite : base;
             });
             LittleFace(s, Darker(base, 0.6f));
         }},
        {"Tie Dye",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // Rings are diamonds two steps wide around figure position (8, 14), one centre
                 // for the whole figure. At (12, 17), d = 4 + 3 = 7 and 7 / 2 = 3 picks the green.
                 int d = std::abs(x - 8) + std::abs(y - 14);
                 const Color32 ring[] = {Hex(0xF04AA0), Hex(0xF0A030), Hex(0xF0E040),
                                         Hex(0x4AD070), Hex(0x3AA0F0), Hex(0x8A4AE0)};
                 return ring[(d / 2) % 6];
             });
             LittleFace(s, Hex(0x2A1A3A));
         }},
        {"Stained Glass",
         [](SkinBuilder& s, Random&) {
             Cover(s, [](int x, int y, Part) {
                 // The lead lines slant because each coordinate is shifted by part of the other.
                 // The pane number below divides the same two sums, so colours change only at a
                 // lead line: (3, 7) gives sums 6 and 8, which is pane (1, 1).
                 if ((x + y / 2) % 5 == 0 || (y + x / 3) % 6 == 0) return Hex(0x1E1E22);
                 const Color32 glass[] = {Hex(0xD8303A), Hex(0x3A6AD8), Hex(0xF0C030), Hex(0x3AB05A),
                                          Hex(0x8A3AC0)};
                 return glass[Hash((x + y / 2) / 5, (y + x / 3) / 6, 17) % 5];
             });
             s.Rect(H, B, F, 1, 3, 6, 4, Hex(0xF0E8D0));
             LittleFace(s, Hex(0x1E1E22), Hex(0xF0E8D0));
         }},
    };
    CategoryDesign category{"Pixel Art", {}};
    // Each closure holds its own copy of the design, because `arts` is gone once this function
    // returns and painting happens only when the closure is called.
    for (const Art& a : arts)
        category.skins.push_back({a.title, [a](Random& r) { return PaintArt(a, r); }});
    return category;
}

} // namespace content
