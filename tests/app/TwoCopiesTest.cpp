// Two real runs of the program on one data folder, adding favourites and own skins at the same
// moment, and a run that meets a damaged settings file.
#include "collections/FavoriteBase.h"
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/app/ScriptedProgram.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <sys/wait.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;

namespace {

// A started run of the program; Finish() waits for it and gives its exit code and output.
class ProgramRun {
public:
    // Starts the program and returns without waiting, which lets a test have two runs going at
    // once.
    explicit ProgramRun(const std::string& arguments, const std::string& workingFolder = "") {
        std::string command = std::string(SKINSHELF_APP_PROGRAM) + " " + arguments + " 2>&1";
        // The folder changes in the started shell only, not in the test. With && the program does
        // not start at all if the folder can't be entered.
        if (!workingFolder.empty()) command = "cd '" + workingFolder + "' && " + command;
        _pipe = popen(command.c_str(), "r");
    }
    // Covers a test that leaves early on a failed ASSERT: the run is still waited for and its pipe
    // closed. After Finish() the pipe is null, so it is not closed twice.
    ~ProgramRun() {
        if (_pipe) Finish();
    }
    // Reads to the end of the output first, then collects the status, so the program is never cut
    // off while writing. Gives -1 if the program could not be started, was ended by a signal, or
    // was already finished by an earlier call.
    int Finish() {
        if (!_pipe) return -1;
        char buffer[4096];
        while (size_t n = fread(buffer, 1, sizeof buffer, _pipe))
            output.append(buffer, n);
        int status = pclose(_pipe);
        _pipe = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output;

private:
    FILE* _pipe = nullptr;
};

using apptest::Quoted;

// For a new data folder: answers the first-launch questions in the order they appear and leaves
// the menu free for further lines.
const std::string kConsent = apptest::kFirstLaunch +
                             // Then the first launch's storage question.
                             "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                             "frames 2\n";

// From the menu: imports one picture as an own skin and names it.
std::string ImportScript(const fs::path& picture) {
    // The picture is named before the upload is pressed, so the answer is ready when the program
    // asks for a file. The path goes in as given: a relative one is left for the program to
    // resolve from its own working folder.
    return "press-action ScreenManager.OpenSideMenu\nframes 2\npress-action "
           "ScreenManager.OpenMySkins\nframes 2\n"
           "pick " +
           picture.string() +
           "\npress-action SkindAdder.UploadSkin\nframes 3\npress-action SkinNaming.Save\nframes 2\n";
}

// Stars the skins at these places of the menu, then imports one picture as an own skin.
std::string AddingScript(std::initializer_list<int> places, const fs::path& picture) {
    // Returns to the menu after each star, because the places are counted there. A second run of
    // the same script takes the stars off again but adds one more own skin.
    std::string script = "wait 1.5\nexpect-scene Menu\n";
    for (int place : places)
        script += "press-first PreviewFromJson " + std::to_string(place) +
                  "\nframes 2\nexpect-scene SkinPreview\nframes 2\npress-action FavoritesSystem.Add\n"
                  "press-action SkinPreviewSceneManager.Back\nwait 1.5\nexpect-scene Menu\n";
    return script + ImportScript(picture);
}

struct Stored {
    FavoriteBase favorites;
    LocalSkinsBase skins;
};

// Call it only when the runs have ended. A missing key reads as "{}", which gives an empty list
// rather than a parse of nothing.
Stored ReadStored(const fs::path& data) {
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    Stored s{
        engine::JsonUtility::FromJson<FavoriteBase>(engine::PlayerPrefs::GetString(kFavoritesKey, "{}")),
        engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey, "{}"))};
    engine::PlayerPrefs::Close();
    return s;
}

// The seed sets the blue channel in eighths, 0 for seed 0 and 0.125 for seed 1, so pictures of
// different seeds differ. Seeds from 0 to 8 stay within the colour range.
void WriteSkinPicture(const fs::path& file, int seed) {
    engine::Texture2D t(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t.SetPixel(x, y, engine::Color(x / 64.0f, y / 64.0f, seed / 8.0f, 1));
    engine::File::WriteAllBytes(file, t.EncodeToPNG());
}

} // namespace

