// The interpreter of the design files. A skin is a list of steps run in order; the steps draw from
// the skin's random generator exactly where the same design written as code would, so a design
// moved from code to data paints the same pixels.
#include "programs/skinshelf-content/DesignFile.h"
#include "programs/skinshelf-content/DesignNode.h"
#include "programs/skinshelf-content/Person.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace content {

namespace {

// ---- values ---------------------------------------------------------------------------------

struct Value {
    // `kind` says which of the fields below holds the result; the others keep their defaults and
    // mean nothing. A list item is a full Value itself, so lists can nest and mix kinds.
    enum class Kind { Null, Bool, Number, Colour, Text, List };
    // A fresh Value is Null, which is also what a null in a design evaluates to. A few record
    // fields, such as a belt or a scarf, take it as "leave this out"; the As... readers below
    // refuse it.
    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    Color32 colour{};
    std::string text;
    std::vector<Value> list;

    static Value Bool(bool b) {
        Value v;
        v.kind = Kind::Bool;
        v.flag = b;
        return v;
    }
    static Value Number(double n) {
        Value v;
        v.kind = Kind::Number;
        v.number = n;
        return v;
    }
    static Value Colour(Color32 c) {
        Value v;
        v.kind = Kind::Colour;
        v.colour = c;
        return v;
    }
    static Value Text(std::string s) {
        Value v;
        v.kind = Kind::Text;
        v.text = std::move(s);
        return v;
    }
    // Serves the "eq" and "ne" operations. Values of different kinds are unequal rather than an
    // error, so a number compared with a name is just false. Numbers are compared exactly, with no
    // tolerance, and lists item by item in order.
    bool operator==(const Value& o) const {
        if (kind != o.kind) return false;
        switch (kind) {
        case Kind::Null:
            return true;
        case Kind::Bool:
            return flag == o.flag;
        case Kind::Number:
            return number == o.number;
        case Kind::Colour:
            return colour == o.colour;
        case Kind::Text:
            return text == o.text;
        case Kind::List:
            return list == o.list;
        }
        return false;
    }
};

// Marked noreturn so that a value-returning function can end in Fail without a dummy return. The
// DesignError it throws starts as the bare message; Step, Call and LoadCategoryDesign add the
// place on its way out.
[[noreturn]] void Fail(const std::string& message) {
    throw DesignError(message);
}

// A misspelt colour arrives here as Text, because Word turns any word it does not recognise into a
// name. Quoting it makes the slip easy to find: "whte" gives: a colour was expected, not "whte".
Color32 AsColour(const Value& v) {
    if (v.kind != Value::Kind::Colour)
        Fail("a colour was expected, not " +
             (v.kind == Value::Kind::Text ? "\"" + v.text + "\"" : std::string("another value")));
    return v.colour;
}

// A pattern's hash of a pixel: the same bits for the same arguments on every machine.
uint32_t Hash(int x, int y, uint32_t salt) {
    // Multiplication binds tighter than ^, so this combines three separate products. Negative
    // coordinates wrap modulo 2^32 in the casts, and unsigned arithmetic makes the overflow well
    // defined. With x, y and salt all 0 the products, the shifts and the result are all 0.
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 13;
    return h;
}

// A smooth blend through `c`, `t` from 0 to 1.
Color32 Ramp(const std::vector<Color32>& c, float t) {
    // Scales `t` to a position along the colours. With three colours, 0.75 becomes 1.5, which is
    // halfway between c[1] and c[2]. At least two colours are needed, and the "ramp" operation
    // checks that before calling.
    t = std::clamp(t, 0.0f, 1.0f) * float(c.size() - 1);
    // The cap matters at the very end: with three colours, t = 1 becomes 2.0, and an index of 2
    // would make c[i + 1] read past the last colour. Capped to 1, the remainder is 1.0 and the
    // blend ends on c[2].
    size_t i = std::min(static_cast<size_t>(t), c.size() - 2);
    return Mix(c[i], c[i + 1], t - float(i));
}

double AsNumber(const Value& v) {
    if (v.kind != Value::Kind::Number) Fail("a number was expected");
    return v.number;
}

// Refuses a fraction instead of rounding it, so a coordinate of 2.5 is reported rather than
// painted in a neighbouring pixel. Results of "fdiv" or "rangef" therefore do not fit where a
// whole number is wanted, unless they happen to be whole.
int AsInt(const Value& v) {
    double n = AsNumber(v);
    if (n != std::floor(n)) Fail("a whole number was expected, not " + std::to_string(n));
    return static_cast<int>(n);
}

// The 64-bit twin of AsInt. "hash" yields numbers up to 4294967295, more than a 32-bit int holds,
// and "mod" and "div" have to accept them.
int64_t AsWhole(const Value& v) {
    double n = AsNumber(v);
    if (n != std::floor(n)) Fail("a whole number was expected, not " + std::to_string(n));
    return static_cast<int64_t>(n);
}

float AsFloat(const Value& v) {
    return static_cast<float>(AsNumber(v));
}

bool AsBool(const Value& v) {
    if (v.kind != Value::Kind::Bool) Fail("true or false was expected");
    return v.flag;
}

// Returns a reference into `v`. When `v` is a temporary, as with V(step, 1), the caller must copy
// the text in the same statement, which is why the callers below store it in a std::string and not
// in a reference.
const std::string& AsText(const Value& v) {
    if (v.kind != Value::Kind::Text) Fail("a name was expected");
    return v.text;
}

// One table per enum serves both directions: EnumOf reads a name from a design and NameOf turns an
// enumerator back into that name. An enumerator without a row here cannot be used from a design.
template <class E> using Names = std::vector<std::pair<const char*, E>>;

// The match is exact, including case. `what` goes into the message alone, to tell which vocabulary
// the unknown word was looked up in.
template <class E> E EnumOf(const Value& v, const Names<E>& names, const char* what) {
    const std::string& name = AsText(v);
    for (const auto& [n, e] : names)
        if (name == n) return e;
    Fail(std::string("unknown ") + what + " \"" + name + "\"");
}

// The reverse of EnumOf, used where a design reads an enum back ($p.haircut, or $part in "cover").
// The "?" for an enumerator without a row is in none of the tables, so EnumOf would refuse it if
// it were passed on.
template <class E> std::string NameOf(E e, const Names<E>& names) {
    for (const auto& [n, x] : names)
        if (x == e) return n;
    return "?";
}

// Also gives "cover" the text of $part, so a design can compare $part with these same words.
const Names<Part> kPartNames = {{"Head", Part::Head},         {"Body", Part::Body},
                                {"RightArm", Part::RightArm}, {"LeftArm", Part::LeftArm},
                                {"RightLeg", Part::RightLeg}, {"LeftLeg", Part::LeftLeg}};
const Names<Layer> kLayerNames = {{"Base", Layer::Base}, {"Outer", Layer::Outer}};
const Names<Side> kSideNames = {{"Right", Side::Right}, {"Front", Side::Front}, {"Left", Side::Left},
                                {"Back", Side::Back},   {"Top", Side::Top},     {"Bottom", Side::Bottom}};
const Names<Gender> kGenderNames = {{"Boy", Gender::Boy}, {"Girl", Gender::Girl}};
// PersonField and SetPersonField share this table, so a style read from $p.face.eyes can be
// stored, compared and set again unchanged.
const Names<EyeStyle> kEyeNames = {{"Classic", EyeStyle::Classic}, {"Tall", EyeStyle::Tall},
                                   {"Lashes", EyeStyle::Lashes},   {"Round", EyeStyle::Round},
                                   {"Glow", EyeStyle::Glow},       {"Hollow", EyeStyle::Hollow},
                                   {"Visor", EyeStyle::Visor}};
const Names<BrowStyle> kBrowNames = {{"None", BrowStyle::None},
                                     {"Flat", BrowStyle::Flat},
                                     {"Thick", BrowStyle::Thick},
                                     {"Angry", BrowStyle::Angry},
                                     {"Raised", BrowStyle::Raised}};
const Names<MouthStyle> kMouthNames = {
    {"None", MouthStyle::None},   {"Line", MouthStyle::Line},   {"Smile", MouthStyle::Smile},
    {"Grin", MouthStyle::Grin},   {"Open", MouthStyle::Open},   {"Teeth", MouthStyle::Teeth},
    {"Fangs", MouthStyle::Fangs}, {"Frown", MouthStyle::Frown}, {"Lips", MouthStyle::Lips}};
const Names<FacialHair> kFacialHairNames = {{"None", FacialHair::None},
                                            {"Stubble", FacialHair::Stubble},
                                            {"Moustache", FacialHair::Moustache},
                                            {"Goatee", FacialHair::Goatee},
                                            {"Beard", FacialHair::Beard}};
const Names<Haircut> kHaircutNames = {{"Bald", Haircut::Bald},
                                      {"Buzz", Haircut::Buzz},
                                      {"Short", Haircut::Short},
                                      {"SidePart", Haircut::SidePart},
                                      {"Spiky", Haircut::Spiky},
                                      {"Fringe", Haircut::Fringe},
                                      {"Curly", Haircut::Curly},
                                      {"Mohawk", Haircut::Mohawk},
                                      {"Long", Haircut::Long},
                                      {"Bob", Haircut::Bob},
                                      {"Ponytail", Haircut::Ponytail},
                                      {"Pigtails", Haircut::Pigtails},
                                      {"Bun", Haircut::Bun}};
const Names<Sleeves> kSleeveNames = {
    {"None", Sleeves::None}, {"Short", Sleeves::Short}, {"Long", Sleeves::Long}};
const Names<Neck> kNeckNames = {{"None", Neck::None},     {"Round", Neck::Round},   {"V", Neck::V},
                                {"Collar", Neck::Collar}, {"Turtle", Neck::Turtle}, {"Zip", Neck::Zip}};
const Names<Pattern> kPatternNames = {{"Plain", Pattern::Plain},      {"Stripes", Pattern::Stripes},
                                      {"Band", Pattern::Band},        {"Checks", Pattern::Checks},
                                      {"Split", Pattern::Split},      {"Raglan", Pattern::Raglan},
                                      {"Gradient", Pattern::Gradient}};
// Shared by the "logo" step, the logo of a top and the emblem of a tabard, so a new row becomes
// available in all three.
const Names<Logo> kLogoNames = {
    {"None", Logo::None},       {"Heart", Logo::Heart},   {"Star", Logo::Star},   {"Bolt", Logo::Bolt},
    {"Diamond", Logo::Diamond}, {"Circle", Logo::Circle}, {"Cross", Logo::Cross}, {"Skull", Logo::Skull},
    {"Creeper", Logo::Creeper}, {"Flame", Logo::Flame},   {"Leaf", Logo::Leaf},   {"Smile", Logo::Smile},
    {"Paw", Logo::Paw},         {"Shield", Logo::Shield}, {"Moon", Logo::Moon}};
const Names<Legwear> kLegwearNames = {{"Trousers", Legwear::Trousers}, {"Jeans", Legwear::Jeans},
                                      {"Shorts", Legwear::Shorts},     {"Skirt", Legwear::Skirt},
                                      {"Leggings", Legwear::Leggings}, {"Overalls", Legwear::Overalls}};
const Names<Footwear> kFootwearNames = {{"Sneakers", Footwear::Sneakers},
                                        {"Boots", Footwear::Boots},
                                        {"Shoes", Footwear::Shoes},
                                        {"Sandals", Footwear::Sandals},
                                        {"Socks", Footwear::Socks}};
const Names<Hat> kHatNames = {{"None", Hat::None},
                              {"Cap", Hat::Cap},
                              {"Beanie", Hat::Beanie},
                              {"Hood", Hat::Hood},
                              {"Crown", Hat::Crown},
                              {"Bandana", Hat::Bandana},
                              {"Headband", Hat::Headband},
                              {"Headphones", Hat::Headphones},
                              {"HardHat", Hat::HardHat},
                              {"ChefHat", Hat::ChefHat},
                              {"TopHat", Hat::TopHat},
                              {"WitchHat", Hat::WitchHat},
                              {"SpaceHelmet", Hat::SpaceHelmet},
                              {"Goggles", Hat::Goggles},
                              {"Halo", Hat::Halo},
                              {"Horns", Hat::Horns},
                              {"Tiara", Hat::Tiara},
                              {"Bow", Hat::Bow},
                              {"Flower", Hat::Flower},
                              {"Beret", Hat::Beret},
                              {"Cowboy", Hat::Cowboy},
                              {"Pilot", Hat::Pilot},
                              {"Police", Hat::Police},
                              {"Sailor", Hat::Sailor}};
const Names<Ears> kEarNames = {{"None", Ears::None},
                               {"Pointed", Ears::Pointed},
                               {"Round", Ears::Round},
                               {"Long", Ears::Long},
                               {"Floppy", Ears::Floppy}};
const Names<Jacket> kJacketNames = {
    {"Open", Jacket::Open},   {"Zipped", Jacket::Zipped}, {"Vest", Jacket::Vest},    {"Coat", Jacket::Coat},
    {"Parka", Jacket::Parka}, {"Blazer", Jacket::Blazer}, {"Hoodie", Jacket::Hoodie}};
const Names<Glasses> kGlassesNames = {{"None", Glasses::None},
                                      {"Round", Glasses::Round},
                                      {"Sun", Glasses::Sun},
                                      {"Eyepatch", Glasses::Eyepatch},
                                      {"Goggle", Glasses::Goggle}};
const Names<Visor> kVisorNames = {{"Slit", Visor::Slit},
                                  {"Cross", Visor::Cross},
                                  {"Open", Visor::Open},
                                  {"Grille", Visor::Grille},
                                  {"Horned", Visor::Horned}};

// ---- the run of one skin ----------------------------------------------------------------------

struct Recipe {
    // The order counts: Call evaluates the arguments in this order, whatever order the caller
    // wrote them in.
    std::vector<std::string> params;
    // Values of parameters a call may leave out, as nodes evaluated at the call.
    std::map<std::string, const DesignNode*> defaults;
    // Points into the design tree owned by Book, as the defaults do. LoadCategoryDesign refuses a
    // recipe without a list of steps, so Call can follow this pointer without a test.
    const DesignNode* steps = nullptr;
};

// Holds all the state of painting one skin: variables, person, canvases and result. A new Run is
// made for each painting, so nothing carries over from one skin to the next except the generator,
// which the caller owns and the draws here advance.
class Run {
public:
    // Opens the outermost scope at once, so that "let" and the loops can write to _scopes.back()
    // before any recipe has been called.
    Run(Random& r, const std::map<std::string, Recipe>& recipes) : _r(r), _recipes(recipes) {
        _scopes.emplace_back();
    }

