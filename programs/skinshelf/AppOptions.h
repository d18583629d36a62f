#pragma once
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The command line of the app.
struct AppOptions {
    std::string dataDir;      // empty: the default data folder
    std::string resourcesDir; // empty: found next to the program
    std::string storageRoot;  // empty: the default Minecraft data folder
    std::string language;     // "ru", "en" or empty (from the environment)
    int width = 540;
    int height = 960;
    std::optional<double> scale; // --scale: points to pixels; empty: the desktop's
    std::set<std::string> deniedPermissions;
    std::set<std::string> allowedPermissions;
    std::optional<int> arAvailability;
    std::optional<int> arStatus;
    bool headless = false;
    bool offscreen = false; // the GL renderer without a window on screen
    std::string script;
    std::string tourDir;
    int frames = -1; // headless: stop after this many frames
    bool quiet = false;
    bool verbose = false;
    bool newInstance = false; // a window of its own, even when a copy runs on the data folder
    bool keepRunning = false; // a windowed script: the app runs on after it (benchmarks at rest)
    bool help = false;
    bool version = false;
    bool manPage = false;              // the build makes the manual page from the help text
    std::vector<std::string> pictures; // file arguments: imported as own skins
    // A skin pack of the stored collection, written without opening the app: a .mcpack file
    // (exportPack) and/or installed into the game's folder (installPack).
    std::string exportPack;
    bool installPack = false;
    std::string packName;           // empty: "My skins"
    std::string packFrom = "all";   // favourites, own or all
    std::vector<std::string> capes; // --cape: imported as own capes
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a message naming the bad option. Takes "--opt value" and "--opt=value".
AppOptions ParseAppOptions(const std::vector<std::string>& args);
// The --help text; the manual page is made from it too.
std::string AppUsage();
