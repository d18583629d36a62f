#pragma once
#include <string_view>

// Whole numbers typed into text fields: a decimal 32-bit integer with optional white space around
// it and an optional sign ("  -12 ", "+7").
struct NumberReading {
    // Throws std::invalid_argument for text of any other form (empty text too) and
    // std::out_of_range for a value outside the 32-bit range.
    static int Strict(std::string_view text);
    // The value, or 0 whenever Strict would throw.
    static int Tolerant(std::string_view text) noexcept;
};