    // Moves the finished skin out of the Run, which leaves the canvas pointing at an emptied
    // builder. A Run is therefore good for one Paint. Steps that make no "dress" or "builder" fail
    // here, even if they painted on named canvases.
    SkinBuilder Paint(const DesignNode& steps) {
        Steps(steps);
        if (!_result) Fail("the steps made no skin (no \"dress\" or \"builder\" step)");
        return std::move(*_result);
    }

private:
    // -- expressions --

    Value Eval(const DesignNode& n) {
        // Turns a node into a value at the moment it is needed. Nodes are not cached: evaluating
        // the same node twice repeats its draws and may give two different values, so callers must
        // evaluate an argument as often as the design means it to be drawn.
        switch (n.kind) {
        case DesignNode::Kind::Null:
            return {};
        case DesignNode::Kind::Bool:
            return Value::Bool(n.flag);
        case DesignNode::Kind::Number:
            return Value::Number(n.number);
        case DesignNode::Kind::Text:
            return Word(n.text);
        // Items are evaluated one by one in file order, so any draws inside them follow that order
        // too.
        case DesignNode::Kind::List: {
            Value v;
            v.kind = Value::Kind::List;
            for (const DesignNode& item : n.items)
                v.list.push_back(Eval(item));
            return v;
        }
        case DesignNode::Kind::Object:
            return Operation(n);
        }
        return {};
    }

