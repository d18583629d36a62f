// `skinshelf-content catalogue`, run as the tool.
#include "catalogue/Skin.h"
#include "catalogue/SkinTexture.h"
#include "catalogue/ThumbnailName.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The line goes through the shell, so paths must come quoted, and a test may append its own
// redirection of stderr. The result is the raw status of std::system: 0 means success, and any
// other value is good just for comparing with 0.
int RunTool(const std::string& arguments) {
    std::string command =
        std::string("\"") + SKINSHELF_CONTENT_TOOL + "\" catalogue " + arguments + " > /dev/null";
    return std::system(command.c_str());
}

// Keeps a path with spaces as one shell word. Quotes inside the path are not escaped.
std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

AllSkins Read(const fs::path& document) {
    return engine::JsonUtility::FromJson<AllSkins>(testsupport::ReadFile(document));
}

TEST(CatalogueTool, TheSameSeedPaintsTheSameBytesAndAnotherSeedOtherSkins) {
    testsupport::TempDir temp;
    ASSERT_EQ(RunTool("--seed 11 --no-thumbnails " + Quoted(temp.Path() / "a")), 0);
    // The same options in another order, so the comparison also shows that their order does not
    // matter.
    ASSERT_EQ(RunTool("--no-thumbnails --seed 11 " + Quoted(temp.Path() / "b")), 0);
    ASSERT_EQ(RunTool("--seed 12 --no-thumbnails " + Quoted(temp.Path() / "c")), 0);
    std::string a = testsupport::ReadFile(temp.Path() / "a" / "data.json");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, testsupport::ReadFile(temp.Path() / "b" / "data.json"));
    EXPECT_FALSE(fs::exists(temp.Path() / "a" / "thumbnails"));

    // Another seed repaints the skins; names and ids stay, so favourites survive a repaint.
    AllSkins first = Read(temp.Path() / "a" / "data.json"), other = Read(temp.Path() / "c" / "data.json");
    // The sizes are asserted before the loops because both documents are indexed with the first
    // one's counts.
    ASSERT_EQ(first.skins.size(), other.skins.size());
    int repainted = 0, skins = 0;
    for (size_t c = 0; c < first.skins.size(); ++c) {
        ASSERT_EQ(first.skins[c].skins.size(), other.skins[c].skins.size());
        for (size_t i = 0; i < first.skins[c].skins.size(); ++i) {
            const Skin &x = first.skins[c].skins[i], &y = other.skins[c].skins[i];
            EXPECT_EQ(x.id, y.id);
            EXPECT_EQ(x.title, y.title);
            // The comparison adds 1 for a skin whose picture differs.
            repainted += x.skin_base64 != y.skin_base64;
            ++skins;
        }
    }
    // More than half must differ, not all of them, so a few skins that come out alike under both
    // seeds do not fail the test.
    EXPECT_GT(repainted, skins / 2);
}

TEST(CatalogueTool, TheCommittedCatalogueIsWhatTheDefaultSeedPaints) {
    testsupport::TempDir temp;
    // The seed is spelled out, so this test alone would not notice if the tool's default became
    // another number.
    ASSERT_EQ(RunTool("--seed 7 --no-thumbnails " + Quoted(temp.Path())), 0);
    AllSkins made = Read(temp.Path() / "data.json");
    AllSkins committed = Read(fs::path(SKINSHELF_SOURCE_DIR) / "resources" / "data.json");
    ASSERT_EQ(made.skins.size(), committed.skins.size());
    for (size_t c = 0; c < made.skins.size(); ++c) {
        SCOPED_TRACE(made.skins[c].title);
        EXPECT_EQ(made.skins[c].title, committed.skins[c].title);
        EXPECT_EQ(made.skins[c].title_ru, committed.skins[c].title_ru);
        // Skins are compared by position, so a changed order fails here just as a changed skin
        // does.
        ASSERT_EQ(made.skins[c].skins.size(), committed.skins[c].skins.size());
        for (size_t i = 0; i < made.skins[c].skins.size(); ++i) {
            const Skin &x = made.skins[c].skins[i], &y = committed.skins[c].skins[i];
            EXPECT_EQ(x.id, y.id);
            EXPECT_EQ(x.title, y.title);
            EXPECT_EQ(x.title_ru, y.title_ru);
            EXPECT_EQ(x.thumbnail, y.thumbnail);
            // Pixels, not PNG bytes: another zlib may pack the same picture differently.
            EXPECT_EQ(DecodeSkinTexture(x.skin_base64)->GetPixels32(),
                      DecodeSkinTexture(y.skin_base64)->GetPixels32())
                << x.title << " was changed without regenerating the catalogue";
        }
    }
}

