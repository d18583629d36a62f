/*
 * Reads a whole number by hand: trims white space, takes one sign, then adds up the digits in 64
 * bits against the 32-bit limit. Tolerant wraps Strict and turns each of its exceptions into 0, so
 * a caller that must tell a typed 0 from bad text needs Strict.
 */
#include "app/NumberReading.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int NumberReading::Strict(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Empty text, white space alone and a lone sign all end here.
    if (s.empty()) throw std::invalid_argument("'" + std::string(text) + "' is not a whole number");
    // One past the largest magnitude (that of the minimum) is enough to tell an overflow.
    const int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
    int64_t value = 0;
    bool overflow = false;
    for (char c : s) {
        if (c < '0' || c > '9')
            throw std::invalid_argument("'" + std::string(text) + "' is not a whole number");
        // After an overflow the sum stops growing, so it cannot leave 64 bits, but the remaining
        // digits are still checked: "99999999999x" is reported as no number, not as out of range.
        if (!overflow) {
            value = value * 10 + (c - '0');
            overflow = value > limit;
        }
    }
    if (overflow) throw std::out_of_range("'" + std::string(text) + "' is outside the 32-bit range");
    // For "-2147483648" the value 2147483648 equals the limit and passes; negated, it fits the
    // 32-bit result exactly.
    return static_cast<int>(negative ? -value : value);
}

int NumberReading::Tolerant(std::string_view text) noexcept {
    try {
        return Strict(text);
    } catch (...) {
        return 0;
    }
}