    // Decides what a bare word means, by shape first and by name second. "#" followed by some
    // other number of characters, such as "#fff", matches no colour form and stays Text, so it is
    // refused later where a colour is wanted.
    Value Word(const std::string& w) {
        if (w.size() == 7 && w[0] == '#')
            return Value::Colour(Hex(static_cast<uint32_t>(std::stoul(w.substr(1), nullptr, 16))));
        if (w.size() == 9 && w[0] == '#') {
            // The long form carries alpha in its last two digits. "#ff800080" is split by the
            // shifts into red 255, green 128, blue 0 and alpha 128.
            uint32_t rgba = static_cast<uint32_t>(std::stoul(w.substr(1), nullptr, 16));
            return Value::Colour(
                {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)});
        }
        // These three words are reserved: they become colours, so they cannot serve as names. A
        // "let" that tries to define "white" fails because AsText gets a colour.
        if (w == "white") return Value::Colour(kWhite);
        if (w == "black") return Value::Colour(kBlack);
        if (w == "clear") return Value::Colour(kClear);
        if (!w.empty() && w[0] == '$') return Lookup(w.substr(1));
        return Value::Text(w);
    }

    // The person's fields and "slim" are tested before the scopes, so a variable called "slim" can
    // be set but $slim still reads the canvas.
    Value Lookup(const std::string& name) {
        if (name.rfind("p.", 0) == 0) return PersonField(name.substr(2));
        if (name == "slim") return Value::Bool(Canvas().slim());
        // Searches from the innermost scope outwards. A recipe therefore sees the variables of
        // whoever called it, and its own parameters hide variables of the same name further out.
        for (auto it = _scopes.rbegin(); it != _scopes.rend(); ++it)
            if (auto found = it->find(name); found != it->end()) return found->second;
        Fail("nothing is called $" + name);
    }

    // The reference points into a std::map, so it stays valid while other canvases are added and
    // ends when this name is erased by a new "canvas" step.
    SkinBuilder& Named(const std::string& name) {
        auto it = _named.find(name);
        if (it == _named.end()) Fail("no canvas is called \"" + name + "\"");
        return it->second;
    }

    Person& Who() {
        if (!_person) Fail("there is no person yet (a \"person\" step comes first)");
        return *_person;
    }

    // The builder that painting steps and $slim work on: the result, a named canvas inside "on",
    // or the skin being dressed while an outfit's "extra" steps run.
    SkinBuilder& Canvas() {
        if (!_canvas) Fail("there is no skin to paint on yet (a \"dress\" or \"builder\" step comes first)");
        return *_canvas;
    }

    // Enum fields come back as Text so that they can be used in "eq" and "switch" or set again.
    // Fewer fields can be read than set: the eye white, the brow style and the mouth colour, for
    // example, are write-only.
    Value PersonField(const std::string& f) {
        Person& p = Who();
        FaceLook& face = p.face;
        if (f == "gender") return Value::Text(NameOf(p.gender, kGenderNames));
        if (f == "skin") return Value::Colour(p.skin);
        if (f == "hair") return Value::Colour(p.hair);
        if (f == "haircut") return Value::Text(NameOf(p.haircut, kHaircutNames));
        if (f == "face.skin") return Value::Colour(face.skin);
        if (f == "face.iris") return Value::Colour(face.iris);
        if (f == "face.pupil") return Value::Colour(face.pupil);
        if (f == "face.brow") return Value::Colour(face.brow);
        if (f == "face.facialHairColour") return Value::Colour(face.facialHairColour);
        if (f == "face.mouth") return Value::Text(NameOf(face.mouth, kMouthNames));
        if (f == "face.eyes") return Value::Text(NameOf(face.eyes, kEyeNames));
        Fail("a person has no field " + f + " to read");
    }

    // Assigns the one field named and nothing that goes with it: setting "skin" leaves "face.skin"
    // as it was, and setting "hair" leaves the brows' colour. It changes the person, not pixels
    // already painted, so it has to come before the step that paints them.
    void SetPersonField(const std::string& f, const Value& v) {
        Person& p = Who();
        FaceLook& face = p.face;
        if (f == "gender")
            p.gender = EnumOf(v, kGenderNames, "gender");
        else if (f == "skin")
            p.skin = AsColour(v);
        else if (f == "hair")
            p.hair = AsColour(v);
        else if (f == "haircut")
            p.haircut = EnumOf(v, kHaircutNames, "haircut");
        else if (f == "face.skin")
            face.skin = AsColour(v);
        else if (f == "face.eyes")
            face.eyes = EnumOf(v, kEyeNames, "eye style");
        else if (f == "face.iris")
            face.iris = AsColour(v);
        else if (f == "face.pupil")
            face.pupil = AsColour(v);
        else if (f == "face.eyeWhite")
            face.eyeWhite = AsColour(v);
        else if (f == "face.brows")
            face.brows = EnumOf(v, kBrowNames, "brow style");
        else if (f == "face.brow")
            face.brow = AsColour(v);
        else if (f == "face.mouth")
            face.mouth = EnumOf(v, kMouthNames, "mouth style");
        else if (f == "face.mouthColour")
            face.mouthColour = AsColour(v);
        else if (f == "face.nose")
            face.nose = AsBool(v);
        else if (f == "face.blush")
            face.blush = AsBool(v);
        else if (f == "face.facialHair")
            face.facialHair = EnumOf(v, kFacialHairNames, "facial hair");
        else if (f == "face.facialHairColour")
            face.facialHairColour = AsColour(v);
        else
            Fail("a person has no field " + f + " to set");
    }

    // Hands back the node without evaluating it, so the caller decides when, and how many times,
    // its draws happen. Surplus arguments are not looked at.
    const DesignNode& Arg(const DesignNode& args, size_t i, const char* op) {
        if (!args.IsList() || i >= args.items.size())
            Fail(std::string("\"") + op + "\" needs more arguments");
        return args.items[i];
    }

