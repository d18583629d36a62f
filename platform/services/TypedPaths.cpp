/*
 * Turns the raw text of a path field into a list of paths, one line at a time. TypedPaths trims
 * each line and sends it one of two ways: a line that starts with "file:" is split into words,
 * each decoded by PathOfAddress, and another line is one plain path that loses its quotes first
 * and has its "~" expanded last. Percent escapes in plain paths are left alone, and whether a file
 * exists is not checked.
 */
#include "platform/services/TypedPaths.h"

#include "platform/services/HomeDir.h"

namespace services {

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The path of a "file:" address; empty when it names no local file.
std::string PathOfAddress(std::string_view address) {
    address.remove_prefix(5); // "file:"
    if (StartsWith(address, "//")) {
        address.remove_prefix(2);
        // Removes nine characters, not ten, so the slash stays: "localhost/tmp/a" becomes
        // "/tmp/a".
        if (StartsWith(address, "localhost/")) address.remove_prefix(9);
        // Another host's file cannot be opened here.
        if (!StartsWith(address, "/")) return {};
    }
    return PercentDecoded(address);
}

std::string ExpandedHome(std::string path) {
    if (path == "~") return HomeDir();
    if (StartsWith(path, "~/")) {
        std::string home = HomeDir();
        // With "/" as home, "~/a" must give "/a", not "//a".
        if (home == "/") home.clear();
        return home + path.substr(1);
    }
    return path;
}

} // namespace

std::string PercentDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            // For "%20" this is 2 * 16 + 0 = 32, a space. The two digits are then skipped, so
            // decoded text is not decoded again: "%2520" gives "%20".
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::string> TypedPaths(std::string_view text) {
    std::vector<std::string> paths;
    while (!text.empty()) {
        size_t end = text.find_first_of("\r\n");
        std::string_view line = Trimmed(text.substr(0, end));
        // Takes the line and one break character away, so the loop ends. "\r\n" leaves an empty
        // line between its two characters, which is skipped.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty()) continue;
        if (StartsWith(line, "file:")) {
            // Addresses hold no spaces of their own: they separate several.
            while (!line.empty()) {
                size_t space = line.find_first_of(" \t");
                std::string_view word = line.substr(0, space);
                line = Trimmed(line.substr(space == std::string_view::npos ? line.size() : space));
                if (StartsWith(word, "file:"))
                    if (std::string path = PathOfAddress(word); !path.empty()) paths.push_back(path);
            }
            continue;
        }
        // The size check keeps a lone quote from counting as both ends.
        if (line.size() >= 2 && (line.front() == '"' || line.front() == '\'') && line.back() == line.front())
            line = Trimmed(line.substr(1, line.size() - 2));
        if (!line.empty()) paths.push_back(ExpandedHome(std::string(line)));
    }
    return paths;
}

} // namespace services
