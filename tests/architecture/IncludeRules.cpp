#include "tests/architecture/IncludeRules.h"

#include <array>
#include <string_view>
#include <utility>

namespace architecture {

namespace {

// A folder (and everything under it that has no row of its own) with its rank: a file may
// include its own folder and folders of a lower rank. Folders of one layer (the subsystems)
// share a rank and may include each other; other folders of equal rank may not.
struct Folder {
    std::string_view path;
    int rank;
    bool oneLayer = false;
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
    if (to->rank < from->rank || (to->rank == from->rank && from->oneLayer && to->oneLayer)) return {};
    return Str(from->path) + " may not include " + Str(to->path) +
           (to->rank == from->rank ? " (they sit side by side)" : " (an arrow upwards)");
}

std::string CheckSystemInclude(const std::string& file, const std::string& header) {
    static constexpr std::array<std::string_view, 6> kGraphics{"SDL",  "epoxy/", "GL/",
                                                               "GLES", "EGL/",   "KHR/"};
    bool graphics = false;
    for (std::string_view g : kGraphics)
        if (std::string_view(header).substr(0, g.size()) == g) graphics = true;
    if (!graphics) return {};
    const Folder* from = FolderOf(file);
    if (from && (from->path == "platform/window" || from->path == "platform/render/gl")) return {};
    for (std::string_view free : kFreeUsers)
        if (from && from->path == free) return {};
    return "<" + header + "> belongs to the window and GL backends";
}

} // namespace architecture
