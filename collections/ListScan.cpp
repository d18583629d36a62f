#include "collections/ListScan.h"

std::vector<std::string> ListScan::Items(std::string_view text, std::string_view key, std::size_t& cut) {
    cut = 0;
    // The end of the string token that starts at `at` (a quote), or npos when the text ends first.
    auto stringEnd = [&](std::size_t at) {
        for (std::size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return std::string_view::npos;
    };
    auto skipSpace = [&](std::size_t i) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        return i;
    };
    // The list's '[': the member of that name in the top object, or else the first anywhere.
    std::size_t list = std::string_view::npos;
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            std::size_t end = stringEnd(i);
            if (end == std::string_view::npos) break;
            std::size_t colon = skipSpace(end);
            if (text.substr(i + 1, end - i - 2) == key && colon < text.size() && text[colon] == ':') {
                std::size_t open = skipSpace(colon + 1);
                if (open < text.size() && text[open] == '[') {
                    if (depth == 1) {
                        list = open;
                        break;
                    }
                    if (list == std::string_view::npos) list = open;
                }
            }
            i = end;
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && depth > 0) --depth;
        ++i;
    }
    std::vector<std::string> items;
    if (list == std::string_view::npos) return items;

    // Each item runs to the ',' or the closing bracket at its own level; strings are skipped whole.
    std::size_t start = list + 1;
    std::size_t level = 0;
    for (std::size_t i = start; i <= text.size();) {
        if (i == text.size()) {
            std::size_t from = skipSpace(start);
            if (from < text.size()) ++cut; // the text ends inside this item
            break;
        }
        char c = text[i];
        if (c == '"') {
            std::size_t end = stringEnd(i);
            i = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        if (c == '{' || c == '[') ++level;
        bool closes = c == '}' || c == ']';
        if (level > 0) {
            if (closes) --level;
            ++i;
            continue;
        }
        if (c == ',' || closes) {
            std::size_t from = skipSpace(start);
            std::size_t to = i;
            while (to > from && std::string_view(" \t\n\r").find(text[to - 1]) != std::string_view::npos)
                --to;
            if (to > from) items.emplace_back(text.substr(from, to - from));
            if (closes) break;
            start = i + 1;
        }
        ++i;
    }
    return items;
}
