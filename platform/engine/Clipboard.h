#pragma once
#include <functional>
#include <string>

namespace engine {

// The system clipboard as plain text. The window backend installs the real one; without a window
// (headless and scripted runs) an in-process clipboard stands in, so copy and paste still work
// within the run.
class Clipboard {
public:
    using Getter = std::function<std::string()>;
    using Setter = std::function<bool(const std::string&)>;

    static std::string GetText();
    // False when the clipboard refused the text.
    static bool SetText(const std::string& text);

    // Empty functions put the in-process clipboard back.
    static void SetBackend(Getter get, Setter set);

    // The primary selection (X11 and Wayland): the text last selected, pasted with a middle
    // click. Kept apart from the clipboard; in-process too without a window.
    static std::string GetPrimaryText();
    static bool SetPrimaryText(const std::string& text);
    static void SetPrimaryBackend(Getter get, Setter set);
};

} // namespace engine
