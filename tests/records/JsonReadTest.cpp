/*
 * Checks how JSON text becomes records through FromJson, FromJsonOverwrite and FromJsonShared:
 * which members are replaced or left alone, how strings and numbers decode, and which place an
 * error names. Two parameterised suites run tables of malformed and mistyped documents, first as
 * written and then through Enlarged, which pads objects so that the reader's route for large input
 * is covered too. Later tests produce big catalogues and albums with ToJson and read them back, so
 * they depend on the writer as well. The tests share no mutable state, since each builds its own
 * record.
 */
#include "platform/records/JsonUtility.h"
#include "tests/records/TestRecords.h"

#include <gtest/gtest.h>

#include <string>

using engine::JsonError;
using engine::JsonUtility;
using namespace recordstest;

namespace {

// The same document with a large unknown member first, so that it is read in pieces (and the
// member it leaves out is still checked); other documents are returned as they are.
std::string Enlarged(std::string_view text) {
    // A lone "{" goes back unchanged, as do empty text and top-level arrays, strings and numbers,
    // so those cases run at their small size in the large-document tests as well.
    if (!text.starts_with("{") || text.size() < 2) return std::string(text);
    std::string big = R"({"zpad":[)";
    // An element is 60 letters and an escaped quote between two quotes, 64 bytes, so 2000 of them
    // with commas come to about 130,000 bytes. The escape means that a search for the closing
    // quote cannot stop at the first quote it meets.
    for (int i = 0; i < 2000; ++i)
        big += (i ? ",\"" : "\"") + std::string(60, 'a' + i % 26) + "\\\"\"";
    big += "],";
    // An object that held nothing keeps no member after the padding.
    std::string_view rest = text.substr(1);
    // Spaces after the brace are dropped so that an object written as "{ }" is also recognised as
    // empty below.
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    // For "{}" the rest is "}", and a comma before it would be a syntax error of its own. Removing
    // it keeps the document's own fault the one under test: "{}}" becomes a padded object followed
    // by one extra brace.
    if (rest.starts_with("}")) big.pop_back();
    return big + std::string(rest);
}

TEST(JsonRead, MissingMembersKeepConstructedValues) {
    EXPECT_EQ(JsonUtility::FromJson<AllKinds>("{}"), AllKinds{});
    EXPECT_EQ(JsonUtility::FromJson<AllKinds>(" \n\t{ }\r\n"), AllKinds{});

    // A nested object is merged into the nested record rather than replacing it, which is the
    // opposite of what happens to arrays.
    AllKinds expected;
    expected.i32 = -5;
    expected.nested.title = "renamed"; // the other members of the nested record stay as built
    EXPECT_EQ(JsonUtility::FromJson<AllKinds>(R"({"i32":-5,"nested":{"title":"renamed"}})"), expected);
}

// The record is filled before reading, so a value found afterwards shows whether the reader
// touched it: s is absent from the document and survives, while ids, list and flag are present and
// change.
TEST(JsonRead, OverwriteReplacesPresentMembersAndWholeArrays) {
    AllKinds record;
    record.s = "kept";
    record.list = {Skin{1, "a", "", ""}, Skin{2, "b", "", ""}};
    JsonUtility::FromJsonOverwrite(R"({"ids":[9],"list":[{"id":3}],"flag":false})", record);

    EXPECT_EQ(record.s, "kept");
    EXPECT_EQ(record.ids, (std::vector<std::int64_t>{9}));
    EXPECT_FALSE(record.flag);
    // Elements of a replaced array start from their constructed value, not from the old element.
    ASSERT_EQ(record.list.size(), 1u);
    // The old first element had the title "a". An empty title here proves that it did not leak
    // into the new element with id 3.
    EXPECT_EQ(record.list[0], (Skin{3, "", "", ""}));
}

TEST(JsonRead, UnknownMembersAreIgnoredAtEveryLevel) {
    // The unknown values cover nested arrays and objects, exponents, literals and a surrogate
    // pair, and they stand before, between and after known members. Skipping has to end exactly at
    // the end of each value, or the next known member would be misread.
    const char* doc = R"({
        "version": 3, "meta": {"author": "x", "tags": ["a", {"deep": [1, 2.5e-3, null, true]}]},
        "skins": [
            {"title": "Cats", "colour": "red", "skins": [
                {"id": 5, "extra": [[], {}], "title": "Tom", "skin_base64": "AAAA", "thumbnail": "tom.png",
                 "rating": -1.5E+2, "hidden": false, "note": null}
            ], "order": []}
        ],
        "trailer": "\u00e9\ud83d\ude00"
    })";
    Catalogue expected{{Category{"Cats", {Skin{5, "Tom", "AAAA", "tom.png"}}}}};
    EXPECT_EQ(JsonUtility::FromJson<Catalogue>(doc), expected);
}

