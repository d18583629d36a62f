/*
 * Sends text through the installed getter and setter, each checked on its own, or through one
 * process-wide string where none is set.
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
} // namespace

std::string Clipboard::GetText() {
    Backend& b = State();
    return b.get ? b.get() : b.local;
}

bool Clipboard::SetText(const std::string& text) {
    Backend& b = State();
    if (b.set) return b.set(text);
    b.local = text;
    return true;
}

// The in-process text is left as it was.
void Clipboard::SetBackend(Getter get, Setter set) {
    Backend& b = State();
    b.get = std::move(get);
    b.set = std::move(set);
}

} // namespace engine
