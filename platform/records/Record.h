#pragma once
// The field list of a plain record, declared once next to the record:
//
//   struct Skin { int64_t id = 0; std::string title; std::string skin_base64; std::string thumbnail; };
//   SKINSHELF_RECORD(Skin, id, title, skin_base64, thumbnail)
//
// Place the macro at namespace scope, in the record's own namespace, after the struct. The field
// names are the JSON member names and the order is the order JsonUtility::ToJson writes. Records may
// hold other records, std::vector of records or of scalars, int32_t, int64_t, bool, float, double,
// std::string and std::optional of those (a member written only when set). Up to 16 fields.
//
// This header stays light on purpose: record headers include it, the JSON reader stays in one .cpp.
#include <string_view>
#include <tuple>

namespace engine::records_detail {

template <class Record, class Member> struct Field {
    std::string_view name;
    Member Record::*member;
};

} // namespace engine::records_detail

namespace engine {

// A record is a type for which SKINSHELF_RECORD declared a field list (found by argument lookup).
template <class T>
concept JsonRecord = requires(const T* p) {
    SkinshelfRecordFields(p);
};

// The record's fields as a tuple of records_detail::Field, in declaration order.
template <JsonRecord T> constexpr auto RecordFields() {
    return SkinshelfRecordFields(static_cast<const T*>(nullptr));
}

} // namespace engine

#define SKINSHELF_RECORD_FIELD_(Type, name)                                                                  \
    ::engine::records_detail::Field<Type, decltype(Type::name)> {                                            \
#name, &Type::name                                                                                   \
    }

#define SKINSHELF_RECORD_FE_1(T, a) SKINSHELF_RECORD_FIELD_(T, a)
#define SKINSHELF_RECORD_FE_2(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_1(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_3(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_2(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_4(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_3(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_5(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_4(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_6(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_5(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_7(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_6(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_8(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_7(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_9(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_8(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_10(T, a, ...) SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_9(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_11(T, a, ...)                                                                    \
    SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_10(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_12(T, a, ...)                                                                    \
    SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_11(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_13(T, a, ...)                                                                    \
    SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_12(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_14(T, a, ...)                                                                    \
    SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_13(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_15(T, a, ...)                                                                    \
    SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_14(T, __VA_ARGS__)
#define SKINSHELF_RECORD_FE_16(T, a, ...)                                                                    \
    SKINSHELF_RECORD_FIELD_(T, a), SKINSHELF_RECORD_FE_15(T, __VA_ARGS__)

#define SKINSHELF_RECORD_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, N,     \
                               ...)                                                                          \
    N
#define SKINSHELF_RECORD_FOR_EACH_(T, ...)                                                                   \
    SKINSHELF_RECORD_PICK_(__VA_ARGS__, SKINSHELF_RECORD_FE_16, SKINSHELF_RECORD_FE_15,                      \
                           SKINSHELF_RECORD_FE_14, SKINSHELF_RECORD_FE_13, SKINSHELF_RECORD_FE_12,           \
                           SKINSHELF_RECORD_FE_11, SKINSHELF_RECORD_FE_10, SKINSHELF_RECORD_FE_9,            \
                           SKINSHELF_RECORD_FE_8, SKINSHELF_RECORD_FE_7, SKINSHELF_RECORD_FE_6,              \
                           SKINSHELF_RECORD_FE_5, SKINSHELF_RECORD_FE_4, SKINSHELF_RECORD_FE_3,              \
                           SKINSHELF_RECORD_FE_2, SKINSHELF_RECORD_FE_1, unused_)                            \
    (T, __VA_ARGS__)

#define SKINSHELF_RECORD(Type, ...)                                                                          \
    [[maybe_unused]] constexpr auto SkinshelfRecordFields(const Type*) {                                     \
        return std::tuple{SKINSHELF_RECORD_FOR_EACH_(Type, __VA_ARGS__)};                                    \
    }