TEST(JsonRead, MemberNamesAreMatchedAfterUnescapingAndExactly) {
    // An escaped name is the same name; a name that differs in case is another member.
    auto skin = JsonUtility::FromJson<Skin>(R"({"t\u0069tle":"a","ID":9,"Id":8,"id":4})");
    EXPECT_EQ(skin, (Skin{4, "a", "", ""}));
    // A repeated member: the later value wins.
    EXPECT_EQ(JsonUtility::FromJson<Skin>(R"({"id":1,"id":2})").id, 2);
}

TEST(JsonRead, ALeadingByteOrderMarkIsSkipped) {
    // The three bytes EF BB BF are the UTF-8 form of the mark. After a leading space they are
    // neither JSON whitespace nor the start of a value, hence the error below.
    EXPECT_EQ(JsonUtility::FromJson<Skin>("\xEF\xBB\xBF{\"id\":5}").id, 5);
    // Only at the very start.
    EXPECT_THROW((void)JsonUtility::FromJson<Skin>(" \xEF\xBB\xBF{\"id\":5}"), JsonError);
}

TEST(JsonRead, StringEscapesAreDecoded) {
    auto skin = JsonUtility::FromJson<Skin>(
        R"({"title":"q\" b\\ s\/ \b\f\n\r\t \u0001 \u041f\u0440\u0438 \ud83e\uddf1 raw: Привет 🧱"})");
    EXPECT_EQ(skin.title, "q\" b\\ s/ \b\f\n\r\t \x01 При 🧱 raw: Привет 🧱");
}

TEST(JsonRead, ReadsAllKindsOfFields) {
    // Numbers sit at the edges of their types: both 64-bit and 32-bit minimums, the 32-bit
    // maximum, the largest float and the smallest positive double. A parser that goes through a
    // narrower type or negates a positive value too late would fail here.
    auto r = JsonUtility::FromJson<AllKinds>(R"({"i64":-9223372036854775808,"i32":2147483647,"flag":false,
        "f":3.4028235e38,"d":5e-324,"s":"","ids":[],"small":[-2147483648,0],"flags":[true,false,true],
        "floats":[1,0.1,-2.5e-3],"doubles":[1e308,-0.0],"texts":["a","",""],
        "nested":{"id":1,"title":"n","skin_base64":"b","thumbnail":"t"},"list":[{},{"id":2}]})");
    EXPECT_EQ(r.i64, INT64_MIN);
    EXPECT_EQ(r.i32, INT32_MAX);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.f, 3.4028235e38f);
    EXPECT_EQ(r.d, 5e-324);
    EXPECT_EQ(r.s, "");
    EXPECT_TRUE(r.ids.empty());
    EXPECT_EQ(r.small, (std::vector<std::int32_t>{INT32_MIN, 0}));
    EXPECT_EQ(r.flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(r.floats, (std::vector<float>{1.0f, 0.1f, -2.5e-3f}));
    EXPECT_EQ(r.doubles, (std::vector<double>{1e308, -0.0}));
    EXPECT_EQ(r.texts, (std::vector<std::string>{"a", "", ""}));
    EXPECT_EQ(r.nested, (Skin{1, "n", "b", "t"}));
    // An empty object still adds an element, left at its constructed value, so the list has two
    // entries and not one.
    EXPECT_EQ(r.list, (std::vector<Skin>{Skin{}, Skin{2, "", "", ""}}));
}

// One malformed document. The name becomes part of the test's name, so it must be unique in the
// table and made of letters, digits or underscores, as GoogleTest requires.
struct BadDocument {
    const char* name;
    const char* text;
};

class JsonInvalid : public testing::TestWithParam<BadDocument> {};

// FAIL returns from the test instead of throwing, so the handler below cannot swallow it. An
// exception of another type is not caught here and GoogleTest reports it as a failure.
TEST_P(JsonInvalid, Throws) {
    AllKinds record;
    record.s = "before";
    try {
        JsonUtility::FromJsonOverwrite(GetParam().text, record);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()), "") << GetParam().text;
    }
}

