#pragma once
// The engine's log: plain lines to standard error and to a sink that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: plain lines, no levels or prefixes, to standard error and to an in-memory
// sink that tests read.
class Debug {
public:
    static void Log(std::string_view text);
    static void Log(const char* text) { Log(std::string_view(text)); }
    static void Log(const std::string& text) { Log(std::string_view(text)); }
    static void Log(long long value) { Log(std::to_string(value)); }
    static void Log(int value) { Log(std::to_string(value)); }
    static void Log(double value);

    static const std::vector<std::string>& Lines();
    static void ClearLines();
    static bool Contains(std::string_view line);
    // Tests and the tour keep standard error quiet; the sink still records.
    static void SetEcho(bool echo);
};

} // namespace engine
