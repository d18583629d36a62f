/*
 * Reads the source tree as plain text and holds each #include line found there against the layer
 * rules. Quoted includes go to CheckInclude and angle-bracket ones to CheckSystemInclude; both
 * answer with a reason, or with an empty string when the include is allowed. One test gathers the
 * reasons from the whole tree and fails if there are any. The other feeds the same two functions
 * fixed pairs of file and header, so a change to the rank table that lets too much or too little
 * through is noticed even when the tree has no such include.
 */
#include "tests/architecture/IncludeRules.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using architecture::CheckInclude;
using architecture::CheckSystemInclude;

namespace {

// The top folders of the tree that hold code (a folder that does not exist yet is passed over).
const char* const kRoots[] = {"platform", "catalogue", "app",   "menu",     "collections",
                              "export",   "preview",   "ar",    "painting", "scenes",
                              "programs", "tests",     "bench", "fuzz"};

// Every #include of the tree that breaks a rule, as "file:line: the include: why".
std::vector<std::string> Offences(const fs::path& root) {
    // Group 1 is the opening quote or bracket and group 2 the header, so "# include <SDL.h>" gives
    // "<" and "SDL.h". The pattern is anchored at the line start, so an include behind // is not
    // matched. Static, so it is compiled once.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<std::string> offences;
    for (const char* top : kRoots) {
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // The rules compare paths from the root with forward slashes, such as
            // "menu/ScreenManager.cpp"; an absolute path or backslashes would match no folder of
            // the table.
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            // The count is raised in the loop header, so lines skipped by continue are counted too
            // and the reported number is the real line in the file.
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                std::string why = m[1] == "\"" ? CheckInclude(file, m[2]) : CheckSystemInclude(file, m[2]);
                if (!why.empty())
                    offences.push_back(file + ":" + std::to_string(number) + ": " + line + ": " + why);
            }
        }
    }
    return offences;
}

} // namespace

TEST(Architecture, EveryIncludeFollowsTheArrowsOfTheLayers) {
    // This has to name the root of the tree, because kRoots and the table of ranks are both
    // relative to it. All offences are joined into one message, so a single run shows every
    // include to be changed.
    std::vector<std::string> offences = Offences(SKINSHELF_SOURCE_DIR);
    std::string list;
    for (const std::string& o : offences)
        list += "  " + o + "\n";
    EXPECT_TRUE(offences.empty()) << offences.size() << " includes break the layers of ARCHITECTURE.md:\n"
                                  << list;
}

TEST(Architecture, TheTableTellsAllowedArrowsFromForbiddenOnes) {
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    // The paths are only compared as text, so the files need not exist. The longest matching
    // folder decides: DesktopGallery.cpp lies under platform/services (6) and
    // platform/services/desktop (7), takes 7, and may include Gallery.h at 6. Rank alone is not
    // enough: preview (20) stands above desktop (7), yet is refused because desktop is a backend.
    for (const Case& c : {
             Case{"programs/skinshelf/main.cpp", "platform/window/GlWindow.h", true},
             Case{"scenes/menu/MenuScene.cpp", "menu/ScreenManager.h", true},
             Case{"menu/ScreenManager.cpp", "catalogue/PreviewFromJson.h", true}, // one layer
             Case{"menu/ScreenManager.cpp", "scenes/kit/Ui.h", false},
             Case{"scenes/menu/MenuScene.cpp", "programs/skinshelf/App.h", false},
             Case{"platform/ui/Image.cpp", "platform/engine/Engine.h", true},
             Case{"platform/ui/Image.cpp", "platform/scene3d/Camera.h", false}, // side by side
             Case{"platform/engine/Engine.cpp", "platform/assets/Texture2D.h", false},
             Case{"platform/records/Json.cpp", "menu/ScreenManager.h", false},
             Case{"platform/render/gl/GlRenderer.cpp", "platform/ui/Canvas.h", true},
             Case{"platform/window/GlWindow.cpp", "platform/render/gl/GlRenderer.h", true},
             Case{"platform/player/HeadlessPlayer.h", "platform/render/null/NullRenderer.h", true},
             Case{"platform/player/ServiceCommands.cpp", "platform/render/gl/GlRenderer.h", false},
             Case{"platform/services/desktop/DesktopGallery.cpp", "platform/services/Gallery.h", true},
             Case{"preview/SkinSaver.cpp", "platform/services/desktop/DesktopGallery.h", false},
             Case{"scenes/common/PermissionDialog.cpp", "platform/services/desktop/DesktopPermissions.h",
                  false},
             Case{"export/SkinSaver.cpp", "platform/render/gl/GlRenderer.h", false},
             Case{"platform/services/Gallery.cpp", "platform/window/GlWindow.h", false},
             Case{"tests/menu/MenuWorld.h", "platform/services/desktop/DesktopServices.h", true},
             Case{"app/Boot.cpp", "tests/support/TestSupport.h", false},
             Case{"platform/newthing/Thing.cpp", "platform/engine/Engine.h", false}, // not in the table
         }) {
        std::string why = CheckInclude(c.file, c.header);
        EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> " << c.header << ": " << why;
    }
    // Graphics headers are known by how their names begin, so "SDL" catches both SDL.h and
    // SDL2/SDL.h. glm/glm.hpp matches none of the prefixes and is allowed from any folder.
    for (const Case& c : {
             Case{"platform/render/gl/GlRenderer.cpp", "epoxy/gl.h", true},
             Case{"platform/window/GlWindow.cpp", "SDL.h", true},
             Case{"tests/render/WindowInputTest.cpp", "SDL.h", true},
             Case{"preview/PlayerRotator.cpp", "SDL.h", false},
             Case{"scenes/preview/PreviewScene.cpp", "epoxy/gl.h", false},
             Case{"platform/services/Gallery.cpp", "SDL2/SDL.h", false},
             Case{"scenes/preview/PreviewScene.cpp", "glm/glm.hpp", true},
         }) {
        std::string why = CheckSystemInclude(c.file, c.header);
        EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> <" << c.header << ">: " << why;
    }
}