// Repeats the table behind the padding, so the fault lies far from the start of the text. The
// message prints the short original rather than the padded document.
TEST_P(JsonInvalid, ThrowsInALargeDocumentToo) {
    std::string text = Enlarged(GetParam().text);
    AllKinds record;
    try {
        JsonUtility::FromJsonOverwrite(text, record);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()), "") << GetParam().text;
    }
}

// The cases whose names start with UnknownHolds put the fault inside a member that the record does
// not have. They fix the rule that a skipped value must still be valid JSON: "1." lacks a digit
// after the point, and "\q" is no escape.
INSTANTIATE_TEST_SUITE_P(
    Documents, JsonInvalid,
    testing::Values(
        BadDocument{"Empty", ""}, BadDocument{"OnlySpace", "  \n "}, BadDocument{"OpenBrace", "{"},
        BadDocument{"Truncated", R"({"i64":5)"}, BadDocument{"TruncatedString", R"({"s":"abc)"},
        BadDocument{"TrailingComma", R"({"i64":5,})"}, BadDocument{"MissingColon", R"({"i64" 5})"},
        BadDocument{"MissingComma", R"({"i64":5 "i32":6})"}, BadDocument{"TopArray", "[1,2]"},
        BadDocument{"TopString", R"("text")"}, BadDocument{"TopNumber", "5"},
        BadDocument{"TextAfterTop", R"({"i64":5} x)"}, BadDocument{"SecondObject", "{}{}"},
        BadDocument{"ExtraCloser", "{}}"}, BadDocument{"SingleQuotes", "{'i64':5}"},
        BadDocument{"BareName", "{i64:5}"}, BadDocument{"BadEscape", R"({"s":"a\x"})"},
        BadDocument{"LoneSurrogate", R"({"s":"\ud800"})"},
        BadDocument{"RawNewlineInString", "{\"s\":\"a\nb\"}"},
        BadDocument{"InvalidUtf8", "{\"s\":\"\xff\xfe\"}"}, BadDocument{"LeadingZero", R"({"i64":01})"},
        BadDocument{"PlusSign", R"({"d":+1})"}, BadDocument{"UnknownHoldsBadArray", R"({"zz":[1,,2]})"},
        BadDocument{"UnknownHoldsBadLiteral", R"({"zz":{"a":tru}})"},
        BadDocument{"UnknownHoldsBadNumber", R"({"zz":-})"},
        BadDocument{"UnknownHoldsBadNumber2", R"({"zz":1.})"},
        BadDocument{"UnknownHoldsBadString", R"({"zz":"\q"})"},
        BadDocument{"UnknownHoldsUnclosed", R"({"zz":[1,2})"},
        BadDocument{"NestedUnknownHoldsBadArray", R"({"list":[{"zz":[1,"x",}]}]})"}),
    [](const testing::TestParamInfo<BadDocument>& info) { return info.param.name; });

// A document that is valid for its expected member type except at one place, with the error it
// must produce.
struct WrongType {
    const char* text;
    // Members are joined with dots and array places count from zero, so list[1].id is the id in
    // the second element.
    const char* path;
    const char* reason; // a part of the message
};

class JsonWrongType : public testing::TestWithParam<WrongType> {};

// The path is compared exactly, but the message only has to contain the reason and the path, so
// wording around them may change without breaking the table.
TEST_P(JsonWrongType, ThrowsNamingTheMember) {
    try {
        (void)JsonUtility::FromJson<AllKinds>(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const JsonError& e) {
        EXPECT_EQ(e.Path(), GetParam().path) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().path), std::string::npos) << e.what();
    }
}

