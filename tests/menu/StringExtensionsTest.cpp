/*
 * Checks that FirstCharToUpper raises the first character alone, in several alphabets, and returns
 * the rest of the text as it was. Text whose first character has no capital, or is not valid
 * UTF-8, comes back unchanged. Empty and null input throw an ArgumentError that names the
 * parameter.
 */
#include "menu/StringExtensions.h"

#include <gtest/gtest.h>

TEST(FirstCharToUpper, UpperCasesTheFirstLetterByTheCulturesRules) {
    // Only the very first character is looked at, so a leading digit or space leaves the word
    // after it in lower case. The final sigma shares its capital with the ordinary one, and ß has
    // no capital of one letter in the usual mapping, so it stays.
    const std::pair<const char*, const char*> table[] = {
        {"minecraft", "Minecraft"},
        {"a", "A"},
        {"Zombie", "Zombie"},
        {"1st place", "1st place"},
        {"ёлки", "Ёлки"},
        {"яблоко", "Яблоко"},
        {"школа мобов", "Школа мобов"},
        {"їжак", "Їжак"},
        {"élan", "Élan"},
        {"ÿes", "Ÿes"},
        {"ωμέγα", "Ωμέγα"},
        {"άλφα", "Άλφα"},
        {"ςx", "Σx"},
        {"łódź", "Łódź"},
        {"ß", "ß"},
        {"日本", "日本"},
        {" space", " space"},
    };
    for (auto [input, expected] : table)
        EXPECT_EQ(StringExtensions::FirstCharToUpper(std::string(input)), expected) << input;
}

TEST(FirstCharToUpper, LeavesTheRestAndBrokenTextAlone) {
    EXPECT_EQ(StringExtensions::FirstCharToUpper(std::string("мОбЫ")), "МОбЫ");
    // This byte opens a two-byte UTF-8 character whose second byte is absent.
    std::string broken = "\xD0";
    EXPECT_EQ(StringExtensions::FirstCharToUpper(broken), broken);
}

TEST(FirstCharToUpper, RejectsEmptyAndAbsentInputNamingIt) {
    try {
        StringExtensions::FirstCharToUpper(std::string());
        FAIL() << "an empty title was accepted";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "input cannot be empty");
        EXPECT_EQ(e.ParamName(), "input");
    }
    try {
        // The cast selects the overload for C strings, where null can be reported; building a
        // std::string from a null pointer is undefined.
        StringExtensions::FirstCharToUpper(static_cast<const char*>(nullptr));
        FAIL() << "an absent title was accepted";
    } catch (const ArgumentError& e) {
        EXPECT_EQ(e.ParamName(), "input");
    }
}
