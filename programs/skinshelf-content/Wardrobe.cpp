/*
 * Draws the features of a character skin, from bare skin and face to hair, clothes, hats and
 * armour, as small rectangles and dots of colour on a SkinBuilder. The functions keep no state
 * besides that builder, so the look is the sum of the calls and a later stroke covers an earlier
 * one on the same layer. That makes the order matter: skin goes down before the face, PaintTop
 * fills the torso and arms before PaintBottoms paints the waist and PaintGloves the hands, and
 * PaintBottoms fills the legs before PaintShoes. Hair volume, hats, ears, glasses and helms share
 * the head's outer layer, while jackets, scarves, aprons and tabards share the torso's. Clearing
 * outer pixels with kClear opens a garment so that the base layer shows through.
 */
#include "programs/skinshelf-content/Wardrobe.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace content {

namespace {

constexpr Layer B = Layer::Base;
constexpr Layer O = Layer::Outer;
// Used for the gaps between teeth and for the openings of helm visors. Those openings are painted,
// not cleared, so the face under the helm stays hidden.
constexpr Color32 kDarkGap = Hex(0x141418);

// A small picture given as rows of "X" (painted) and "." (left alone).
struct Bitmap {
    // Stamp reads the first `h` rows and the first `w` characters of each. string_view indexing
    // has no bounds check, so each of those rows must hold at least `w` characters.
    int w, h;
    // Six rows is the tallest picture that fits. A shorter one leaves the remaining views empty,
    // and they are not read because `h` stops before them.
    std::array<std::string_view, 6> rows;
};

// The widths are all 4 or 6, so PaintLogo can centre them exactly on a torso 8 pixels wide; keep
// new ones even. Holes such as the skull's eyes are "." pixels, through which the cloth shows.
Bitmap LogoBitmap(Logo logo) {
    switch (logo) {
    case Logo::None:
        break;
    case Logo::Heart:
        return {6, 5, {".X..X.", "XXXXXX", "XXXXXX", ".XXXX.", "..XX.."}};
    case Logo::Star:
        return {6, 4, {"..XX..", "XXXXXX", ".XXXX.", "XX..XX"}};
    case Logo::Bolt:
        return {4, 6, {"..XX", ".XX.", "XXXX", ".XX.", "XX..", "X..."}};
    case Logo::Diamond:
        return {6, 5, {"..XX..", ".XXXX.", "XXXXXX", ".XXXX.", "..XX.."}};
    case Logo::Circle:
        return {4, 4, {".XX.", "XXXX", "XXXX", ".XX."}};
    case Logo::Cross:
        return {6, 6, {"..XX..", "..XX..", "XXXXXX", "XXXXXX", "..XX..", "..XX.."}};
    case Logo::Skull:
        return {6, 5, {".XXXX.", "X.XX.X", "XXXXXX", "..XX..", ".XXXX."}};
    case Logo::Creeper:
        return {6, 6, {"XX..XX", "XX..XX", "..XX..", ".XXXX.", ".XXXX.", ".X..X."}};
    case Logo::Flame:
        return {4, 6, {"..X.", ".XX.", ".XXX", "XXXX", "XXXX", ".XX."}};
    case Logo::Leaf:
        return {4, 5, {"..XX", ".XXX", "XXXX", "XXX.", "X..."}};
    case Logo::Smile:
        return {6, 5, {".XXXX.", "X.XX.X", "XXXXXX", "X.XX.X", ".X..X."}};
    case Logo::Paw:
        return {6, 4, {".X..X.", "X.XX.X", ".XXXX.", ".XXXX."}};
    case Logo::Shield:
        return {6, 6, {"XXXXXX", "XXXXXX", "XXXXXX", ".XXXX.", ".XXXX.", "..XX.."}};
    case Logo::Moon:
        return {4, 5, {".XX.", "XX..", "X...", "XX..", ".XX."}};
    }
    // A width of 0 means there is nothing to draw; PaintLogo tests for it. Logo::None ends up
    // here, as would a value with no case above.
    return {0, 0, {}};
}

// Puts the picture's top left corner at (x0, y0) of the given face. Pixels that are not "X" are
// skipped rather than cleared, so what was painted there before remains. PaintLogo and PaintNumber
// both draw through this.
void Stamp(SkinBuilder& s, Part part, Layer layer, Side side, const Bitmap& bitmap, int x0, int y0,
           Color32 c) {
    for (int y = 0; y < bitmap.h; ++y)
        for (int x = 0; x < bitmap.w; ++x)
            if (bitmap.rows[y][x] == 'X') s.Dot(part, layer, side, x0 + x, y0 + y, c);
}

// Derived from the skin tone, darkened and then tinted red, so that the mouth stands out on pale
// and dark skin alike.
Color32 DefaultMouth(Color32 skin) {
    return Mix(Shade(skin, 0.62f), Hex(0x8A2A2A), 0.35f);
}

} // namespace

// ---- body and face --------------------------------------------------------------------------

void PaintBody(SkinBuilder& s, Color32 skin) {
    // Fills the base layer only; anything already on the outer layer stays. Call it first, since
    // it wipes every base pixel of each part.
    for (Part part : kAllParts)
        s.Fill(part, B, skin);
}

