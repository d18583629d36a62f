#pragma once
// The pieces a skin is put together from: faces, hair, clothes, shoes, hats and the outer-layer
// wear (jackets, hoods, helmets, scarves, armour). Each paints onto a SkinBuilder; later pieces
// paint over earlier ones, so a skin is: body, face, hair, clothes, then outer wear.
#include "programs/skinshelf-content/SkinBuilder.h"

#include <optional>

namespace content {

// ---- body and face --------------------------------------------------------------------------

// Every base face of every part in `skin`.
void PaintBody(SkinBuilder& s, Color32 skin);

enum class EyeStyle {
    Classic, // a white and an iris on one row, irises towards the nose
    Tall,    // two rows: iris over a darker pupil, white beside
    Lashes,  // Tall with dark lashes above and at the outer corner
    Round,   // 2 x 2 dark eyes with a highlight (animals, cute mobs)
    Glow,    // bright bars (robots, spirits)
    Hollow,  // dark 2 x 2 holes (skeletons, pumpkins)
    Visor,   // one bar across the face in the iris colour
};
enum class BrowStyle { None, Flat, Thick, Angry, Raised };
enum class MouthStyle { None, Line, Smile, Grin, Open, Teeth, Fangs, Frown, Lips };
enum class FacialHair { None, Stubble, Moustache, Goatee, Beard };

struct FaceLook {
    Color32 skin{};
    EyeStyle eyes = EyeStyle::Classic;
    Color32 iris = Hex(0x3A6AB8);
    Color32 pupil = Hex(0x1E1E28);
    Color32 eyeWhite = kWhite;
    BrowStyle brows = BrowStyle::Flat;
    Color32 brow = Hex(0x3A2616);
    MouthStyle mouth = MouthStyle::Line;
    // Unset: a darker, redder skin tone.
    std::optional<Color32> mouthColour = std::nullopt;
    bool nose = true;
    bool blush = false;
    FacialHair facialHair = FacialHair::None;
    Color32 facialHairColour = Hex(0x3A2616);
};
void PaintFace(SkinBuilder& s, const FaceLook& face);

enum class Haircut {
    Bald,
    Buzz,
    Short,
    SidePart,
    Spiky,
    Fringe,
    Curly,
    Mohawk,
    Long,
    Bob,
    Ponytail,
    Pigtails,
    Bun
};
// Hair on the head and, for volume, on the hat layer; long styles also fall onto the back.
void PaintHair(SkinBuilder& s, Haircut style, Color32 hair, Color32 skin);

// ---- clothes --------------------------------------------------------------------------------

enum class Sleeves { None, Short, Long };
enum class Neck { None, Round, V, Collar, Turtle, Zip };
enum class Pattern { Plain, Stripes, Band, Checks, Split, Raglan, Gradient };
enum class Logo {
    None,
    Heart,
    Star,
    Bolt,
    Diamond,
    Circle,
    Cross,
    Skull,
    Creeper,
    Flame,
    Leaf,
    Smile,
    Paw,
    Shield,
    Moon
};

struct Top {
    Color32 colour{};
    Color32 accent = kWhite;
    Sleeves sleeves = Sleeves::Short;
    Neck neck = Neck::Round;
    Pattern pattern = Pattern::Plain;
    Logo logo = Logo::None;
    Color32 logoColour = kWhite;
    bool buttons = false;
    bool pocket = false;
};
// The shirt on the body and the sleeves on the arms (the rest of the arms stays skin).
void PaintTop(SkinBuilder& s, const Top& top, Color32 skin);
// A 4 x 4 picture on the chest (rows 3 .. 6); `y` moves it.
void PaintLogo(SkinBuilder& s, Layer layer, Logo logo, Color32 colour, int y = 3);
// A number from 0 to 99 in 3 x 5 digits on the body's front or back, its top at row `y`.
void PaintNumber(SkinBuilder& s, Layer layer, Side side, int number, Color32 colour, int y = 3);

enum class Legwear { Trousers, Jeans, Shorts, Skirt, Leggings, Overalls };
struct Bottoms {
    Color32 colour{};
    Legwear style = Legwear::Trousers;
    Color32 accent = kWhite;
    std::optional<Color32> belt = std::nullopt;
    Color32 buckle = Hex(0xD8B040);
};
void PaintBottoms(SkinBuilder& s, const Bottoms& bottoms, Color32 skin);

enum class Footwear { Sneakers, Boots, Shoes, Sandals, Socks };
void PaintShoes(SkinBuilder& s, Footwear style, Color32 colour, Color32 sole = kWhite);
// Hands (the last rows of the arms); `long` reaches half way up.
void PaintGloves(SkinBuilder& s, Color32 colour, bool longGloves = false);

// ---- hats and outer wear ----------------------------------------------------------------------

enum class Hat {
    None,
    Cap,
    Beanie,
    Hood,
    Crown,
    Bandana,
    Headband,
    Headphones,
    HardHat,
    ChefHat,
    TopHat,
    WitchHat,
    SpaceHelmet,
    Goggles,
    Halo,
    Horns,
    Tiara,
    Bow,
    Flower,
    Beret,
    Cowboy,
    Pilot,
    Police,
    Sailor
};
void PaintHat(SkinBuilder& s, Hat hat, Color32 colour, Color32 accent = kWhite);

enum class Ears { None, Pointed, Round, Long, Floppy };
// Animal ears on the hat layer; `inner` is the inside of the ear.
void PaintEars(SkinBuilder& s, Ears ears, Color32 colour, Color32 inner);

enum class Jacket { Open, Zipped, Vest, Coat, Parka, Blazer, Hoodie };
void PaintJacket(SkinBuilder& s, Jacket style, Color32 colour, Color32 trim);
// A hood up over the head (hat layer, the face open), `trim` round the face.
void PaintHood(SkinBuilder& s, Color32 colour, Color32 trim);
void PaintScarf(SkinBuilder& s, Color32 colour, Color32 stripe, bool upToChin = false);
void PaintApron(SkinBuilder& s, Color32 colour, Color32 strap);
// A cape-less hero mask across the eyes (hat layer), eye holes open.
void PaintMask(SkinBuilder& s, Color32 colour);

enum class Glasses { None, Round, Sun, Eyepatch, Goggle };
// On the hat layer over row 4 of the face: frames with clear lenses (the eyes show), dark
// sunglasses, a patch over the right eye or one bright band.
void PaintGlasses(SkinBuilder& s, Glasses glasses, Color32 frame, Color32 lens = kBlack);

enum class Visor { Slit, Cross, Open, Grille, Horned };
// A closed helmet of metal on the hat layer, the visor cut into its front.
void PaintHelm(SkinBuilder& s, Visor visor, Color32 metal, Color32 trim);
// Plate armour: breastplate and greaves on the base layer, shoulder pads and a belt of plates
// on the outer layer.
void PaintArmour(SkinBuilder& s, Color32 metal, Color32 trim);
// A tunic over the armour, front and back, with `emblem` on the chest.
void PaintTabard(SkinBuilder& s, Color32 colour, Color32 trim, Logo emblem, Color32 emblemColour);

} // namespace content
