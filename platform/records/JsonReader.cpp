// The one file that includes simdjson. Reading is simdjson's on-demand API: one pass over the
// structural index; each string is unescaped by simdjson and assigned to its field once.
//
// A large document is read in pieces: a scan of its brackets splits its top object, and any large
// object or array in it, into members and elements, and only pieces that are small (or cannot be
// split, such as one long string) go through the parser. The parser's buffers (about six bytes a
// byte of text) are then sized to the largest piece, not to the whole document.
#include "platform/records/JsonReader.h"

#include "platform/records/JsonError.h"
#include "platform/records/SharedText.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct Scratch;
}

class JsonValue {
public:
    explicit JsonValue(simdjson::ondemand::value v) : value(v) {}
    // A piece of a large document, not parsed yet; the text after it up to `end` is readable.
    JsonValue(std::string_view text, const char* end, Scratch& scratch)
        : piece(text), pieceEnd(end), pieceScratch(&scratch) {}
    simdjson::ondemand::value value;
    std::string_view piece;
    const char* pieceEnd = nullptr;
    Scratch* pieceScratch = nullptr;
};

namespace {

namespace od = simdjson::ondemand;
using simdjson::error_code;

// Documents up to this size keep the thread's parser and buffer for the next read; larger ones use
// their own so the memory goes back once they are read.
constexpr std::size_t KeepScratchUpTo = 16u << 20;

// The text of the shared document being read on this thread, which SharedText fields may view.
thread_local const std::shared_ptr<const std::string>* gShared = nullptr;

[[noreturn]] void Invalid(error_code error) {
    throw JsonError(std::string("invalid JSON (") + simdjson::error_message(error) + ")");
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// What a value of the wrong type holds, for the error message.
std::string Describe(od::value& value) {
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS) return "invalid JSON";
    switch (type) {
    case od::json_type::object:
        return "an object";
    case od::json_type::array:
        return "an array";
    default:
        break;
    }
    std::string_view token = TrimRight(value.raw_json_token());
    if (token.size() > 40) return std::string(token.substr(0, 40)) + "...";
    return std::string(token);
}

// JSON number grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
    std::size_t i = 0;
    auto digits = [&] {
        std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

[[noreturn]] void WrongType(od::value& value, const char* expected) {
    throw JsonError(std::string("expected ") + expected + ", found " + Describe(value));
}

// A failed read is either a value of another type (or a number out of range), or broken JSON.
[[noreturn]] void Fail(od::value& value, error_code error, const char* expected) {
    if (error == simdjson::INCORRECT_TYPE || error == simdjson::NUMBER_OUT_OF_RANGE)
        WrongType(value, expected);
    od::json_type type;
    if (value.type().get(type) == simdjson::SUCCESS && type == od::json_type::number &&
        IsJsonNumber(TrimRight(value.raw_json_token())))
        WrongType(value, expected);
    Invalid(error);
}

// A member the record does not have is skipped, but it must still be valid JSON. The depth is
// bounded so hostile nesting is refused before it can exhaust the stack.
void Validate(od::value value, std::size_t depth = 0) {
    if (depth >= JsonReader::MaxNesting)
        throw JsonError("invalid JSON (nested deeper than " + std::to_string(JsonReader::MaxNesting) +
                        " levels)");
    od::json_type type;
    if (auto error = value.type().get(type)) Invalid(error);
    switch (type) {
    case od::json_type::object: {
        od::object object;
        if (auto error = value.get_object().get(object)) Invalid(error);
        for (auto result : object) {
            od::field field;
            if (auto error = std::move(result).get(field)) Invalid(error);
            std::string_view key;
            if (auto error = field.unescaped_key().get(key)) Invalid(error);
            try {
                Validate(field.value(), depth + 1);
            } catch (JsonError& e) {
                e.PrependMember(key);
                throw;
            }
        }
        break;
    }
    case od::json_type::array: {
        od::array array;
        if (auto error = value.get_array().get(array)) Invalid(error);
        std::size_t index = 0;
        for (auto result : array) {
            od::value element;
            if (auto error = std::move(result).get(element)) Invalid(error);
            try {
                Validate(element, depth + 1);
            } catch (JsonError& e) {
                e.PrependIndex(index);
                throw;
            }
            ++index;
        }
        break;
    }
    case od::json_type::string: {
        std::string_view text;
        if (auto error = value.get_string().get(text)) Invalid(error);
        break;
    }
    case od::json_type::number: {
        if (!IsJsonNumber(TrimRight(value.raw_json_token())))
            throw JsonError("invalid JSON number " + Describe(value));
        break;
    }
    case od::json_type::boolean: {
        bool flag;
        if (auto error = value.get_bool().get(flag)) Invalid(error);
        break;
    }
    case od::json_type::null: {
        bool isNull = false;
        if (auto error = value.is_null().get(isNull)) Invalid(error);
        if (!isNull) Invalid(simdjson::N_ATOM_ERROR);
        break;
    }
    }
}

void ReadMembers(od::object& object, void* target, JsonReader::MemberFn member) {
    for (auto result : object) {
        od::field field;
        if (auto error = std::move(result).get(field)) Invalid(error);
        std::string_view key;
        if (auto error = field.unescaped_key().get(key)) Invalid(error);
        JsonValue value(field.value());
        try {
            if (!member(target, key, value)) Validate(value.value);
        } catch (JsonError& e) {
            e.PrependMember(key);
            throw;
        }
    }
}

struct Scratch {
    od::parser parser;
    std::unique_ptr<char[]> buffer;
    std::size_t capacity = 0;
    bool busy = false;

    simdjson::padded_string_view Pad(std::string_view text) {
        std::size_t needed = text.size() + simdjson::SIMDJSON_PADDING;
        if (needed > capacity) {
            buffer = std::make_unique_for_overwrite<char[]>(needed);
            capacity = needed;
        }
        std::memcpy(buffer.get(), text.data(), text.size());
        std::memset(buffer.get() + text.size(), ' ', simdjson::SIMDJSON_PADDING);
        return simdjson::padded_string_view(buffer.get(), text.size(), capacity);
    }
};

void ReadWith(Scratch& scratch, std::string_view text, void* target, JsonReader::MemberFn member) {
    od::document document;
    if (auto error = scratch.parser.iterate(scratch.Pad(text)).get(document)) Invalid(error);
    od::object object;
    if (auto error = document.get_object().get(object)) {
        if (error == simdjson::INCORRECT_TYPE)
            throw JsonError("expected an object at the top of the document");
        Invalid(error);
    }
    ReadMembers(object, target, member);
    // Anything but white space after the top object is an error.
    const char* rest = nullptr;
    if (document.current_location().get(rest) == simdjson::SUCCESS)
        throw JsonError("invalid JSON (unexpected text after the top object)");
}

// Pieces above this size are split further when they are objects or arrays.
constexpr std::size_t SplitAbove = 64u << 10;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Splits the text of one JSON object or array into its members' keys and values (keys empty for
// an array), trimmed of white space. Only the brackets, quotes, commas and colons between them are
// checked; each value is checked when it is read. False when the text is not such a container or
// a key has escapes (the whole text is then read by the parser, which names any fault).
bool Split(std::string_view text, std::vector<std::pair<std::string_view, std::string_view>>& out) {
    out.clear();
    std::size_t i = 0, n = text.size();
    auto skip = [&] {
        while (i < n && IsSpace(text[i]))
            ++i;
    };
    auto string = [&]() -> bool { // at a quote: past the closing one
        const std::size_t begin = ++i;
        while (i < n) {
            // Long strings (pictures) are passed over a quote at a time.
            const void* quote = std::memchr(text.data() + i, '"', n - i);
            if (!quote) return false;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
            std::size_t slashes = 0;
            while (at - slashes > begin && text[at - 1 - slashes] == '\\')
                ++slashes;
            i = at + 1;
            if (slashes % 2 == 0) return true;
        }
        return false;
    };
    skip();
    if (i >= n || (text[i] != '{' && text[i] != '[')) return false;
    const bool object = text[i] == '{';
    const char close = object ? '}' : ']';
    ++i;
    skip();
    if (i < n && text[i] == close) {
        ++i;
    } else {
        for (;;) {
            std::string_view key;
            if (object) {
                if (i >= n || text[i] != '"') return false;
                std::size_t start = i;
                if (!string()) return false;
                key = text.substr(start + 1, i - start - 2);
                if (key.find('\\') != std::string_view::npos) return false;
                skip();
                if (i >= n || text[i] != ':') return false;
                ++i;
                skip();
            }
            // The value runs to the next comma or closer outside brackets; it must be one value only
            // (a container or string ending where it closes, or one word of a number or literal).
            std::size_t start = i;
            std::size_t firstEnd = std::string_view::npos;
            int depth = 0;
            while (i < n) {
                char c = text[i];
                if (c == '"') {
                    if (!string()) return false;
                    if (depth == 0 && firstEnd == std::string_view::npos) firstEnd = i;
                    continue;
                }
                if (c == '{' || c == '[') {
                    if (depth == 0 && firstEnd != std::string_view::npos) return false;
                    ++depth;
                } else if (c == '}' || c == ']') {
                    if (depth == 0) break;
                    if (--depth == 0 && firstEnd == std::string_view::npos) firstEnd = i + 1;
                } else if (c == ',' && depth == 0) {
                    break;
                }
                ++i;
            }
            if (depth != 0 || i >= n) return false;
            std::string_view value = text.substr(start, i - start);
            while (!value.empty() && IsSpace(value.back()))
                value.remove_suffix(1);
            if (value.empty()) return false;
            if (firstEnd != std::string_view::npos) {
                if (start + value.size() != firstEnd) return false;
            } else {
                for (char c : value)
                    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          c == '-' || c == '+' || c == '.'))
                        return false;
            }
            out.emplace_back(key, value);
            if (text[i] == ',') {
                ++i;
                skip();
                continue;
            }
            if (text[i] != close) return false;
            ++i;
            break;
        }
    }
    skip();
    return i == n;
}

