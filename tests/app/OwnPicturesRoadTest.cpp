// Own skins in the real program keep their pictures: imported by every road (a pick, a drop, file
// arguments, several at once), the picked files deleted, the app started again, each still opens
// and exports pixel for pixel, and deleting it removes its files. Records made before pictures were
// kept are copied in at start, one whose picture is gone says so when tapped, and files no record
// names are removed at start while the user's other files stay.
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/app/ScriptedProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;

namespace {

const std::string kConsent = apptest::kFirstLaunch;

const char* kToMySkins = "press-action ScreenManager.OpenSideMenu\n"
                         "frames 2\n"
                         "press-action ScreenManager.OpenMySkins\n"
                         "frames 2\n";

// The first own skin opened and exported into the game's folder.
const char* kOpenAndExport = "press-first LocalSkinPreview\n"
                             "frames 2\n"
                             "expect-scene SkinPreview\n"
                             "press-action SkinSaver.SaveSkinToGallery\n"
                             "wait 1.5\n"
                             "expect-file games/com.mojang/minecraftpe/custom.png\n"
                             "press PreviewOverlay/InstallCompleted/Card/Buttons/Close\n";

// Every own skin marked and deleted.
std::string DeleteAll(size_t count) {
    std::string script = "press-action MySkinsManager.StartDeleteMode\nframes 1\n";
    for (size_t i = 1; i <= count; ++i)
        script += "press-first LocalSkinPreview " + std::to_string(i) + "\nframes 1\n";
    return script + "press-action MySkinsManager.AskDelete\nframes 1\n"
                    "press-action MySkinsManager.ConfirmDelete\nframes 2\n";
}

std::vector<engine::Color32> Pixels(const fs::path& file) {
    engine::Texture2D t(2, 2);
    t.LoadImage(engine::File::ReadAllBytes(file));
    return t.GetPixels32();
}

void WriteSkin(const fs::path& file, int seed) {
    engine::Texture2D t(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y, engine::Color(x / 64.0f, y / 64.0f, seed / 8.0f, (x + y) % 3 ? 1.0f : 0.5f));
    engine::File::WriteAllBytes(file, t.EncodeToPNG());
}

LocalSkinsBase StoredSkins(const fs::path& data) {
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    auto skins =
        engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey, "{}"));
    engine::PlayerPrefs::Close();
    return skins;
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Program {
public:
    Program() {
        fs::create_directories(_dir.Path() / "Downloads");
        fs::create_directories(game());
    }
    fs::path downloads() const { return _dir.Path() / "Downloads"; }
    fs::path data() const { return _dir.Path() / "data"; }
    fs::path game() const { return _dir.Path() / "storage/games/com.mojang/minecraftpe"; }
    apptest::RunResult Run(const std::string& script, const std::string& extra = "") {
        return apptest::RunScript(_dir, "run" + std::to_string(++_runs) + ".script", script,
                                  "--verbose --storage-root '" + (_dir.Path() / "storage").string() +
                                      "' --allow-permission android.permission.WRITE_EXTERNAL_STORAGE " +
                                      extra);
    }

private:
    testsupport::TempDir _dir;
    int _runs = 0;
};

} // namespace