TEST(CatalogueTool, ARussianTitleForASkinThatIsGoneStopsTheRun) {
    testsupport::TempDir temp;
    fs::path designs = fs::path(SKINSHELF_SOURCE_DIR) / "programs" / "skinshelf-content" / "designs";
    // The designs are copied because the test edits them; the source tree stays as it is.
    fs::copy(designs, temp.Path() / "designs", fs::copy_options::recursive);
    std::string titles = testsupport::ReadFile(temp.Path() / "designs" / "titles-ru.json");
    size_t at = titles.find(R"({"title": "Doctor")");
    // Inserting at npos would throw, so a renamed Doctor entry is reported here first.
    ASSERT_NE(at, std::string::npos);
    // The new entry goes in front of an existing one and brings its own comma, so the file stays
    // valid JSON. The run can then fail over the unknown title and not over a syntax error.
    titles.insert(at, R"({"title": "Retired Doctor", "title_ru": "Врач на пенсии"}, )");
    testsupport::WriteFile(temp.Path() / "designs" / "titles-ru.json", titles);
    std::string designsOption = "--designs " + Quoted(temp.Path() / "designs");
    EXPECT_NE(
        RunTool("--no-thumbnails " + designsOption + " " + Quoted(temp.Path() / "out") + " 2> /dev/null"), 0);
    // The tool must stop before it writes the catalogue; a failing status with a document left
    // behind is not enough.
    EXPECT_FALSE(fs::exists(temp.Path() / "out" / "data.json"));
}

TEST(CatalogueTool, AMistakeInADesignStopsTheRunAndNamesTheSkinAndTheStep) {
    testsupport::TempDir temp;
    fs::path designs = fs::path(SKINSHELF_SOURCE_DIR) / "programs" / "skinshelf-content" / "designs";
    fs::copy(designs, temp.Path() / "designs", fs::copy_options::recursive);
    fs::path heroes = temp.Path() / "designs" / "heroes.json";
    std::string design = testsupport::ReadFile(heroes);
    size_t at = design.find(R"(["mask", "$trim"])");
    ASSERT_NE(at, std::string::npos);
    // Replaces the 7 characters of ["mask" and leaves the rest, giving ["mask_", "$trim"]:
    // well-formed JSON with a step name that does not exist. Just the first match in the file
    // changes, and it has to lie in Captain Nova, the skin expected below.
    design.replace(at, 7, R"(["mask_")");
    testsupport::WriteFile(heroes, design);
    fs::path log = temp.Path() / "log.txt";
    // The tool's stderr goes to a file, from which the message is read back.
    EXPECT_NE(RunTool("--no-thumbnails --designs " + Quoted(temp.Path() / "designs") + " " +
                      Quoted(temp.Path() / "out") + " 2> " + Quoted(log)),
              0);
    std::string message = testsupport::ReadFile(log);
    EXPECT_NE(message.find("heroes.json, Captain Nova"), std::string::npos) << message;
    EXPECT_NE(message.find("\"mask_\": unknown step"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(temp.Path() / "out" / "data.json"));
}

TEST(CatalogueTool, ThumbnailsReplaceOldPagesAndLeaveOtherFilesAlone) {
    testsupport::TempDir temp;
    fs::path thumbnails = temp.Path() / "thumbnails";
    fs::create_directories(thumbnails);
    // A page numbered far above those of a new run would not be overwritten, so it disappears just
    // if the tool removes old pages itself.
    testsupport::WriteFile(thumbnails / "page99.png", "an old page");
    testsupport::WriteFile(thumbnails / "notes.txt", "kept");
    // The flat front view: no OpenGL needed, and the same atlas layout as the 3D thumbnails.
    ASSERT_EQ(RunTool("--flat-thumbnails " + Quoted(temp.Path())), 0);
    EXPECT_FALSE(fs::exists(thumbnails / "page99.png"));
    EXPECT_EQ(testsupport::ReadFile(thumbnails / "notes.txt"), "kept");

    // Read back through the engine's own atlas loader, so the page files and the sprite names in
    // them must fit what the app looks up.
    engine::SpriteAtlas atlas = engine::SpriteAtlas::Load(thumbnails);
    AllSkins all = Read(temp.Path() / "data.json");
    for (const Temperatures& category : all.skins)
        for (const Skin& skin : category.skins)
            EXPECT_NE(atlas.GetSprite(ThumbnailName(skin.thumbnail)), nullptr) << skin.thumbnail;
    // Holds for the last page too: it keeps the full size even when it is partly filled.
    for (const auto& page : atlas.Pages())
        EXPECT_TRUE(page->width() == 1024 && page->height() == 1024) << page->name();
}

} // namespace
