#pragma once
// The engine's JSON serializer for plain records (see Record.h for declaring a record):
//
//   auto all = engine::JsonUtility::FromJson<AllSkins>(text);
//   std::string text = engine::JsonUtility::ToJson(favorites);   // {"FavoriteSkins":[120,7,3051]}
//
// Member names are the field names. Reading ignores members the record lacks and leaves fields whose
// member is missing as they were; invalid JSON or a member of the wrong type throws JsonError.
// Writing is compact, in declaration order, and reads back equal. A std::optional field is an
// optional member: written only when it holds a value (so records without it keep their form).
#include "platform/records/JsonError.h"
#include "platform/records/JsonReader.h"
#include "platform/records/JsonWriter.h"
#include "platform/records/Record.h"
#include "platform/records/SharedText.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace records_detail {

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
concept JsonScalar = std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, SharedText>;

template <class T> void ReadValue(JsonValue& value, T& out);
template <class T> void WriteValue(JsonWriter& writer, const T& value);

template <JsonRecord T> bool ReadMember(void* target, std::string_view name, JsonValue& value) {
    T& record = *static_cast<T*>(target);
    return std::apply(
        [&](const auto&... field) {
            return ((name == field.name ? (ReadValue(value, record.*(field.member)), true) : false) || ...);
        },
        RecordFields<T>());
}

template <class V> void ReserveElements(void* target, std::size_t count) {
    static_cast<V*>(target)->reserve(count);
}

template <class V> void ReadElement(void* target, JsonValue& value) {
    V& vector = *static_cast<V*>(target);
    using E = typename V::value_type;
    if constexpr (std::is_same_v<E, bool>) {
        bool element = false;
        ReadValue(value, element);
        vector.push_back(element);
    } else {
        ReadValue(value, vector.emplace_back());
    }
}

template <class T> void ReadValue(JsonValue& value, T& out) {
    if constexpr (JsonScalar<T> || std::is_same_v<T, JsonText>) {
        JsonReader::Read(value, out);
    } else if constexpr (IsOptional<T>::value) {
        ReadValue(value, out.emplace());
    } else if constexpr (IsVector<T>::value) {
        out.clear();
        JsonReader::ReadArray(value, &out, &ReserveElements<T>, &ReadElement<T>);
    } else if constexpr (JsonRecord<T>) {
        JsonReader::ReadObject(value, &out, &ReadMember<T>);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be read from JSON");
    }
}

template <JsonRecord T> void WriteRecord(JsonWriter& writer, const T& record) {
    writer.BeginObject();
    bool first = true;
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const auto& member = record.*(field.member);
                    if constexpr (IsOptional<std::decay_t<decltype(member)>>::value)
                        if (!member) return;
                    if (!first) writer.Comma();
                    first = false;
                    writer.Name(field.name);
                    try {
                        if constexpr (IsOptional<std::decay_t<decltype(member)>>::value)
                            WriteValue(writer, *member);
                        else
                            WriteValue(writer, member);
                    } catch (JsonError& error) {
                        error.PrependMember(field.name);
                        throw;
                    }
                }(),
                ...);
        },
        RecordFields<T>());
    writer.EndObject();
}

template <class T> void WriteValue(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, SharedText>) {
        writer.Write(value.view());
    } else if constexpr (JsonScalar<T>) {
        writer.Write(value);
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        std::size_t index = 0;
        for (const auto& element : value) {
            if (index != 0) writer.Comma();
            try {
                WriteValue(writer, static_cast<const typename T::value_type&>(element));
            } catch (JsonError& error) {
                error.PrependIndex(index);
                throw;
            }
            ++index;
        }
        writer.EndArray();
    } else if constexpr (JsonRecord<T>) {
        WriteRecord(writer, value);
    } else {
        static_assert(sizeof(T) == 0, "this field type cannot be written as JSON");
    }
}

} // namespace records_detail

class JsonUtility {
public:
    // A new record read from `text`: fields start as the record's constructor leaves them.
    template <JsonRecord T> static T FromJson(std::string_view text) {
        T record{};
        FromJsonOverwrite(text, record);
        return record;
    }

    // Reads `text` into an existing record: members present replace their fields (an array replaces
    // the whole vector), fields whose member is missing keep their values.
    template <JsonRecord T> static void FromJsonOverwrite(std::string_view text, T& record) {
        JsonReader::ReadDocument(text, &record, &records_detail::ReadMember<T>);
    }

    // The same from a string whose spare capacity lets the reader parse it in place, without a
    // padded copy of the whole text (File::ReadAllText leaves such room).
    template <JsonRecord T, class S>
    requires std::same_as<S, std::string>
    static T FromJson(const S& text) {
        T record{};
        JsonReader::ReadDocument(text, text.capacity(), &record, &records_detail::ReadMember<T>);
        return record;
    }

    // The same from a shared text: SharedText fields whose JSON strings have no escapes become
    // views into it instead of copies (when the string has room past its end to be read in place).
    template <JsonRecord T> static T FromJsonShared(std::shared_ptr<const std::string> text) {
        T record{};
        JsonReader::ReadSharedDocument(std::move(text), &record, &records_detail::ReadMember<T>);
        return record;
    }

    template <JsonRecord T> static std::string ToJson(const T& record) {
        JsonWriter writer;
        records_detail::WriteRecord(writer, record);
        return writer.Take();
    }
};

} // namespace engine
