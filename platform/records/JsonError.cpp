/*
 * Builds an error's path from the innermost member outwards, each prepend putting one step in
 * front and composing the message again.
 */
#include "platform/records/JsonError.h"

namespace engine {

JsonError::JsonError(std::string reason) : std::runtime_error("JSON error"), _reason(std::move(reason)) {
    Compose();
}

void JsonError::PrependMember(std::string_view name) {
    if (_path.empty() || _path.front() == '[') {
        _path.insert(0, name);
    } else {
        _path.insert(0, ".");
        _path.insert(0, name);
    }
    Compose();
}

void JsonError::PrependIndex(std::size_t index) {
    // No dot goes before an index: "id", then index 0, then "skins" gives "skins[0].id".
    if (!_path.empty() && _path.front() != '[') _path.insert(0, ".");
    _path.insert(0, "[" + std::to_string(index) + "]");
    Compose();
}

void JsonError::Compose() {
    _message = _path.empty() ? "JSON: " + _reason : "JSON at " + _path + ": " + _reason;
}

} // namespace engine