// Whether a piece is read split: a large object or array whose structure scans.
bool SplitPiece(const JsonValue& v, char open,
                std::vector<std::pair<std::string_view, std::string_view>>& parts) {
    return v.pieceScratch && v.piece.size() > SplitAbove && v.piece.front() == open && Split(v.piece, parts);
}

// Calls f with the value of a piece parsed on its own (or the value itself when it is no piece).
template <class F> void WithValue(JsonValue& v, F&& f) {
    if (!v.pieceScratch) {
        f(v);
        return;
    }
    od::parser& parser = v.pieceScratch->parser;
    const char c = v.piece.front();
    od::document document;
    if (c == '{' || c == '[') {
        // The rest of the document follows the piece, so it is padded already.
        simdjson::padded_string_view text(v.piece.data(), v.piece.size(),
                                          static_cast<std::size_t>(v.pieceEnd - v.piece.data()));
        if (auto error = parser.iterate(text).get(document)) Invalid(error);
        od::value value;
        if (auto error = document.get_value().get(value)) Invalid(error);
        JsonValue inner(value);
        f(inner);
        return;
    }
    // A scalar is read as the one element of an array.
    std::string wrapped;
    wrapped.reserve(v.piece.size() + 2 + simdjson::SIMDJSON_PADDING);
    wrapped.append("[").append(v.piece).append("]");
    if (auto error =
            parser.iterate(simdjson::padded_string_view(wrapped.data(), wrapped.size(), wrapped.capacity()))
                .get(document))
        Invalid(error);
    od::array array;
    if (auto error = document.get_array().get(array)) Invalid(error);
    for (auto result : array) {
        od::value value;
        if (auto error = std::move(result).get(value)) Invalid(error);
        JsonValue inner(value);
        f(inner);
        return;
    }
    Invalid(simdjson::TAPE_ERROR);
}

