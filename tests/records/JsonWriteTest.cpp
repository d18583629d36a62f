/*
 * Checks the text that ToJson produces and that FromJson restores the same record from it. Some
 * tests compare the output byte for byte, which fixes member names, their order and the absence of
 * whitespace; others only compare values after a round trip. Values that JSON cannot carry, such
 * as invalid UTF-8 and non-finite numbers, must raise a JsonError, in most cases checked for the
 * path of the offending member. The tests are independent of each other and need no set order.
 */
#include "platform/records/JsonUtility.h"
#include "tests/records/TestRecords.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using engine::JsonError;
using engine::JsonUtility;
using namespace recordstest;

namespace {

// Renaming or reordering a field in these records breaks the comparisons, as it would change the
// text. An empty list is written as [] and an empty string as "", so no member is left out.
TEST(JsonWrite, StoredRecordsHaveTheirExactForm) {
    EXPECT_EQ(JsonUtility::ToJson(Favorites{{120, 7, 3051}}), R"({"FavoriteSkins":[120,7,3051]})");
    EXPECT_EQ(JsonUtility::ToJson(Favorites{}), R"({"FavoriteSkins":[]})");
    EXPECT_EQ(JsonUtility::ToJson(LocalSkinsBase{{LocalSkin{5, "/a", "/b", ""}}}),
              R"({"LocalSkins":[{"ID":5,"pathToSkin":"/a","pathToPreview":"/b","name":""}]})");
    Catalogue catalogue{
        {Category{"A", {Skin{1, "t", "QQ==", "p.png"}, Skin{-1, "", "", ""}}}, Category{"B", {}}}};
    EXPECT_EQ(
        JsonUtility::ToJson(catalogue),
        R"({"skins":[{"title":"A","skins":[{"id":1,"title":"t","skin_base64":"QQ==","thumbnail":"p.png"},)"
        R"({"id":-1,"title":"","skin_base64":"","thumbnail":""}]},{"title":"B","skins":[]}]})");
    EXPECT_EQ(JsonUtility::FromJson<Catalogue>(JsonUtility::ToJson(catalogue)), catalogue);
}

TEST(JsonWrite, RecordsAtGlobalScopeWork) {
    GlobalScopeRecord record{"g", {Skin{2, "two", "", ""}}};
    std::string json = JsonUtility::ToJson(record);
    EXPECT_EQ(json, R"({"name":"g","skins":[{"id":2,"title":"two","skin_base64":"","thumbnail":""}]})");
    EXPECT_EQ(JsonUtility::FromJson<GlobalScopeRecord>(json), record);
}

TEST(JsonWrite, StringsAreEscapedAndReadBackEqual) {
    struct Case {
        std::string value;
        std::string json; // the string as written, quotes included
    };
    std::string allControls;
    // Collects the 31 control characters from 1 to 0x1f. Zero is left to its own case, which needs
    // an explicit length of 8 because a plain literal would end at the zero.
    for (char c = 1; c < 0x20; ++c)
        allControls.push_back(c);
    const Case cases[] = {
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\skins\)", R"("C:\\skins\\")"},
        {"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
        {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
        {"\x01\x1f\x7f", R"("\u0001\u001f)"
                         "\x7f\""},
        {"/ stays /", R"("/ stays /")"},
        {"Мой скин", "\"Мой скин\""},
        {"😀 🧱 é ∑", "\"😀 🧱 é ∑\""},
        {allControls, ""},
    };
    for (const auto& c : cases) {
        Skin skin{1, c.value, "", ""};
        std::string json = JsonUtility::ToJson(skin);
        // An empty json field means that no exact form is given, as for the run of control
        // characters; that case is checked by the round trip alone.
        if (!c.json.empty()) {
            EXPECT_EQ(json, R"({"id":1,"title":)" + c.json + R"(,"skin_base64":"","thumbnail":""})");
        }
        EXPECT_EQ(JsonUtility::FromJson<Skin>(json).title, c.value) << json;
    }
}

TEST(JsonWrite, SpecialCharactersAreFoundAtEveryPositionOfLongStrings) {
    // Long plain runs are scanned a word at a time; a special byte must be seen wherever it sits.
    const std::pair<std::string, std::string> specials[] = {{"\"", R"(\")"},
                                                            {"\\", R"(\\)"},
                                                            {"\n", R"(\n)"},
                                                            {"\x01", R"(\u0001)"},
                                                            {"\x1f", R"(\u001f)"},
                                                            {"é", "é"},
                                                            {"😀", "😀"},
                                                            {" ", " "},
                                                            {"~", "~"}};
    for (const auto& [raw, escaped] : specials) {
        // With 20 filler letters the special text starts at offsets 0 to 20, which covers each
        // place in an eight-byte word more than twice. Characters of several bytes also straddle
        // word boundaries: the four-byte emoji at offset 6 fills bytes 6 to 9. The space guards
        // the lower edge, as it is the first byte after 0x1f that needs no escape.
        for (std::size_t pos = 0; pos <= 20; ++pos) {
            std::string value = std::string(pos, 'a') + raw + std::string(20 - pos, 'b');
            std::string json = JsonUtility::ToJson(Skin{0, value, "", ""});
            std::string expected = std::string(pos, 'a') + escaped + std::string(20 - pos, 'b');
            EXPECT_EQ(json, R"({"id":0,"title":")" + expected + R"(","skin_base64":"","thumbnail":""})");
            EXPECT_EQ(JsonUtility::FromJson<Skin>(json).title, value);
        }
    }
}

TEST(JsonWrite, InvalidUtf8IsRefusedRatherThanWrittenUnreadable) {
    // A stray byte, a cut sequence, an overlong form, a UTF-16 surrogate, a code point above U+10FFFF.
    for (const char* bad : {"\xff", "ab\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82"}) {
        // The 20-byte prefix moves the bad bytes away from the start of the string, so that they
        // are also met after a plain run. The ".png" that follows supplies no continuation byte,
        // so a cut sequence stays cut.
        for (const char* prefix : {"", "/home/user/Pictures/"}) {
            LocalSkinsBase base{{LocalSkin{1, std::string(prefix) + bad + ".png", "", ""}}};
            try {
                (void)JsonUtility::ToJson(base);
                FAIL() << "wrote invalid UTF-8";
            } catch (const JsonError& e) {
                EXPECT_EQ(e.Path(), "LocalSkins[0].pathToSkin");
            }
        }
    }
}

// A detour through double would show here: INT64_MAX has no exact double and would come back
// changed.
TEST(JsonWrite, IntegersRoundTripAtTheirLimits) {
    for (std::int64_t value :
         {INT64_MIN, INT64_MAX, std::int64_t{0}, std::int64_t{-1}, std::int64_t{1} << 53}) {
        Favorites favorites{{value}};
        std::string json = JsonUtility::ToJson(favorites);
        EXPECT_EQ(json, R"({"FavoriteSkins":[)" + std::to_string(value) + "]}");
        EXPECT_EQ(JsonUtility::FromJson<Favorites>(json), favorites);
    }
    for (std::int32_t value : {INT32_MIN, INT32_MAX}) {
        LocalSkinsBase base{{LocalSkin{value, "", "", ""}}};
        EXPECT_EQ(JsonUtility::FromJson<LocalSkinsBase>(JsonUtility::ToJson(base)), base);
    }
}

TEST(JsonWrite, FloatsUseTheShortestFormThatReadsBackEqual) {
    AllKinds r;
    r.f = 0.1f;
    r.d = 0.1;
    std::string json = JsonUtility::ToJson(r);
    // The float must be formatted as a float. Widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_NE(json.find(R"("f":0.1,"d":0.1,)"), std::string::npos) << json;

    // The lists take in the largest, smallest normal and smallest subnormal values. Two literals
    // fall between representable numbers and are rounded by the compiler: 16777217 is 2^24 + 1 and
    // becomes 16777216 as a float, and 9007199254740993 is 2^53 + 1.
    const float floats[] = {0.1f,  1.0f / 3,    FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
                            -0.0f, 16777217.0f, 3.0e-39f};
    const double doubles[] = {
        0.1, 1.0 / 3, DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -0.0, 9007199254740993.0,
        M_PI};
    for (float value : floats) {
        r.f = value;
        r.floats = {value, -value};
        auto back = JsonUtility::FromJson<AllKinds>(JsonUtility::ToJson(r));
        // Bytes are compared because == treats 0.0 and -0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::memcmp(&back.f, &value, sizeof value), 0) << JsonUtility::ToJson(r); // -0.0 too
        EXPECT_EQ(back.floats, r.floats);
    }
    for (double value : doubles) {
        r.d = value;
        auto back = JsonUtility::FromJson<AllKinds>(JsonUtility::ToJson(r));
        EXPECT_EQ(std::memcmp(&back.d, &value, sizeof value), 0) << JsonUtility::ToJson(r);
    }
}

TEST(JsonWrite, NonFiniteNumbersAreRefused) {
    AllKinds r;
    r.doubles = {1.0, std::nan("")};
    try {
        (void)JsonUtility::ToJson(r);
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_EQ(e.Path(), "doubles[1]");
    }
    // The NaN has to go first, otherwise it would still cause the error and the infinity in f
    // would not be tested.
    r.doubles.clear();
    r.f = std::numeric_limits<float>::infinity();
    EXPECT_THROW((void)JsonUtility::ToJson(r), JsonError);
}

TEST(JsonWrite, EveryKindOfFieldRoundTrips) {
    AllKinds r;
    r.i64 = -42;
    r.i32 = 123456;
    r.flag = false;
    r.f = 2.5f;
    r.d = -1e-300;
    r.s = "Ünïcødé \"q\"";
    r.ids = {3, 2, 1};
    r.small = {-7};
    r.flags = {false, true};
    r.floats = {1.5f};
    r.doubles = {2.0, 1e100};
    r.texts = {"", "x\ty"};
    r.nested = Skin{9, "nine", "AAAA", "9.png"};
    r.list = {Skin{}, Skin{INT64_MAX, "max", "", ""}};
    std::string json = JsonUtility::ToJson(r);
    // Besides the round trip, the first four members are compared as text, which ties the output
    // to their order in the record.
    EXPECT_TRUE(json.starts_with(R"({"i64":-42,"i32":123456,"flag":false,"f":2.5,)")) << json;
    EXPECT_EQ(JsonUtility::FromJson<AllKinds>(json), r);
    // Writing what was read gives the same text.
    EXPECT_EQ(JsonUtility::ToJson(JsonUtility::FromJson<AllKinds>(json)), json);
}

} // namespace
