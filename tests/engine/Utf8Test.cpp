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