// Works on the 8 x 8 front of the head, row 0 at the top. Features are painted in the order nose,
// blush, brows, eyes, mouth, facial hair, and the later one wins where two meet. Expects the head
// to be filled with `f.skin` already, because the stubble looks for that exact colour.
void PaintFace(SkinBuilder& s, const FaceLook& f) {
    const Part H = Part::Head;
    const Side F = Side::Front;
    // A colour given by the caller wins; otherwise lips get a red of their own and other mouths a
    // shade of the skin. Open, Teeth and Fangs use fixed colours and ignore this value.
    Color32 mouth =
        f.mouthColour.value_or(f.mouth == MouthStyle::Lips ? Hex(0xC04A5A) : DefaultMouth(f.skin));

    if (f.nose) s.Rect(H, B, F, 3, 5, 2, 1, Shade(f.skin, 0.88f));
    if (f.blush) {
        s.Dot(H, B, F, 1, 5, Mix(f.skin, Hex(0xF07A8A), 0.45f));
        s.Dot(H, B, F, 6, 5, Mix(f.skin, Hex(0xF07A8A), 0.45f));
    }

    // Eyes sit on row 4; the taller styles take row 3 as well and push the brows to row 2.
    bool tall = f.eyes == EyeStyle::Tall || f.eyes == EyeStyle::Lashes || f.eyes == EyeStyle::Round ||
                f.eyes == EyeStyle::Hollow;
    // With a tall eye an angry brow has its outer pixels on row 1 and its inner ones on row 2;
    // with a low eye they are on rows 2 and 3. Smaller rows are higher up, so the brow slopes down
    // towards the nose.
    int browRow = tall ? 2 : 3;
    switch (f.brows) {
    case BrowStyle::None:
        break;
    case BrowStyle::Flat:
        s.Mirror(H, B, F, 1, browRow, 2, 1, f.brow);
        break;
    case BrowStyle::Thick:
        s.Mirror(H, B, F, 0, browRow, 3, 1, f.brow);
        break;
    case BrowStyle::Angry:
        s.Mirror(H, B, F, 1, browRow - 1, 1, 1, f.brow);
        s.Mirror(H, B, F, 2, browRow, 1, 1, f.brow);
        break;
    case BrowStyle::Raised:
        s.Mirror(H, B, F, 1, browRow - 1, 2, 1, f.brow);
        break;
    }
    // Painted after the brows, so an eye style that reaches into the brow's row covers it there.
    switch (f.eyes) {
    case EyeStyle::Classic:
        s.Mirror(H, B, F, 1, 4, 1, 1, f.eyeWhite);
        s.Mirror(H, B, F, 2, 4, 1, 1, f.iris);
        break;
    // Adds a lash line on row 2 and a pixel at each outer corner on row 3, then falls through so
    // that Tall draws the eye itself. Keep the two cases adjacent and in this order.
    case EyeStyle::Lashes:
        s.Mirror(H, B, F, 1, 2, 2, 1, f.pupil);
        s.Mirror(H, B, F, 0, 3, 1, 1, f.pupil);
        [[fallthrough]];
    case EyeStyle::Tall:
        s.Mirror(H, B, F, 1, 3, 1, 2, f.eyeWhite);
        // The iris is two pixels high, lighter above and mixed with the pupil colour below, which
        // gives it depth without a separate pupil pixel.
        s.Mirror(H, B, F, 2, 3, 1, 1, Lighter(f.iris, 0.2f));
        s.Mirror(H, B, F, 2, 4, 1, 1, Mix(f.iris, f.pupil, 0.45f));
        break;
    case EyeStyle::Round:
        s.Mirror(H, B, F, 1, 3, 2, 2, f.pupil);
        // The highlights are single dots, not a mirrored pair, so that the light falls from the
        // same side on both eyes. The eyes cover columns 1-2 and 5-6, and columns 1 and 5 are the
        // left column of each.
        s.Dot(H, B, F, 1, 3, f.eyeWhite);
        s.Dot(H, B, F, 5, 3, f.eyeWhite);
        break;
    case EyeStyle::Glow:
        s.Mirror(H, B, F, 1, 4, 2, 1, f.iris);
        s.Mirror(H, B, F, 1, 3, 2, 1, Mix(f.iris, f.skin, 0.55f));
        break;
    case EyeStyle::Hollow:
        s.Mirror(H, B, F, 1, 3, 2, 2, f.pupil);
        s.Mirror(H, B, F, 2, 4, 1, 1, f.iris);
        break;
    case EyeStyle::Visor:
        s.Rect(H, B, F, 0, 3, 8, 2, f.iris);
        s.Rect(H, B, F, 1, 3, 6, 1, Lighter(f.iris, 0.4f));
        break;
    }
    switch (f.mouth) {
    case MouthStyle::None:
        break;
    case MouthStyle::Line:
        s.Rect(H, B, F, 3, 6, 2, 1, mouth);
        break;
    case MouthStyle::Smile:
        s.Rect(H, B, F, 3, 6, 2, 1, mouth);
        // The corners sit one row above the mouth line, at columns 2 and 5. Frown uses the same
        // columns one row below it.
        s.Mirror(H, B, F, 2, 5, 1, 1, mouth);
        break;
    case MouthStyle::Grin:
        s.Rect(H, B, F, 2, 6, 4, 1, mouth);
        // White goes over the middle of the wider strip, so the mouth colour remains only at
        // columns 2 and 5 as the corners of the grin.
        s.Rect(H, B, F, 3, 6, 2, 1, kWhite);
        break;
    case MouthStyle::Open:
        s.Rect(H, B, F, 3, 6, 2, 2, Hex(0x3A1414));
        break;
    case MouthStyle::Teeth:
        // Odd columns 1, 3 and 5 become teeth and even columns 2, 4 and 6 the gaps between them.
        for (int x = 1; x < 7; ++x)
            s.Dot(H, B, F, x, 6, x % 2 ? kWhite : kDarkGap);
        break;
    case MouthStyle::Fangs:
        s.Rect(H, B, F, 2, 6, 4, 1, Hex(0x3A1414));
        s.Mirror(H, B, F, 2, 7, 1, 1, kWhite);
        break;
    case MouthStyle::Frown:
        s.Rect(H, B, F, 3, 6, 2, 1, mouth);
        s.Mirror(H, B, F, 2, 7, 1, 1, mouth);
        break;
    case MouthStyle::Lips:
        s.Rect(H, B, F, 3, 6, 2, 1, mouth);
        s.Mirror(H, B, F, 2, 6, 1, 1, Mix(f.skin, mouth, 0.5f));
        break;
    }
    Color32 fh = f.facialHairColour;
    switch (f.facialHair) {
    case FacialHair::None:
        break;
    case FacialHair::Stubble: {
        Color32 shadow = Mix(f.skin, fh, 0.3f);
        // Shades only pixels that still have exactly the skin colour, so a mouth or teeth painted
        // above on rows 6 and 7 survive. This is why facial hair comes after the mouth.
        s.Map(H, B, F, [&](int x, int y, Color32 c) {
            return y >= 6 && x >= 1 && x <= 6 && c == f.skin ? shadow : c;
        });
        s.Sides(H, B, 0, 6, 2, 2, shadow);
        break;
    }
    case FacialHair::Moustache:
        // Lies on row 5 across columns 2 to 5, so it covers the nose and leaves the mouth on row 6
        // free.
        s.Rect(H, B, F, 2, 5, 4, 1, fh);
        break;
    case FacialHair::Goatee:
        // Row 7 forms the chin and the two pixels on row 6 flank the mouth. Columns 3 and 4 of row
        // 6 stay open, so a wider mouth loses only its ends.
        s.Rect(H, B, F, 2, 7, 4, 1, fh);
        s.Mirror(H, B, F, 2, 6, 1, 1, fh);
        break;
    case FacialHair::Beard:
        s.Rect(H, B, F, 0, 5, 8, 3, fh);
        // The block above has covered the mouth, so a plain two-pixel line is drawn back in.
        // Whatever style was chosen, a bearded face shows this line, even with MouthStyle::None.
        s.Rect(H, B, F, 3, 6, 2, 1, mouth);
        s.Sides(H, B, 0, 4, 3, 4, fh);
        s.Face(H, B, Side::Bottom, fh);
        break;
    }
}

