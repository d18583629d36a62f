#pragma once
// The error of a JSON text that does not read into a record, naming the member.
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A JSON text that cannot be read into a record (invalid JSON, a member of the wrong type, a
// number out of range) or a record that cannot be written (a NaN or infinite number).
// Path() names the member where it went wrong, e.g. "skins[3].skins[0].id"; empty at the top.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string reason);

    const std::string& Path() const { return _path; }
    const std::string& Reason() const { return _reason; }
    const char* what() const noexcept override { return _message.c_str(); }

    // Called while the error travels outwards through the nested members.
    void PrependMember(std::string_view name);
    void PrependIndex(std::size_t index);

private:
    void Compose();

    std::string _reason;
    std::string _path;
    std::string _message;
};

} // namespace engine
