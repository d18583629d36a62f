// The real program, as a user goes through the preview: after next/previous (from the carousel,
// the search results and the favourites) the star, the name row, the name tag, the saved picture,
// the shared file and the editor's title all name the skin on display, and the stored favourites
// are exactly the skins whose star the user filled. Own skins show their own name, never the
// catalogue skin opened before them.
#include "catalogue/Skin.h"
#include "collections/FavoriteBase.h"
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/app/ScriptedProgram.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <vector>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;
using apptest::RunResult;
using apptest::RunScript;

namespace {

// The packaged catalogue's ids by title.
int64_t Id(const std::string& title) {
    // Built on the first call and kept, so the catalogue is parsed once for the whole test
    // program.
    static const std::map<std::string, int64_t> ids = [] {
        std::map<std::string, int64_t> byTitle;
        auto catalogue = engine::JsonUtility::FromJson<AllSkins>(
            testsupport::ReadFile(testsupport::ResourcesDir() / "data.json"));
        // emplace keeps the first entry: a title that occurs in several categories gives the id
        // met first.
        for (const Temperatures& category : catalogue.skins)
            for (const Skin& skin : category.skins)
                byTitle.emplace(skin.title, skin.id);
        return byTitle;
    }();
    // `at` throws for a title the catalogue lacks, so a misspelt title fails the test instead of
    // quietly giving id 0.
    return ids.at(title);
}

// Written through the same record type that StoredFavourites reads back, with the ids in the order
// of the titles.
std::string FavouritesJson(const std::vector<std::string>& titles) {
    FavoriteBase record;
    for (const auto& title : titles)
        record.FavoriteSkins.push_back(Id(title));
    return engine::JsonUtility::ToJson(record);
}

// A data folder past the first launch (consent given, storage asked), with these stored values.
void PrepareData(const fs::path& data, const std::map<std::string, std::string>& values) {
    fs::create_directories(data);
    // PlayerPrefs is used through static calls, with one file open at a time here. Each helper
    // closes it again, so the file is released before the program starts on it.
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    // Without these two values the run would meet the first-launch questions, which the scripts of
    // these tests don't answer.
    engine::PlayerPrefs::SetInt("FirstLounch", 1);
    engine::PlayerPrefs::SetInt("FirstPremission", 1);
    for (const auto& [key, value] : values)
        engine::PlayerPrefs::SetString(key, value);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

// Gives the ids in stored order, which the tests compare too. Call it after the run has ended, or
// a later change is missed.
std::vector<int64_t> StoredFavourites(const fs::path& data) {
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    std::string stored = engine::PlayerPrefs::GetString("FavoritesNew");
    engine::PlayerPrefs::Close();
    // An empty string means nothing was stored and gives an empty list; it is not handed to the
    // JSON reader.
    return stored.empty() ? std::vector<int64_t>{}
                          : engine::JsonUtility::FromJson<FavoriteBase>(stored).FavoriteSkins;
}

// An event counts when its name is the whole last field of a line. The tab in the comparison sees
// to that: for "Skin share", a line ending in a tab and "Skin share" counts, one ending in "My
// Skin share" does not.
int EventCount(const fs::path& data, const std::string& name) {
    std::istringstream log(testsupport::ReadFile(data / "events.log"));
    int count = 0;
    for (std::string line; std::getline(log, line);)
        if (line.size() > name.size() && line.ends_with("\t" + name)) ++count;
    return count;
}

// The saved pictures of the album whose names start with `prefix` + "-".
int PicturesNamed(const fs::path& pictures, const std::string& prefix) {
    int count = 0;
    // A run that saved no picture may leave no album folder, and directory_iterator would throw on
    // it. No folder counts as no pictures.
    if (!fs::exists(pictures / "Skinshelf")) return 0;
    // The dash closes the name: "Pink" does not count "Pink_Hoodie_Girl-" files.
    for (const auto& entry : fs::directory_iterator(pictures / "Skinshelf"))
        if (entry.path().filename().string().starts_with(prefix + "-")) ++count;
    return count;
}

// Pictures go to $XDG_PICTURES_DIR; the run's own folder for the test's lifetime.
struct PicturesFolder {
    fs::path path;
    // Set in the test's own environment, which the programs it starts inherit. So this object must
    // exist before the run is started.
    explicit PicturesFolder(fs::path p) : path(std::move(p)) { setenv("XDG_PICTURES_DIR", path.c_str(), 1); }
    // Later tests in this process start without the variable.
    ~PicturesFolder() { unsetenv("XDG_PICTURES_DIR"); }
};

// `text` with every "{key}" replaced by its value.
std::string Filled(std::string text, const std::map<std::string, std::string>& values) {
    // Each search starts again from the front, so a value must not contain its own "{key}", or the
    // loop would not end. The 2 stands for the braces: "{shown}" takes up 5 + 2 characters.
    for (const auto& [key, value] : values)
        for (size_t at; (at = text.find("{" + key + "}")) != std::string::npos;)
            text.replace(at, key.size() + 2, value);
    return text;
}

// Everything in the preview that names the skin, then the editor opened on it.
std::string ChecksOfTheSkinOnShow(const std::string& shown, const std::string& pictureName) {
    // Gives script lines to be added after the preview is open. The order matters: the tag is
    // checked right after the key that shows it, the share panel is closed before Paint is
    // pressed, and the script is left in the Paint scene, so these lines go last. `pictureName` is
    // separate because saved pictures are named with underscores.
    return Filled(R"(
        expect-text PreviewCanvas/NameRow/NamePill/SkinName {shown}
        key n
        frames 2
        expect-text PreviewCanvas/NameTag/Tag/Text {shown}
        key p
        frames 2
        expect-log Picture saved: {picture}-
        press-action SkinShare.Share
        wait 1.5
        expect-text PreviewOverlay/SharePanel/Window/Card/Message {shown}
        press-action SharePanel.Close
        frames 2
        press-named Paint
        wait-scene Paint
        frames 2
        expect-text PaintCanvas/TopBar/TitlePill/Title {shown}
    )",
                  {{"shown", shown}, {"picture", pictureName}});
}

// Works on its own copy of the title: "Pink Hoodie Girl" becomes "Pink_Hoodie_Girl", while
// "my-skin-502" stays as it is.
std::string PictureName(std::string title) {
    for (char& c : title)
        if (c == ' ') c = '_';
    return title;
}

} // namespace