// Hair is built in two depths: a base coat on the head itself, then raised hair on the outer
// layer. Some cuts go on down the torso's outer layer. Painted after PaintFace, the front hair
// covers brows that lie in its rows; Fringe, for example, fills all of row 2.
void PaintHair(SkinBuilder& s, Haircut style, Color32 hair, Color32 skin) {
    const Part H = Part::Head;
    const Side F = Side::Front;
    const Color32 light = Lighter(hair, 0.14f), dark = Darker(hair, 0.18f);
    // Bald paints nothing at all, so hair left by an earlier call would stay.
    if (style == Haircut::Bald) return;

    // Covers the top, the back down to row 5 and the upper sides. On the front it takes rows 0 and
    // 1 plus one pixel at each temple, leaving the forehead free from row 2.
    auto shortBase = [&] {
        s.Face(H, B, Side::Top, hair);
        s.Rect(H, B, Side::Back, 0, 0, 8, 6, hair);
        s.Sides(H, B, 0, 0, 8, 2, hair);
        s.Sides(H, B, 4, 2, 4, 3, hair);
        s.Rect(H, B, F, 0, 0, 8, 2, hair);
        s.Mirror(H, B, F, 0, 2, 1, 1, hair);
    };
    // `down` is the first row that the hair beside the face does not reach. With 7, the sides fill
    // rows 3 to 6 and the front strands at columns 0 and 7 fill rows 2 to 6. It has to be greater
    // than 3, or the side rectangle has no height. The back is filled to the bottom whatever the
    // value.
    auto longBase = [&](int down) {
        s.Face(H, B, Side::Top, hair);
        s.Rect(H, B, Side::Back, 0, 0, 8, 8, hair);
        s.Sides(H, B, 0, 0, 8, 3, hair);
        s.Sides(H, B, 2, 3, 6, down - 3, hair);
        s.Rect(H, B, F, 0, 0, 8, 2, hair);
        s.Mirror(H, B, F, 0, 2, 1, down - 2, hair);
    };
    // The hat layer lifts the hair a little off the head on top, at the back and round the crown.
    auto volume = [&](int backRows) {
        // Only row 0 is raised on the front, so the face stays visible. `backRows` sets how far
        // the raised hair reaches down the back. Styles add their own fringe or strands after this
        // call, over the top of it.
        s.Face(H, O, Side::Top, light);
        s.Rect(H, O, Side::Back, 0, 0, 8, backRows, hair);
        s.Sides(H, O, 1, 0, 7, 1, hair);
        s.Rect(H, O, F, 0, 0, 8, 1, light);
    };

    switch (style) {
    case Haircut::Bald:
        break;
    case Haircut::Buzz:
        s.Face(H, B, Side::Top, hair);
        s.Rows(H, B, 0, 1, hair);
        // Cropped hair is a blend of skin and hair colour below the solid top row. It uses no
        // outer pixels, so the head keeps its plain outline.
        s.Rect(H, B, Side::Back, 0, 1, 8, 3, Mix(skin, hair, 0.6f));
        s.Sides(H, B, 2, 1, 6, 2, Mix(skin, hair, 0.6f));
        break;
    case Haircut::Short:
        shortBase();
        volume(3);
        s.Mirror(H, O, F, 0, 1, 2, 1, hair);
        break;
    case Haircut::SidePart:
        shortBase();
        // The hair on the front falls to one side only, hence plain rectangles from column 0
        // instead of mirrored pairs. The outer strokes below repeat the slant: five columns on row
        // 1, then two on row 2.
        s.Rect(H, B, F, 0, 2, 4, 1, hair);
        s.Dot(H, B, F, 0, 3, hair);
        volume(3);
        s.Rect(H, O, F, 0, 1, 5, 1, light);
        s.Rect(H, O, F, 0, 2, 2, 1, hair);
        break;
    case Haircut::Spiky:
        shortBase();
        s.Face(H, O, Side::Top, light);
        // Around runs over the four sides as one strip. Row 0 gets a tip on every second column
        // and row 1 a strand on every third; returning `c` leaves the other pixels as they were.
        s.Around(H, O, [&](int x, int y, Color32 c) {
            if (y == 0) return x % 2 == 0 ? light : c;
            if (y == 1) return x % 3 == 0 ? hair : c;
            return c;
        });
        // Comes after the spikes so that the back is solid hair instead of separate tips.
        s.Rect(H, O, Side::Back, 0, 0, 8, 3, hair);
        break;
    case Haircut::Fringe:
        shortBase();
        s.Rect(H, B, F, 0, 2, 8, 1, hair);
        volume(3);
        s.Rect(H, O, F, 0, 1, 8, 1, hair);
        s.Rect(H, O, F, 0, 2, 3, 1, dark);
        s.Rect(H, O, F, 5, 2, 3, 1, dark);
        break;
    case Haircut::Curly:
        shortBase();
        s.Face(H, O, Side::Top, hair);
        s.Rect(H, O, Side::Back, 0, 0, 8, 7, hair);
        s.Sides(H, O, 1, 0, 7, 5, hair);
        s.Rect(H, O, F, 0, 0, 8, 2, hair);
        // Darkens every second pixel in a checkerboard. The alpha test keeps empty pixels empty,
        // so the curls do not spread beyond the hair painted above.
        for (Side side : {Side::Top, Side::Back, Side::Right, Side::Left, Side::Front})
            s.Map(H, O, side, [&](int x, int y, Color32 c) { return c.a && (x + y) % 2 ? dark : c; });
        // Cuts a notch over the forehead, through which the base hair on row 1 shows one layer
        // deeper. It must follow the front rectangle that fills this row.
        s.Rect(H, O, F, 2, 1, 4, 1, kClear);
        break;
    case Haircut::Mohawk: {
        // The sides and top take a faint tint of hair over skin. The crest is then laid over them
        // on columns 3 and 4 from front to back, on both layers.
        Color32 shaved = Mix(skin, hair, 0.3f);
        s.Rows(H, B, 0, 2, shaved);
        s.Face(H, B, Side::Top, shaved);
        s.Rect(H, B, Side::Top, 3, 0, 2, 8, hair);
        s.Rect(H, B, Side::Back, 3, 0, 2, 6, hair);
        s.Rect(H, B, F, 3, 0, 2, 1, hair);
        s.Rect(H, O, Side::Top, 3, 0, 2, 8, light);
        s.Rect(H, O, Side::Back, 3, 0, 2, 5, hair);
        s.Rect(H, O, F, 3, 0, 2, 1, light);
        break;
    }
    case Haircut::Long:
        longBase(8);
        volume(8);
        s.Sides(H, O, 2, 0, 6, 8, hair);
        s.Mirror(H, O, F, 0, 1, 2, 1, hair);
        s.Mirror(H, O, F, 0, 2, 1, 5, dark);
        // Over the shoulders and down the back.
        s.Rect(Part::Body, O, Side::Back, 0, 0, 8, 4, hair);
        // Columns 0, 2, 4 and 6 get one more pixel below the solid rows, giving the hair a ragged
        // end. This is on the torso's outer layer, so a PaintJacket call made later covers it.
        for (int x = 0; x < 8; x += 2)
            s.Dot(Part::Body, O, Side::Back, x, 4, dark);
        s.Rect(Part::Body, O, Side::Top, 0, 2, 8, 2, hair);
        break;
    case Haircut::Bob:
        longBase(7);
        volume(6);
        s.Sides(H, O, 2, 0, 6, 6, hair);
        s.Rect(H, O, F, 0, 1, 8, 1, hair);
        s.Mirror(H, O, F, 0, 2, 1, 4, dark);
        break;
    case Haircut::Ponytail:
        shortBase();
        s.Rect(H, B, F, 0, 2, 3, 1, hair);
        volume(3);
        s.Rect(H, O, Side::Back, 3, 0, 2, 8, dark);
        // The tie crosses the tail on row 2 and so must be painted after it. The next stroke
        // carries the tail on over the upper back of the torso.
        s.Rect(H, O, Side::Back, 3, 2, 2, 1, Hex(0xD04070));
        s.Rect(Part::Body, O, Side::Back, 3, 0, 2, 5, hair);
        break;
    case Haircut::Pigtails:
        longBase(7);
        volume(5);
        s.Sides(H, O, 3, 2, 4, 6, dark);
        // A one-row tie over the bunches just painted; the bunch continues below it down to row 7.
        s.Sides(H, O, 3, 3, 4, 1, Hex(0xE05080));
        s.Mirror(H, O, F, 0, 1, 3, 1, hair);
        break;
    case Haircut::Bun:
        longBase(6);
        volume(4);
        // Dark square with a lighter centre, so the bun reads as round on a flat face. The last
        // stroke brings its edge over onto the back of the head.
        s.Rect(H, O, Side::Top, 2, 1, 4, 4, dark);
        s.Rect(H, O, Side::Top, 3, 2, 2, 2, light);
        s.Rect(H, O, Side::Back, 2, 0, 4, 2, dark);
        break;
    }
}

// ---- clothes --------------------------------------------------------------------------------

void PaintLogo(SkinBuilder& s, Layer layer, Logo logo, Color32 colour, int y) {
    // `y` is the top row of the picture. It is centred across the 8 columns of the torso: a width
    // of 6 starts at column 1, a width of 4 at column 2.
    Bitmap bitmap = LogoBitmap(logo);
    if (bitmap.w == 0) return;
    Stamp(s, Part::Body, layer, Side::Front, bitmap, (8 - bitmap.w) / 2, y, colour);
}