// A scalar read from a piece. An object or array there is of the wrong type; it is named without
// parsing it, since the parser reads a value at the top of a document only as that document.
template <class F> void WithScalar(JsonValue& v, const char* expected, F&& f) {
    const char c = v.piece.front();
    if (c == '{' || c == '[')
        throw JsonError(std::string("expected ") + expected + ", found " +
                        (c == '{' ? "an object" : "an array"));
    WithValue(v, f);
}

// The members of a large document's top object, read in pieces; false when its structure does not
// scan (it is then read whole).
bool ReadInPieces(std::string_view text, const char* end, void* target, JsonReader::MemberFn member) {
    Scratch pieces;
    JsonValue top(text, end, pieces);
    std::vector<std::pair<std::string_view, std::string_view>> parts;
    if (!SplitPiece(top, '{', parts)) return false;
    for (auto& [key, piece] : parts) {
        JsonValue value(piece, end, pieces);
        try {
            if (!member(target, key, value)) WithValue(value, [](JsonValue& v) { Validate(v.value); });
        } catch (JsonError& e) {
            e.PrependMember(key);
            throw;
        }
    }
    return true;
}

} // namespace

void JsonReader::ReadDocument(std::string_view text, void* target, MemberFn member) {
    ReadDocument(text, text.size(), target, member);
}

