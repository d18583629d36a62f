/*
 * Checks that the includes of the source tree follow the arrows of the layer table, and that the
 * checker itself judges correctly. CheckTree walks the folders and passes the .cpp and .h files to
 * CheckFile, which asks CheckInclude about quoted headers and CheckSystemInclude about those in
 * angle brackets. An empty reason means the include is allowed; any other reason becomes an
 * offence with file and line number. The first test runs this over the real sources, the others
 * over a small made-up tree, text in memory, the list of arrows and single pairs of file and
 * header.
 */
#include "tests/architecture/IncludeRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using architecture::CheckFile;
using architecture::CheckInclude;
using architecture::CheckSystemInclude;
using architecture::CheckTree;

namespace {

std::string Listed(const std::vector<std::string>& lines) {
    std::string list;
    for (const std::string& l : lines)
        list += "  " + l + "\n";
    return list;
}

// Makes the missing parent folders first, since a stream cannot create them. The temporary stream
// closes at the end of its statement, so the text is on disk before CheckTree reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

} // namespace

TEST(Architecture, EveryIncludeFollowsTheArrowsOfTheLayers) {
    // Paths in the offences are relative to this root, and their first folders must match the rows
    // of the table.
    std::vector<std::string> offences = CheckTree(SKINSHELF_SOURCE_DIR);
    EXPECT_TRUE(offences.empty()) << offences.size() << " includes break the layers of ARCHITECTURE.md:\n"
                                  << Listed(offences);
}

// A small tree: an arrow between subsystems that the table lacks, and a top-level folder with no
// row; a build tree beside them is not scanned.
TEST(Architecture, AnOffenceNamesItsFileAndLine) {
    fs::path root = fs::path(SKINSHELF_BINARY_DIR) / "architecture-fixture";
    // Clears what an earlier run may have left: a failing ASSERT below returns before the clean-up
    // at the end.
    fs::remove_all(root);
    Write(root / "catalogue/SkinsDecoder.cpp", "#include \"catalogue/SkinsDecoder.h\"\n"
                                               "#include \"menu/CategoriesScrollView.h\"\n"
                                               "\n"
                                               "#include \"painting/SkinEditor.h\"\n");
    // `<vector>` itself is harmless; the offence is that `tools` has no row, which is checked
    // before the header is judged.
    Write(root / "tools/Gen.cpp", "// a new folder\n#include <vector>\n");
    // The mere presence of this file marks a build tree. Without it, Lib.cpp below would be a
    // third offence.
    Write(root / "build/CMakeCache.txt", "");
    Write(root / "build/_deps/Lib.cpp", "#include \"painting/SkinEditor.h\"\n");
    // Skipped because the folder's name starts with a dot.
    Write(root / ".git/hook.cpp", "#include \"painting/SkinEditor.h\"\n");
    std::vector<std::string> offences = CheckTree(root);
    // Directory iteration has no fixed order, so sort before comparing by index; `catalogue` then
    // comes before `tools`.
    std::sort(offences.begin(), offences.end());
    ASSERT_EQ(offences.size(), 2u) << Listed(offences);
    EXPECT_EQ(offences[0],
              "catalogue/SkinsDecoder.cpp:4: #include \"painting/SkinEditor.h\": catalogue may not "
              "include painting (no arrow between these subsystems in the table)");
    EXPECT_EQ(offences[1], "tools/Gen.cpp:2: #include <vector>: tools/Gen.cpp is in no folder of the table");
    fs::remove_all(root);

    std::istringstream lines(
        "#pragma once\n#  include \"app/LoadingHandler.h\"\n#include \"menu/ScreenManager.h\"\n");
    EXPECT_EQ(
        CheckFile("app/GoToScene.h", lines),
        std::vector<std::string>{"app/GoToScene.h:3: #include \"menu/ScreenManager.h\": app may not include "
                                 "menu (no arrow between these subsystems in the table)"});
}