// Draws one or two digits 3 columns wide and 5 rows high, with `y` as the top row. Values outside
// 0 to 99 are clamped, so -5 shows as 0 and 120 as 99.
void PaintNumber(SkinBuilder& s, Layer layer, Side side, int number, Color32 colour, int y) {
    static constexpr std::array<std::array<std::string_view, 5>, 10> kDigits = {{
        {"XXX", "X.X", "X.X", "X.X", "XXX"},
        {".X.", "XX.", ".X.", ".X.", "XXX"},
        {"XXX", "..X", "XXX", "X..", "XXX"},
        {"XXX", "..X", ".XX", "..X", "XXX"},
        {"X.X", "X.X", "XXX", "..X", "..X"},
        {"XXX", "X..", "XXX", "..X", "XXX"},
        {"XXX", "X..", "XXX", "X.X", "XXX"},
        {"XXX", "..X", ".X.", ".X.", ".X."},
        {"XXX", "X.X", "XXX", "X.X", "XXX"},
        {"XXX", "X.X", "XXX", "..X", "XXX"},
    }};
    number = std::clamp(number, 0, 99);
    auto digit = [&](int d, int x0) {
        // The empty sixth row only fills up the array; the height of 5 keeps Stamp from indexing
        // into it.
        Bitmap b{3, 5, {kDigits[d][0], kDigits[d][1], kDigits[d][2], kDigits[d][3], kDigits[d][4], ""}};
        Stamp(s, Part::Body, layer, side, b, x0, y, colour);
    };
    // One digit takes columns 3 to 5 and has no leading zero. Two digits take columns 1 to 3 and 5
    // to 7 with column 4 as the gap, so 42 puts the 4 at column 1 and the 2 at column 5.
    if (number < 10) {
        digit(number, 3);
    } else {
        digit(number / 10, 1);
        digit(number % 10, 5);
    }
}

// Paints the base layer in the order cloth, sleeves, pattern, neck, logo, buttons, pocket, so
// details lie over the pattern. The whole torso and both arms are refilled first, which removes an
// earlier top but also any gloves or waistband already painted.
void PaintTop(SkinBuilder& s, const Top& t, Color32 skin) {
    const Part Bd = Part::Body;
    const Side F = Side::Front;
    s.Fill(Bd, B, t.colour);
    // Rows counted from the shoulder of a 12-row arm. A long sleeve ends at row 10 and leaves row
    // 11 as the hand; 0 means bare arms.
    int sleeveRows = t.sleeves == Sleeves::Long ? 11 : t.sleeves == Sleeves::Short ? 4 : 0;
    for (Part arm : kArms) {
        s.Fill(arm, B, skin);
        if (sleeveRows == 0) continue;
        // Raglan colours both sleeves in the accent and Split only the left one. Otherwise the
        // sleeve is slightly darker than the torso, so the arm stands out against it.
        Color32 sleeve = t.pattern == Pattern::Raglan                          ? t.accent
                         : t.pattern == Pattern::Split && arm == Part::LeftArm ? t.accent
                                                                               : Shade(t.colour, 0.94f);
        s.Face(arm, B, Side::Top, sleeve);
        s.Rows(arm, B, 0, sleeveRows, sleeve);
        // The last row of the sleeve is its cuff: row 10 when long, row 3 when short. The patterns
        // below leave this row alone.
        s.Rows(arm, B, sleeveRows - 1, sleeveRows, Shade(sleeve, 0.85f));
    }

    switch (t.pattern) {
    case Pattern::Plain:
    case Pattern::Raglan:
        break;
    case Pattern::Stripes:
        // The torso gets all four stripes, a sleeve only those above its cuff. Long sleeves take
        // rows 1, 4 and 7, short ones only row 1, and bare arms none, since no row is below -1.
        for (int row : {1, 4, 7, 10})
            s.Rows(Bd, B, row, row + 1, t.accent);
        for (Part arm : kArms)
            for (int row : {1, 4, 7, 10})
                if (row < sleeveRows - 1) s.Rows(arm, B, row, row + 1, t.accent);
        break;
    case Pattern::Band:
        s.Rows(Bd, B, 4, 7, t.accent);
        for (Part arm : kArms)
            if (sleeveRows > 3) s.Rows(arm, B, 1, 3, t.accent);
        break;
    case Pattern::Checks: {
        // Cells are 2 x 2 pixels, and `k` counts how many of the two directions are in an odd
        // cell. (0, 0) gives 0 and keeps the cloth, (2, 0) gives 1 and blends, (2, 2) gives 2 and
        // takes the accent. Only pixels in the torso colour or the sleeve shade change, so the
        // factor 0.94 must match the one used for the sleeves.
        auto plaid = [&](int x, int y, Color32 c) {
            int k = (x / 2) % 2 + (y / 2) % 2;
            return c == t.colour || c == Shade(t.colour, 0.94f) ? (k == 0   ? c
                                                                   : k == 1 ? Mix(c, t.accent, 0.45f)
                                                                            : t.accent)
                                                                : c;
        };
        s.Around(Bd, B, plaid);
        for (Part arm : kArms)
            s.Around(arm, B,
                     [&](int x, int y, Color32 c) { return y < sleeveRows - 1 ? plaid(x, y, c) : c; });
        break;
    }
    case Pattern::Split: {
        // The strip around the torso runs right side, front, left side, back. With a box 8 wide
        // and 4 deep the front starts at column 4 and the back at 16. The accent then covers
        // columns 8 to 19: half the front, the left side and the adjoining half of the back, in
        // one unbroken run.
        NetBox b = s.Box(Bd, B);
        s.Around(Bd, B, [&](int x, int, Color32) {
            // Right half of the front and back in the colour, the left half in the accent.
            int front = x - b.d, back = x - (2 * b.d + b.w);
            bool left = (front >= b.w / 2 && front < b.w) || (x >= b.d + b.w && x < 2 * b.d + b.w) ||
                        (back >= 0 && back < b.w / 2);
            return left ? t.accent : t.colour;
        });
        break;
    }
    case Pattern::Gradient:
        // Row 0 is the pure colour and row 11, the last of the torso, the pure accent. The sleeves
        // keep their plain shade.
        s.Around(Bd, B, [&](int, int y, Color32) { return Mix(t.colour, t.accent, float(y) / 11.0f); });
        break;
    }

    switch (t.neck) {
    case Neck::None:
        break;
    case Neck::Round:
        s.Rect(Bd, B, F, 2, 0, 4, 1, Shade(t.colour, 0.82f));
        // Skin over the middle of the darker strip leaves one rim pixel at each end, columns 2 and
        // 5.
        s.Rect(Bd, B, F, 3, 0, 2, 1, skin);
        break;
    case Neck::V:
        s.Rect(Bd, B, F, 2, 0, 4, 1, skin);
        s.Rect(Bd, B, F, 3, 1, 2, 1, skin);
        break;
    case Neck::Collar:
        s.Mirror(Bd, B, F, 1, 0, 2, 1, t.accent);
        s.Mirror(Bd, B, F, 2, 1, 1, 1, t.accent);
        // The opening is drawn between the two halves of the collar, which take columns 1-2 and
        // 5-6.
        s.Rect(Bd, B, F, 3, 0, 2, 1, skin);
        s.Rect(Bd, B, Side::Back, 0, 0, 8, 1, t.accent);
        break;
    case Neck::Turtle:
        s.Rows(Bd, B, 0, 1, Shade(t.colour, 0.8f));
        break;
    case Neck::Zip:
        s.Rect(Bd, B, F, 3, 0, 2, 1, Shade(t.colour, 0.75f));
        s.Rect(Bd, B, F, 3, 1, 1, 11, Mix(t.colour, t.accent, 0.6f));
        break;
    }
    PaintLogo(s, B, t.logo, t.logoColour);
    if (t.buttons)
        for (int y : {2, 5, 8})
            s.Dot(Bd, B, F, 4, y, Mix(t.colour, kBlack, 0.5f));
    if (t.pocket) s.Rect(Bd, B, F, 5, 2, 2, 2, Shade(t.colour, 0.84f));
}