void JsonReader::ReadDocument(std::string_view text, std::size_t readable, void* target, MemberFn member) {
    readable = std::max(readable, text.size());
    // Text files saved by some editors start with a byte order mark; JSON readers may skip it.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
        readable -= 3;
    }
    if (text.size() > MaxDocumentBytes)
        throw JsonError("the JSON text is " + std::to_string(text.size()) +
                        " bytes, more than the limit of " + std::to_string(MaxDocumentBytes >> 20) + " MB");
    if (text.size() > SplitAbove) {
        if (readable >= text.size() + simdjson::SIMDJSON_PADDING) {
            if (ReadInPieces(text, text.data() + readable, target, member)) return;
        } else {
            Scratch copy;
            simdjson::padded_string_view padded = copy.Pad(text);
            std::string_view own(padded.data(), padded.length());
            if (ReadInPieces(own, padded.data() + padded.capacity(), target, member)) return;
        }
    }
    thread_local Scratch kept;
    if (text.size() <= KeepScratchUpTo && !kept.busy) {
        kept.busy = true;
        struct Release {
            Scratch& s;
            ~Release() { s.busy = false; }
        } release{kept};
        ReadWith(kept, text, target, member);
    } else {
        Scratch own;
        ReadWith(own, text, target, member);
    }
}

void JsonReader::ReadSharedDocument(std::shared_ptr<const std::string> text, void* target, MemberFn member) {
    const auto* previous = gShared;
    gShared = &text;
    struct Restore {
        const std::shared_ptr<const std::string>* previous;
        ~Restore() { gShared = previous; }
    } restore{previous};
    ReadDocument(*text, text->capacity(), target, member);
}

void JsonReader::ReadObject(JsonValue& value, void* target, MemberFn member) {
    if (value.pieceScratch) {
        std::vector<std::pair<std::string_view, std::string_view>> parts;
        if (SplitPiece(value, '{', parts)) {
            for (auto& [key, piece] : parts) {
                JsonValue part(piece, value.pieceEnd, *value.pieceScratch);
                try {
                    if (!member(target, key, part)) WithValue(part, [](JsonValue& v) { Validate(v.value); });
                } catch (JsonError& e) {
                    e.PrependMember(key);
                    throw;
                }
            }
        } else {
            WithValue(value, [&](JsonValue& v) { ReadObject(v, target, member); });
        }
        return;
    }
    od::object object;
    if (auto error = value.value.get_object().get(object)) {
        Fail(value.value, error, "an object");
    }
    ReadMembers(object, target, member);
}

void JsonReader::ReadArray(JsonValue& value, void* target, ReserveFn reserve, ElementFn element) {
    if (value.pieceScratch) {
        std::vector<std::pair<std::string_view, std::string_view>> parts;
        if (SplitPiece(value, '[', parts)) {
            reserve(target, parts.size());
            for (std::size_t index = 0; index < parts.size(); ++index) {
                JsonValue part(parts[index].second, value.pieceEnd, *value.pieceScratch);
                try {
                    element(target, part);
                } catch (JsonError& e) {
                    e.PrependIndex(index);
                    throw;
                }
            }
        } else {
            WithValue(value, [&](JsonValue& v) { ReadArray(v, target, reserve, element); });
        }
        return;
    }
    od::array array;
    if (auto error = value.value.get_array().get(array)) {
        Fail(value.value, error, "an array");
    }
    std::size_t count = 0;
    if (auto error = array.count_elements().get(count)) Invalid(error);
    reserve(target, count);
    std::size_t index = 0;
    for (auto result : array) {
        od::value item;
        if (auto error = std::move(result).get(item)) Invalid(error);
        JsonValue itemValue(item);
        try {
            element(target, itemValue);
        } catch (JsonError& e) {
            e.PrependIndex(index);
            throw;
        }
        ++index;
    }
}

void JsonReader::Read(JsonValue& value, std::int64_t& out) {
    if (value.pieceScratch) return WithScalar(value, "a 64-bit integer", [&](JsonValue& v) { Read(v, out); });
    if (auto error = value.value.get_int64().get(out)) Fail(value.value, error, "a 64-bit integer");
}