    // Evaluates an object such as {"add": [1, 2]}: the single key names the operation and its
    // value holds the arguments. Operations with one operand, such as "not", "abs", "chance" and
    // "alpha", take it directly, without a list around it.
    Value Operation(const DesignNode& n) {
        // Tested before the one-member rule below because this form has three members. Just the
        // chosen branch is evaluated, so the other one draws nothing from the generator.
        if (const DesignNode* cond = n.Find("if")) {
            const DesignNode* then = n.Find("then");
            const DesignNode* otherwise = n.Find("else");
            if (!then || !otherwise) Fail("an \"if\" value needs \"then\" and \"else\"");
            return AsBool(Eval(*cond)) ? Eval(*then) : Eval(*otherwise);
        }
        if (n.members.size() != 1) Fail("a value is one operation, not " + Describe(n));
        const std::string& op = n.members[0].first;
        const DesignNode& a = n.members[0].second;
        // Evaluates afresh at every call, so calling arg(0) twice would draw twice.
        auto arg = [&](size_t i) { return Eval(Arg(a, i, op.c_str())); };
        // For trailing arguments that may be left out. If the arguments are not a list or are too
        // short, nothing is evaluated and the fallback is used, such as 0.25 for "lighter" and
        // "darker".
        auto optional = [&](size_t i, float fallback) {
            return a.IsList() && i < a.items.size() ? AsFloat(Eval(a.items[i])) : fallback;
        };
        if (op == "pick") {
            // The items are evaluated first (as a braced list would be), then one is drawn.
            Value items = Eval(a);
            if (items.kind != Value::Kind::List || items.list.empty())
                Fail("\"pick\" needs a list of choices");
            // Takes one draw whatever the length of the list. With three items, a draw of 7 picks
            // index 7 % 3 = 1. The check above rules out an empty list, where the remainder would
            // be undefined.
            return items.list[_r.Next() % items.list.size()];
        }
        if (op == "chance") return Value::Bool(_r.Chance(AsFloat(Eval(a))));
        if (op == "range") {
            // Evaluated into variables first, because C++ leaves the order of function arguments
            // open. Written inside the call, draws in the two bounds could come in either order
            // and the same seed could paint other pixels with another compiler.
            int lo = AsInt(arg(0)), hi = AsInt(arg(1));
            return Value::Number(_r.Range(lo, hi));
        }
        if (op == "rangef") {
            float lo = AsFloat(arg(0)), hi = AsFloat(arg(1));
            return Value::Number(_r.Range(lo, hi));
        }
        if (op == "unit") return Value::Number(_r.Unit());
        if (op == "lighter") return Value::Colour(Lighter(AsColour(arg(0)), optional(1, 0.25f)));
        if (op == "darker") return Value::Colour(Darker(AsColour(arg(0)), optional(1, 0.25f)));
        if (op == "mix") {
            Color32 x = AsColour(arg(0)), y = AsColour(arg(1));
            return Value::Colour(Mix(x, y, AsFloat(arg(2))));
        }
        if (op == "shade") {
            Color32 c = AsColour(arg(0));
            return Value::Colour(Shade(c, AsFloat(arg(1))));
        }
        // The whole list is worked out before the index, so draws in all its items happen even
        // though one item is returned. Indexes start at 0; a negative one is refused before the
        // cast to size_t could turn it into a huge number.
        if (op == "item") {
            Value list = arg(0);
            int i = AsInt(arg(1));
            if (list.kind != Value::Kind::List || i < 0 || static_cast<size_t>(i) >= list.list.size())
                Fail("\"item\" needs a list and an index in it");
            return list.list[static_cast<size_t>(i)];
        }
        if (op == "alpha") return Value::Number(AsColour(Eval(a)).a);
        if (op == "eq") return Value::Bool(arg(0) == arg(1));
        if (op == "ne") return Value::Bool(!(arg(0) == arg(1)));
        if (op == "not") return Value::Bool(!AsBool(Eval(a)));
        // `all` is both the value that lets the loop go on and the answer if no item stops it. For
        // "or" over [false, true] it is false: the first item matches it, the second does not, and
        // the result is true. An empty list gives true for "and" and false for "or".
        if (op == "and" || op == "or") {
            // Short-circuit, as && and || are: a draw on the right happens only when it decides.
            bool all = op == "and";
            for (const DesignNode& item : a.items)
                if (AsBool(Eval(item)) != all) return Value::Bool(!all);
            return Value::Bool(all);
        }
        if (op == "lt") return Value::Bool(AsNumber(arg(0)) < AsNumber(arg(1)));
        if (op == "add") return Value::Number(AsNumber(arg(0)) + AsNumber(arg(1)));
        if (op == "sub") return Value::Number(AsNumber(arg(0)) - AsNumber(arg(1)));
        if (op == "mul") return Value::Number(AsNumber(arg(0)) * AsNumber(arg(1)));
        // Whole numbers as in code: truncating division, the remainder's sign from the left.
        if (op == "mod") return Value::Number(static_cast<double>(AsWhole(arg(0)) % AsWhole(arg(1))));
        // For -7 and 3 this gives -2 and "mod" gives -1, which fit together as -2 * 3 - 1 = -7.
        // Operands with a fraction are refused, not rounded.
        if (op == "div") return Value::Number(static_cast<double>(AsWhole(arg(0)) / AsWhole(arg(1))));
        // Single-precision division, as float(a) / float(b) in code.
        if (op == "fdiv")
            return Value::Number(static_cast<float>(AsNumber(arg(0))) / static_cast<float>(AsNumber(arg(1))));
        if (op == "abs") return Value::Number(std::abs(AsNumber(Eval(a))));
        if (op == "max") return Value::Number(std::max(AsNumber(arg(0)), AsNumber(arg(1))));
        if (op == "min") return Value::Number(std::min(AsNumber(arg(0)), AsNumber(arg(1))));
        // The result goes up to 4294967295, which a double holds exactly, so a following "mod"
        // works on the true hash. The salt is reduced modulo 2^32 by the cast. Nothing is drawn
        // from the generator here, so a pattern built on this leaves later draws alone.
        if (op == "hash") {
            int x = AsInt(arg(0)), y = AsInt(arg(1));
            return Value::Number(Hash(x, y, static_cast<uint32_t>(AsWhole(arg(2)))));
        }
        if (op == "ramp") {
            // The list is evaluated on every use, so inside "around" or "map" draws in the colours
            // would repeat for each pixel. Colours chosen once with "let" keep the ramp the same
            // across the whole part.
            Value colours = arg(0);
            if (colours.kind != Value::Kind::List || colours.list.size() < 2)
                Fail("\"ramp\" needs two colours or more");
            std::vector<Color32> c;
            for (const Value& v : colours.list)
                c.push_back(AsColour(v));
            return Value::Colour(Ramp(c, AsFloat(arg(1))));
        }
        // A count of zero or less gives an empty list, and the value is then not evaluated at all.
        if (op == "repeat") {
            // [n, value]: a list of n values, worked out (and drawn) one after the other.
            int times = AsInt(Eval(Arg(a, 0, "repeat")));
            Value list;
            list.kind = Value::Kind::List;
            for (int i = 0; i < times; ++i)
                list.list.push_back(Eval(Arg(a, 1, "repeat")));
            return list;
        }
        if (op == "skinTone") return Value::Colour(RandomSkinTone(_r));
        // Looks at the node itself instead of evaluating it, so the flag has to be a literal true.
        // A variable or an operation in its place counts as false.
        if (op == "hairColour")
            return Value::Colour(RandomHairColour(_r, a.kind == DesignNode::Kind::Bool && a.flag));
        if (op == "eyeColour") return Value::Colour(RandomEyeColour(_r));
        if (op == "bright") return Value::Colour(RandomBright(_r));
        if (op == "muted") return Value::Colour(RandomMuted(_r));
        if (op == "at") {
            // Reads the pixel as it is now, so the answer depends on the steps that have already
            // run. The arguments go into variables one after the other to keep their order of
            // evaluation fixed.
            Part part = EnumOf(arg(0), kPartNames, "part");
            Layer layer = EnumOf(arg(1), kLayerNames, "layer");
            Side side = EnumOf(arg(2), kSideNames, "side");
            int x = AsInt(arg(3)), y = AsInt(arg(4));
            // A sixth argument reads another canvas of the skin ("canvas").
            SkinBuilder& from = a.items.size() > 5 ? Named(AsText(arg(5))) : Canvas();
            return Value::Colour(from.At(part, layer, side, x, y));
        }
        if (op == "box") {
            // Asks the current canvas for the size instead of using fixed numbers, so this fails
            // before there is a skin to paint on.
            NetBox box =
                Canvas().Box(EnumOf(arg(0), kPartNames, "part"), EnumOf(arg(1), kLayerNames, "layer"));
            const std::string size = AsText(arg(2)); // a copy: arg() returns a temporary
            if (size == "w") return Value::Number(box.w);
            if (size == "h") return Value::Number(box.h);
            if (size == "d") return Value::Number(box.d);
            Fail("a box has \"w\", \"h\" and \"d\", not \"" + size + "\"");
        }
        Fail("unknown value operation \"" + op + "\"");
    }

