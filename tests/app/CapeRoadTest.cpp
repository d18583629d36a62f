// Capes in the real program: pictures named with --cape become own capes (a wrong one says why),
// the copy outlives the picked file, a skin shown with a cape wears it again on the next start, and
// the exported skin is the skin alone whatever the cape.
#include "collections/LocalCapeModel.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/app/ScriptedProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;

namespace {

const std::string kConsent = apptest::kFirstLaunch;

// The first catalogue skin's preview, its view panel open.
const char* kOpenFirstSkin = "press-first PreviewFromJson\n"
                             "wait-scene SkinPreview 10\n"
                             "frames 2\n"
                             "key v\n"
                             "frames 2\n";

const char* kExport = "press-action SkinSaver.SaveSkinToGallery\n"
                      "wait 1.5\n"
                      "expect-file games/com.mojang/minecraftpe/custom.png\n";

const char* kCaption = "expect-text PreviewCanvas/ViewPanel/Capes/Cape/Label ";

void WritePicture(const fs::path& file, int width, int height) {
    engine::Texture2D t(width, height);
    t.SetPixels32(std::vector<engine::Color32>(size_t(width) * height, engine::Color32{200, 40, 40, 255}));
    engine::File::WriteAllBytes(file, t.EncodeToPNG());
}

} // namespace

TEST(CapeRoad, ACapeFromTheCommandLineIsKeptWornAgainAndNeverExported) {
    testsupport::TempDir dir;
    fs::path game = dir.Path() / "storage/games/com.mojang/minecraftpe";
    fs::create_directories(game);
    WritePicture(dir.Path() / "Hero Cape.png", 64, 32);
    WritePicture(dir.Path() / "square.png", 64, 64);
    std::string common = "--verbose --storage-root '" + (dir.Path() / "storage").string() +
                         "' --allow-permission android.permission.WRITE_EXTERNAL_STORAGE ";

    // Added at start; the square picture is refused with its reason. The own cape comes first
    // after "no cape", so C wears it.
    auto first = apptest::RunScript(dir, "first.script",
                                    std::string(kConsent) + "expect-log Cape added: Hero Cape\n" +
                                        "expect-log square.png is not a cape picture\n" + kOpenFirstSkin +
                                        "key c\nframes 2\n" + kCaption + "Hero Cape\n" + kExport,
                                    common + "--cape '" + (dir.Path() / "Hero Cape.png").string() +
                                        "' --cape '" + (dir.Path() / "square.png").string() + "'");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto withCape = engine::File::ReadAllBytes(game / "custom.png");
    fs::remove(dir.Path() / "Hero Cape.png");

    // Next start: the skin wears its cape again, read from the kept copy; four presses step through
    // the packaged capes back to none, and the export is the same skin.
    auto second = apptest::RunScript(dir, "second.script",
                                     "wait-scene Menu 20\nframes 5\n" + std::string(kOpenFirstSkin) +
                                         kCaption + "Hero Cape\n" + "key c\nkey c\nkey c\nkey c\nframes 2\n" +
                                         kCaption + "No cape\n" + kExport,
                                     common);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(engine::File::ReadAllBytes(game / "custom.png"), withCape) << "the skin alone, cape or none";

    engine::PlayerPrefs::Open(dir.Path() / "data" / "settings.sqlite");
    auto capes =
        engine::JsonUtility::FromJson<LocalCapesBase>(engine::PlayerPrefs::GetString(kLocalCapesKey, "{}"));
    engine::PlayerPrefs::Close();
    ASSERT_EQ(capes.LocalCapes.size(), 1u);
    EXPECT_EQ(capes.LocalCapes[0].name, "Hero Cape");
    EXPECT_EQ(fs::path(capes.LocalCapes[0].pathToCape).parent_path(), dir.Path() / "data" / "capes");
}

#endif