// The subsystems reach each other in circles only where the table says so: catalogue and menu.
TEST(Architecture, OnlyCatalogueAndMenuReachEachOther) {
    // Starts with the direct arrows; the loop below adds what is reached through others, such as
    // collections to menu by way of catalogue.
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [from, to] : architecture::SubsystemArrows())
        reach[from].insert(to);
    // Repeats until a full pass adds nothing. It ends because the sets only grow and the
    // subsystems are finite in number.
    for (bool grew = true; grew;) { // the transitive closure
        grew = false;
        // The middle loop walks a copy because `tos` grows inside it. `reach[to]` may add an empty
        // entry for a subsystem without arrows of its own, such as app; inserting into a map
        // leaves the running iteration valid.
        for (auto& [from, tos] : reach)
            for (const std::string& to : std::set<std::string>(tos))
                for (const std::string& further : reach[to])
                    grew |= tos.insert(further).second;
    }
    // A subsystem lies on a circle if it reaches itself, as catalogue does through menu and back.
    std::set<std::string> circular;
    for (const auto& [from, tos] : reach)
        if (tos.count(from)) circular.insert(from);
    EXPECT_EQ(circular, (std::set<std::string>{"catalogue", "menu"}));
}

TEST(Architecture, TheTableTellsAllowedArrowsFromForbiddenOnes) {
    // `allowed` is the expected verdict. Neither path is opened, so a case may name files that do
    // not exist.
    struct Case {
        const char* file;
        const char* header;
        bool allowed;
    };
    for (const Case& c : {
             Case{"programs/skinshelf/main.cpp", "platform/window/GlWindow.h", true},
             Case{"scenes/menu/MenuScene.cpp", "menu/ScreenManager.h", true},
             Case{"menu/ScreenManager.cpp", "catalogue/PreviewFromJson.h", true}, // the pair that cycles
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
             Case{"tools/Gen.cpp", "platform/engine/Engine.h", false},               // a new top folder
             // Between subsystems: the arrows of the table only.
             Case{"catalogue/SkinSelector.cpp", "menu/ScreenManager.h", true}, // a listed hand-off
             Case{"export/PackSkins.cpp", "collections/CollectionStore.h", true},
             Case{"collections/MySkinsManager.cpp", "export/SkinSaver.h", false}, // the wrong way
             Case{"app/LoadingHandler.cpp", "catalogue/SkinSelector.h", false},   // app is below all
             Case{"catalogue/SkinsDecoder.cpp", "painting/SkinEditor.h", false},
             Case{"ar/PhotoTaker.cpp", "preview/TouchDetector.h", false},
             // The AR components that draw and drive the scene sit above the session contract.
             Case{"scenes/ar/MainScene.cpp", "platform/ar/ArPlaneGenerator.h", true},
             Case{"platform/ar/ArSessionDriver.cpp", "platform/services/ArSession.h", true},
             Case{"platform/services/ArSession.cpp", "platform/ar/ArPointCloud.h", false},
         }) {
        // Two cases into the same folder can differ: the player may include the null renderer but
        // not the GL one, because backends have their own list of users.
        std::string why = CheckInclude(c.file, c.header);
        EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> " << c.header << ": " << why;
    }
    // Graphics headers are recognised by the start of their name, so `SDL2/SDL.h` is caught along
    // with `SDL.h`, while `glm/glm.hpp` passes. The last case fails for its folder, not for its
    // header.
    for (const Case& c : {
             Case{"platform/render/gl/GlRenderer.cpp", "epoxy/gl.h", true},
             Case{"platform/window/GlWindow.cpp", "SDL.h", true},
             Case{"tests/render/WindowInputTest.cpp", "SDL.h", true},
             Case{"preview/PlayerRotator.cpp", "SDL.h", false},
             Case{"scenes/preview/PreviewScene.cpp", "epoxy/gl.h", false},
             Case{"platform/services/Gallery.cpp", "SDL2/SDL.h", false},
             Case{"scenes/preview/PreviewScene.cpp", "glm/glm.hpp", true},
             Case{"tools/Gen.cpp", "vector", false}, // a new top folder
         }) {
        std::string why = CheckSystemInclude(c.file, c.header);
        EXPECT_EQ(why.empty(), c.allowed) << c.file << " -> <" << c.header << ">: " << why;
    }
}
