#include "tests/architecture/IncludeRules.h"

#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace architecture {

namespace {

// A folder (and everything under it that has no row of its own) with its rank: a file may
// include its own folder and folders of a lower rank; folders of equal rank may not include each
// other. The subsystems share a rank; between them only the arrows of kSubsystemArrows hold.
struct Folder {
    std::string_view path;
    int rank;
    bool subsystem = false;
};

// Rows may name folders that do not exist yet; they simply match nothing.
constexpr std::array kFolders{
    Folder{"platform/engine", 1},
    Folder{"platform/assets", 2},
    Folder{"platform/records", 3},
    Folder{"platform/settings", 4},
    Folder{"platform/ui", 5},
    Folder{"platform/scene3d", 5},
    Folder{"platform/services", 6},
    Folder{"platform/services/desktop", 7},
    Folder{"platform/ar", 7},
    Folder{"platform/render", 8},
    Folder{"platform/render/null", 9},
    Folder{"platform/render/gl", 9},
    Folder{"platform/window", 10},
    Folder{"platform/player", 11},
    Folder{"catalogue", 20, true},
    Folder{"app", 20, true},
    Folder{"menu", 20, true},
    Folder{"collections", 20, true},
    Folder{"export", 20, true},
    Folder{"preview", 20, true},
    Folder{"ar", 20, true},
    Folder{"painting", 20, true},
    Folder{"scenes", 30},
    Folder{"programs", 40},
    Folder{"bench", 50},
    Folder{"fuzz", 50},
    Folder{"tests", 50},
};

// The arrows between subsystems. `app` is below all others; every arrow points one way except
// where the components hand off to each other by design, noted at both ends of the pair.
constexpr std::pair<std::string_view, std::string_view> kSubsystemArrows[] = {
    {"catalogue", "app"},
    // Cycle with menu -> catalogue: SkinSelector.Select has the menu's ScreenManager remember the
    // shown panel (reached through `ScreenManager._instnce`), and SkinsDecoder hands the carousel
    // rows to the CategoriesScrollView the menu scene sets on it.
    {"catalogue", "menu"},
    {"menu", "app"},
    // Cycle with catalogue -> menu: the carousel, grid and search show catalogue records in the
    // catalogue's skin cells and open a skin through SkinSelector.
    {"menu", "catalogue"},
    {"collections", "catalogue"},
    {"collections", "app"},
    {"collections", "menu"},
    {"export", "catalogue"},
    {"export", "app"},
    {"export", "collections"},
    {"preview", "catalogue"},
    {"preview", "app"},
    {"preview", "collections"},
    {"ar", "app"},
    {"ar", "collections"},
    {"painting", "catalogue"},
    {"painting", "app"},
    {"painting", "menu"},
    {"painting", "collections"},
};

bool SubsystemArrow(std::string_view from, std::string_view to) {
    for (auto [f, t] : kSubsystemArrows)
        if (f == from && t == to) return true;
    return false;
}

// Backends and desktop forms: beyond their own folder only programs, tests, benchmarks and the
// arrows below may include them, so the app's code sees the contracts alone.
constexpr std::array<std::string_view, 4> kBackends{"platform/render/gl", "platform/render/null",
                                                    "platform/window", "platform/services/desktop"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kBackendUsers{{
    {"platform/window", "platform/render/gl"},   // the window presents what GL drew
    {"platform/player", "platform/render/null"}, // the headless player draws nothing
}};
constexpr std::array<std::string_view, 4> kFreeUsers{"programs", "tests", "bench", "fuzz"};

bool Under(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

const Folder* FolderOf(std::string_view path) {
    const Folder* best = nullptr;
    for (const Folder& f : kFolders)
        if (Under(path, f.path) && (!best || f.path.size() > best->path.size())) best = &f;
    return best;
}

bool IsBackend(const Folder& f) {
    for (std::string_view b : kBackends)
        if (f.path == b) return true;
    return false;
}

bool MayUseBackend(const Folder& from, const Folder& backend) {
    if (&from == &backend) return true;
    for (std::string_view free : kFreeUsers)
        if (from.path == free) return true;
    for (auto [user, used] : kBackendUsers)
        if (from.path == user && backend.path == used) return true;
    return false;
}

std::string Str(std::string_view s) {
    return std::string(s);
}

} // namespace

std::string CheckInclude(const std::string& file, const std::string& header) {
    const Folder* from = FolderOf(file);
    if (!from) return file + " is in no folder of the table";
    // A header named without a folder sits beside the file.
    if (header.find('/') == std::string::npos) return {};
    const Folder* to = FolderOf(header);
    if (!to) return header + " is in no folder of the table";
    if (IsBackend(*to) && !MayUseBackend(*from, *to))
        return Str(to->path) + " is a backend: only programs, tests and the backends themselves include it";
    if (from == to) return {};
    if (from->subsystem && to->subsystem) {
        if (SubsystemArrow(from->path, to->path)) return {};
        return Str(from->path) + " may not include " + Str(to->path) +
               " (no arrow between these subsystems in the table)";
    }
    if (to->rank < from->rank) return {};
    return Str(from->path) + " may not include " + Str(to->path) +
           (to->rank == from->rank ? " (they sit side by side)" : " (an arrow upwards)");
}

std::string CheckSystemInclude(const std::string& file, const std::string& header) {
    static constexpr std::array<std::string_view, 6> kGraphics{"SDL",  "epoxy/", "GL/",
                                                               "GLES", "EGL/",   "KHR/"};
    bool graphics = false;
    for (std::string_view g : kGraphics)
        if (std::string_view(header).substr(0, g.size()) == g) graphics = true;
    const Folder* from = FolderOf(file);
    if (!from) return file + " is in no folder of the table";
    if (!graphics) return {};
    if (from->path == "platform/window" || from->path == "platform/render/gl") return {};
    for (std::string_view free : kFreeUsers)
        if (from->path == free) return {};
    return "<" + header + "> belongs to the window and GL backends";
}

std::vector<std::string> CheckFile(const std::string& file, std::istream& text) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<std::string> offences;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        std::string why = m[1] == "\"" ? CheckInclude(file, m[2]) : CheckSystemInclude(file, m[2]);
        if (!why.empty()) offences.push_back(file + ":" + std::to_string(number) + ": " + line + ": " + why);
    }
    return offences;
}

std::vector<std::string> CheckTree(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::vector<std::string> offences;
    for (const auto& top : fs::directory_iterator(root)) {
        std::string name = top.path().filename().string();
        // Hidden folders (.git) and build trees hold no code of ours.
        if (!top.is_directory() || name.starts_with(".") || fs::exists(top.path() / "CMakeCache.txt"))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            for (std::string& o : CheckFile(fs::relative(entry.path(), root).generic_string(), in))
                offences.push_back(std::move(o));
        }
    }
    return offences;
}

std::vector<std::pair<std::string, std::string>> SubsystemArrows() {
    std::vector<std::pair<std::string, std::string>> arrows;
    for (auto [from, to] : kSubsystemArrows)
        arrows.emplace_back(from, to);
    return arrows;
}

} // namespace architecture
