/*
 * Keeps the clipboard and the primary selection as two separate stores, each a pair of installed
 * functions with an in-process string behind them. Reads and writes go through the functions when
 * set and to the string otherwise.
 */
#include "platform/engine/Clipboard.h"

namespace engine {

namespace {
struct Backend {
    Clipboard::Getter get;
    Clipboard::Setter set;
    std::string local;
};
Backend& State() {
    static Backend backend;
    return backend;
}
Backend& Primary() {
    static Backend backend;
    return backend;
}
std::string Get(Backend& b) {
    return b.get ? b.get() : b.local;
}
// Getter and setter are tested separately, so install or clear them as a pair: with only a setter,
// Get would read a local text that this no longer updates.
bool Set(Backend& b, const std::string& text) {
    if (b.set) return b.set(text);
    b.local = text;
    return true;
}
} // namespace

std::string Clipboard::GetText() {
    return Get(State());
}

bool Clipboard::SetText(const std::string& text) {
    return Set(State(), text);
}

std::string Clipboard::GetPrimaryText() {
    return Get(Primary());
}

bool Clipboard::SetPrimaryText(const std::string& text) {
    return Set(Primary(), text);
}

void Clipboard::SetPrimaryBackend(Getter get, Setter set) {
    Backend& b = Primary();
    b.get = std::move(get);
    b.set = std::move(set);
}

void Clipboard::SetBackend(Getter get, Setter set) {
    Backend& b = State();
    b.get = std::move(get);
    b.set = std::move(set);
}

} // namespace engine
