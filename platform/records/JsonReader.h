#pragma once
// The reading side of JsonUtility. The templates in JsonUtility.h walk a record's field list and
// call these functions; only JsonReader.cpp sees the JSON parser, so JsonValue stays opaque here.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SharedText;

// One value of the document being read. Defined in JsonReader.cpp; handed out by reference only.
class JsonValue;

// A field that keeps the JSON text of its value as it stands, to be read on its own later (so one
// bad element of a list need not cost the others). Only read, never written.
struct JsonText {
    std::string text;
};

class JsonReader {
public:
    // Called once per member of an object; returns false for a member the target does not have.
    using MemberFn = bool (*)(void* target, std::string_view name, JsonValue& value);
    // Called once per array element, in order.
    using ElementFn = void (*)(void* target, JsonValue& value);
    // Called before the elements with their number, so the target can reserve room.
    using ReserveFn = void (*)(void* target, std::size_t count);

    // Longer texts are refused with a clear error (the catalogue is the largest document).
    static constexpr std::size_t MaxDocumentBytes = std::size_t{1} << 30;
    // Members the record does not have are checked down to this depth; deeper nesting is an error.
    static constexpr std::size_t MaxNesting = 128;

    // Parses `text`, whose top value must be an object, and hands each member to `member`.
    // Members it refuses are still checked to be valid JSON. Throws JsonError.
    static void ReadDocument(std::string_view text, void* target, MemberFn member);
    // The same where `readable` bytes from text.data() may be read (at least text.size()): with
    // enough room past the end a large text is parsed in place instead of from a padded copy.
    static void ReadDocument(std::string_view text, std::size_t readable, void* target, MemberFn member);

    // The same from a shared text, which SharedText fields may then point into.
    static void ReadSharedDocument(std::shared_ptr<const std::string> text, void* target, MemberFn member);

    static void ReadObject(JsonValue& value, void* target, MemberFn member);
    static void ReadArray(JsonValue& value, void* target, ReserveFn reserve, ElementFn element);

    static void Read(JsonValue& value, std::int64_t& out);
    static void Read(JsonValue& value, std::int32_t& out);
    static void Read(JsonValue& value, bool& out);
    static void Read(JsonValue& value, float& out);
    static void Read(JsonValue& value, double& out);
    static void Read(JsonValue& value, std::string& out);
    static void Read(JsonValue& value, SharedText& out);
    static void Read(JsonValue& value, JsonText& out);
};

} // namespace engine