TEST(OwnPicturesRoad, AnImportedSkinOutlivesItsPictureOnEveryRoad) {
    struct Road {
        const char* name;
        std::vector<std::string> files; // written into Downloads/
        bool asArguments;               // the files go on the command line
        std::string import;             // the script's part after the consent; {0} is the first file
        std::vector<std::string> names; // the names stored
        std::string log;                // a line the import writes
    };
    // The naming field takes the keyboard once the screen shows.
    const std::string save = "frames 3\ntype Picked\npress-action SkinNaming.Save\nframes 2\n";
    const Road roads[] = {
        {"pick",
         {"skin.png"},
         false,
         std::string(kToMySkins) + "pick {0}\npress-action SkindAdder.UploadSkin\n" + save,
         {"Picked"},
         ""},
        {"drop", {"skin.png"}, false, "drop {0}\n" + save, {"Picked"}, ""},
        // Dropped on the preview: it waits for the menu, and the user is told so.
        {"drop on the preview",
         {"skin.png"},
         false,
         "press-first PreviewFromJson 5\nframes 2\nexpect-scene SkinPreview\ndrop {0}\nframes 2\n"
         "expect-log The pictures are added to My skins when you are back on the menu\n"
         "press-action SkinPreviewSceneManager.Back\nwait 2.5\nexpect-scene Menu\n" +
             save,
         {"Picked"},
         ""},
        // A file name that is not UTF-8 imports; its bytes stay the path, the name shows U+FFFD.
        // The naming screen opened at start, under the consent, which took the keyboard.
        {"argument", {"sk\xffin.png"}, true, "press-action SkinNaming.Save\nframes 2\n", {""}, ""},
        {"several arguments",
         {"sk\xffin.png", "second.png"},
         true,
         "frames 3\n",
         {"sk\uFFFDin", "second"},
         "Imported 2 of 2 pictures"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Program program;
        std::vector<fs::path> files;
        std::string arguments;
        for (size_t i = 0; i < road.files.size(); ++i) {
            files.push_back(program.downloads() / road.files[i]);
            WriteSkin(files.back(), static_cast<int>(i) + 1);
            arguments += " '" + files.back().string() + "'";
        }
        const auto expected = Pixels(files[0]);
        std::string import = road.import;
        if (auto at = import.find("{0}"); at != std::string::npos) import.replace(at, 3, files[0].string());
        auto first = program.Run(std::string(kConsent) + import, road.asArguments ? arguments : "");
        ASSERT_EQ(first.exitCode, 0) << first.output;
        if (!road.log.empty()) {
            EXPECT_NE(first.output.find(road.log), std::string::npos) << first.output;
        }

        LocalSkinsBase stored = StoredSkins(program.data());
        ASSERT_EQ(stored.LocalSkins.size(), road.names.size());
        for (size_t i = 0; i < road.names.size(); ++i) {
            const LocalSkinModel& record = stored.LocalSkins[i];
            EXPECT_EQ(record.name, road.names[i]);
            EXPECT_EQ(fs::path(record.pathToSkin).parent_path(), program.data());
            EXPECT_EQ(engine::File::ReadAllBytes(record.pathToSkin), engine::File::ReadAllBytes(files[i]));
        }
        for (const fs::path& file : files)
            fs::remove(file);

        auto second = program.Run(std::string("wait 1.5\nexpect-scene Menu\n") + kToMySkins + kOpenAndExport +
                                  "press-action SkinPreviewSceneManager.Back\nwait 2.5\nexpect-scene Menu\n" +
                                  kToMySkins + DeleteAll(road.names.size()));
        ASSERT_EQ(second.exitCode, 0) << second.output;
        EXPECT_EQ(Pixels(program.game() / "custom.png"), expected);
        // Deleted: the records, their previews and their kept pictures.
        EXPECT_TRUE(StoredSkins(program.data()).LocalSkins.empty());
        EXPECT_EQ(FilesIn(program.data()), (std::vector<std::string>{"events.log", "settings.sqlite"}));
    }
}

// A data folder as an earlier version left it: records naming the picked files, previews, and
// files of other kinds beside them.
TEST(OwnPicturesRoad, OldRecordsAreCopiedInAtStartAndAGonePictureSaysSoWhenTapped) {
    Program program;
    const fs::path data = program.data();
    fs::create_directories(data);
    const fs::path old = program.downloads() / "old.png";
    WriteSkin(old, 3);
    auto record = [&](int id, const fs::path& picture, const std::string& name) {
        LocalSkinModel m;
        m.ID = id;
        m.pathToSkin = picture.string();
        m.pathToPreview = (data / (std::to_string(id) + ".png")).string();
        m.name = name;
        WriteSkin(m.pathToPreview, id);
        return m;
    };
    LocalSkinsBase before;
    before.LocalSkins = {record(11, old, "Old"), record(12, program.downloads() / "gone.png", "Gone"),
                         record(13, old, "Same file")};
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    engine::PlayerPrefs::SetInt("FirstLounch", 1);
    engine::PlayerPrefs::SetInt("FirstPremission", 1);
    engine::PlayerPrefs::SetString(kLocalSkinsKey, engine::JsonUtility::ToJson(before));
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
    // Left by namings never saved, an hour ago and just now (another copy may be naming it), and the
    // user's and the app's other files, which are never the app's to remove.
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::minutes(61);
    for (const char* name : {"99.png", "98.skin.png", "97-2.skin.jpg", "painted96.png", "95.png", "notes.png",
                             "Sea Captain.png", "screeshot123.png", "12a.png", "settings.sqlite.damaged-1"}) {
        WriteSkin(data / name, 1);
        if (std::string(name) != "95.png") fs::last_write_time(data / name, anHourAgo);
    }

    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        auto run = program.Run(std::string("wait 1.5\nexpect-scene Menu\n") + kToMySkins +
                                   "press-first LocalSkinPreview 2\n"
                                   "frames 2\n"
                                   "expect-scene Menu\n" +
                                   (std::string(language) == "en"
                                        ? "expect-log The picture this skin was made from is gone: "
                                        : "expect-log Картинки, из которой сделан этот скин, больше нет: ") +
                                   (program.downloads() / "gone.png").string() + "\n" + kOpenAndExport,
                               std::string("--language ") + language);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Pixels(program.game() / "custom.png"), Pixels(old));
    }

    // One copy, made at the first start, for the two records of one file; the gone one is kept.
    LocalSkinsBase after = StoredSkins(data);
    ASSERT_EQ(after.LocalSkins.size(), 3u);
    EXPECT_EQ(after.LocalSkins[0].pathToSkin, (data / "11.skin.png").string());
    EXPECT_EQ(after.LocalSkins[2].pathToSkin, after.LocalSkins[0].pathToSkin);
    EXPECT_EQ(after.LocalSkins[1].pathToSkin, (program.downloads() / "gone.png").string());
    EXPECT_EQ(engine::File::ReadAllBytes(after.LocalSkins[0].pathToSkin), engine::File::ReadAllBytes(old));
    EXPECT_EQ(FilesIn(data),
              (std::vector<std::string>{"11.png", "11.skin.png", "12.png", "12a.png", "13.png", "95.png",
                                        "Sea Captain.png", "events.log", "notes.png", "screeshot123.png",
                                        "settings.sqlite", "settings.sqlite.damaged-1"}));

    // The picked file gone now too: the copy is what opens.
    fs::remove(old);
    auto again = program.Run(std::string("wait 1.5\nexpect-scene Menu\n") + kToMySkins + kOpenAndExport);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(StoredSkins(data).LocalSkins[0].pathToSkin, after.LocalSkins[0].pathToSkin);
}

#endif