TEST(TwoCopies, AddingAtTheSameMomentLosesNothing) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const std::string common =
        "--headless --quiet --data " + Quoted(data) + " --resources " + Quoted(testsupport::ResourcesDir());
    testsupport::WriteFile(dir.Path() / "consent.script", kConsent);
    // Runs alone and to its end, so both copies later find the consent stored and start on the
    // menu.
    ProgramRun consent(common + " --script " + Quoted(dir.Path() / "consent.script"));
    ASSERT_EQ(consent.Finish(), 0) << consent.output;
    for (int copy = 0; copy < 2; ++copy) {
        WriteSkinPicture(dir.Path() / ("skin" + std::to_string(copy) + ".png"), copy);
        // The places don't overlap, 1 to 3 and 4 to 6. On a shared place the two copies would
        // toggle the same star, and the expected count would no longer hold.
        testsupport::WriteFile(dir.Path() / ("copy" + std::to_string(copy) + ".script"),
                               AddingScript(copy == 0 ? std::initializer_list<int>{1, 2, 3}
                                                      : std::initializer_list<int>{4, 5, 6},
                                            dir.Path() / ("skin" + std::to_string(copy) + ".png")));
    }

    // What the store should hold after each trial: favourites go 6, 0, 6, while own skins pile up
    // as 2, 4, 6.
    size_t favourites = 0, skins = 0;
    for (int trial = 1; trial <= 3; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Both are started before either is waited for; that is what makes them write at the same
        // time.
        ProgramRun a(common + " --script " + Quoted(dir.Path() / "copy0.script"));
        ProgramRun b(common + " --script " + Quoted(dir.Path() / "copy1.script"));
        ASSERT_EQ(a.Finish(), 0) << a.output;
        ASSERT_EQ(b.Finish(), 0) << b.output;
        Stored now = ReadStored(data);
        // The stars toggle: odd trials add the six skins, even ones take them off again.
        favourites = trial % 2 ? 6 : 0;
        skins += 2;
        EXPECT_EQ(now.favorites.FavoriteSkins.size(), favourites);
        // The set drops repeats, so one favourite lost and another stored twice can't pass as the
        // right count.
        EXPECT_EQ(
            std::set<int64_t>(now.favorites.FavoriteSkins.begin(), now.favorites.FavoriteSkins.end()).size(),
            favourites);
        ASSERT_EQ(now.skins.LocalSkins.size(), skins);
        // Ids are collected over all trials, so a number reused from an earlier trial is caught as
        // well.
        std::set<int32_t> numbers;
        for (const LocalSkinModel& r : now.skins.LocalSkins) {
            numbers.insert(r.ID);
            EXPECT_TRUE(fs::path(r.pathToPreview).is_absolute()) << r.pathToPreview;
            EXPECT_TRUE(fs::exists(r.pathToPreview)) << r.pathToPreview;
        }
        EXPECT_EQ(numbers.size(), skins) << "two own skins drew one number";
    }
}

TEST(TwoCopies, ADamagedSettingsFileIsKeptAsideAndTheAppStarts) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    // One repeated byte has no SQLite header, so nothing in the file can be read as a database.
    const std::string garbage(20000, '\x5a');
    testsupport::WriteFile(data / "settings.sqlite", garbage);
    testsupport::WriteFile(dir.Path() / "consent.script", kConsent);
    // The language is fixed because the notice is compared word for word.
    const std::string run = "--headless --verbose --language en --data " + Quoted(data) + " --resources " +
                            Quoted(testsupport::ResourcesDir()) + " --script " +
                            Quoted(dir.Path() / "consent.script");
    ProgramRun first(run);
    ASSERT_EQ(first.Finish(), 0) << first.output;
    EXPECT_NE(first.output.find("The settings file was damaged ("), std::string::npos) << first.output;
    // One notice for the user, in their language.
    EXPECT_NE(first.output.find("Values kept: 0; some could not be read."), std::string::npos)
        << first.output;
    fs::path aside;
    // Matched by its beginning, since the rest of the name is not known to the test.
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().starts_with("settings.sqlite.damaged-")) aside = entry.path();
    ASSERT_FALSE(aside.empty());
    // Compared with == so that a failure does not print 20000 bytes twice.
    EXPECT_TRUE(testsupport::ReadFile(aside) == garbage) << "the damaged file was changed";

    // The new file holds the consent: the next run starts without the notice.
    ProgramRun second("--headless --data " + Quoted(data) + " --resources " +
                      Quoted(testsupport::ResourcesDir()) + " --frames 5");
    ASSERT_EQ(second.Finish(), 0) << second.output;
    EXPECT_EQ(second.output.find("damaged"), std::string::npos) << second.output;
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    // Read by the test itself: the consent went into the new file, not just into the memory of the
    // first run.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLounch"), 1);
    engine::PlayerPrefs::Close();
}

