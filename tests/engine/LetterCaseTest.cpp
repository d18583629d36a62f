#include "platform/engine/LetterCase.h"

#include <gtest/gtest.h>

// One table read both ways: each capital lowers to its small letter and that small letter raises
// back to it, in every run of the table; letters with no pair stay as they are.
TEST(LetterCase, CapitalsAndSmallLettersPairBothWays) {
    struct Pair {
        char32_t capital, small;
    };
    const Pair pairs[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'À', U'à'}, {U'Þ', U'þ'}, {U'Ā', U'ā'}, {U'Ķ', U'ķ'},   {U'Ĺ', U'ĺ'},
        {U'Ň', U'ň'}, {U'Ŋ', U'ŋ'}, {U'Ŷ', U'ŷ'}, {U'Ÿ', U'ÿ'}, {U'Ź', U'ź'}, {U'Ž', U'ž'},   {U'Ά', U'ά'},
        {U'Έ', U'έ'}, {U'Ί', U'ί'}, {U'Ό', U'ό'}, {U'Ύ', U'ύ'}, {U'Ώ', U'ώ'}, {U'Α', U'α'},   {U'Σ', U'σ'},
        {U'Ϋ', U'ϋ'}, {U'Ѐ', U'ѐ'}, {U'Ё', U'ё'}, {U'Џ', U'џ'}, {U'А', U'а'}, {U'Я', U'я'},   {U'Ѡ', U'ѡ'},
        {U'Ҋ', U'ҋ'}, {U'Ӏ', U'ӏ'}, {U'Ӂ', U'ӂ'}, {U'Ӎ', U'ӎ'}, {U'Ӑ', U'ӑ'}, {U'Ԯ', U'ԯ'},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(static_cast<unsigned>(p.capital));
        EXPECT_EQ(engine::ToLower(p.capital), p.small);
        EXPECT_EQ(engine::ToUpper(p.small), p.capital);
        EXPECT_EQ(engine::ToUpper(p.capital), p.capital);
        EXPECT_EQ(engine::ToLower(p.small), p.small);
    }
    struct OneWay {
        char32_t from, upper, lower;
    };
    const OneWay others[] = {
        {U'µ', U'Μ', U'µ'}, {U'ı', U'I', U'ı'},    {U'ſ', U'S', U'ſ'},    {U'ς', U'Σ', U'ς'},
        {U'İ', U'İ', U'i'}, {U'×', U'×', U'×'},    {U'÷', U'÷', U'÷'},    {U'ß', U'ß', U'ß'},
        {U'1', U'1', U'1'}, {0x3A2, 0x3A2, 0x3A2}, {U'語', U'語', U'語'},
    };
    for (const OneWay& o : others) {
        SCOPED_TRACE(static_cast<unsigned>(o.from));
        EXPECT_EQ(engine::ToUpper(o.from), o.upper);
        EXPECT_EQ(engine::ToLower(o.from), o.lower);
    }
}