// Fills the legs on the base layer and, for most styles, the waist rows 10 and 11 of the torso. It
// has to follow PaintTop, which would otherwise cover the waist, the bib and the belt.
void PaintBottoms(SkinBuilder& s, const Bottoms& b, Color32 skin) {
    const Part Bd = Part::Body;
    Color32 hem = Shade(b.colour, 0.85f);
    switch (b.style) {
    case Legwear::Trousers:
    case Legwear::Leggings:
        for (Part leg : kLegs)
            s.Fill(leg, B, b.colour);
        // Leggings leave the waist alone, so the top appears to hang over them.
        if (b.style == Legwear::Trousers) s.Rows(Bd, B, 10, 12, b.colour);
        break;
    case Legwear::Jeans:
        for (Part leg : kLegs) {
            s.Fill(leg, B, b.colour);
            s.Rows(leg, B, 9, 10, Lighter(b.colour, 0.2f));
        }
        s.Rows(Bd, B, 10, 12, b.colour);
        // Column 3 of the right leg and column 0 of the left one touch in the middle of the
        // figure, so the two dots form a single mark below the waistband.
        s.Dot(Part::RightLeg, B, Side::Front, 3, 0, hem);
        s.Dot(Part::LeftLeg, B, Side::Front, 0, 0, hem);
        break;
    case Legwear::Shorts:
        for (Part leg : kLegs) {
            s.Fill(leg, B, skin);
            s.Rows(leg, B, 0, 5, b.colour);
            s.Rows(leg, B, 4, 5, hem);
        }
        s.Rows(Bd, B, 10, 12, b.colour);
        break;
    case Legwear::Skirt:
        for (Part leg : kLegs) {
            s.Fill(leg, B, skin);
            s.Rows(leg, B, 0, 3, b.colour);
            // The outer skirt reaches row 3, one row further than the base coat under it. That
            // last row carries the accent, so the edge stands away from the leg.
            s.Rows(leg, O, 0, 4, b.colour);
            s.Rows(leg, O, 3, 4, b.accent);
        }
        s.Rows(Bd, B, 10, 12, b.colour);
        s.Rows(Bd, O, 10, 12, b.colour);
        break;
    case Legwear::Overalls:
        for (Part leg : kLegs)
            s.Fill(leg, B, b.colour);
        // The cloth covers the torso from row 7 down, the bib rows 3 to 6, and the straps run up
        // from there on columns 1 and 6, front and back. The buckles sit on the front straps and
        // are therefore painted after them.
        s.Rows(Bd, B, 7, 12, b.colour);
        s.Rect(Bd, B, Side::Front, 2, 3, 4, 4, b.colour);
        for (Side side : {Side::Front, Side::Back})
            s.Mirror(Bd, B, side, 1, 0, 1, 7, b.colour);
        s.Mirror(Bd, B, Side::Front, 1, 3, 1, 1, b.buckle);
        s.Rect(Bd, B, Side::Front, 3, 4, 2, 1, Shade(b.colour, 0.82f));
        break;
    }
    // The belt is optional and goes over the waistband on row 10, whatever the style. The buckle
    // follows because the belt's row runs across the front too.
    if (b.belt) {
        s.Rows(Bd, B, 10, 11, *b.belt);
        s.Rect(Bd, B, Side::Front, 3, 10, 2, 1, b.buckle);
    }
}

// Paints the lower rows of the 12-row legs and the underside of the foot, on the base layer. Call
// it after PaintBottoms, which fills the whole leg.
void PaintShoes(SkinBuilder& s, Footwear style, Color32 colour, Color32 sole) {
    for (Part leg : kLegs) {
        switch (style) {
        case Footwear::Sneakers:
            s.Rows(leg, B, 10, 11, colour);
            s.Rows(leg, B, 11, 12, sole);
            s.Face(leg, B, Side::Bottom, sole);
            s.Rect(leg, B, Side::Front, 1, 10, 2, 1, Lighter(colour, 0.45f));
            break;
        case Footwear::Boots:
            // The full boot is laid down first; its lighter rim on row 8 and darker foot on row 11
            // then replace the end rows.
            s.Rows(leg, B, 8, 12, colour);
            s.Rows(leg, B, 8, 9, Lighter(colour, 0.15f));
            s.Rows(leg, B, 11, 12, Shade(colour, 0.7f));
            s.Face(leg, B, Side::Bottom, Shade(colour, 0.6f));
            break;
        case Footwear::Shoes:
            s.Rows(leg, B, 11, 12, colour);
            s.Rect(leg, B, Side::Front, 0, 10, 4, 1, colour);
            s.Face(leg, B, Side::Bottom, Shade(colour, 0.7f));
            break;
        case Footwear::Sandals:
            s.Rows(leg, B, 11, 12, sole);
            // Only two front pixels form the strap, so the skin or trouser leg already there shows
            // around them.
            s.Rect(leg, B, Side::Front, 1, 10, 2, 1, colour);
            s.Face(leg, B, Side::Bottom, sole);
            break;
        case Footwear::Socks:
            // Here `sole` is the colour of the sock, rows 7 to 9, and `colour` that of the shoe
            // under it.
            s.Rows(leg, B, 7, 10, sole);
            s.Rows(leg, B, 10, 12, colour);
            s.Face(leg, B, Side::Bottom, Shade(colour, 0.7f));
            break;
        }
    }
}

void PaintGloves(SkinBuilder& s, Color32 colour, bool longGloves) {
    for (Part arm : kArms) {
        // Short gloves take rows 10 and 11, so they cover the cuff of a long sleeve as well as the
        // hand; long ones start at row 7. PaintTop refills the arms, so gloves have to come after
        // it.
        s.Rows(arm, B, longGloves ? 7 : 10, 12, colour);
        s.Face(arm, B, Side::Bottom, colour);
    }
}

// ---- hats and outer wear ----------------------------------------------------------------------

