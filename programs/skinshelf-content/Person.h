#pragma once
// The people of the catalogue: a random but natural look (skin tone, eyes, hair, face), painted
// as the body, face and hair of a skin; the clothes come from each skin's own design.
#include "programs/skinshelf-content/Random.h"
#include "programs/skinshelf-content/Wardrobe.h"

#include <functional>
#include <optional>

namespace content {

enum class Gender { Boy, Girl };

struct Person {
    Gender gender = Gender::Boy;
    Color32 skin{};
    Color32 hair{};
    Haircut haircut = Haircut::Short;
    FaceLook face;
};

Color32 RandomSkinTone(Random& r);
// Natural hair colours; `fancy` adds dyed ones (pink, blue, purple, mint).
Color32 RandomHairColour(Random& r, bool fancy = false);
Color32 RandomEyeColour(Random& r);
// A bright, saturated colour for clothes.
Color32 RandomBright(Random& r);
// A muted colour for clothes (navy, olive, grey, brown, ...).
Color32 RandomMuted(Random& r);

Person RandomPerson(Random& r, Gender gender);

// The body in skin tone and the face; the hair is painted by PaintPersonHair, after the clothes,
// so that long hair falls over a jacket's back.
void PaintPersonBody(SkinBuilder& s, const Person& p);
void PaintPersonHair(SkinBuilder& s, const Person& p);

// What a person wears, painted in this order: top, bottoms, shoes, gloves, jacket, scarf, hair,
// hat, glasses, then `extra` for anything a design adds of its own.
struct Outfit {
    Top top = {};
    Bottoms bottoms = {};
    Footwear shoes = Footwear::Sneakers;
    Color32 shoeColour = Hex(0x3A3A40);
    Color32 sole = kWhite;
    std::optional<Color32> gloves = std::nullopt;
    std::optional<Jacket> jacket = std::nullopt;
    Color32 jacketColour = Hex(0x2A2A30);
    Color32 jacketTrim = Hex(0x4A4A50);
    Hat hat = Hat::None;
    Color32 hatColour = Hex(0xC03030);
    Color32 hatAccent = kWhite;
    Glasses glasses = Glasses::None;
    Color32 glassesColour = kBlack;
    std::optional<Color32> scarf = std::nullopt;
    Color32 scarfStripe = kWhite;
    std::function<void(SkinBuilder&, const Person&)> extra = nullptr;
};

// The person in the outfit; girls get slim arms unless `slim` says otherwise.
SkinBuilder Dress(const Person& p, const Outfit& o, std::optional<bool> slim = std::nullopt);

} // namespace content
