#pragma once
// Application facts: data folders, system language, frame rate, quitting, the screen.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class SystemLanguage {
    Unknown,
    English,
    Russian,
    Ukrainian,
    Belarusian,
    German,
    French,
    Spanish,
    Other
};

// "ru_RU.UTF-8" -> Russian, "uk" -> Ukrainian, "en_GB" -> English, "" -> Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The first of LANGUAGE, LC_ALL, LC_MESSAGES, LANG that is set and not empty ("C" is English).
SystemLanguage LanguageFromEnvironment();
// $XDG_DATA_HOME/skinshelf, or ~/.local/share/skinshelf.
std::string DefaultPersistentDataPath();

namespace SleepTimeout {
constexpr int NeverSleep = -1;
constexpr int SystemSetting = -2;
} // namespace SleepTimeout

// A handler of a quit request (see Application::RequestQuit): false keeps the app running.
using QuitHandler = std::function<bool(bool canAsk)>;

struct ApplicationState {
    std::string persistentDataPath;
    std::string dataPath = ".";
    SystemLanguage systemLanguage = SystemLanguage::English;
    int targetFrameRate = -1;
    bool quitRequested = false;
    std::vector<std::pair<int, QuitHandler>> quitHandlers;
    int nextQuitHandler = 1;
    std::function<void(const std::string&)> openUrl;
    std::vector<std::string> openedUrls;
    int screenWidth = 540;
    int screenHeight = 960;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

class Application {
public:
    static const std::string& PersistentDataPath();
    static const std::string& DataPath();
    static SystemLanguage systemLanguage();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Opens an address in the system browser (a platform service installed by the program).
    static void OpenURL(const std::string& address);
    // Ends the app after this frame, asking nobody (the app's own "quit").
    static void Quit();
    static bool IsQuitRequested();

    // A request from outside the app's screens to end it: the window's close button, Ctrl+Q, the
    // end of the session, a termination signal. Every handler is asked in the order added; one
    // that returns false keeps the app running (it asks the user and quits once answered). With
    // `canAsk` false nobody can answer: handlers keep what must not be lost and the app quits
    // whatever they return. A handler that throws is logged and counts as agreeing. True when the
    // app now quits.
    static bool RequestQuit(bool canAsk = true);
    // Returns an id for RemoveQuitHandler.
    static int AddQuitHandler(QuitHandler handler);
    static void RemoveQuitHandler(int id);
};

class Screen {
public:
    static int Width();
    static int Height();
    static int SleepTimeoutValue();
    static void SetSleepTimeout(int value);
};

} // namespace engine