void PaintHat(SkinBuilder& s, Hat hat, Color32 c, Color32 accent) {
    // Hats do not clear the outer layer first. Raised hair therefore stays wherever a hat paints
    // nothing, and a hat must come after PaintHair to lie on top of it.
    const Part H = Part::Head;
    const Side F = Side::Front;
    switch (hat) {
    case Hat::None:
        break;
    case Hat::Cap:
        s.Face(H, O, Side::Top, c);
        s.Rows(H, O, 0, 2, c);
        s.Rect(H, O, F, 3, 0, 2, 2, accent);
        s.Rect(H, O, F, 0, 2, 8, 1, Darker(c, 0.3f));
        break;
    case Hat::Beanie:
        s.Face(H, O, Side::Top, c);
        s.Rect(H, O, Side::Top, 3, 3, 2, 2, accent);
        s.Rows(H, O, 0, 3, c);
        s.Rows(H, O, 2, 3, accent);
        // Darkens every odd column above the accent band to suggest ribs. It shades the pixel it
        // finds, so it has to run after the cloth is in place.
        s.Around(H, O, [&](int x, int y, Color32 v) { return y < 2 && x % 2 ? Shade(v, 0.9f) : v; });
        break;
    case Hat::Hood:
        PaintHood(s, c, accent);
        break;
    case Hat::Crown:
        s.Rows(H, O, 1, 2, c);
        // Points stand on the even columns of row 0 above the solid band. Returning `v` for the
        // others lets hair show between the points.
        s.Around(H, O, [&](int x, int y, Color32 v) { return y == 0 && x % 2 == 0 ? c : v; });
        s.Rect(H, O, F, 3, 1, 2, 1, accent);
        s.Sides(H, O, 3, 1, 2, 1, accent);
        break;
    case Hat::Bandana:
        s.Rows(H, O, 1, 3, c);
        s.Rows(H, O, 2, 3, Darker(c, 0.15f));
        s.Face(H, O, Side::Top, c);
        s.Rect(H, O, Side::Back, 3, 3, 2, 2, c);
        s.Mirror(H, O, F, 1, 1, 1, 1, accent);
        break;
    case Hat::Headband:
        s.Rows(H, O, 2, 3, c);
        s.Rect(H, O, F, 3, 2, 2, 1, accent);
        break;
    case Hat::Headphones:
        // The band crosses the top on rows 3 and 4 and meets the strip at columns 3 and 4 of each
        // side, which leads down to the ear cups.
        s.Rect(H, O, Side::Top, 0, 3, 8, 2, c);
        s.Sides(H, O, 3, 0, 2, 3, c);
        s.Sides(H, O, 2, 3, 4, 3, c);
        s.Sides(H, O, 3, 4, 2, 1, accent);
        break;
    case Hat::HardHat:
        s.Face(H, O, Side::Top, c);
        s.Rect(H, O, Side::Top, 3, 0, 2, 8, Lighter(c, 0.2f));
        s.Rows(H, O, 0, 2, c);
        s.Rect(H, O, F, 0, 2, 8, 1, Lighter(c, 0.1f));
        s.Rect(H, O, F, 3, 0, 2, 2, accent);
        break;
    case Hat::ChefHat:
        s.Face(H, O, Side::Top, kWhite);
        s.Rows(H, O, 0, 3, kWhite);
        s.Rows(H, O, 2, 3, Shade(kWhite, 0.86f));
        s.Around(H, O, [&](int x, int y, Color32 v) { return y < 2 && x % 3 == 0 ? Shade(v, 0.92f) : v; });
        break;
    case Hat::TopHat:
        s.Face(H, O, Side::Top, c);
        s.Rows(H, O, 0, 3, c);
        s.Rows(H, O, 1, 2, accent);
        break;
    case Hat::WitchHat:
        s.Face(H, O, Side::Top, c);
        s.Rect(H, O, Side::Top, 2, 2, 4, 4, Lighter(c, 0.15f));
        s.Rows(H, O, 0, 3, c);
        s.Rows(H, O, 1, 2, accent);
        s.Rect(H, O, F, 3, 1, 2, 1, Hex(0xE0C040));
        break;
    case Hat::SpaceHelmet:
        s.Fill(H, O, c);
        // Opens the underside again after the fill. The accent window then replaces the front,
        // apart from a frame one pixel wide.
        s.Face(H, O, Side::Bottom, kClear);
        s.Rect(H, O, F, 1, 1, 6, 6, accent);
        // With a fully transparent accent the window is a real opening and gets no glint, since a
        // glint would float in front of the face.
        if (accent.a) {
            s.Rect(H, O, F, 2, 2, 2, 1, Lighter(accent, 0.5f));
            s.Dot(H, O, F, 2, 3, Lighter(accent, 0.3f));
        }
        s.Sides(H, O, 3, 3, 2, 2, Shade(c, 0.8f));
        break;
    case Hat::Goggles:
        s.Rows(H, O, 2, 4, Darker(c, 0.35f));
        s.Rect(H, O, F, 0, 2, 8, 2, c);
        s.Mirror(H, O, F, 1, 2, 2, 2, accent);
        s.Mirror(H, O, F, 1, 2, 1, 1, Lighter(accent, 0.5f));
        break;
    case Hat::Halo:
        s.Rect(H, O, Side::Top, 1, 1, 6, 6, c);
        // Clearing the inner 4 x 4 leaves a ring one pixel wide. It also removes raised hair
        // there, so the base hair shows inside the ring.
        s.Rect(H, O, Side::Top, 2, 2, 4, 4, kClear);
        break;
    case Hat::Horns:
        s.Mirror(H, O, F, 0, 0, 1, 2, c);
        s.Mirror(H, O, F, 1, 0, 1, 1, Lighter(c, 0.2f));
        s.Mirror(H, O, Side::Top, 0, 6, 2, 2, c);
        s.Sides(H, O, 0, 0, 2, 1, c);
        break;
    case Hat::Tiara:
        s.Rect(H, O, F, 1, 1, 6, 1, c);
        s.Rect(H, O, F, 3, 0, 2, 1, accent);
        s.Sides(H, O, 0, 1, 3, 1, c);
        break;
    case Hat::Bow:
        s.Rect(H, O, Side::Left, 2, 0, 5, 3, c);
        s.Rect(H, O, Side::Left, 4, 1, 1, 1, accent);
        // Takes columns 3 to 5 out of the top row, after which the next line puts column 4 back.
        // The row ends as painted, empty, painted, empty, painted, which gives the loops their
        // shape.
        s.Rect(H, O, Side::Left, 3, 0, 3, 1, kClear);
        s.Dot(H, O, Side::Left, 4, 0, c);
        s.Rect(H, O, Side::Top, 6, 2, 2, 3, c);
        break;
    case Hat::Flower:
        s.Rect(H, O, Side::Left, 1, 1, 3, 3, c);
        s.Dot(H, O, Side::Left, 2, 2, accent);
        // Two opposite corners of the 3 x 3 square are removed so that the flower does not look
        // like a box.
        s.Rect(H, O, Side::Left, 1, 1, 1, 1, kClear);
        s.Rect(H, O, Side::Left, 3, 3, 1, 1, kClear);
        break;
    case Hat::Beret:
        s.Face(H, O, Side::Top, c);
        s.Rows(H, O, 0, 2, c);
        s.Sides(H, O, 0, 2, 6, 1, c);
        s.Rect(H, O, Side::Top, 3, 3, 2, 2, accent);
        break;
    case Hat::Cowboy:
        s.Face(H, O, Side::Top, c);
        s.Rect(H, O, Side::Top, 3, 1, 2, 6, Darker(c, 0.2f));
        s.Rows(H, O, 0, 3, c);
        s.Rows(H, O, 2, 3, accent);
        s.Rect(H, O, F, 0, 3, 8, 1, Darker(c, 0.1f));
        break;
    case Hat::Pilot:
        s.Face(H, O, Side::Top, c);
        s.Rows(H, O, 0, 2, c);
        s.Rect(H, O, Side::Back, 0, 0, 8, 5, c);
        // These side flaps reach down to row 6, over the ears, and leave the two columns next to
        // the face free.
        s.Sides(H, O, 2, 2, 5, 5, c);
        s.Rect(H, O, F, 1, 2, 6, 1, Darker(c, 0.3f));
        s.Mirror(H, O, F, 1, 1, 2, 1, accent);
        break;
    case Hat::Police:
        s.Face(H, O, Side::Top, c);
        s.Rows(H, O, 0, 2, c);
        s.Rows(H, O, 1, 2, kBlack);
        s.Rect(H, O, F, 0, 2, 8, 1, kBlack);
        s.Rect(H, O, F, 3, 0, 2, 1, accent);
        break;
    case Hat::Sailor:
        s.Face(H, O, Side::Top, kWhite);
        s.Rows(H, O, 0, 2, kWhite);
        s.Rows(H, O, 1, 2, accent);
        break;
    }
}