TEST(TwoCopies, ARelativeDataFolderStoresAbsolutePathsThatHoldFromAnotherFolder) {
    testsupport::TempDir dir;
    // The name d0 comes twice in the path on purpose: a relative folder resolved from the wrong
    // place ends up somewhere else and is noticed.
    fs::create_directories(dir.Path() / "d0");
    fs::create_directories(dir.Path() / "elsewhere");
    WriteSkinPicture(dir.Path() / "d0" / "skin.png", 1);
    testsupport::WriteFile(dir.Path() / "add.script", std::string(kConsent) + ImportScript("skin.png"));
    // Made absolute because the two runs start in different folders.
    const std::string resources = " --resources " + Quoted(fs::absolute(testsupport::ResourcesDir()));
    ProgramRun add("--headless --quiet --data d0/data" + resources + " --script " +
                       Quoted(dir.Path() / "add.script"),
                   (dir.Path() / "d0").string());
    ASSERT_EQ(add.Finish(), 0) << add.output;
    // The program ran in d0 and was given "d0/data", so its data lies in d0/d0/data under the
    // test's folder.
    Stored stored = ReadStored(dir.Path() / "d0" / "d0" / "data");
    ASSERT_EQ(stored.skins.LocalSkins.size(), 1u);
    const LocalSkinModel& record = stored.skins.LocalSkins[0];
    // The preview is named by the id alone and the skin by the id with ".skin.png"; both must be
    // stored as full paths, though the folder was given as a relative one.
    EXPECT_EQ(record.pathToPreview,
              (dir.Path() / "d0" / "d0" / "data" / (std::to_string(record.ID) + ".png")).string());
    EXPECT_EQ(record.pathToSkin,
              (dir.Path() / "d0" / "d0" / "data" / (std::to_string(record.ID) + ".skin.png")).string());

    testsupport::WriteFile(dir.Path() / "look.script", "wait 1.5\nexpect-scene Menu\nframes 2\n");
    // From "elsewhere" this spelling leads to the same data folder. Paths stored relative to the
    // first run's folder would not be found from here.
    ProgramRun look("--headless --verbose --data ../d0/d0/data" + resources + " --script " +
                        Quoted(dir.Path() / "look.script"),
                    (dir.Path() / "elsewhere").string());
    ASSERT_EQ(look.Finish(), 0) << look.output;
    EXPECT_EQ(look.output.find("cannot be shown"), std::string::npos) << look.output;
}

#endif

namespace {

TEST(TwoCopies, ASettingsFileCutShortKeepsTheFavouritesAndTheNoticeCountsWhatWasLost) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    const fs::path file = data / "settings.sqlite";
    engine::PlayerPrefs::Open(file);
    engine::PlayerPrefs::SetString(kFavoritesKey, R"({"FavoriteSkins":[7,120]})");
    engine::PlayerPrefs::SetInt("FirstLounch", 1);
    // Filler: 300 values of 80 characters are 24000 bytes, about six pages of 4096, so cutting off
    // the end loses some values and leaves others.
    for (int i = 0; i < 300; ++i)
        engine::PlayerPrefs::SetString("key" + std::to_string(1000 + i), std::string(80, 'v'));
    // Closed before the file is read as bytes, so the copy holds everything written above.
    engine::PlayerPrefs::Close();
    std::string bytes = testsupport::ReadFile(file);
    // Keeps about three quarters, rounded down to whole blocks of 4096 by the integer division:
    // 40960 bytes become 30720, then 7 blocks, so 28672.
    bytes.resize(bytes.size() * 3 / 4 / 4096 * 4096);
    testsupport::WriteFile(file, bytes);

    ProgramRun run("--headless --verbose --language ru --data " + Quoted(data) + " --resources " +
                   Quoted(testsupport::ResourcesDir()) + " --frames 5");
    ASSERT_EQ(run.Finish(), 0) << run.output;
    // In the user's language, with both counts.
    EXPECT_NE(run.output.find("Файл настроек был повреждён. Сохранено значений: "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(", потеряно: около "), std::string::npos) << run.output;
    engine::PlayerPrefs::Open(file);
    // The favourites must come back character for character, not merely as some readable list.
    EXPECT_EQ(engine::PlayerPrefs::GetString(kFavoritesKey), R"({"FavoriteSkins":[7,120]})");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLounch"), 1);
    engine::PlayerPrefs::Close();
}

} // namespace
