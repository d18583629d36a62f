// The one file that includes simdjson. Reading is simdjson's on-demand API: one pass over the
// structural index; each string is unescaped by simdjson and assigned to its field once.
#include "platform/records/JsonReader.h"

#include "platform/records/JsonError.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace engine {

class JsonValue {
public:
    explicit JsonValue(simdjson::ondemand::value v) : value(v) {}
    simdjson::ondemand::value value;
};

namespace {

namespace od = simdjson::ondemand;
using simdjson::error_code;

// Documents up to this size keep the thread's parser and buffer for the next read; larger ones use
// their own so the memory goes back once they are read.
constexpr std::size_t KeepScratchUpTo = 16u << 20;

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

} // namespace

void JsonReader::ReadDocument(std::string_view text, void* target, MemberFn member) {
    // Text files saved by some editors start with a byte order mark; JSON readers may skip it.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.size() > MaxDocumentBytes)
        throw JsonError("the JSON text is " + std::to_string(text.size()) +
                        " bytes, more than the limit of " + std::to_string(MaxDocumentBytes >> 20) + " MB");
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

void JsonReader::ReadObject(JsonValue& value, void* target, MemberFn member) {
    od::object object;
    if (auto error = value.value.get_object().get(object)) {
        Fail(value.value, error, "an object");
    }
    ReadMembers(object, target, member);
}

void JsonReader::ReadArray(JsonValue& value, void* target, ReserveFn reserve, ElementFn element) {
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
    if (auto error = value.value.get_int64().get(out)) Fail(value.value, error, "a 64-bit integer");
}

void JsonReader::Read(JsonValue& value, std::int32_t& out) {
    std::int64_t wide = 0;
    if (auto error = value.value.get_int64().get(wide)) Fail(value.value, error, "a 32-bit integer");
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        throw JsonError("number " + std::to_string(wide) + " is out of range for a 32-bit integer");
    out = static_cast<std::int32_t>(wide);
}

void JsonReader::Read(JsonValue& value, bool& out) {
    if (auto error = value.value.get_bool().get(out)) Fail(value.value, error, "true or false");
}

void JsonReader::Read(JsonValue& value, double& out) {
    if (auto error = value.value.get_double().get(out)) Fail(value.value, error, "a number");
}

void JsonReader::Read(JsonValue& value, float& out) {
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

void JsonReader::Read(JsonValue& value, std::string& out) {
    std::string_view text;
    if (auto error = value.value.get_string().get(text)) Fail(value.value, error, "a string");
    out.assign(text.data(), text.size());
}

void JsonReader::Read(JsonValue& value, JsonText& out) {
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