// Drawn on the head's outer layer without clearing it, so hair and hats remain around the ears.
// Call it after them, since most fill the top face and would hide the ears. In each style the
// inner colour goes over the outer one.
void PaintEars(SkinBuilder& s, Ears ears, Color32 c, Color32 inner) {
    const Part H = Part::Head;
    const Side F = Side::Front;
    switch (ears) {
    case Ears::None:
        break;
    case Ears::Pointed:
        s.Mirror(H, O, F, 0, 0, 2, 2, c);
        s.Mirror(H, O, F, 1, 1, 1, 1, inner);
        s.Mirror(H, O, F, 0, 2, 1, 1, c);
        s.Mirror(H, O, Side::Top, 0, 5, 2, 3, c);
        s.Sides(H, O, 0, 0, 2, 2, c);
        break;
    case Ears::Round:
        s.Mirror(H, O, F, 0, 0, 2, 2, c);
        s.Mirror(H, O, F, 1, 1, 1, 1, inner);
        s.Mirror(H, O, Side::Top, 0, 4, 2, 3, c);
        s.Sides(H, O, 1, 0, 2, 1, c);
        break;
    case Ears::Long:
        // The ears run along the top from front to back and then hang five rows down the back of
        // the head, in the same columns on both faces.
        s.Mirror(H, O, Side::Top, 1, 0, 2, 8, c);
        s.Mirror(H, O, Side::Top, 1, 1, 1, 6, inner);
        s.Mirror(H, O, Side::Back, 1, 0, 2, 5, c);
        s.Mirror(H, O, F, 1, 0, 2, 1, c);
        break;
    case Ears::Floppy:
        s.Sides(H, O, 2, 0, 4, 6, c);
        s.Sides(H, O, 3, 5, 2, 1, inner);
        s.Mirror(H, O, Side::Top, 0, 2, 1, 4, c);
        break;
    }
}

// Wraps the torso's outer layer in cloth, then cuts the front open or adds details by style, and
// last adds the parts on legs and arms. The shirt from PaintTop shows through the cut. Earlier
// outer strokes on the torso's sides are lost, including the ends of long hair.
void PaintJacket(SkinBuilder& s, Jacket style, Color32 c, Color32 trim) {
    const Part Bd = Part::Body;
    const Side F = Side::Front;
    bool sleeves = style != Jacket::Vest;
    s.Rows(Bd, O, 0, 12, c);
    s.Face(Bd, O, Side::Top, c);
    s.Rect(Bd, O, Side::Back, 0, 0, 8, 1, trim);
    switch (style) {
    case Jacket::Open:
    case Jacket::Vest:
    case Jacket::Coat:
        // Clears the middle four columns over the full height. Trim then marks the edges of the
        // opening on columns 1 and 6, for the top three rows.
        s.Rect(Bd, O, F, 2, 0, 4, 12, kClear);
        s.Mirror(Bd, O, F, 1, 0, 1, 3, trim);
        break;
    case Jacket::Blazer:
        // The opening is four columns wide down to row 6 and two columns wide below, so the jacket
        // seems to close at the waist. The button on row 8 sits on the cloth this leaves at column
        // 2.
        s.Rect(Bd, O, F, 2, 0, 4, 7, kClear);
        s.Rect(Bd, O, F, 3, 7, 2, 5, kClear);
        s.Mirror(Bd, O, F, 1, 0, 1, 5, Darker(c, 0.25f));
        s.Dot(Bd, O, F, 2, 8, trim);
        s.Dot(Bd, O, F, 6, 2, trim);
        break;
    case Jacket::Zipped:
    case Jacket::Parka:
        s.Rect(Bd, O, F, 3, 0, 1, 12, trim);
        s.Rows(Bd, O, 0, 1, trim);
        break;
    case Jacket::Hoodie:
        s.Rect(Bd, O, F, 1, 8, 6, 3, Shade(c, 0.86f));
        s.Mirror(Bd, O, F, 2, 1, 1, 3, trim);
        // The lowered hood lies over the upper back and covers the trim row painted there before
        // the switch.
        s.Rect(Bd, O, Side::Back, 0, 0, 8, 3, Darker(c, 0.15f));
        break;
    }
    if (style == Jacket::Parka) {
        s.Rows(Bd, O, 11, 12, trim);
        for (Part leg : kLegs)
            s.Rows(leg, O, 0, 2, c);
        // Continues the zip below the hem. Column 3 of the right leg lies directly under column 3
        // of the torso, where the zip runs.
        s.Rect(Part::RightLeg, O, F, 3, 0, 1, 2, trim);
    }
    if (style == Jacket::Coat)
        for (Part leg : kLegs) {
            // The skirts of the coat hang over the upper half of both legs, with the last row
            // darker as a hem.
            s.Rows(leg, O, 0, 6, c);
            s.Rows(leg, O, 5, 6, Shade(c, 0.85f));
        }
    if (sleeves)
        for (Part arm : kArms) {
            // Sleeves stop at row 10 as in PaintTop, leaving row 11 for the hand. The cuff is
            // painted over the last sleeve row.
            s.Face(arm, O, Side::Top, c);
            s.Rows(arm, O, 0, 11, c);
            s.Rows(arm, O, 10, 11, style == Jacket::Parka ? trim : Shade(c, 0.82f));
        }
}

// Also reached through PaintHat with Hat::Hood. It replaces the top and all four sides of the
// head's outer layer, so raised hair disappears under it.
void PaintHood(SkinBuilder& s, Color32 c, Color32 trim) {
    const Part H = Part::Head;
    const Side F = Side::Front;
    s.Face(H, O, Side::Top, c);
    s.Rows(H, O, 0, 8, c);
    // Opens the face after the cloth has gone all round. The trim then frames the opening along
    // row 1 and down columns 0 and 7.
    s.Rect(H, O, F, 1, 2, 6, 6, kClear);
    s.Rect(H, O, F, 0, 1, 8, 1, trim);
    s.Mirror(H, O, F, 0, 1, 1, 7, trim);
    // The fold of cloth on the upper back shares the torso's outer layer with PaintJacket, which
    // would cover it if called afterwards.
    s.Rect(Part::Body, O, Side::Back, 0, 0, 8, 2, Darker(c, 0.1f));
}

void PaintScarf(SkinBuilder& s, Color32 c, Color32 stripe, bool upToChin) {
    const Part Bd = Part::Body;
    // Two columns of each colour in turn: 0 and 1 take `c`, 2 and 3 the stripe. The period of 4
    // divides the 24 columns round the torso and the 32 round the head, so the pattern joins up
    // without a break.
    auto striped = [&](int x, int, Color32) { return x % 4 < 2 ? c : stripe; };
    s.Rows(Bd, O, 0, 2, c);
    s.Around(Bd, O, [&](int x, int y, Color32 v) { return y < 2 ? striped(x, y, v) : v; });
    // The loose end hangs off centre below the wrap, on rows 2 to 6, with crossbars on rows 4 and
    // 6.
    s.Rect(Bd, O, Side::Front, 5, 2, 2, 5, c);
    s.Rect(Bd, O, Side::Front, 5, 4, 2, 1, stripe);
    s.Rect(Bd, O, Side::Front, 5, 6, 2, 1, stripe);
    // Adds the lowest row of the head's outer layer, so the scarf covers the chin as well as the
    // neck.
    if (upToChin) {
        s.Rows(Part::Head, O, 7, 8, c);
        s.Around(Part::Head, O, [&](int x, int y, Color32 v) { return y == 7 ? striped(x, y, v) : v; });
    }
}

