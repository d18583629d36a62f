/*
 * Turns the words of a script line into checked values for the command handlers. Word fetches a
 * word, Parse makes it a finite number, and Number, Count and Coordinate add ranges, whole numbers
 * and percentages on top. Problems are thrown as a ScriptError that carries the argument's name
 * and fails the line.
 */
#include "platform/player/ScriptArguments.h"

#include "platform/engine/Application.h"
#include "platform/player/ScriptRunner.h"

#include <cmath>
#include <sstream>

namespace player {

namespace {

// Default stream formatting keeps the bounds short: 1000 stays "1000" and 1000000 becomes "1e+06".
std::string Show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The text as a finite number; "inf", "nan" and trailing letters are not numbers to a script.
double Parse(const std::string& text, const char* what) {
    double v = 0;
    size_t used = 0;
    try {
        v = std::stod(text, &used);
    } catch (const std::out_of_range&) {
        throw ScriptError("'" + text + "' is out of range (" + what + ")");
    } catch (const std::exception&) {
        used = 0;
    }
    // used tells how far the number reached: "12px" stops after 2 of 4 characters. NaN has to be
    // caught here, since it would pass both range comparisons of the callers.
    if (used == 0 || used != text.size() || std::isnan(v))
        throw ScriptError("'" + text + "' is not a number (" + what + ")");
    if (!std::isfinite(v)) throw ScriptError("'" + text + "' is out of range (" + what + ")");
    return v;
}

} // namespace

const std::string& Word(const std::vector<std::string>& args, size_t i, const char* what) {
    if (i >= args.size()) throw ScriptError(std::string("missing ") + what);
    return args[i];
}

double Number(const std::vector<std::string>& args, size_t i, const char* what, double lo, double hi) {
    const std::string& text = Word(args, i, what);
    double v = Parse(text, what);
    if (v < lo || v > hi)
        throw ScriptError(std::string(what) + " must be from " + Show(lo) + " to " + Show(hi) + ", not " +
                          text);
    return v;
}

int Count(const std::vector<std::string>& args, size_t i, const char* what, int lo, int hi) {
    const std::string& text = Word(args, i, what);
    double v = Parse(text, what);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    if (v < lo || v > hi || v != std::floor(v))
        throw ScriptError(std::string(what) + " must be a whole number from " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ", not " + text);
    return static_cast<int>(v);
}

float Coordinate(const std::vector<std::string>& args, size_t i, const char* what, bool vertical) {
    const std::string& text = Word(args, i, what);
    if (!text.empty() && text.back() == '%') {
        // "50%" on a screen 1280 pixels wide gives 640. A lone "%" leaves an empty text, which
        // Parse rejects.
        double percent = Number({text.substr(0, text.size() - 1)}, 0, what, -1000, 1000);
        int side = vertical ? engine::Screen::Height() : engine::Screen::Width();
        return static_cast<float>(side * percent / 100);
    }
    return static_cast<float>(Number(args, i, what, -kMaxCoordinate, kMaxCoordinate));
}

} // namespace player
