#pragma once
// The error thrown for a picture that cannot be decoded.
#include <stdexcept>

namespace engine {

// A picture that cannot be decoded: truncated, corrupt, of an unknown kind, or over the size limit.
// The kind says which, so the user can be told in plain words.
class ImageError : public std::runtime_error {
public:
    enum class Kind {
        Damaged,     // cut short, corrupt, or a header that makes no sense
        NotAPicture, // neither PNG nor JPEG
        TooLarge,    // over the pixel limit
    };

    explicit ImageError(const std::string& message, Kind kind = Kind::Damaged)
        : std::runtime_error(message), _kind(kind) {}
    Kind kind() const { return _kind; }

private:
    Kind _kind;
};

} // namespace engine
