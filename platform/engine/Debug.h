#pragma once
// The engine's log: plain lines to a sink tests read, to the log file and to standard error.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's log: plain lines to an in-memory sink that tests read, to a log file when the
// program opens one, and to standard error as far as the echo level lets them through. Lines carry
// no prefixes in the sink; warnings and errors are marked only where they leave the process.
class Debug {
public:
    enum class Level { Info, Warning, Error };
    // What reaches standard error: nothing, warnings and errors, or every line.
    enum class Echo { None, Problems, All };

    static void Log(std::string_view text);
    static void Log(const char* text) { Log(std::string_view(text)); }
    static void Log(const std::string& text) { Log(std::string_view(text)); }
    static void Log(long long value) { Log(std::to_string(value)); }
    static void Log(int value) { Log(std::to_string(value)); }
    static void Log(double value);
    // A real problem the user may want to know about (a file that cannot be read, a failed step).
    static void LogWarning(std::string_view text) { Write(Level::Warning, text); }
    // Something the app cannot do at all.
    static void LogError(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    static const std::vector<std::string>& Lines();
    static void ClearLines();
    static bool Contains(std::string_view line);
    // Tests and the tour keep standard error quiet; the sink still records. True echoes every line.
    static void SetEcho(bool echo);
    static void SetEchoLevel(Echo echo);

    // Every line also goes to this file, with the time and level. When the file passes
    // `rotateBytes` it becomes "<file>.1" (one old copy) and a new one starts. False (and the file
    // log off) when the file cannot be opened; the caller says so and goes on.
    static bool OpenLogFile(const std::filesystem::path& file, std::uintmax_t rotateBytes = 1024 * 1024);
    static void CloseLogFile();
};

} // namespace engine
