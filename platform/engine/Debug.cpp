#include "platform/engine/Debug.h"

#include <algorithm>
#include <charconv>
#include <iostream>

namespace engine {

namespace {
std::vector<std::string>& Sink() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
} // namespace

void Debug::Log(std::string_view text) {
    Sink().emplace_back(text);
    if (Echo()) std::cerr << text << '\n';
}

void Debug::Log(double value) {
    // Shortest form that reads back as the same number.
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    Log(std::string_view(buf, static_cast<size_t>(result.ptr - buf)));
}

const std::vector<std::string>& Debug::Lines() { return Sink(); }
void Debug::ClearLines() { Sink().clear(); }
bool Debug::Contains(std::string_view line) {
    const auto& s = Sink();
    return std::find(s.begin(), s.end(), line) != s.end();
}
void Debug::SetEcho(bool echo) { Echo() = echo; }

} // namespace engine
