#include "programs/skinshelf/ManPage.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace {

// Text safe for troff: backslashes and minus signs escaped, no line opening with a control dot.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // troff reads a line starting with a dot or an apostrophe as a request; the zero-width \& in
    // front makes it plain text.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// Strips spaces only, not tabs. A line of nothing but spaces gives "", which ManPage treats as
// blank.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// "-q, --quiet" and "--data DIR": option words bold, their arguments italic.
std::string Term(const std::string& term) {
    // "--data DIR" becomes \fB\-\-data\fR \fIDIR\fR. Runs of spaces between words shrink to one.
    std::string out;
    std::istringstream words(term);
    std::string word;
    while (words >> word) {
        if (!out.empty()) out += ' ';
        bool option = word[0] == '-';
        out += (option ? "\\fB" : "\\fI") + Escape(word) + "\\fR";
    }
    return out;
}

bool IsHeading(const std::string& line) {
    // "Options:", "Script commands:": a short line at the margin that ends with a colon.
    return !line.empty() && line.size() < 32 && std::isupper(static_cast<unsigned char>(line[0])) &&
           line.back() == ':';
}

} // namespace

std::string ManPage(const std::string& usage, const std::string& version) {
    std::vector<std::string> lines;
    std::istringstream in(usage);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);

    std::string out = ".TH SKINSHELF 1 \"\" \"skinshelf " + Escape(version) + "\" \"User Commands\"\n";
    out += ".SH NAME\nskinshelf \\- a catalogue of Minecraft skins with a 3D preview\n";
    size_t i = 0;
    if (!lines.empty() && lines[0].rfind("Usage: ", 0) == 0) {
        std::string synopsis = lines[0].substr(7);
        size_t space = synopsis.find(' ');
        out += ".SH SYNOPSIS\n.B " + Escape(synopsis.substr(0, space)) + "\n";
        if (space != std::string::npos) out += Escape(synopsis.substr(space + 1)) + "\n";
        i = 1;
    }
    out += ".SH DESCRIPTION\n";
    bool inEntry = false, paragraph = true;
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (Trim(line).empty()) {
            paragraph = true;
            inEntry = false;
            continue;
        }
        if (IsHeading(line)) {
            std::string name = line.substr(0, line.size() - 1);
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out += ".SH " + name + "\n";
            paragraph = false;
            inEntry = false;
            continue;
        }
        size_t indent = line.find_first_not_of(' ');
        if (indent == 2) {
            // An entry: the term, then after a gap of two spaces or more its text.
            std::string rest = line.substr(2);
            size_t gap = rest.find("  ");
            // A term as wide as its column leaves one space before the text, at the column.
            constexpr size_t kTextColumn = 24;
            if ((gap == std::string::npos || gap > kTextColumn) && rest.size() > kTextColumn &&
                rest[kTextColumn - 1] == ' ' && rest[kTextColumn] != ' ')
                gap = kTextColumn - 1;
            out += ".TP\n" + Term(Trim(rest.substr(0, gap))) + "\n";
            if (gap != std::string::npos) out += Escape(Trim(rest.substr(gap))) + "\n";
            inEntry = true;
            paragraph = false;
            continue;
        }
        if (paragraph && !inEntry) out += ".PP\n";
        paragraph = false;
        out += Escape(Trim(line)) + "\n";
    }
    return out;
}