void JsonReader::Read(JsonValue& value, std::int32_t& out) {
    if (value.pieceScratch) return WithScalar(value, "a 32-bit integer", [&](JsonValue& v) { Read(v, out); });
    std::int64_t wide = 0;
    if (auto error = value.value.get_int64().get(wide)) Fail(value.value, error, "a 32-bit integer");
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        throw JsonError("number " + std::to_string(wide) + " is out of range for a 32-bit integer");
    out = static_cast<std::int32_t>(wide);
}

void JsonReader::Read(JsonValue& value, bool& out) {
    if (value.pieceScratch) return WithScalar(value, "true or false", [&](JsonValue& v) { Read(v, out); });
    if (auto error = value.value.get_bool().get(out)) Fail(value.value, error, "true or false");
}

void JsonReader::Read(JsonValue& value, double& out) {
    if (value.pieceScratch) return WithScalar(value, "a number", [&](JsonValue& v) { Read(v, out); });
    if (auto error = value.value.get_double().get(out)) Fail(value.value, error, "a number");
}

void JsonReader::Read(JsonValue& value, float& out) {
    if (value.pieceScratch) return WithScalar(value, "a number", [&](JsonValue& v) { Read(v, out); });
    // The text is read as a float directly: going through double could round twice.
    double wide = 0;
    std::string_view token = TrimRight(value.value.raw_json_token());
    if (auto error = value.value.get_double().get(wide)) Fail(value.value, error, "a number");
    float narrow = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), narrow);
    if (error == std::errc::result_out_of_range && std::fabs(wide) < 1) {
        narrow = static_cast<float>(wide); // underflow: zero or the nearest subnormal
    } else if (error != std::errc() || end != token.data() + token.size()) {
        throw JsonError("number " + std::string(token) + " is out of range for a 32-bit float");
    }
    out = narrow;
}

void JsonReader::Read(JsonValue& value, SharedText& out) {
    if (value.pieceScratch) return WithScalar(value, "a string", [&](JsonValue& v) { Read(v, out); });
    std::string_view raw = gShared ? value.value.raw_json_token() : std::string_view();
    std::string_view text;
    if (auto error = value.value.get_string().get(text)) Fail(value.value, error, "a string");
    // Without escapes the characters are those between the quotes of the shared text itself.
    if (gShared) {
        const std::string& buffer = **gShared;
        if (raw.size() >= 2 && raw.front() == '"' && raw.data() >= buffer.data() &&
            raw.data() + raw.size() <= buffer.data() + buffer.size()) {
            std::string_view inside = raw.substr(1, text.size());
            if (inside == text && raw.size() > text.size() + 1 && raw[text.size() + 1] == '"') {
                out = SharedText(*gShared, inside);
                return;
            }
        }
    }
    out = SharedText(std::string(text));
}

void JsonReader::Read(JsonValue& value, std::string& out) {
    if (value.pieceScratch) return WithScalar(value, "a string", [&](JsonValue& v) { Read(v, out); });
    std::string_view text;
    if (auto error = value.value.get_string().get(text)) Fail(value.value, error, "a string");
    out.assign(text.data(), text.size());
}

void JsonReader::Read(JsonValue& value, JsonText& out) {
    if (value.pieceScratch) {
        // A piece is its own text, its brackets matched by the split; like the parser, only its
        // first character is looked at here.
        if (std::string_view("{[\"-0123456789tfn").find(value.piece.front()) == std::string_view::npos)
            Invalid(simdjson::TAPE_ERROR);
        out.text.assign(value.piece.data(), value.piece.size());
        return;
    }
    od::json_type type;
    if (auto error = value.value.type().get(type)) Invalid(error);
    std::string_view raw;
    if (type == od::json_type::object) {
        od::object object;
        if (auto error = value.value.get_object().get(object)) Invalid(error);
        if (auto error = object.raw_json().get(raw)) Invalid(error);
    } else if (type == od::json_type::array) {
        od::array array;
        if (auto error = value.value.get_array().get(array)) Invalid(error);
        if (auto error = array.raw_json().get(raw)) Invalid(error);
    } else {
        raw = TrimRight(value.value.raw_json_token());
    }
    out.text.assign(raw.data(), raw.size());
}

} // namespace engine
