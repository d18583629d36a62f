#pragma once
// The error thrown for text that breaks its format (Base64, atlas index lines).
#include <stdexcept>

namespace engine {

// Text that does not follow its format: invalid Base64, a malformed atlas index line.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
