/*
 * Sends each line to up to three places: a list in memory, the log file if one is open, and
 * standard error as far as the echo level allows. The Log overloads all end in Write, which holds
 * the mutex of the one shared state from start to finish, so lines from several threads do not
 * mix. The file helpers take no lock themselves and rely on their caller holding it.
 */
#include "platform/engine/Debug.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    Debug::Echo echo = Debug::Echo::All;
    std::filesystem::path file;
    std::ofstream out;
    // Running size of the open file, counted here so that no line has to ask the file system for
    // it.
    std::uintmax_t fileBytes = 0;
    std::uintmax_t rotateBytes = 0;
};

// Built on first use, so a line logged while other static objects are still being set up finds a
// working state.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelWord(Debug::Level level) {
    switch (level) {
    case Debug::Level::Warning:
        return "warning";
    case Debug::Level::Error:
        return "error";
    case Debug::Level::Info:
        break;
    }
    return "info";
}

// Missing, or a regular file (a link to one is fine): a FIFO or a device in the log's place would
// hold the app up at the open, so then there is no log file (the program says so on standard error).
bool CanHoldTheLog(const std::filesystem::path& file) {
    std::error_code ec;
    auto kind = std::filesystem::status(file, ec).type();
    return kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::regular;
}

// The stream is closed before the rename so the new file gets its own handle. A failed rename is
// ignored: the truncating open then still brings the file back to zero length.
void Rotate(LogState& s) {
    s.out.close();
    std::error_code ec;
    std::filesystem::path old = s.file;
    old += ".1";
    std::filesystem::rename(s.file, old, ec);
    if (CanHoldTheLog(s.file)) s.out.open(s.file, std::ios::trunc);
    s.fileBytes = 0;
}

void WriteFile(LogState& s, Debug::Level level, std::string_view text) {
    if (!s.out.is_open()) return;
    char stamp[32] = "";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string line = std::string(stamp) + ' ' + LevelWord(level) + ": " + std::string(text) + '\n';
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits, while an 11-byte line
    // rotates first. The test for a non-empty file lets a line longer than the whole limit go into
    // a fresh file instead of rotating an empty one.
    if (s.fileBytes > 0 && s.fileBytes + line.size() > s.rotateBytes) Rotate(s);
    s.out << line;
    s.out.flush();
    s.fileBytes += line.size();
}

} // namespace

void Debug::Log(std::string_view text) {
    Write(Level::Info, text);
}

void Debug::Write(Level level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.emplace_back(text);
    WriteFile(s, level, text);
    bool echo = s.echo == Echo::All || (s.echo == Echo::Problems && level != Level::Info);
    if (!echo) return;
    if (level == Level::Info)
        std::cerr << text << '\n';
    else
        std::cerr << "skinshelf: " << LevelWord(level) << ": " << text << '\n';
}

void Debug::Log(double value) {
    // Shortest form that reads back as the same number.
    char buf[64];
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    Log(std::string_view(buf, static_cast<size_t>(result.ptr - buf)));
}

const std::vector<std::string>& Debug::Lines() {
    return State().lines;
}
void Debug::ClearLines() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
}
bool Debug::Contains(std::string_view line) {
    const auto& s = State().lines;
    return std::find(s.begin(), s.end(), line) != s.end();
}
void Debug::SetEcho(bool echo) {
    SetEchoLevel(echo ? Echo::All : Echo::None);
}
void Debug::SetEchoLevel(Echo echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

bool Debug::OpenLogFile(const std::filesystem::path& file, std::uintmax_t rotateBytes) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.out.close();
    s.file = file;
    s.rotateBytes = rotateBytes;
    std::error_code ec;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    if (CanHoldTheLog(file)) s.out.open(file, std::ios::app);
    if (!s.out.is_open()) return false;
    // Appending keeps what an earlier run wrote, so counting starts from the present size; a size
    // that cannot be read counts as 0.
    auto size = std::filesystem::file_size(file, ec);
    s.fileBytes = ec ? 0 : size;
    // A file already past the limit starts over before the first new line.
    if (s.fileBytes >= rotateBytes) Rotate(s);
    return s.out.is_open();
}

void Debug::CloseLogFile() {
    std::lock_guard lock(State().mutex);
    State().out.close();
}

} // namespace engine