    // A part, or a list of parts ("Arms" and "Legs" name the pairs), for steps that paint each.
    std::vector<Part> Parts(const Value& v) {
        // Items of a list must be single part names; the group words are understood only on their
        // own, so ["Arms", "Head"] fails. Order and repeats are kept: a part named twice is
        // painted twice. An empty list paints nothing.
        if (v.kind == Value::Kind::List) {
            std::vector<Part> parts;
            for (const Value& item : v.list)
                parts.push_back(EnumOf(item, kPartNames, "part"));
            return parts;
        }
        if (v.kind == Value::Kind::Text && v.text == "Arms") return {kArms.begin(), kArms.end()};
        if (v.kind == Value::Kind::Text && v.text == "Legs") return {kLegs.begin(), kLegs.end()};
        if (v.kind == Value::Kind::Text && v.text == "All") return {kAllParts.begin(), kAllParts.end()};
        return {EnumOf(v, kPartNames, "part")};
    }

    // -- steps --

    void Steps(const DesignNode& steps) {
        // Also runs the bodies of "if", "for", "call" and the other nesting steps. It opens no
        // scope of its own, so a "let" inside an "if" or a loop is still there afterwards.
        if (!steps.IsList()) Fail("steps are a list, not " + Describe(steps));
        for (const DesignNode& step : steps.items)
            Step(step);
    }

    // The step's name is read as it stands and is not evaluated, so a variable cannot choose which
    // step runs.
    void Step(const DesignNode& step) {
        if (!step.IsList() || step.items.empty() || step.items[0].kind != DesignNode::Kind::Text)
            Fail("a step is a list that starts with its name, not " + Describe(step));
        const std::string& op = step.items[0].text;
        try {
            Do(op, step);
        } catch (const DesignError& e) {
            std::string message = e.what();
            // A message that already starts with a quoted step name comes from a step nested
            // inside this one and passes unchanged, so an error deep in several loops names the
            // innermost step once. Changing the wording of the prefix below means changing this
            // test with it.
            if (message.rfind("in \"", 0) == 0) throw;
            throw DesignError("in \"" + op + "\": " + message);
        }
    }

    // Gives the node unevaluated, for arguments that are steps, records or values to be worked out
    // later. V is the same with evaluation. Index 0 is the step's name, so the arguments start at
    // 1.
    const DesignNode& S(const DesignNode& step, size_t i) {
        if (i >= step.items.size()) Fail("too few arguments");
        return step.items[i];
    }
    Value V(const DesignNode& step, size_t i) { return Eval(S(step, i)); }
    // Empty when the argument is left out. A written null is different: it comes back as a Null
    // value, which a reader such as AsInt then refuses.
    std::optional<Value> Maybe(const DesignNode& step, size_t i) {
        if (i >= step.items.size()) return std::nullopt;
        return Eval(step.items[i]);
    }

    // Runs `paint` once for every part the first argument names, evaluating the rest each time
    // (as a loop in code would).
    template <class F> void EachPart(const DesignNode& step, F paint) {
        // Since the rest is evaluated per part, a "rect" on "Arms" with a "pick" for its colour
        // can give the two arms different colours. Picking the colour in a "let" beforehand makes
        // them match. The list of parts itself is evaluated once.
        for (Part part : Parts(V(step, 1)))
            paint(part);
    }

    // Runs the steps that control the run or its state and passes the rest to Paint. Names tested
    // here come first, so a painting step given one of them would not be reached.
    void Do(const std::string& op, const DesignNode& step) {
        if (op == "let") {
            // The value is worked out before the name, and the variable goes into the innermost
            // scope: inside a recipe it vanishes when the recipe ends. The name is written without
            // a dollar sign; "$x" there would use the text held by x as the name.
            Value v = V(step, 2);
            _scopes.back()[AsText(Eval(S(step, 1)))] = std::move(v);
        } else if (op == "person") {
            Gender g = EnumOf(V(step, 1), kGenderNames, "gender");
            // Takes its draws from the skin's generator, so moving this step changes the draws of
            // the steps after it. A second "person" step replaces the first person, including the
            // fields changed by "set".
            _person = RandomPerson(_r, g);
        } else if (op == "set") {
            // The field is read as written, "p.skin" and not "$p.skin", because evaluating it
            // would give the field's current value instead of its name.
            const DesignNode& field = S(step, 1);
            if (field.kind != DesignNode::Kind::Text || field.text.rfind("p.", 0) != 0)
                Fail("\"set\" sets a field of the person, p.<field>");
            SetPersonField(field.text.substr(2), V(step, 2));
        } else if (op == "builder") {
            // Starts a skin without an outfit and drops any earlier result. The canvas has to be
            // pointed at the new builder, as painting goes through _canvas and not through
            // _result.
            _result.emplace(AsBool(V(step, 1)));
            _canvas = &*_result;
        } else if (op == "dress") {
            Dressing(step);
        } else if (op == "if") {
            if (AsBool(V(step, 1)))
                Steps(S(step, 2));
            else if (step.items.size() > 3)
                Steps(S(step, 3));
        } else if (op == "switch") {
            // Cases are matched by text, so a number, a colour or a boolean goes to "default".
            // Without a matching case and without a default the step fails instead of doing
            // nothing.
            Value v = V(step, 1);
            const DesignNode& cases = S(step, 2);
            const DesignNode* chosen = v.kind == Value::Kind::Text ? cases.Find(v.text) : nullptr;
            if (!chosen) chosen = cases.Find("default");
            if (!chosen)
                Fail("no case for " + (v.kind == Value::Kind::Text ? v.text : std::string("the value")));
            Steps(*chosen);
        } else if (op == "for") {
            std::string name = AsText(Eval(S(step, 1)));
            // The list is worked out once, before the first pass, so changes the body makes to
            // variables do not alter what is looped over.
            Value items = V(step, 2);
            if (items.kind != Value::Kind::List) Fail("\"for\" runs over a list");
            for (const Value& item : items.list) {
                // Written to the current scope, not to one of its own: the variable hides nothing
                // for good and keeps the last item after the loop. With an empty list it is not
                // set at all.
                _scopes.back()[name] = item;
                Steps(S(step, 3));
            }
        } else if (op == "loop") {
            // ["loop", "i", from, to, steps]: from included, to not.
            std::string name = AsText(Eval(S(step, 1)));
            int from = AsInt(V(step, 2)), to = AsInt(V(step, 3));
            // From 0 to 3 runs with 0, 1 and 2; if `from` is not below `to`, the body does not
            // run. Progress is counted in `i` and not in the variable, so a "let" on that name
            // inside the body cannot lengthen or shorten the loop.
            for (int i = from; i < to; ++i) {
                _scopes.back()[name] = Value::Number(i);
                Steps(S(step, 4));
            }
        } else if (op == "call") {
            Call(step);
        } else if (op == "canvas") {
            // ["canvas", name, slim]: a second skin to paint and read from ("at"); never the result.
            std::string name = AsText(V(step, 1));
            // Needed because emplace keeps an existing entry: without the erase, declaring a name
            // again would leave the old pixels and the old arm width in place.
            _named.erase(name);
            _named.emplace(name, SkinBuilder(AsBool(V(step, 2))));
        } else if (op == "on") {
            // Saves the current canvas so that "on" steps can nest: each one returns to the canvas
            // that was in use around it. The skin that will be returned is not changed by the
            // switch itself.
            SkinBuilder* before = _canvas;
            _canvas = &Named(AsText(V(step, 1)));
            Steps(S(step, 2));
            _canvas = before;
        } else if (!Paint(op, step)) {
            Fail("unknown step");
        }
    }