// Each road is a row of data turned into one script: open the preview, take the steps, run the
// common checks. What the run left behind (favourites, shared file, saved picture, events) is then
// compared with the row.
TEST(SkinOnShow, EverythingActsOnTheSkinSteppedTo) {
    const std::string carousel = "press-first PreviewFromJson\n";
    // Stepping must follow the list the preview was opened from. This road opens it from the
    // results for "girl".
    const std::string search = "press-action SkinSearchPanel.Open\n"
                               "frames 2\n"
                               "type girl\n"
                               "frames 5\n"
                               "press-first PreviewFromJson\n";
    // Needs stored favourites, or the list would have nothing to press.
    const std::string favourites = "press-action ScreenManager.OpenSideMenu\n"
                                   "frames 2\n"
                                   "press-action ScreenManager.OpenFavorites\n"
                                   "frames 3\n"
                                   "press-first PreviewFromJson\n";
    struct Road {
        const char* name;
        std::vector<std::string> storedBefore; // favourites
        std::string open;                      // menu to preview
        // "star" presses the favourite button; any other word is sent as the name of a key.
        std::vector<std::string> steps;        // star, right, left
        // In the order the stars were filled, since the lists are compared element by element.
        std::vector<std::string> favourites;   // stored after
        std::string shown;                     // the skin on display at the end
    };
    // The star toggles. In the third road Flower Girl is starred, then Pink Hoodie Girl, and the
    // last press, back on Flower Girl, takes hers off, so Pink Hoodie Girl alone remains. In the
    // fourth, two steps right reach Ballerina, who is starred first and so stands before Flower
    // Girl.
    const Road roads[] = {
        {"star, next, previous, next",
         {},
         carousel,
         {"star", "right", "left", "right"},
         {"Flower Girl"},
         "Pink Hoodie Girl"},
        {"a star on the skin stepped to",
         {},
         carousel,
         {"star", "right", "star"},
         {"Flower Girl", "Pink Hoodie Girl"},
         "Pink Hoodie Girl"},
        {"back to the first skin, its star taken off",
         {},
         carousel,
         {"star", "right", "star", "left", "star"},
         {"Pink Hoodie Girl"},
         "Flower Girl"},
        {"two steps on, two back",
         {},
         carousel,
         {"right", "right", "star", "left", "left", "star"},
         {"Ballerina", "Flower Girl"},
         "Flower Girl"},
        {"search results", {}, search, {"right", "star"}, {"Pink Hoodie Girl"}, "Pink Hoodie Girl"},
        {"favourites: the star taken off the one stepped to",
         {"Ballerina", "Cowgirl"},
         favourites,
         {"right", "star"},
         {"Ballerina"},
         "Cowgirl"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // A new folder for each road, so favourites, events and pictures of one road don't count
        // in the next.
        testsupport::TempDir dir;
        PicturesFolder pictures(dir.Path() / "pictures");
        const fs::path data = dir.Path() / "data";
        std::map<std::string, std::string> stored;
        // With nothing to store the key is left out altogether, as for a user who never filled a
        // star.
        if (!road.storedBefore.empty()) stored["FavoritesNew"] = FavouritesJson(road.storedBefore);
        PrepareData(data, stored);

        std::string script = "wait 1.5\nexpect-scene Menu\n" + road.open +
                             "frames 2\n"
                             "expect-scene SkinPreview\n"
                             "frames 3\n";
        // Counts presses, not favourites: taking a star off is logged under the same event name,
        // so the third road expects 3 star events with one favourite left.
        int stars = 0, changes = 0;
        for (const std::string& step : road.steps) {
            if (step == "star") {
                script += "press-action FavoritesSystem.Add\n";
                ++stars;
            } else {
                script += "key " + step + "\n";
                ++changes;
            }
            // Lets the program handle each press before the next one comes.
            script += "frames 2\n";
        }
        script += ChecksOfTheSkinOnShow(road.shown, PictureName(road.shown));

        RunResult run = RunScript(dir, "road.script", script);
        // Stops here on failure: the files below mean nothing after a run that broke off.
        ASSERT_EQ(run.exitCode, 0) << run.output;

        std::vector<int64_t> expected;
        for (const auto& title : road.favourites)
            expected.push_back(Id(title));
        EXPECT_EQ(StoredFavourites(data), expected);
        // The shared file keeps the spaces of the title; the saved picture checked next has
        // underscores.
        EXPECT_TRUE(fs::exists(data / (road.shown + ".png")));
        EXPECT_EQ(PicturesNamed(pictures.path, PictureName(road.shown)), 1);
        // One event for each press, as before.
        EXPECT_EQ(EventCount(data, "Add to favourites"), stars);
        EXPECT_EQ(EventCount(data, "Skin change"), changes);
        // The share in the common checks is the only one in the script.
        EXPECT_EQ(EventCount(data, "Skin share"), 1);
    }
}

// Each own skin is opened after a catalogue skin was on display, so a title left over from that
// one would show in the checks.
TEST(SkinOnShow, AnOwnSkinShowsItsOwnName) {
    struct Own {
        int32_t id;
        std::string name;
        std::string shown;      // the name row, the tag, the share text, the editor's title
        std::string sharedFile; // in the data folder
    };
    // A named skin is shared under its name with the id in brackets. One without a name is shown
    // as "my-skin-" and its id, and as that already holds the id, the file name adds nothing.
    const Own cases[] = {
        {501, "Road two", "Road two", "Road two (501).png"},
        {502, "", "my-skin-502", "my-skin-502.png"},
    };
    // The script presses own skin n + 1, counted from one: 1 opens skin 501 and 2 opens skin 502.
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Own& c = cases[n];
        SCOPED_TRACE(c.shown);
        testsupport::TempDir dir;
        PicturesFolder pictures(dir.Path() / "pictures");
        const fs::path data = dir.Path() / "data";
        fs::create_directories(data);
        LocalSkinsBase own;
        // Both own skins are stored in each case, so opening the wrong one is noticed by its name.
        for (const Own& each : cases) {
            engine::Texture2D picture(64, 64);
            // The remainder keeps the id within a byte: 501 gives blue 245 and 502 gives 246, so
            // the two pictures differ.
            picture.SetPixels32(
                std::vector<engine::Color32>(64 * 64, {200, 40, uint8_t(each.id % 256), 255}));
            LocalSkinModel record;
            record.ID = each.id;
            record.name = each.name;
            // Skin and preview are separate files in the data folder, "own501.png" and "501.png"
            // for the first.
            record.pathToSkin = (data / ("own" + std::to_string(each.id) + ".png")).string();
            record.pathToPreview = (data / (std::to_string(each.id) + ".png")).string();
            engine::File::WriteAllBytes(record.pathToSkin, picture.EncodeToPNG());
            // Copies the file just written, so it must follow WriteAllBytes.
            fs::copy_file(record.pathToSkin, record.pathToPreview);
            own.LocalSkins.push_back(record);
        }
        PrepareData(data, {{kLocalSkinsKey, engine::JsonUtility::ToJson(own)}});

        // A catalogue skin first: its title must not stay on the own skin.
        std::string script = "wait 1.5\n"
                             "expect-scene Menu\n"
                             "press-action SkinSearchPanel.Open\n"
                             "frames 2\n"
                             "type cowgirl\n"
                             "frames 5\n"
                             "press-first PreviewFromJson\n"
                             "frames 2\n"
                             "expect-text PreviewCanvas/NameRow/NamePill/SkinName Cowgirl\n"
                             "key escape\n"
                             "wait-scene Menu\n"
                             "frames 3\n"
                             "key escape\n"
                             "frames 2\n"
                             "press-action ScreenManager.OpenSideMenu\n"
                             "frames 2\n"
                             "press-action ScreenManager.OpenMySkins\n"
                             "frames 3\n"
                             "press-first LocalSkinPreview " +
                             std::to_string(n + 1) +
                             "\n"
                             "frames 2\n"
                             "expect-scene SkinPreview\n"
                             "frames 3\n" +
                             ChecksOfTheSkinOnShow(c.shown, PictureName(c.shown));

        RunResult run = RunScript(dir, "own.script", script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(fs::exists(data / c.sharedFile));
        EXPECT_EQ(PicturesNamed(pictures.path, PictureName(c.shown)), 1);
        // Sharing under the name of the skin opened first would have left this file.
        EXPECT_FALSE(fs::exists(data / "Cowgirl.png"));
    }
}

#endif
