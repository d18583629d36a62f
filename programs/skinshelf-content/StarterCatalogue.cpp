// starter-catalogue OUT_DIR: a small catalogue painted by code (six categories of eight skins) as
// the app's "data" document, with the thumbnails packed into atlas pages.
#include "catalogue/Skin.h"
#include "catalogue/SkinTexture.h"
#include "platform/assets/Base64.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "programs/skinshelf-content/AtlasWriter.h"
#include "programs/skinshelf-content/SkinPainter.h"
#include "programs/skinshelf-content/Subcommand.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace content {

namespace {

using engine::Color32;

// Splits a 0xRRGGBB number into its three channels and sets alpha to 255, so colours built here
// are opaque. For example 0xF0C8A0 gives red 240, green 200, blue 160. Bits above the low 24 are
// dropped, so an alpha value cannot be passed in through the number.
constexpr Color32 C(unsigned rgb) {
    return {uint8_t((rgb >> 16) & 255), uint8_t((rgb >> 8) & 255), uint8_t(rgb & 255), 255};
}

// Skin tones from light to dark.
constexpr Color32 kLight = C(0xF0C8A0), kMedium = C(0xDCAA7C), kTan = C(0xC08858), kBrown = C(0x8A5A3A),
                  kDark = C(0x5A3A22);

// One row of the table. The title does more than label the skin: Run hashes it together with the
// category title to get the id and the painter's second argument, and also builds the thumbnail
// name from it. Renaming an entry therefore changes all of these, while editing its colours leaves
// them as they are.
struct Entry {
    const char* title;
    // Receives a freshly constructed SkinLook and overwrites chosen fields. A field it does not
    // assign keeps the default from SkinLook, so changing a default there alters each entry that
    // relies on it.
    std::function<void(SkinLook&)> look;
};

// A titled group that becomes one element of the document's outer list. Its title is also the
// first half of each member's key and thumbnail name, so renaming a category gives new ids to all
// the skins in it.
struct Category {
    const char* title;
    // Order matters to the output: Run walks this list from front to back, and the records and
    // atlas pictures are added in that same order.
    std::vector<Entry> skins;
};

// Builds the whole table anew on each call and returns it by value. The titles are string literals
// and the lambdas capture nothing, so entries hold no references to locals. To add a skin, add an
// entry with a title not yet used in its category. Moving an entry within its category changes its
// position but not its id, whereas moving it to another category changes the id too.
std::vector<Category> Catalogue() {
    using H = HairStyle;
    using D = ShirtDetail;
    using T = HatStyle;
    return {
        {"Adventurers",
         {
             {"Explorer",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.shirt = C(0xC2A15A);
                  // A detail style and its colour are separate fields and are normally assigned
                  // together. An entry that picks a style without a colour gets the default
                  // detailColor.
                  l.detail = D::Buttons;
                  l.detailColor = C(0x6B4A2B);
                  l.trousers = C(0x6B4A2B);
                  l.shoes = C(0x3A2616);
                  // The hat follows the same pattern, with the style in one field and its colour
                  // in another. Entries without a hat assign neither field.
                  l.hat = T::Cap;
                  l.hatColor = C(0xA88B4A);
              }},
             {"Miner",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.shirt = C(0x3A6EA5);
                  l.detail = D::Belt;
                  l.detailColor = C(0x5A3A1A);
                  l.trousers = C(0x3B3B6B);
                  l.gloves = C(0x7A5A3A);
                  l.hat = T::Cap;
                  l.hatColor = C(0xE8C21A);
              }},
             {"Lumberjack",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0x6B3F1F);
                  // The beard colour is independent of the hair colour. Here both carry the same
                  // value, so a change of hair colour has to be repeated on this line to keep them
                  // matching.
                  l.beard = C(0x6B3F1F);
                  l.shirt = C(0xB52A2A);
                  l.detail = D::Stripe;
                  l.detailColor = C(0x222222);
                  l.longSleeves = true;
                  l.trousers = C(0x3C5A8A);
                  l.shoes = C(0x4A3020);
              }},
             {"Fisher",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.shirt = C(0x6F8F3F);
                  // The jacket is given in addition to the shirt and does not replace it, so both
                  // colours reach the painter. Entries that do not mention a jacket keep the
                  // SkinLook default.
                  l.jacket = C(0xE8C52A);
                  l.hat = T::Cap;
                  l.hatColor = C(0xE8C52A);
                  l.trousers = C(0x3B4A5A);
                  l.shoes = C(0x1E1E1E);
              }},
             {"Archer",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0xC89A4A);
                  l.shirt = C(0x2F7A3A);
                  l.detail = D::Belt;
                  l.detailColor = C(0x5A3A1A);
                  l.gloves = C(0x6B4A2B);
                  l.trousers = C(0x5A4028);
                  l.hat = T::Hood;
                  l.hatColor = C(0x245E2D);
              }},
             {"Hunter",
              [](SkinLook& l) {
                  l.skin = kBrown;
                  l.hair = C(0x151515);
                  l.hairStyle = H::Long;
                  l.shirt = C(0x7A5A3A);
                  l.jacket = C(0x5A3F28);
                  l.trousers = C(0x4A3A2A);
                  l.shoes = C(0x2A1E14);
              }},
             {"Scout",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  // Only the style is chosen here and no hair colour is assigned, so this fringe
                  // uses the default hair colour of SkinLook.
                  l.hairStyle = H::Fringe;
                  l.shirt = C(0x4F7F4F);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xE8C21A);
                  l.trousers = C(0xA89060);
                  l.shoes = C(0x5A3A1A);
                  l.hat = T::Bandana;
                  l.hatColor = C(0xC02828);
              }},
             {"Ranger",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.hair = C(0x8A8A8A);
                  l.beard = C(0x9A9A9A);
                  l.shirt = C(0x556B2F);
                  l.jacket = C(0x3F4A3F);
                  l.trousers = C(0x3A3A3A);
                  l.hat = T::Hood;
                  l.hatColor = C(0x5A5F66);
              }},
         }},
        {"Knights",
         {
             {"Red Knight",
              [](SkinLook& l) {
                  // This entry assigns no skin tone, so the SkinLook default applies. The
                  // neighbouring knights each name one of the shared tone constants.
                  l.shirt = C(0x9AA0A8);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xB02020);
                  l.longSleeves = true;
                  l.gloves = C(0x80868E);
                  l.trousers = C(0x7A8088);
                  l.shoes = C(0x4A4E54);
                  l.hat = T::Helmet;
                  l.hatColor = C(0x8A9098);
              }},
             {"Blue Knight",
              [](SkinLook& l) {
                  // Apart from this tone and the emblem colour, the look repeats Red Knight value
                  // for value. The two still get different ids because ids come from titles and
                  // not from looks. A new shade of armour has to be entered in both places.
                  l.skin = kTan;
                  l.shirt = C(0x9AA0A8);
                  l.detail = D::Emblem;
                  l.detailColor = C(0x2040B0);
                  l.longSleeves = true;
                  l.gloves = C(0x80868E);
                  l.trousers = C(0x7A8088);
                  l.shoes = C(0x4A4E54);
                  l.hat = T::Helmet;
                  l.hatColor = C(0x8A9098);
              }},
             {"Gold Knight",
              [](SkinLook& l) {
                  l.skin = kBrown;
                  l.shirt = C(0xD4AF37);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xF0F0F0);
                  l.longSleeves = true;
                  l.gloves = C(0xB8962E);
                  l.trousers = C(0xC0A030);
                  l.shoes = C(0x6A5418);
                  l.hat = T::Helmet;
                  l.hatColor = C(0xD4AF37);
              }},
             {"Dark Knight",
              [](SkinLook& l) {
                  l.skin = kLight;
                  // Overrides the default eye colour while leaving eyeWhites at its default,
                  // unlike the creatures below that turn it off.
                  l.eyes = C(0xD01818);
                  l.shirt = C(0x2A2A32);
                  l.detail = D::Emblem;
                  l.detailColor = C(0x6A2A8A);
                  l.longSleeves = true;
                  l.gloves = C(0x1E1E24);
                  l.trousers = C(0x24242A);
                  l.shoes = C(0x141418);
                  l.hat = T::Helmet;
                  l.hatColor = C(0x1E1E24);
              }},
             {"Squire",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0xE0C070);
                  l.hairStyle = H::Fringe;
                  l.shirt = C(0x8A5A2A);
                  l.detail = D::Belt;
                  l.detailColor = C(0x3A2616);
                  l.trousers = C(0x5A4A3A);
                  l.shoes = C(0x3A2A1A);
              }},
             {"Paladin",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.shirt = C(0xD8DCE0);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xE0B030);
                  l.longSleeves = true;
                  l.gloves = C(0xB8BCC0);
                  l.trousers = C(0xC0C4C8);
                  l.shoes = C(0x7A7E84);
                  l.hat = T::Helmet;
                  l.hatColor = C(0xC8CCD0);
              }},
             {"Templar",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.beard = C(0x4A3020);
                  l.shirt = C(0xE8E8E8);
                  l.detail = D::Tie;
                  l.detailColor = C(0xC02020);
                  l.longSleeves = true;
                  l.gloves = C(0x8A8A8A);
                  l.trousers = C(0x8A8A8A);
                  l.shoes = C(0x4A4A4A);
                  l.hat = T::Hood;
                  l.hatColor = C(0x9A9A9A);
              }},
             {"King",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0xB0B0B0);
                  l.beard = C(0xB8B8B8);
                  l.shirt = C(0x6A2A8A);
                  l.detail = D::Buttons;
                  l.detailColor = C(0xE8C030);
                  l.jacket = C(0xA01818);
                  l.trousers = C(0x3A1A4A);
                  l.shoes = C(0x2A1410);
                  l.hat = T::Crown;
                  l.hatColor = C(0xE8C030);
              }},
         }},
        {"Monsters",
         {
             {"Zombie",
              [](SkinLook& l) {
                  // Skin can be any colour, not just one of the shared tone constants. Creatures
                  // state theirs directly, so editing the constants does not touch them.
                  l.skin = C(0x5E9E4E);
                  l.hair = C(0x3E6E34);
                  l.eyes = C(0x1E2E1E);
                  // Turned off explicitly because the flag otherwise stays at its SkinLook
                  // default. The entries that clear it also choose an eye colour, which this flag
                  // does not change.
                  l.eyeWhites = false;
                  l.mouth = C(0x2A3A2A);
                  l.shirt = C(0x3AA8A8);
                  l.trousers = C(0x3A3A9A);
                  l.shoes = C(0x4E8E44);
              }},
             {"Skeleton",
              [](SkinLook& l) {
                  l.skin = C(0xC8C8C8);
                  // With the style set to None the entry names no hair colour. Switching to
                  // another style later would bring in the default hair colour unless one is added
                  // here.
                  l.hairStyle = H::None;
                  l.eyes = C(0x202020);
                  l.eyeWhites = false;
                  l.mouth = C(0x404040);
                  l.shirt = C(0xC0C0C0);
                  l.detail = D::Stripe;
                  l.detailColor = C(0x7A7A7A);
                  l.trousers = C(0xB0B0B0);
                  l.shoes = C(0xA0A0A0);
              }},
             {"Ghost",
              [](SkinLook& l) {
                  l.skin = C(0xE8EEF4);
                  l.hairStyle = H::None;
                  l.eyes = C(0x203040);
                  l.eyeWhites = false;
                  l.mouth = C(0x304050);
                  l.shirt = C(0xDDE6EE);
                  l.longSleeves = true;
                  l.trousers = C(0xD0DAE4);
                  l.shoes = C(0xC4CED8);
              }},
             {"Slime Kid",
              [](SkinLook& l) {
                  l.skin = C(0x7ED957);
                  l.hair = C(0x5EB93A);
                  l.hairStyle = H::Fringe;
                  l.eyes = C(0x204010);
                  l.eyeWhites = false;
                  l.mouth = C(0x3A7A22);
                  l.shirt = C(0x6BC948);
                  l.trousers = C(0x5AB038);
                  l.shoes = C(0x4A9A2E);
              }},
             {"Mummy",
              [](SkinLook& l) {
                  l.skin = C(0xD9C9A0);
                  l.hairStyle = H::None;
                  l.eyes = C(0x202020);
                  l.eyeWhites = false;
                  l.mouth = C(0xA89870);
                  l.shirt = C(0xE0D2AA);
                  l.detail = D::Stripe;
                  l.detailColor = C(0xB8A880);
                  l.longSleeves = true;
                  l.trousers = C(0xD0C098);
                  l.shoes = C(0xC0B088);
                  // Hair style and hat are independent fields, so an entry may choose no hair and
                  // still wear something on its head. Swimmer in the Sports group does the same
                  // with a cap.
                  l.hat = T::Bandana;
                  l.hatColor = C(0xC8B888);
              }},
             {"Vampire",
              [](SkinLook& l) {
                  l.skin = C(0xE8E0E0);
                  l.hair = C(0x151515);
                  l.hairStyle = H::Fringe;
                  l.eyes = C(0xC01010);
                  l.mouth = C(0x801010);
                  l.shirt = C(0x1A1A1A);
                  l.detail = D::Tie;
                  l.detailColor = C(0xA01010);
                  l.jacket = C(0x202020);
                  l.trousers = C(0x1A1A1A);
                  l.shoes = C(0x0E0E0E);
              }},
             {"Witch",
              [](SkinLook& l) {
                  l.skin = C(0xA8C890);
                  l.hair = C(0x151515);
                  l.hairStyle = H::Long;
                  l.eyes = C(0x6A1A8A);
                  l.shirt = C(0x5A2A7A);
                  l.longSleeves = true;
                  l.trousers = C(0x3A1A4A);
                  l.shoes = C(0x1A1A1A);
                  l.hat = T::Hood;
                  l.hatColor = C(0x4A2A6A);
              }},
             {"Werewolf",
              [](SkinLook& l) {
                  l.skin = C(0x7A5A3A);
                  l.hair = C(0x5A3F28);
                  l.hairStyle = H::Long;
                  l.eyes = C(0xE8C020);
                  l.eyeWhites = false;
                  l.mouth = C(0x3A2214);
                  l.beard = C(0x5A3F28);
                  l.shirt = C(0x4A6A9A);
                  l.trousers = C(0x3A3A5A);
                  // Equal to the skin value of this entry, so the feet have the same base colour
                  // as the body. The number is written twice, so both lines must change together.
                  l.shoes = C(0x7A5A3A);
              }},
         }},
        {"Jobs",
         {
             {"Doctor",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.hair = C(0x151515);
                  l.shirt = C(0xF0F0F0);
                  l.detail = D::Buttons;
                  l.detailColor = C(0x3A8ADA);
                  l.longSleeves = true;
                  l.trousers = C(0x3A8A9A);
                  l.shoes = C(0xE0E0E0);
              }},
             {"Chef",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.beard = C(0x5A3A1A);
                  l.shirt = C(0xF0F0F0);
                  l.detail = D::Buttons;
                  l.detailColor = C(0x202020);
                  l.longSleeves = true;
                  l.trousers = C(0x333333);
                  l.shoes = C(0x1A1A1A);
                  l.hat = T::Cap;
                  l.hatColor = C(0xF4F4F4);
              }},
             {"Firefighter",
              [](SkinLook& l) {
                  l.skin = kBrown;
                  l.shirt = C(0xC0302A);
                  l.detail = D::Stripe;
                  l.detailColor = C(0xE8D020);
                  l.longSleeves = true;
                  l.gloves = C(0x1A1A1A);
                  l.trousers = C(0x2A2A2A);
                  l.shoes = C(0x1A1A1A);
                  l.hat = T::Cap;
                  l.hatColor = C(0xB02020);
              }},
             {"Police Officer",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.shirt = C(0x2A3A6A);
                  l.detail = D::Buttons;
                  l.detailColor = C(0xE0C040);
                  l.trousers = C(0x1E2A4E);
                  l.shoes = C(0x101010);
                  l.hat = T::Cap;
                  l.hatColor = C(0x1E2A4E);
              }},
             {"Builder",
              [](SkinLook& l) {
                  l.skin = kDark;
                  l.shirt = C(0xE87A20);
                  l.detail = D::Stripe;
                  l.detailColor = C(0xE8E020);
                  l.gloves = C(0x8A6A3A);
                  l.trousers = C(0x3C5A8A);
                  l.shoes = C(0x5A3A1A);
                  l.hat = T::Cap;
                  l.hatColor = C(0xE8C820);
              }},
             {"Farmer",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.hair = C(0xB07A3A);
                  l.shirt = C(0x3C5A8A);
                  // A collar is chosen without a detailColor, so the default one is passed on.
                  // Basketball Player and Tennis Player do the same.
                  l.detail = D::Collar;
                  l.trousers = C(0x3C5A8A);
                  l.shoes = C(0x4A3020);
                  l.hat = T::Cap;
                  l.hatColor = C(0xD8C070);
              }},
             {"Painter",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0x2A1A10);
                  l.shirt = C(0xEAEAEA);
                  l.detail = D::Emblem;
                  l.detailColor = C(0x3AAA5A);
                  l.trousers = C(0x3A3A3A);
                  l.shoes = C(0x202020);
                  l.hat = T::Cap;
                  l.hatColor = C(0xB02030);
              }},
             {"Scientist",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0xB0B0B0);
                  l.hairStyle = H::Fringe;
                  l.shirt = C(0xE0E4F0);
                  l.detail = D::Tie;
                  l.detailColor = C(0x2A4AA0);
                  l.longSleeves = true;
                  // Shirt, tie and jacket are all set here, which shows that the layers can be
                  // combined freely in one look. How they overlap is decided in PaintSkin, not in
                  // this table.
                  l.jacket = C(0xF6F6F6);
                  l.trousers = C(0x4A4A4A);
                  l.shoes = C(0x202020);
              }},
         }},
        {"Space",
         {
             {"Astronaut",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.shirt = C(0xE8E8E8);
                  l.detail = D::Emblem;
                  l.detailColor = C(0x2A5AC0);
                  l.longSleeves = true;
                  l.gloves = C(0xD0D0D0);
                  l.trousers = C(0xE0E0E0);
                  l.shoes = C(0x8A8A8A);
                  // Style and colour are again given as a pair. The three suits in this group that
                  // use this helmet differ in hatColor, so their shades are tuned separately.
                  l.hat = T::SpaceHelmet;
                  l.hatColor = C(0xF0F0F0);
              }},
             {"Alien",
              [](SkinLook& l) {
                  l.skin = C(0x8ADA6A);
                  l.hairStyle = H::None;
                  l.eyes = C(0x101010);
                  l.eyeWhites = false;
                  l.mouth = C(0x4A8A3A);
                  l.shirt = C(0xA0A8B8);
                  l.detail = D::Emblem;
                  l.detailColor = C(0x6AE0FF);
                  l.trousers = C(0xA0A8B8);
                  l.shoes = C(0x6A7080);
              }},
             {"Robot",
              [](SkinLook& l) {
                  l.skin = C(0x9AA4AE);
                  l.hairStyle = H::None;
                  l.eyes = C(0x40E0FF);
                  l.eyeWhites = false;
                  l.mouth = C(0x5A646E);
                  l.shirt = C(0x8A949E);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xE04040);
                  l.longSleeves = true;
                  l.trousers = C(0x7A848E);
                  l.shoes = C(0x5A646E);
              }},
             {"Cosmonaut",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.shirt = C(0xE0E0D8);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xC02020);
                  l.longSleeves = true;
                  l.gloves = C(0x8A8A8A);
                  l.trousers = C(0xD8D8D0);
                  l.shoes = C(0x5A5A5A);
                  l.hat = T::SpaceHelmet;
                  l.hatColor = C(0xE8E8E0);
              }},
             {"Space Pilot",
              [](SkinLook& l) {
                  l.skin = kBrown;
                  l.shirt = C(0x2A4A8A);
                  l.detail = D::Belt;
                  l.detailColor = C(0x1A1A1A);
                  l.longSleeves = true;
                  l.gloves = C(0x1A1A1A);
                  l.trousers = C(0x2A4A8A);
                  l.shoes = C(0x1A1A1A);
                  l.hat = T::Helmet;
                  l.hatColor = C(0xD0D4DA);
              }},
             {"Android",
              [](SkinLook& l) {
                  l.skin = C(0xD0D8E0);
                  l.hair = C(0x20C0E0);
                  // Hair, eyes and stripe share one accent colour, written out three times.
                  // Recolouring the accent means editing all three lines.
                  l.eyes = C(0x20C0E0);
                  l.eyeWhites = false;
                  l.mouth = C(0x8A94A0);
                  l.shirt = C(0x30343A);
                  l.detail = D::Stripe;
                  l.detailColor = C(0x20C0E0);
                  l.trousers = C(0x30343A);
                  l.shoes = C(0x1A1C20);
              }},
             {"Star Captain",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.shirt = C(0xC8A020);
                  l.detail = D::Emblem;
                  l.detailColor = C(0x1A1A1A);
                  l.longSleeves = true;
                  l.trousers = C(0x141414);
                  l.shoes = C(0x0A0A0A);
              }},
             {"Moon Walker",
              [](SkinLook& l) {
                  l.skin = kDark;
                  l.shirt = C(0xC8C8C8);
                  l.detail = D::Belt;
                  l.detailColor = C(0x404040);
                  l.longSleeves = true;
                  l.gloves = C(0x606060);
                  l.trousers = C(0xC0C0C0);
                  l.shoes = C(0x606060);
                  l.hat = T::SpaceHelmet;
                  l.hatColor = C(0xD8D8D8);
              }},
         }},
        {"Sports",
         {
             {"Footballer",
              [](SkinLook& l) {
                  l.skin = kBrown;
                  l.hair = C(0x151515);
                  l.shirt = C(0xD02020);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xF0F0F0);
                  l.trousers = C(0xF0F0F0);
                  l.shoes = C(0x1A1A1A);
              }},
             {"Basketball Player",
              [](SkinLook& l) {
                  l.skin = kDark;
                  l.hair = C(0x101010);
                  l.shirt = C(0xE88A1A);
                  l.detail = D::Collar;
                  l.trousers = C(0xE88A1A);
                  l.shoes = C(0xF0F0F0);
              }},
             {"Boxer",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.hairStyle = H::Fringe;
                  // The shirt takes the same constant as the skin, so the torso has the body's
                  // base colour. If this entry gets another tone, this line must follow or the
                  // torso will stand out as a garment.
                  l.shirt = kTan;
                  l.gloves = C(0xC01818);
                  l.trousers = C(0xB01010);
                  l.shoes = C(0x202020);
              }},
             {"Runner",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.hair = C(0xC89A4A);
                  l.hairStyle = H::Long;
                  l.shirt = C(0x2AA0E0);
                  l.detail = D::Stripe;
                  l.detailColor = C(0xF0F0F0);
                  l.trousers = C(0x1A1A1A);
                  l.shoes = C(0xE8E020);
                  l.hat = T::Bandana;
                  l.hatColor = C(0xF0F0F0);
              }},
             {"Swimmer",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hairStyle = H::None;
                  // Shirt and shoes both reuse the skin constant, leaving the trousers and cap as
                  // the parts in a different colour. All three uses of the constant have to change
                  // together.
                  l.shirt = kLight;
                  l.trousers = C(0x1A50C0);
                  l.shoes = kLight;
                  l.hat = T::Cap;
                  l.hatColor = C(0x2060D0);
              }},
             {"Skater",
              [](SkinLook& l) {
                  l.skin = kMedium;
                  l.shirt = C(0x5A5A5A);
                  l.detail = D::Emblem;
                  l.detailColor = C(0xE8C020);
                  l.jacket = C(0x2A2A2A);
                  l.trousers = C(0x3C5A8A);
                  l.shoes = C(0xE8E8E8);
                  l.hat = T::Cap;
                  l.hatColor = C(0xC02020);
              }},
             {"Tennis Player",
              [](SkinLook& l) {
                  l.skin = kLight;
                  l.hair = C(0xE0C070);
                  l.hairStyle = H::Long;
                  l.shirt = C(0xF4F4F4);
                  l.detail = D::Collar;
                  l.trousers = C(0xF0F0F0);
                  l.shoes = C(0xE8E8E8);
                  l.hat = T::Bandana;
                  l.hatColor = C(0x2AA040);
              }},
             {"Hockey Player",
              [](SkinLook& l) {
                  l.skin = kTan;
                  l.shirt = C(0x1A3A8A);
                  l.detail = D::Stripe;
                  l.detailColor = C(0xF0F0F0);
                  l.longSleeves = true;
                  l.gloves = C(0x2A2A2A);
                  l.trousers = C(0x1A1A1A);
                  l.shoes = C(0xE0E0E0);
                  l.hat = T::Helmet;
                  l.hatColor = C(0x1A3A8A);
              }},
         }},
    };
}

