/*
 * Answers questions about the running app and its screen, and takes requests to quit or to open an
 * address. The accessors read and write the one ApplicationState the current engine holds, so they
 * throw std::logic_error while no engine exists. The language and data folder helpers use only
 * their argument or the environment, which lets the Engine constructor call the folder one.
 * Quitting here only sets a flag, and nothing here clears it.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

#include <cctype>
#include <cstdlib>
#include <exception>
#include <string>

namespace engine {

namespace {
ApplicationState& A() {
    return Engine::Current().app();
}
} // namespace

// Only the leading letters count, in lower case: "de_AT.UTF-8" is cut at the underscore to "de"
// and gives German, while "pt_BR" gives Other.
SystemLanguage LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code.empty()) return SystemLanguage::Unknown;
    if (code == "ru") return SystemLanguage::Russian;
    if (code == "uk") return SystemLanguage::Ukrainian;
    if (code == "be") return SystemLanguage::Belarusian;
    if (code == "en" || code == "c" || code == "posix") return SystemLanguage::English;
    if (code == "de") return SystemLanguage::German;
    if (code == "fr") return SystemLanguage::French;
    if (code == "es") return SystemLanguage::Spanish;
    return SystemLanguage::Other;
}

SystemLanguage LanguageFromEnvironment() {
    // LANGUAGE may hold a list such as "fr:en"; parsing ends at the colon, so its first entry
    // decides.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

std::string DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/skinshelf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/skinshelf";
    return ".skinshelf";
}

const std::string& Application::PersistentDataPath() {
    return A().persistentDataPath;
}
const std::string& Application::DataPath() {
    return A().dataPath;
}
SystemLanguage Application::systemLanguage() {
    return A().systemLanguage;
}
int Application::TargetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}
void Application::OpenURL(const std::string& address) {
    auto& a = A();
    a.openedUrls.push_back(address);
    if (a.openUrl) a.openUrl(address);
}
void Application::Quit() {
    A().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return A().quitRequested;
}

bool Application::RequestQuit(bool canAsk) {
    auto& a = A();
    // A copy: a handler may remove itself (or another) while it is asked.
    auto handlers = a.quitHandlers;
    // A refusal does not end the loop: with the answers true, false, true the third handler is
    // still asked, and the flag is left as it was.
    bool quit = true;
    for (auto& [id, handler] : handlers) {
        try {
            if (!handler(canAsk)) quit = false;
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A quit handler failed: ") + e.what());
        }
    }
    if (quit || !canAsk) a.quitRequested = true;
    return a.quitRequested;
}

int Application::AddQuitHandler(QuitHandler handler) {
    auto& a = A();
    // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
    // handler.
    int id = a.nextQuitHandler++;
    a.quitHandlers.emplace_back(id, std::move(handler));
    return id;
}

void Application::RemoveQuitHandler(int id) {
    auto& handlers = A().quitHandlers;
    std::erase_if(handlers, [id](const auto& h) { return h.first == id; });
}

int Screen::Width() {
    return A().screenWidth;
}
int Screen::Height() {
    return A().screenHeight;
}
int Screen::SleepTimeoutValue() {
    return A().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    A().sleepTimeout = value;
}

} // namespace engine
