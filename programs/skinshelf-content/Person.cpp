/*
 * Draws random people and turns a person with an outfit into a painted skin. RandomPerson fills in
 * skin tone, hair, haircut and face from fixed palettes, and the body, face and hair painters then
 * read those fields. Dress puts the clothes on between the body and the hair, and its order of
 * calls decides what covers what. The draws come from the caller's generator, so adding or moving
 * one changes the results of those after it.
 */
#include "programs/skinshelf-content/Person.h"

#include <cstdlib>

namespace content {

Color32 RandomSkinTone(Random& r) {
    return r.Pick({Hex(0xF6D3B3), Hex(0xEEC19A), Hex(0xE3AE84), Hex(0xD39A6A), Hex(0xC08458), Hex(0xA76B43),
                   Hex(0x8A5636), Hex(0x6E4229), Hex(0xF2C7A5), Hex(0xDDB08A)});
}

Color32 RandomHairColour(Random& r, bool fancy) {
    // Chance is asked only when fancy is set; about 65 times in 100 it fails and the natural
    // colours are used.
    if (fancy && r.Chance(0.35f))
        return r.Pick(
            {Hex(0xF07AB0), Hex(0x5AA8F0), Hex(0x9A6AE0), Hex(0x6AD8B8), Hex(0xF0F0F8), Hex(0xE04A4A)});
    return r.Pick({Hex(0x1C1714), Hex(0x2E2018), Hex(0x4A3020), Hex(0x6B4426), Hex(0x8A5A30), Hex(0xB0703A),
                   Hex(0xC8502A), Hex(0xD8B468), Hex(0xE8D090)});
}

Color32 RandomEyeColour(Random& r) {
    return r.Pick({Hex(0x3A6AB8), Hex(0x3A8A4A), Hex(0x6A4424), Hex(0x8A6A3A), Hex(0x5A7A8A), Hex(0x2A5A9A),
                   Hex(0x4A3020)});
}

Color32 RandomBright(Random& r) {
    return r.Pick({Hex(0xD83A3A), Hex(0x3A7AD8), Hex(0x3AB05A), Hex(0xE8B02A), Hex(0x8A4AD0), Hex(0xE86A2A),
                   Hex(0x2AB0C0), Hex(0xE04A9A), Hex(0x5AC8F0), Hex(0xA0D040)});
}

Color32 RandomMuted(Random& r) {
    return r.Pick({Hex(0x2A3A5A), Hex(0x4A5A3A), Hex(0x5A5A60), Hex(0x6A4A34), Hex(0x3A3A40), Hex(0x7A6A50),
                   Hex(0x3A5A6A), Hex(0x5A3A4A)});
}

Person RandomPerson(Random& r, Gender gender) {
    Person p;
    p.gender = gender;
    p.skin = RandomSkinTone(r);
    p.hair = RandomHairColour(r, gender == Gender::Girl);
    // Hair close to the skin tone reads as a bald box: draw again, then darken.
    auto apart = [&] {
        // Adds up the differences in red, green and blue. Hair 0x8A5A30 on skin 0x8A5636 gives 0 +
        // 4 + 6 = 10, far below 110, so it is drawn again.
        return std::abs(p.hair.r - p.skin.r) + std::abs(p.hair.g - p.skin.g) +
                   std::abs(p.hair.b - p.skin.b) >=
               110;
    };
    // At most four new draws, so the loop ends even when the palette keeps giving close colours.
    for (int i = 0; i < 4 && !apart(); ++i)
        p.hair = RandomHairColour(r, gender == Gender::Girl);
    // The last resort keeps 45% of each channel of the latest draw. It comes before the brow
    // colour is set, so the brows follow the final hair.
    if (!apart()) p.hair = Darker(p.hair, 0.55f);
    if (gender == Gender::Girl)
        p.haircut = r.Pick({Haircut::Long, Haircut::Long, Haircut::Bob, Haircut::Ponytail, Haircut::Pigtails,
                            Haircut::Bun, Haircut::Fringe});
    else
        p.haircut = r.Pick({Haircut::Short, Haircut::Short, Haircut::SidePart, Haircut::Spiky,
                            Haircut::Fringe, Haircut::Curly, Haircut::Buzz});
    FaceLook& f = p.face;
    f.skin = p.skin;
    f.iris = RandomEyeColour(r);
    f.brow = Darker(p.hair, 0.25f);
    if (gender == Gender::Girl) {
        f.eyes = EyeStyle::Lashes;
        f.brows = BrowStyle::None;
        f.mouth = r.Pick({MouthStyle::Lips, MouthStyle::Smile, MouthStyle::Lips});
        f.blush = r.Chance(0.5f);
        f.nose = false;
    } else {
        f.eyes = r.Pick({EyeStyle::Classic, EyeStyle::Tall});
        f.brows = r.Pick({BrowStyle::Flat, BrowStyle::Flat, BrowStyle::Thick});
        f.mouth = r.Pick({MouthStyle::Line, MouthStyle::Smile, MouthStyle::Smile, MouthStyle::Grin});
    }
    return p;
}

void PaintPersonBody(SkinBuilder& s, const Person& p) {
    PaintBody(s, p.skin);
    PaintFace(s, p.face);
}

void PaintPersonHair(SkinBuilder& s, const Person& p) {
    PaintHair(s, p.haircut, p.hair, p.skin);
}

SkinBuilder Dress(const Person& p, const Outfit& o, std::optional<bool> slim) {
    SkinBuilder s(slim.value_or(p.gender == Gender::Girl));
    PaintPersonBody(s, p);
    PaintTop(s, o.top, p.skin);
    PaintBottoms(s, o.bottoms, p.skin);
    PaintShoes(s, o.shoes, o.shoeColour, o.sole);
    if (o.gloves) PaintGloves(s, *o.gloves);
    if (o.jacket) PaintJacket(s, *o.jacket, o.jacketColour, o.jacketTrim);
    if (o.scarf) PaintScarf(s, *o.scarf, o.scarfStripe);
    PaintPersonHair(s, p);
    PaintHat(s, o.hat, o.hatColour, o.hatAccent);
    PaintGlasses(s, o.glasses, o.glassesColour);
    // Calling an empty std::function throws, so an outfit without an extra step skips it.
    if (o.extra) o.extra(s, p);
    return s;
}

} // namespace content