    void Call(const DesignNode& step) {
        std::string name = AsText(Eval(S(step, 1)));
        auto it = _recipes.find(name);
        if (it == _recipes.end()) Fail("no recipe is called \"" + name + "\"");
        const Recipe& recipe = it->second;
        // Filled apart from _scopes and pushed when complete. Until then arguments and defaults
        // are looked up among the caller's variables, so one parameter cannot refer to another,
        // and a caller can pass "$colour" for a parameter that is also called "colour".
        std::map<std::string, Value> scope;
        const DesignNode* args = step.items.size() > 2 ? &step.items[2] : nullptr;
        if (args && !args->IsObject()) Fail("a recipe's arguments are an object");
        // Arguments in the recipe's parameter order, so draws in them keep one order.
        for (const std::string& param : recipe.params) {
            const DesignNode* given = args ? args->Find(param) : nullptr;
            if (!given) {
                auto d = recipe.defaults.find(param);
                if (d == recipe.defaults.end()) Fail("the recipe \"" + name + "\" needs \"" + param + "\"");
                // A default is a node, not a stored value, so one that contains a draw gives a new
                // result on each call that leaves the parameter out.
                given = d->second;
            }
            scope[param] = Eval(*given);
        }
        // By now the scope holds exactly the recipe's parameters, so an argument not found in it
        // is a misspelling. Without this check the default would silently be used in its place.
        if (args)
            for (const auto& [key, value] : args->members)
                if (!scope.count(key)) Fail("the recipe \"" + name + "\" has no parameter \"" + key + "\"");
        _scopes.push_back(std::move(scope));
        try {
            Steps(*recipe.steps);
        } catch (const DesignError& e) {
            // The scope is removed on this path as well, so pushes and pops stay in balance when a
            // step fails.
            _scopes.pop_back();
            // This prefix does not start with a quoted step name, so the enclosing "call" step
            // adds its own. A bad colour in a recipe called "badge" reads: in "call": in the
            // recipe "badge": in "dot": a colour was expected, and so on.
            throw DesignError("in the recipe \"" + name + "\": " + e.what());
        }
        _scopes.pop_back();
    }