// The padding is a member in front of the faulty one with 2000 elements of its own. The expected
// path is the same as for the short text, so nothing from the padding may remain in it.
TEST_P(JsonWrongType, NamesTheMemberInALargeDocumentToo) {
    try {
        (void)JsonUtility::FromJson<AllKinds>(Enlarged(GetParam().text));
        FAIL() << "accepted: " << GetParam().text;
    } catch (const JsonError& e) {
        EXPECT_EQ(e.Path(), GetParam().path) << e.what();
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

// Range cases lie just past a limit: 9223372036854775808 and 2147483648 are one above the largest
// 64-bit and 32-bit integers, and 1e39 exceeds the largest float, about 3.4e38. The last case is a
// syntax error in an unknown member, which is still named by its full path.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonWrongType,
    testing::Values(WrongType{R"({"i64":"5"})", "i64", "expected a 64-bit integer, found \"5\""},
                    WrongType{R"({"i64":1.5})", "i64", "found 1.5"},
                    WrongType{R"({"i64":9223372036854775808})", "i64", "64-bit integer"},
                    WrongType{R"({"i64":null})", "i64", "found null"},
                    WrongType{R"({"i32":2147483648})", "i32", "out of range for a 32-bit integer"},
                    WrongType{R"({"flag":1})", "flag", "expected true or false"},
                    WrongType{R"({"f":1e39})", "f", "out of range for a 32-bit float"},
                    WrongType{R"({"d":"1"})", "d", "expected a number"},
                    WrongType{R"({"s":5})", "s", "expected a string, found 5"},
                    WrongType{R"({"s":["a"]})", "s", "found an array"},
                    WrongType{R"({"ids":{}})", "ids", "expected an array, found an object"},
                    WrongType{R"({"ids":[1,2,"3"]})", "ids[2]", "64-bit integer"},
                    WrongType{R"({"nested":[]})", "nested", "expected an object"},
                    WrongType{R"({"nested":{"thumbnail":false}})", "nested.thumbnail", "expected a string"},
                    WrongType{R"({"list":[{},{"id":true}]})", "list[1].id", "64-bit integer"},
                    WrongType{R"({"zz":1,"texts":["a",null]})", "texts[1]", "expected a string"},
                    WrongType{R"({"list":[{"zz":[1,"x",tru]}]})", "list[0].zz[2]", "invalid JSON"}));

// Both levels use the key skins, so the path must keep a separate index for each: the second
// category, then its second skin. Here the whole message is compared, including its prefix.
TEST(JsonRead, ErrorPathThroughNestedArrays) {
    const char* doc = R"({"skins":[{"title":"a","skins":[]},{"title":"b","skins":[{"id":1},{"id":"x"}]}]})";
    try {
        (void)JsonUtility::FromJson<Catalogue>(doc);
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_EQ(e.Path(), "skins[1].skins[1].id");
        EXPECT_EQ(std::string(e.what()),
                  "JSON at skins[1].skins[1].id: expected a 64-bit integer, found \"x\"");
    }
}

// Large catalogues are read in pieces (in place when the string has room past its end, else from
// a copy): the records are those written, and a fault deep inside is named by its place.
TEST(JsonRead, ALargeCatalogueReadsBackEqualAndNamesAFaultsPlace) {
    Catalogue written;
    for (int c = 0; c < 12; ++c) {
        Category category{"Category \"" + std::to_string(c) + "\" \u00e9\\", {}};
        // The 150 skins hold 400 to 549 letters each, about 71,000 per category and 854,000 over
        // twelve, well above the size asserted below. Quotes, backslashes, newlines and a
        // non-ASCII letter make sure escapes occur throughout.
        for (int i = 0; i < 150; ++i)
            category.skins.push_back(Skin{c * 1000 + i, "skin/" + std::to_string(i),
                                          std::string(400 + i, 'A' + i % 26), "t\n" + std::to_string(i)});
        written.skins.push_back(std::move(category));
    }
    std::string text = JsonUtility::ToJson(written);
    ASSERT_GT(text.size(), 600'000u);
    std::string roomy = text;
    // The spare 64 bytes give this string room past its end. The string_view read afterwards
    // carries no capacity, so the reader cannot know of any room there.
    roomy.reserve(text.size() + 64);
    EXPECT_EQ(JsonUtility::FromJson<Catalogue>(roomy), written);
    EXPECT_EQ(JsonUtility::FromJson<Catalogue>(std::string_view(text)), written);

    std::string bad = text;
    // Ids are the category times 1000 plus the position, so 7120 occurs once, in category 7 at
    // position 120. That is why the expected path can be written out in full.
    std::string id = "\"id\":" + std::to_string(7 * 1000 + 120);
    bad.replace(bad.find(id), id.size(), "\"id\":\"x\"");
    try {
        (void)JsonUtility::FromJson<Catalogue>(bad);
        FAIL();
    } catch (const JsonError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "JSON at skins[7].skins[120].id: expected a 64-bit integer, found \"x\"");
    }
}

// Read from a shared text, strings without escapes are views into it that keep it alive; the
// others are copies. Small documents (read whole) and large ones (read in pieces) alike.
TEST(JsonRead, SharedTextFieldsViewTheDocumentUnlessEscaped) {
    // Three pictures make a small document; 3000 make one of well over 180,000 bytes.
    for (int count : {3, 3000}) {
        Album written;
        for (int i = 0; i < count; ++i)
            written.pictures.push_back(
                {i, i % 3 == 1 ? "a/b\"" + std::to_string(i) : std::string(90, 'A' + i % 26)});
        std::string text = JsonUtility::ToJson(written);
        text.reserve(text.size() + 64);
        auto shared = std::make_shared<const std::string>(std::move(text));
        // The address range is taken after the text has moved into its shared owner and before
        // that pointer is reset, since it serves afterwards to tell views from copies.
        const char* begin = shared->data();
        const char* end = begin + shared->size();
        Album read = JsonUtility::FromJsonShared<Album>(shared);
        EXPECT_EQ(JsonUtility::ToJson(read), *shared);
        // Drops the test's own reference. The comparison that follows reads the fields, so it
        // holds only if the record itself keeps the text alive.
        shared.reset();
        ASSERT_EQ(read, written) << count;
        for (const Picture& p : read.pictures) {
            bool inside = p.base64.data() >= begin && p.base64.data() < end;
            // Pictures 1, 4, 7 and so on contain a quote, stored in the document as a backslash
            // and a quote. Those bytes differ from the value, so a view could not represent it.
            if (p.id % 3 == 1) {
                EXPECT_FALSE(inside) << "an escaped picture " << p.id;
            } else if (count > 3) {
                // A view is required only in the large document; for three pictures the place of
                // unescaped strings is left open.
                EXPECT_TRUE(inside) << "picture " << p.id << " of a large document";
            }
        }
    }
}

TEST(JsonRead, TextWithoutRoomForPaddingIsRead) {
    // The text ends exactly at the end of its allocation; the reader must not look past it.
    std::string text = R"({"title":"end","id":3})";
    // The array has exactly the text's size and no terminating zero, so even one byte read past
    // the end is outside the allocation.
    auto exact = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), exact.get());
    auto skin = JsonUtility::FromJson<Skin>(std::string_view(exact.get(), text.size()));
    EXPECT_EQ(skin, (Skin{3, "end", "", ""}));
}

