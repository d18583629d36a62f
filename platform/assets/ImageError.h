#pragma once
// The error thrown for a picture that cannot be decoded.
#include <stdexcept>

namespace engine {

// A picture that cannot be decoded: truncated, corrupt, of an unknown kind, or over the size limit.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