    // The painting steps; false when `op` is none of them.
    bool Paint(const std::string& op, const DesignNode& step) {
        // These readers evaluate the argument at an index of the step, as the kind the step needs.
        // In the steps below most results are stored in variables first and at most one is read
        // inside the painting call, because C++ does not fix the order in which a call's arguments
        // are evaluated.
        auto layer = [&](size_t i) { return EnumOf(V(step, i), kLayerNames, "layer"); };
        auto side = [&](size_t i) { return EnumOf(V(step, i), kSideNames, "side"); };
        auto num = [&](size_t i) { return AsInt(V(step, i)); };
        auto colour = [&](size_t i) { return AsColour(V(step, i)); };
        if (op == "rect" || op == "mirror") {
            // Both steps have the same arguments: parts, layer, side, x, y, width, height, colour.
            // The reading is inside the lambda, so it happens again for each part.
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                Side sd = side(3);
                int x = num(4), y = num(5), w = num(6), h = num(7);
                Color32 c = colour(8);
                if (op == "rect")
                    Canvas().Rect(part, l, sd, x, y, w, h, c);
                else
                    Canvas().Mirror(part, l, sd, x, y, w, h, c);
            });
        } else if (op == "dot") {
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                Side sd = side(3);
                int x = num(4), y = num(5);
                Canvas().Dot(part, l, sd, x, y, colour(6));
            });
        } else if (op == "rows") {
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                int from = num(3), to = num(4);
                Canvas().Rows(part, l, from, to, colour(5));
            });
        } else if (op == "sides") {
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                int fromFront = num(3), y = num(4), w = num(5), h = num(6);
                Canvas().Sides(part, l, fromFront, y, w, h, colour(7));
            });
        } else if (op == "fill") {
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                Canvas().Fill(part, l, colour(3));
            });
        } else if (op == "face") {
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                Side sd = side(3);
                Canvas().Face(part, l, sd, colour(4));
            });
        } else if (op == "around" || op == "map") {
            // The value is worked out for every pixel with $x (around the part for "around"),
            // $y and $c, the pixel's colour now.
            bool around = op == "around";
            // The scope for $x, $y and $c is opened per part and reused for its pixels, which
            // overwrite the three values. They hide outer variables of the same names until it is
            // popped.
            EachPart(step, [&](Part part) {
                Layer l = layer(2);
                std::optional<Side> sd;
                if (!around) sd = side(3);
                // Kept as a node so that `pixel` can evaluate it for each pixel; a draw in it is
                // therefore made per pixel. It sits one place earlier for "around", which has no
                // side argument.
                const DesignNode& value = S(step, around ? 3 : 4);
                _scopes.emplace_back();
                auto pixel = [&](int x, int y, Color32 c) {
                    auto& scope = _scopes.back();
                    scope["x"] = Value::Number(x);
                    scope["y"] = Value::Number(y);
                    scope["c"] = Value::Colour(c);
                    return AsColour(Eval(value));
                };
                if (around)
                    Canvas().Around(part, l, pixel);
                else
                    Canvas().Map(part, l, *sd, pixel);
                _scopes.pop_back();
            });
        } else if (op == "cover") {
            // ["cover", value]: every base face of the standing figure from one pattern, the value
            // worked out per pixel from $x (around the part, the arms and legs continuing the
            // body sideways), $y (down the figure: head 0-7, body and arms 8-19, legs 20-31) and
            // $part.
            const DesignNode& value = S(step, 1);
            _scopes.emplace_back();
            auto at = [&](Part part, int x, int y) {
                auto& scope = _scopes.back();
                scope["x"] = Value::Number(x);
                scope["y"] = Value::Number(y);
                scope["part"] = Value::Text(NameOf(part, kPartNames));
                return AsColour(Eval(value));
            };
            for (Part part : kAllParts) {
                // `row` and `column` place each part in one picture of the whole figure. Pixel (3,
                // 2) of the left arm becomes $x = 12 + 3 = 15 and $y = 8 + 2 = 10, so a pattern
                // that depends on $x and $y runs on from the body to the arm.
                int row = part == Part::Head                                                      ? 0
                          : part == Part::Body || part == Part::RightArm || part == Part::LeftArm ? 8
                                                                                                  : 20;
                int column = part == Part::RightArm || part == Part::RightLeg ? 0
                             : part == Part::LeftArm || part == Part::LeftLeg ? 12
                                                                              : 4;
                SkinBuilder& s = Canvas();
                s.Around(part, Layer::Base,
                         [&](int x, int y, Color32) { return at(part, column + x, row + y); });
                // The top face has no height in the figure, so all its pixels take the part's
                // first row and the pattern's upper edge folds over the top.
                s.Map(part, Layer::Base, Side::Top,
                      [&](int x, int, Color32) { return at(part, column + x, row); });
                // The bottom face repeats the part's last row in the same way. For a head 8 pixels
                // high that is 0 + 8 - 1 = 7, and for a body 12 high it is 8 + 12 - 1 = 19.
                NetBox b = s.Box(part, Layer::Base);
                s.Map(part, Layer::Base, Side::Bottom,
                      [&](int x, int, Color32) { return at(part, column + x, row + b.h - 1); });
            }
            _scopes.pop_back();
        } else if (op == "noise") {
            Canvas().SetNoise(AsFloat(V(step, 1)));
        } else if (op == "body") {
            PaintBody(Canvas(), colour(1));
        } else if (op == "personBody") {
            PaintPersonBody(Canvas(), Who());
        } else if (op == "personHair") {
            PaintPersonHair(Canvas(), Who());
        } else if (op == "faceLook") {
            PaintFace(Canvas(), FaceOf(S(step, 1)));
        } else if (op == "hair") {
            Haircut style = EnumOf(V(step, 1), kHaircutNames, "haircut");
            Color32 hair = colour(2);
            PaintHair(Canvas(), style, hair, colour(3));
        } else if (op == "top") {
            // The record is read before the colour, so draws inside it come before a draw in the
            // second argument. The "bottoms" step keeps the same order.
            Top top = TopOf(S(step, 1));
            PaintTop(Canvas(), top, colour(2));
        } else if (op == "bottoms") {
            Bottoms bottoms = BottomsOf(S(step, 1));
            PaintBottoms(Canvas(), bottoms, colour(2));
        } else if (op == "logo") {
            Layer l = layer(1);
            Logo logo = EnumOf(V(step, 2), kLogoNames, "logo");
            Color32 c = colour(3);
            // Read after the colour, as it stands in the step. Left out, the logo goes to row 3,
            // and "number" uses the same default.
            auto y = Maybe(step, 4);
            PaintLogo(Canvas(), l, logo, c, y ? AsInt(*y) : 3);
        } else if (op == "number") {
            Layer l = layer(1);
            Side sd = side(2);
            int number = num(3);
            Color32 c = colour(4);
            auto y = Maybe(step, 5);
            PaintNumber(Canvas(), l, sd, number, c, y ? AsInt(*y) : 3);
        } else if (op == "shoes") {
            Footwear style = EnumOf(V(step, 1), kFootwearNames, "footwear");
            Color32 c = colour(2);
            auto sole = Maybe(step, 3);
            PaintShoes(Canvas(), style, c, sole ? AsColour(*sole) : kWhite);
        } else if (op == "gloves") {
            Color32 c = colour(1);
            auto longGloves = Maybe(step, 2);
            // The test for presence comes first, so leaving the argument out means false and the
            // empty optional is not read.
            PaintGloves(Canvas(), c, longGloves && AsBool(*longGloves));
        } else if (op == "hat") {
            Hat hat = EnumOf(V(step, 1), kHatNames, "hat");
            Color32 c = colour(2);
            auto accent = Maybe(step, 3);
            PaintHat(Canvas(), hat, c, accent ? AsColour(*accent) : kWhite);
        } else if (op == "ears") {
            Ears ears = EnumOf(V(step, 1), kEarNames, "ears");
            Color32 c = colour(2);
            PaintEars(Canvas(), ears, c, colour(3));
        } else if (op == "jacket") {
            Jacket style = EnumOf(V(step, 1), kJacketNames, "jacket");
            Color32 c = colour(2);
            PaintJacket(Canvas(), style, c, colour(3));
        } else if (op == "hood") {
            Color32 c = colour(1);
            PaintHood(Canvas(), c, colour(2));
        } else if (op == "scarf") {
            Color32 c = colour(1), stripe = colour(2);
            auto chin = Maybe(step, 3);
            PaintScarf(Canvas(), c, stripe, chin && AsBool(*chin));
        } else if (op == "apron") {
            Color32 c = colour(1);
            PaintApron(Canvas(), c, colour(2));
        } else if (op == "mask") {
            PaintMask(Canvas(), colour(1));
        } else if (op == "glasses") {
            Glasses g = EnumOf(V(step, 1), kGlassesNames, "glasses");
            Color32 frame = colour(2);
            auto lens = Maybe(step, 3);
            PaintGlasses(Canvas(), g, frame, lens ? AsColour(*lens) : kBlack);
        } else if (op == "helm") {
            Visor visor = EnumOf(V(step, 1), kVisorNames, "visor");
            Color32 metal = colour(2);
            PaintHelm(Canvas(), visor, metal, colour(3));
        } else if (op == "armour") {
            Color32 metal = colour(1);
            PaintArmour(Canvas(), metal, colour(2));
        } else if (op == "tabard") {
            Color32 c = colour(1), trim = colour(2);
            Logo emblem = EnumOf(V(step, 3), kLogoNames, "logo");
            PaintTabard(Canvas(), c, trim, emblem, colour(4));
        } else {
            // Tells Do that the name is unknown, so that the "unknown step" error is raised in one
            // place.
            return false;
        }
        return true;
    }

    // -- records --

    // Evaluates the members of `n` in `order` (the order the record declares them, which is
    // the order a braced initialiser evaluates them), refusing members it does not know.
    template <class F> void Members(const DesignNode& n, std::initializer_list<const char*> order, F set) {
        if (!n.IsObject()) Fail("a record is an object, not " + Describe(n));
        // Names are checked before anything is evaluated, so a misspelt field fails ahead of any
        // draw or side effect of the record.
        for (const auto& [key, value] : n.members) {
            bool known = false;
            for (const char* name : order)
                known = known || key == name;
            if (!known) Fail("unknown field \"" + key + "\"");
        }
        // Goes by `order` and not by the file: a top written as accent first and colour second
        // still evaluates its colour first. Fields that are absent are skipped and keep the
        // default of the C++ record.
        for (const char* name : order)
            if (const DesignNode* value = n.Find(name)) set(std::string(name), *value);
    }

    // The last `else` stands for "pocket", which holds because Members passes on nothing but the
    // listed names. A field added to the list needs its own branch, or it would end up there.
    // BottomsOf, FaceOf and Dressing are built the same way.
    Top TopOf(const DesignNode& n) {
        Top t;
        Members(n,
                {"colour", "accent", "sleeves", "neck", "pattern", "logo", "logoColour", "buttons", "pocket"},
                [&](const std::string& k, const DesignNode& node) {
                    Value v = Eval(node);
                    if (k == "colour")
                        t.colour = AsColour(v);
                    else if (k == "accent")
                        t.accent = AsColour(v);
                    else if (k == "sleeves")
                        t.sleeves = EnumOf(v, kSleeveNames, "sleeves");
                    else if (k == "neck")
                        t.neck = EnumOf(v, kNeckNames, "neck");
                    else if (k == "pattern")
                        t.pattern = EnumOf(v, kPatternNames, "pattern");
                    else if (k == "logo")
                        t.logo = EnumOf(v, kLogoNames, "logo");
                    else if (k == "logoColour")
                        t.logoColour = AsColour(v);
                    else if (k == "buttons")
                        t.buttons = AsBool(v);
                    else
                        t.pocket = AsBool(v);
                });
        return t;
    }

    Bottoms BottomsOf(const DesignNode& n) {
        Bottoms b;
        Members(n, {"colour", "style", "accent", "belt", "buckle"},
                [&](const std::string& k, const DesignNode& node) {
                    Value v = Eval(node);
                    if (k == "colour")
                        b.colour = AsColour(v);
                    else if (k == "style")
                        b.style = EnumOf(v, kLegwearNames, "legwear");
                    else if (k == "accent")
                        b.accent = AsColour(v);
                    else if (k == "belt") {
                        // Null leaves the belt at its default, so an "if" value can choose between
                        // a belt colour and none. The other colours of this record refuse null.
                        if (v.kind != Value::Kind::Null) b.belt = AsColour(v);
                    } else
                        b.buckle = AsColour(v);
                });
        return b;
    }

    FaceLook FaceOf(const DesignNode& n) {
        FaceLook f;
        Members(n,
                {"skin", "eyes", "iris", "pupil", "eyeWhite", "brows", "brow", "mouth", "mouthColour", "nose",
                 "blush", "facialHair", "facialHairColour"},
                [&](const std::string& k, const DesignNode& node) {
                    Value v = Eval(node);
                    if (k == "skin")
                        f.skin = AsColour(v);
                    else if (k == "eyes")
                        f.eyes = EnumOf(v, kEyeNames, "eye style");
                    else if (k == "iris")
                        f.iris = AsColour(v);
                    else if (k == "pupil")
                        f.pupil = AsColour(v);
                    else if (k == "eyeWhite")
                        f.eyeWhite = AsColour(v);
                    else if (k == "brows")
                        f.brows = EnumOf(v, kBrowNames, "brow style");
                    else if (k == "brow")
                        f.brow = AsColour(v);
                    else if (k == "mouth")
                        f.mouth = EnumOf(v, kMouthNames, "mouth style");
                    else if (k == "mouthColour") {
                        // Null is accepted here alone in this record, and keeps the default mouth
                        // colour.
                        if (v.kind != Value::Kind::Null) f.mouthColour = AsColour(v);
                    } else if (k == "nose")
                        f.nose = AsBool(v);
                    else if (k == "blush")
                        f.blush = AsBool(v);
                    else if (k == "facialHair")
                        f.facialHair = EnumOf(v, kFacialHairNames, "facial hair");
                    else
                        f.facialHairColour = AsColour(v);
                });
        return f;
    }

    // ["dress", outfit, slim?]: the person in the outfit; its "extra" steps paint last.
    void Dressing(const DesignNode& step) {
        // Works on a copy, so a "set" or "person" step among the "extra" steps changes the Run's
        // person but not the one being dressed.
        Person p = Who();
        Outfit o;
        const DesignNode* extra = nullptr;
        Members(S(step, 1),
                {"top", "bottoms", "shoes", "shoeColour", "sole", "gloves", "jacket", "jacketColour",
                 "jacketTrim", "hat", "hatColour", "hatAccent", "glasses", "glassesColour", "scarf",
                 "scarfStripe", "extra"},
                [&](const std::string& k, const DesignNode& node) {
                    if (k == "extra") {
                        // Kept as a node because it holds steps, which have to run while the skin
                        // is being dressed and not while the outfit is read.
                        extra = &node;
                        return;
                    }
                    if (k == "top") {
                        // Passed on as a record before the general Eval below, which would take
                        // the object for a value operation and refuse it.
                        o.top = TopOf(node);
                        return;
                    }
                    if (k == "bottoms") {
                        o.bottoms = BottomsOf(node);
                        return;
                    }
                    Value v = Eval(node);
                    // Null means "none" for the gloves, the jacket and the scarf. Hats and glasses
                    // have a "None" name for that and refuse null.
                    bool none = v.kind == Value::Kind::Null;
                    if (k == "shoes")
                        o.shoes = EnumOf(v, kFootwearNames, "footwear");
                    else if (k == "shoeColour")
                        o.shoeColour = AsColour(v);
                    else if (k == "sole")
                        o.sole = AsColour(v);
                    else if (k == "gloves") {
                        if (!none) o.gloves = AsColour(v);
                    } else if (k == "jacket") {
                        if (!none) o.jacket = EnumOf(v, kJacketNames, "jacket");
                    } else if (k == "jacketColour")
                        o.jacketColour = AsColour(v);
                    else if (k == "jacketTrim")
                        o.jacketTrim = AsColour(v);
                    else if (k == "hat")
                        o.hat = EnumOf(v, kHatNames, "hat");
                    else if (k == "hatColour")
                        o.hatColour = AsColour(v);
                    else if (k == "hatAccent")
                        o.hatAccent = AsColour(v);
                    else if (k == "glasses")
                        o.glasses = EnumOf(v, kGlassesNames, "glasses");
                    else if (k == "glassesColour")
                        o.glassesColour = AsColour(v);
                    else if (k == "scarf") {
                        if (!none) o.scarf = AsColour(v);
                    } else
                        o.scarfStripe = AsColour(v);
                });
        // Left out or null, this stays empty and Dress receives no choice of arm width. True or
        // false passes the design's own choice on.
        std::optional<bool> slim;
        if (auto v = Maybe(step, 2); v && v->kind != Value::Kind::Null) slim = AsBool(*v);
        if (extra)
            o.extra = [this, extra](SkinBuilder& s, const Person&) {
                SkinBuilder* before = _canvas;
                _canvas = &s;
                Steps(*extra);
                _canvas = before;
            };
        // Dress returns before emplace replaces an earlier result, so the old builder is still
        // there while the new one is made. Later steps then paint on the dressed skin.
        _result.emplace(Dress(p, o, slim));
        _canvas = &*_result;
    }

    // The caller's generator, not a copy: the order of the draws made through it decides the look
    // of the skin.
    Random& _r;
    const std::map<std::string, Recipe>& _recipes;
    // The innermost scope is at the back. The first one lasts for the whole Run; recipes and the
    // per-pixel steps push one and pop it again.
    std::vector<std::map<std::string, Value>> _scopes;
    std::optional<Person> _person;
    std::optional<SkinBuilder> _result;
    // Owns nothing. It points at the result, at an entry of _named or at the builder being
    // dressed, and has to be reset whenever the builder it should mean changes.
    SkinBuilder* _canvas = nullptr;
    // A std::map keeps its entries in place when others are added, so _canvas stays valid if the
    // steps inside "on" declare a further canvas.
    std::map<std::string, SkinBuilder> _named;
};