struct TextItems {
    std::vector<engine::JsonText> items;
};
// Registers the struct so that its field is read from the JSON member of the same name, items.
SKINSHELF_RECORD(TextItems, items)

TEST(JsonRead, NestingIsBoundedWithAClearErrorAndNoDeepRecursion) {
    // Builds an object whose unknown member x holds the given number of arrays inside each other,
    // all properly closed, so depth is the one possible reason to refuse it.
    auto nested = [](std::size_t depth) {
        return R"({"id":1,"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // The limit counts the levels below the skipped member.
    EXPECT_EQ(JsonUtility::FromJson<Skin>(nested(engine::JsonReader::MaxNesting)).id, 1);
    // One level too many tests the exact boundary, while 100,000 would be likely to exhaust the
    // stack of a reader that recursed per level. The expected message spells out 128, so it must
    // change together with MaxNesting.
    for (std::size_t depth : {engine::JsonReader::MaxNesting + 1, std::size_t{100000}}) {
        try {
            JsonUtility::FromJson<Skin>(nested(depth));
            ADD_FAILURE() << depth << " levels were read";
        } catch (const JsonError& e) {
            EXPECT_NE(std::string(e.what()).find("nested deeper than 128 levels"), std::string::npos)
                << e.what();
        }
    }
    // Deep nesting where a number belongs is a wrong type, found without walking it.
    EXPECT_THROW(
        JsonUtility::FromJson<Skin>(R"({"id":)" + std::string(100000, '[') + std::string(100000, ']') + "}"),
        JsonError);
}

// Whitespace around an element is left out, while the quotes of a string stay, so "two" keeps its
// quotes and loses the space after it. A null is accepted here, unlike for a string field.
TEST(JsonRead, AValueKeptAsTextIsItsJsonAsItStands) {
    auto parts = JsonUtility::FromJson<TextItems>(R"({"items":[1, "two" ,{"a":[3]},[4,5],null,-6.5e2]})");
    std::vector<std::string> texts;
    for (const auto& item : parts.items)
        texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "\"two\"", R"({"a":[3]})", "[4,5]", "null", "-6.5e2"}));
}

} // namespace
