#include "platform/records/JsonWriter.h"

#include "platform/engine/Utf8.h"
#include "platform/records/JsonError.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// 0 for bytes copied as they are, otherwise the letter of the short escape, 'u' for \u00XX, or 'x'
// for the lead byte of a multi-byte UTF-8 sequence (copied once checked).
constexpr auto EscapeTable = [] {
    struct Table {
        char code[256] = {};
    } table;
    for (int c = 0; c < 0x20; ++c)
        table.code[c] = 'u';
    for (int c = 0x80; c < 0x100; ++c)
        table.code[c] = 'x';
    table.code['"'] = '"';
    table.code['\\'] = '\\';
    table.code['\b'] = 'b';
    table.code['\f'] = 'f';
    table.code['\n'] = 'n';
    table.code['\r'] = 'r';
    table.code['\t'] = 't';
    return table;
}();

template <class F> void AppendFloat(std::string& out, F value) {
    if (!std::isfinite(value)) throw JsonError("cannot write NaN or infinity as JSON");
    char buf[64];
    auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
    (void)error; // 64 bytes hold any shortest float or double
    out.append(buf, end);
}

} // namespace

void JsonWriter::Name(std::string_view name) {
    _out.push_back('"');
    _out.append(name);
    _out.append("\":");
}

void JsonWriter::Write(std::int64_t value) {
    char buf[24];
    auto [end, error] = std::to_chars(buf, buf + sizeof buf, value);
    (void)error; // 24 bytes hold any 64-bit integer
    _out.append(buf, end);
}

void JsonWriter::Write(float value) {
    AppendFloat(_out, value);
}
void JsonWriter::Write(double value) {
    AppendFloat(_out, value);
}

// Whether any of the 8 bytes of `w` needs a closer look: below 0x20, '"', '\\' or 0x80 and above.
// Each term sets the high bit of a byte it matches; as a yes/no answer the tests are exact.
bool NeedsAttention(std::uint64_t w) {
    constexpr std::uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
    std::uint64_t control = (w - Ones * 0x20) & ~w;
    std::uint64_t quote = w ^ (Ones * '"');
    quote = (quote - Ones) & ~quote;
    std::uint64_t backslash = w ^ (Ones * '\\');
    backslash = (backslash - Ones) & ~backslash;
    return ((control | quote | backslash | w) & Highs) != 0;
}

void JsonWriter::Write(std::string_view value) {
    static constexpr char Hex[] = "0123456789abcdef";
    _out.reserve(_out.size() + value.size() + 2);
    _out.push_back('"');
    const char* data = value.data();
    std::size_t size = value.size();
    std::size_t run = 0; // start of the bytes not yet copied
    std::size_t i = 0;
    while (i < size) {
        // Plain text (Base64, most names) goes 8 bytes at a time.
        if (i + 8 <= size) {
            std::uint64_t w;
            std::memcpy(&w, data + i, 8);
            if (!NeedsAttention(w)) {
                i += 8;
                continue;
            }
        }
        char code = EscapeTable.code[static_cast<unsigned char>(data[i])];
        if (code == 0) {
            ++i;
            continue;
        }
        if (code == 'x') {
            // JSON text is UTF-8; a string that is not could be written but never read back.
            std::size_t length = engine::Utf8SequenceLength(value, i);
            if (length == 0)
                throw JsonError("cannot write a string that is not valid UTF-8 (byte " + std::to_string(i) +
                                ")");
            i += length;
            continue;
        }
        _out.append(data + run, i - run);
        _out.push_back('\\');
        if (code == 'u') {
            unsigned char c = static_cast<unsigned char>(data[i]);
            const char escape[] = {'u', '0', '0', Hex[c >> 4], Hex[c & 15]};
            _out.append(escape, sizeof escape);
        } else {
            _out.push_back(code);
        }
        run = ++i;
    }
    _out.append(data + run, size - run);
    _out.push_back('"');
}

} // namespace engine