// Owns the parsed file together with the recipes, whose pointers lead into `root`. The tree must
// stay unchanged once the recipes are collected, and a copied Book would still point into the tree
// of the first.
struct Book {
    DesignNode root;
    std::map<std::string, Recipe> recipes;
};

// Treats a missing node, a node that is not text and an empty text alike, so callers can pass the
// result of Find without testing it.
std::string TextOf(const DesignNode* n, const std::string& what) {
    if (!n || n->kind != DesignNode::Kind::Text || n->text.empty())
        throw DesignError(what + " needs a title");
    return n->text;
}

} // namespace

// Checks the outline of the file, collects the recipes and wraps each skin's steps in a closure.
// No step is run here, so a mistake inside the steps shows up when that skin is painted.
CategoryDesign LoadCategoryDesign(const std::filesystem::path& file) {
    // Shared because the closures below outlive this function: each holds a reference, and the
    // tree with its recipes is freed when the last of them goes.
    auto book = std::make_shared<Book>();
    book->root = ReadDesignFile(file);
    const DesignNode& root = book->root;
    const std::string where = file.filename().string();
    if (!root.IsObject()) throw DesignError(where + ": a design file is an object");
    CategoryDesign category;
    category.title = TextOf(root.Find("title"), where + ": the category");
    if (const DesignNode* recipes = root.Find("recipes")) {
        for (const auto& [name, r] : recipes->members) {
            Recipe recipe;
            const DesignNode* steps = r.Find("steps");
            if (!steps || !steps->IsList())
                throw DesignError(where + ": the recipe \"" + name + "\" needs steps");
            // A pointer into the tree, not a copy. It stays good because `root` was filled before
            // this loop and is not changed afterwards.
            recipe.steps = steps;
            if (const DesignNode* params = r.Find("params"))
                for (const DesignNode& p : params->items)
                    recipe.params.push_back(p.text);
            if (const DesignNode* defaults = r.Find("defaults"))
                for (const auto& [key, value] : defaults->members)
                    recipe.defaults[key] = &value;
            book->recipes[name] = std::move(recipe);
        }
    }
    const DesignNode* skins = root.Find("skins");
    if (!skins || !skins->IsList()) throw DesignError(where + ": a design file lists its skins");
    for (const DesignNode& skin : skins->items) {
        std::string title = TextOf(skin.Find("title"), where + ": a skin");
        const DesignNode* steps = skin.Find("steps");
        if (!steps || !steps->IsList()) throw DesignError(where + ": the skin " + title + " has no steps");
        // Title and file name are captured by value since both are gone when the closure is
        // called. `steps` can be a bare pointer because the captured `book` keeps its target
        // alive.
        category.skins.push_back({title, [book, steps, title, where](Random& r) {
                                      try {
                                          // A new Run for each call, so painting a skin again
                                          // starts without variables, person or canvases left over
                                          // from the time before.
                                          return Run(r, book->recipes).Paint(*steps);
                                      } catch (const DesignError& e) {
                                          // Adds the outermost part of the message, so that it
                                          // reads from the file inwards: file name, skin title,
                                          // then the step, such as: in "dot": too few arguments.
                                          throw DesignError(where + ", " + title + ": " + e.what());
                                      }
                                  }});
    }
    return category;
}

} // namespace content
