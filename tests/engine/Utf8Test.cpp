#include "platform/engine/Utf8.h"

#include <gtest/gtest.h>

// File names are bytes; shown or stored as text, each byte that starts no well-formed sequence
// becomes U+FFFD and the rest stays as it is.
TEST(Utf8, ValidUtf8KeepsWellFormedTextAndReplacesEveryBadByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;
    };
    const Case cases[] = {
        {"plain", "skin.png", "skin.png"},
        {"Cyrillic and a four-byte sign", "скин \xF0\x9F\x98\x80", "скин \xF0\x9F\x98\x80"},
        {"a Latin-1 byte", "sk\xFFin", "sk\uFFFDin"},
        {"Latin-1 é", "caf\xE9.png", "caf\uFFFD.png"},
        {"overlong slash", "a\xC0\xAF", "a\uFFFD\uFFFD"},
        {"UTF-16 surrogate", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut at the end", "end\xE2\x82", "end\uFFFD\uFFFD"},
        {"a stray continuation byte", "\x80x", "\uFFFDx"},
        {"a zero byte stays", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::ValidUtf8(c.bytes), c.shown);
        EXPECT_EQ(engine::ValidUtf8(c.shown), c.shown) << "valid text is left alone";
    }
}

// Every reader of text decodes through one function: what it reads, how far it steps, and where
// a cut or a caret lands must agree for well-formed and for broken text alike.
TEST(Utf8, DecodeReadsEachCharacterAndStepsOverBadBytesOneAtATime) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string read;
    };
    const Case cases[] = {
        {"ASCII", "ab", U"ab"},
        {"two, three and four bytes", "ж€\xF0\x9F\x98\x80", U"ж€\U0001F600"},
        {"the edges of each length", "\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF",
         U"\u0080\u07FF\u0800\uFFFF\U0010FFFF"},
        {"overlong two bytes", "\xC1\x81", U"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong four bytes", "\xF0\x8F\xBF\xBFz", U"\uFFFD\uFFFD\uFFFD\uFFFDz"},
        {"surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF5\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"cut at the end", "a\xF0\x9F\x98", U"a\uFFFD\uFFFD\uFFFD"},
        {"cut by an ASCII byte", "\xD0x", U"\uFFFDx"},
        {"stray continuation", "\x80\xBF", U"\uFFFD\uFFFD"},
        {"bytes never used", "\xFE\xFF", U"\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.read);
        EXPECT_EQ(engine::Utf8Count(c.bytes), c.read.size());
        std::string written;
        for (char32_t ch : c.read)
            engine::AppendUtf8(written, ch);
        EXPECT_EQ(written, engine::ValidUtf8(c.bytes)) << "writing what was read gives the valid text";
        // Character n starts where n characters were stepped over; every start is its own start.
        std::size_t at = 0;
        for (std::size_t n = 0; n <= c.read.size(); ++n) {
            EXPECT_EQ(engine::Utf8Offset(c.bytes, n), at);
            EXPECT_EQ(engine::Utf8CharStart(c.bytes, at), at);
            if (at < c.bytes.size()) {
                engine::Utf8Char ch = engine::DecodeUtf8(c.bytes, at);
                EXPECT_EQ(ch.valid, ch.code != U'\uFFFD');
                // Inside a character a cut moves back to its start.
                for (std::size_t k = 1; k < ch.length; ++k)
                    EXPECT_EQ(engine::Utf8CharStart(c.bytes, at + k), at);
                at += ch.length;
            }
        }
    }
    EXPECT_EQ(engine::Utf8CharStart("ab", 7), 2u) << "past the end is the end";
}