void PaintApron(SkinBuilder& s, Color32 c, Color32 strap) {
    const Part Bd = Part::Body;
    const Side F = Side::Front;
    s.Rect(Bd, O, F, 1, 2, 6, 10, c);
    s.Mirror(Bd, O, F, 2, 0, 1, 2, strap);
    s.Rows(Bd, O, 6, 7, strap);
    // The tie just painted goes all round the body; this puts the cloth back over it on the front,
    // so it shows only at the sides and back.
    s.Rect(Bd, O, F, 1, 6, 6, 1, c);
    s.Rect(Bd, O, F, 2, 8, 4, 2, Shade(c, 0.88f));
    for (Part leg : kLegs)
        s.Rect(leg, O, F, 0, 0, 4, 5, c);
}

void PaintMask(SkinBuilder& s, Color32 c) {
    const Part H = Part::Head;
    s.Rows(H, O, 3, 5, c);
    // Cuts the eye holes on row 4, the row that the eye styles in PaintFace share. The band has to
    // be complete before they are cut.
    s.Mirror(H, O, Side::Front, 1, 4, 2, 1, kClear);
    s.Rect(H, O, Side::Back, 3, 3, 2, 3, c);
}

void PaintGlasses(SkinBuilder& s, Glasses glasses, Color32 frame, Color32 lens) {
    const Part H = Part::Head;
    const Side F = Side::Front;
    switch (glasses) {
    case Glasses::None:
        break;
    case Glasses::Round:
        s.Mirror(H, O, F, 0, 4, 1, 1, frame);
        s.Rect(H, O, F, 3, 4, 2, 1, frame);
        // The rims lie above and below row 4, and columns 1-2 and 5-6 of that row are left
        // unpainted, so the eyes show through.
        s.Mirror(H, O, F, 1, 3, 2, 1, frame);
        s.Mirror(H, O, F, 1, 5, 2, 1, frame);
        s.Sides(H, O, 0, 4, 3, 1, frame);
        break;
    case Glasses::Sun:
        s.Rect(H, O, F, 0, 4, 8, 1, frame);
        // The lenses replace parts of the bar on row 4 and add row 3 above it. What is left of the
        // bar forms the bridge and the outer ends.
        s.Mirror(H, O, F, 1, 3, 2, 2, lens);
        s.Mirror(H, O, F, 1, 3, 1, 1, Lighter(lens, 0.35f));
        s.Sides(H, O, 0, 4, 3, 1, frame);
        break;
    case Glasses::Eyepatch:
        // A strap round the head at brow height, off the front except beside the patch.
        s.Rows(H, O, 3, 4, frame);
        // Also clears raised hair on that row of the front. Column 0 keeps its strap pixel, which
        // links the patch on columns 1 and 2 to the side of the head.
        s.Rect(H, O, F, 3, 3, 5, 1, kClear);
        s.Rect(H, O, F, 1, 3, 2, 2, frame);
        break;
    case Glasses::Goggle:
        s.Rows(H, O, 4, 5, frame);
        s.Rect(H, O, F, 0, 3, 8, 2, lens);
        s.Rect(H, O, F, 1, 3, 6, 1, Lighter(lens, 0.4f));
        break;
    }
}

// Encloses the whole head on the outer layer, then works the openings into the front. Filling
// replaces hats, raised hair and ears there, so a helm goes on after them if they are used
// together.
void PaintHelm(SkinBuilder& s, Visor visor, Color32 metal, Color32 trim) {
    const Part H = Part::Head;
    const Side F = Side::Front;
    s.Fill(H, O, metal);
    s.Face(H, O, Side::Bottom, kClear);
    s.Rect(H, O, Side::Top, 3, 0, 2, 8, trim);
    s.Rows(H, O, 7, 8, Shade(metal, 0.85f));
    s.Rect(H, O, F, 3, 0, 2, 3, Lighter(metal, 0.2f));
    switch (visor) {
    case Visor::Slit:
        s.Rect(H, O, F, 1, 3, 6, 1, kDarkGap);
        s.Mirror(H, O, F, 2, 6, 1, 1, kDarkGap);
        break;
    case Visor::Cross:
        s.Rect(H, O, F, 1, 3, 6, 1, kDarkGap);
        s.Rect(H, O, F, 3, 4, 2, 3, kDarkGap);
        break;
    case Visor::Open:
        s.Rect(H, O, F, 1, 3, 6, 5, kClear);
        // Clearing the face comes first, then the nose guard is put back down the middle on rows 3
        // to 5.
        s.Rect(H, O, F, 3, 3, 2, 3, metal);
        break;
    case Visor::Grille:
        s.Rect(H, O, F, 1, 3, 6, 1, kDarkGap);
        // Gives slots at columns 2 and 4 below the eye slit, with metal left between them.
        for (int x = 2; x < 6; x += 2)
            s.Rect(H, O, F, x, 4, 1, 3, kDarkGap);
        break;
    case Visor::Horned:
        s.Rect(H, O, F, 1, 3, 6, 1, kDarkGap);
        s.Mirror(H, O, F, 2, 6, 1, 1, kDarkGap);
        s.Sides(H, O, 2, 0, 2, 3, trim);
        s.Mirror(H, O, F, 0, 0, 1, 2, trim);
        break;
    }
}

// Replaces the base layer of torso, arms and legs, so clothes painted before it are gone. Shoulder
// and knee plates go on the outer layer to stand out from the limbs. The head is left to
// PaintHelm.
void PaintArmour(SkinBuilder& s, Color32 metal, Color32 trim) {
    const Part Bd = Part::Body;
    Color32 shadow = Shade(metal, 0.78f), shine = Lighter(metal, 0.22f);
    s.Fill(Bd, B, metal);
    s.Rect(Bd, B, Side::Front, 3, 1, 2, 8, shine);
    s.Rows(Bd, B, 9, 10, shadow);
    s.Rows(Bd, B, 10, 11, trim);
    for (Part arm : kArms) {
        s.Fill(arm, B, metal);
        s.Rows(arm, B, 5, 6, shadow);
        s.Rows(arm, B, 9, 12, shadow);
        s.Face(arm, O, Side::Top, shine);
        s.Rows(arm, O, 0, 3, shine);
        s.Rows(arm, O, 3, 4, trim);
    }
    for (Part leg : kLegs) {
        s.Fill(leg, B, metal);
        s.Rows(leg, B, 4, 5, shine);
        s.Rows(leg, B, 10, 12, shadow);
        s.Rect(leg, O, Side::Front, 0, 4, 4, 2, shine);
    }
}

void PaintTabard(SkinBuilder& s, Color32 c, Color32 trim, Logo emblem, Color32 emblemColour) {
    const Part Bd = Part::Body;
    // Only front and back are covered, on columns 1 to 6, so armour or clothes show at the sides.
    // The trim follows the cloth, on both edges and along the bottom row.
    for (Side side : {Side::Front, Side::Back}) {
        s.Rect(Bd, O, side, 1, 0, 6, 12, c);
        s.Mirror(Bd, O, side, 1, 0, 1, 12, trim);
        s.Rect(Bd, O, side, 1, 11, 6, 1, trim);
    }
    s.Rows(Bd, O, 9, 10, Darker(trim, 0.3f));
    // From row 2 the tallest emblem, six rows, ends at row 7, clear of the belt on row 9. It goes
    // on the outer layer because the cloth there would hide a base-layer logo.
    PaintLogo(s, O, emblem, emblemColour, 2);
}

} // namespace content
