#pragma once
#include <stdexcept>
#include <string>

// An argument the operation cannot work with; names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class StringExtensions {
public:
    // The text with its first character upper-cased (Latin, Latin-1, Latin Extended-A, Greek and
    // Cyrillic letters; others stay as they are). An absent (null) or empty input throws
    // ArgumentError naming "input".
    static std::string FirstCharToUpper(const std::string& input);
    static std::string FirstCharToUpper(const char* input);

    // The upper-case form of one code point, or the code point itself.
    static char32_t ToUpper(char32_t c);
};