// Folds the text into 64 bits, one byte at a time. Overflow in the multiplication is intended and
// well defined for unsigned integers, as it wraps modulo 2^64. An empty text returns the start
// value unchanged. Both constants feed into each skin's id, so altering either one renumbers the
// whole catalogue and breaks anything that stored the old ids.
uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    // Reading as unsigned char keeps the result the same on platforms where plain char is signed.
    // There a byte such as 0xC3 would be sign-extended and flip the upper 56 bits of h as well.
    for (unsigned char c : text) {
        // The byte is mixed in before the multiplication so that it is spread over the higher
        // bits. Swapping the two steps would yield different ids.
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Makes a title usable as a file name by lowering letters, keeping digits and turning every other
// byte into an underscore. Output length equals input length, since runs of underscores are not
// merged: "Slime Kid" becomes "slime_kid". Titles that differ only in case or punctuation give the
// same result, so titles within a category need to differ in more than that.
std::string Slug(const std::string& text) {
    std::string out;
    // The character functions accept only values that fit an unsigned char, or EOF. A negative
    // plain char would be undefined behaviour, hence the type of the loop variable.
    for (unsigned char c : text)
        out += std::isalnum(c) ? char(std::tolower(c)) : '_';
    return out;
}

// Width and height go both to the AtlasWriter constructor and to FrontView, so the pictures match
// the cell size the atlas was told to expect. Change them here and not at one of the calls.
constexpr int kThumbWidth = 150, kThumbHeight = 240, kThumbScale = 7;
// Side of a square page in pixels. An upright grid fits at most 1024 / 150 = 6 thumbnails across
// and 1024 / 240 = 4 down, so 24 to a page. The 48 skins therefore need at least two pages.
constexpr int kPageSize = 1024;

// Paints each table entry, records it in the document, checks that it decodes and adds its
// thumbnail to the atlas, all in memory. The document and the atlas are written once the loops are
// done. Errors leave as exceptions, so the return value is 0 whenever the function returns.
int Run(const std::vector<std::string>& args) {
    // Checked before anything touches the disk, so a wrong call creates no folder.
    if (args.size() != 1) throw UsageError("needs the output folder");
    std::filesystem::path out = args[0];
    // Creates missing parent folders too and accepts a folder that already exists, so the command
    // can be run again on the same output.
    std::filesystem::create_directories(out);

    AllSkins all;
    AtlasWriter atlas(kPageSize, kPageSize, kThumbWidth, kThumbHeight);
    // Serves two purposes: it detects a repeated id inside the loop and supplies the number of
    // skins for the closing message.
    std::set<int64_t> ids;
    // The loop keeps the returned table alive until it ends, so the references to categories and
    // entries stay valid throughout.
    for (const Category& category : Catalogue()) {
        // The reference is used for the whole inner loop. That works because nothing is appended
        // to all.skins until the next category begins.
        Temperatures& t = all.skins.emplace_back();
        t.title = category.title;
        for (const Entry& entry : category.skins) {
            // Must be constructed inside the loop. Sharing one look between entries would let a
            // hat or beard from one skin carry over to the next one that does not assign it.
            SkinLook look;
            entry.look(look);
            // Including the category lets the same title appear in two categories without an id
            // clash. A typical key is "Knights/Squire".
            std::string key = std::string(category.title) + "/" + entry.title;
            uint64_t hash = Fnv1a(key);
            // The cast keeps the low 32 bits of the hash. The painter thus gets the same number
            // for a given key on each run, whatever the entry's position in the table.
            PixelGrid skin = PaintSkin(look, static_cast<uint32_t>(hash));

            // Appended before its fields are known and filled in through the reference. If a later
            // check throws, the half-filled record is never written, because saving happens after
            // the loops.
            Skin& record = t.skins.emplace_back();
            // Positive 64-bit ids well above 32 bits, stable for a given category and title.
            record.id = static_cast<int64_t>(hash & 0x3FFFFFFFFFFFFFFFull);
            // The mask clears the top two bits, leaving ids from 0 to 2^62 - 1. Two hashes that
            // differ only in those bits end up equal: 0xC000000000000005 and 0x0000000000000005
            // both become 5. A title repeated within its category gives the same key and is caught
            // here as well. The run stops because an id has to name exactly one skin.
            if (!ids.insert(record.id).second) throw std::logic_error("two skins share the id of " + key);
            record.title = entry.title;
            // The complete skin travels inside the JSON as text, since raw PNG bytes cannot be
            // placed in a JSON string. Only the thumbnails are stored outside the document.
            record.skin_base64 = engine::Base64::Encode(skin.ToTexture()->EncodeToPNG());
            // For Slime Kid in Monsters this gives "monsters_slime_kid". The category prefix keeps
            // equal titles from different categories apart.
            std::string name = Slug(category.title) + "_" + Slug(entry.title);
            // The record stores the name with the extension, while the atlas receives it without.
            // Both come from the same variable, which keeps the document and the atlas entries in
            // step.
            record.thumbnail = name + ".png";
            // What the app will do with it: decode back to a 64 x 64 skin.
            auto decoded = DecodeSkinTexture(record.skin_base64);
            // Tests the encoded text and not the grid in memory, so a problem in PNG or Base64
            // encoding that alters the size also stops the run before anything is saved.
            if (decoded->width() != 64 || decoded->height() != 64)
                throw std::logic_error(key + " did not decode");

            // Placed after the size check, so a skin that fails it never reaches the atlas.
            atlas.Add(name, FrontView(skin, kThumbWidth, kThumbHeight, kThumbScale));
        }
    }
    // Reached only when every skin has passed its checks. An exception in the loops leaves the
    // output folder in place but does not touch a data.json from an earlier run.
    engine::File::WriteAllText(out / "data.json", engine::JsonUtility::ToJson(all) + "\n");
    // Has to follow the loops, as the pictures are collected one by one through Add. It also comes
    // after the document is saved, so a failure here can leave a new data.json beside missing or
    // older thumbnails.
    atlas.Write(out / "thumbnails");
    // The size of ids equals the number of skins because each insertion was required to succeed.
    // With the present table the message reports 48 skins in 6 categories.
    std::cout << "wrote " << ids.size() << " skins in " << all.skins.size() << " categories to "
              << (out / "data.json").string() << " and " << atlas.PageCount() << " thumbnail pages to "
              << (out / "thumbnails").string() << "\n";
    return 0;
}

// Hooks Run up to its command name through an object at namespace scope, constructed during static
// initialisation. Nothing else here refers to Run, so removing this object would leave the command
// without a way in. The argument text and description should be kept in line with what Run accepts
// and writes.
const RegisterSubcommand kRegistration{
    {"starter-catalogue", "OUT_DIR",
     "paints the starter catalogue: OUT_DIR/data.json and the thumbnail atlas "
     "OUT_DIR/thumbnails/",
     &Run}};

} // namespace

} // namespace content
