// The real program's --export-pack and --install-pack on a data folder with favourites and own
// skins: the pack read back as the game reads it.
#include "catalogue/Skin.h"
#include "collections/FavoriteBase.h"
#include "collections/LocalSkinModel.h"
#include "platform/assets/Base64.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/app/ScriptedProgram.h"
#include "tests/export/PackFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;

namespace {

// Gives each test a data folder with four stored skins, two favourites from the catalogue and two
// own ones, beside a storage folder that holds the game's directory. The constructor writes the
// settings in this process and closes them; the tests then start the real program on the same
// folders and read back the pack it made. The expected map ties each skin's name to its PNG and is
// what ExpectCollection measures a pack against.
class PackProgram : public ::testing::Test {
protected:
    PackProgram() {
        // Two catalogue skins of different titles and two own skins, one slim, one HD.
        auto catalogue = engine::JsonUtility::FromJson<AllSkins>(
            testsupport::ReadFile(testsupport::ResourcesDir() / "data.json"));
        FavoriteBase favourites;
        // Looks at the first skin of each category only, and stops at two favourites.
        for (size_t c = 0; c < catalogue.skins.size() && favourites.FavoriteSkins.size() < 2; ++c) {
            const Skin& skin = catalogue.skins[c].skins.at(0);
            // The map is keyed by title, so a second skin of the same title would overwrite the
            // first and leave fewer names than stored skins. If the categories began with titles
            // A, A and B, the favourites would be the first and the third.
            if (expected.count(skin.title)) continue;
            favourites.FavoriteSkins.push_back(skin.id);
            auto png = engine::Base64::Decode(skin.skin_base64.view());
            expected[skin.title] = std::string(png.begin(), png.end());
        }
        LocalSkinsBase own;
        // The second name has a slash and letters outside ASCII. ExpectCollection looks names up
        // unchanged, so this one has to come through the pack's texts whole, whatever is done to
        // it for file names.
        const std::pair<const char*, std::vector<uint8_t>> pictures[] = {
            {"Garden Girl", packtest::SkinPng(64, true, 5)}, {"Рыцарь/HD", packtest::SkinPng(128, false, 6)}};
        int id = 1;
        for (const auto& [name, png] : pictures) {
            fs::path file = temp.Path() / (std::to_string(id) + ".png");
            testsupport::WriteFile(file, std::string(png.begin(), png.end()));
            // The file path was built from id before this line raises it, so record 1 goes with
            // 1.png and record 2 with 2.png. The pictures lie beside the data folder, not in it.
            own.LocalSkins.push_back({id++, file.string(), "", name, std::nullopt});
            expected[name] = std::string(png.begin(), png.end());
        }
        fs::create_directories(data);
        engine::PlayerPrefs::Open(data / "settings.sqlite");
        // Past the first launch: consent given, storage asked.
        engine::PlayerPrefs::SetInt("FirstLounch", 1);
        engine::PlayerPrefs::SetInt("FirstPremission", 1);
        engine::PlayerPrefs::SetString(kFavoritesKey, engine::JsonUtility::ToJson(favourites));
        engine::PlayerPrefs::SetString(kLocalSkinsKey, engine::JsonUtility::ToJson(own));
        // The program is another process reading the same settings file, so the values are saved
        // and the file is closed before a test starts it.
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
        // Stands in for an installed game: once a test removes the games folder, installing is
        // expected to fail.
        fs::create_directories(storage / "games/com.mojang");
    }

    // The caller's options go last, which lets a test name another --data after the fixture's.
    // Storage permission is not granted here; a test that needs it adds the option itself.
    apptest::RunResult Run(const std::string& options) {
        return apptest::RunCommand(std::string(SKINSHELF_APP_PROGRAM) + " --quiet --data '" + data.string() +
                                   "' --resources '" + testsupport::ResourcesDir().string() +
                                   "' --storage-root '" + storage.string() + "' " + options);
    }

    // Every stored skin once, with its own picture, names and arms.
    void ExpectCollection(const packtest::Pack& pack) {
        // Equal counts, known names and no name twice make the match one to one: four entries with
        // four different names out of four expected leave no skin out.
        ASSERT_EQ(pack.skins.skins.size(), expected.size());
        std::set<std::string> names;
        int slimSeen = 0;
        for (const auto& entry : pack.skins.skins) {
            // A skin entry holds only a key part; the shown name is in the English texts under
            // "skin.", the pack's part, a dot and the entry's part, as in "skin.<pack>.skin1". A
            // missing key makes at() throw, which fails the test.
            std::string name =
                pack.en.at("skin." + pack.skins.localization_name + "." + entry.localization_name);
            // Stops before expected[name] below could insert an empty entry for an unknown name.
            // The ASSERT leaves only this helper, and the calling test goes on after it.
            ASSERT_TRUE(expected.count(name)) << name;
            EXPECT_TRUE(names.insert(name).second) << name << " twice";
            // Compares decoded pixels, not file bytes, so a picture encoded anew still matches.
            EXPECT_EQ(packtest::Pixels(pack.Read(entry.texture)), packtest::Pixels(expected[name])) << name;
            // The arms the preview draws the skin with.
            engine::Texture2D texture(2, 2);
            // The map keeps PNG bytes in a std::string, while LoadImage takes a span of uint8_t;
            // the cast views the same memory without a copy.
            texture.LoadImage(
                std::span(reinterpret_cast<const uint8_t*>(expected[name].data()), expected[name].size()));
            bool slim = scenes::DetectSkinLayout(&texture) == scenes::SkinLayout::Slim;
            // Checks both directions: a slim skin must name the slim geometry, and any other skin
            // must not.
            EXPECT_EQ(entry.geometry == "geometry.humanoid.customSlim", slim) << name;
            slimSeen += slim;
        }
        // With no slim skin in the collection, the geometry check above would pass even for a pack
        // that never names the slim geometry.
        EXPECT_GE(slimSeen, 2) << "the test's collection should hold slim skins";
        // The header and the module are separate things to the game, each with an id of its own.
        EXPECT_NE(pack.manifest.header.uuid, pack.manifest.modules.at(0).uuid);
        EXPECT_EQ(pack.manifest.modules.at(0).type, "skin_pack");
    }

    // Declared ahead of data and storage, whose initialisers call temp.Path(): members are built
    // in the order of their declaration.
    testsupport::TempDir temp;
    fs::path data = temp.Path() / "data";
    fs::path storage = temp.Path() / "storage";
    std::map<std::string, std::string> expected; // name -> PNG bytes
};

// Exports three times to the same path, so the later runs also show that an existing file is
// replaced. Each result is unzipped into a folder of its own, which keeps files of an earlier pack
// out of the next reading.
TEST_F(PackProgram, ExportPackWritesTheStoredCollectionAndUpdatesItAgain) {
    fs::path out = temp.Path() / "out.mcpack";
    auto run = Run("--export-pack '" + out.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Two favourites and two own skins make four, as no --pack-from narrows the choice.
    EXPECT_NE(run.output.find("4 skins in the pack \"My skins\""), std::string::npos) << run.output;
    auto first = packtest::Unzip(out, temp.Path() / "first");
    ASSERT_FALSE(first.dir.empty());
    ExpectCollection(first);
    EXPECT_EQ(first.manifest.header.name, "My skins");

    run = Run("--export-pack '" + out.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto second = packtest::Unzip(out, temp.Path() / "second");
    // The game knows a pack by its ids and takes a higher version as an update. The ids must
    // therefore stay the same from one export to the next while the version moves on, here to
    // 1.0.1 at the second.
    EXPECT_EQ(second.manifest.header.uuid, first.manifest.header.uuid);
    EXPECT_EQ(second.manifest.modules.at(0).uuid, first.manifest.modules.at(0).uuid);
    EXPECT_EQ(second.manifest.header.version, (std::vector<int32_t>{1, 0, 1}));

    // Only the two own skins remain with --pack-from own. The slash in the pack's name stays in
    // the manifest, since the output path is given separately and is not made from the name.
    run = Run("--export-pack '" + out.string() + "' --pack-from own --pack-name 'Only/mine'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto own = packtest::Unzip(out, temp.Path() / "own");
    EXPECT_EQ(own.skins.skins.size(), 2u);
    EXPECT_EQ(own.manifest.header.name, "Only/mine");
}

// The three runs go from no permission, to permission with the game's folder present, to
// permission without that folder, so each refusal has a single cause.
TEST_F(PackProgram, InstallPackNeedsThePermissionAndTheGame) {
    fs::path folder = storage / "games/com.mojang/skin_packs/Into the game";
    auto run = Run("--install-pack --pack-name 'Into the game'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("permission"), std::string::npos) << run.output;
    // A refused install must not leave a started folder behind.
    EXPECT_FALSE(fs::exists(folder));

    // Begins with a space because it is appended straight to the other options.
    const std::string allow = " --allow-permission android.permission.WRITE_EXTERNAL_STORAGE";
    run = Run("--install-pack --pack-name 'Into the game'" + allow);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("installed for the game"), std::string::npos) << run.output;
    ExpectCollection(packtest::ReadFolder(folder));

    // The permission is still given in the next run, so its message has to name the missing folder
    // and not the permission.
    fs::remove_all(storage / "games");
    run = Run("--install-pack" + allow);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("games/com.mojang"), std::string::npos) << run.output;
}

TEST_F(PackProgram, NothingToExportOrAnUnwritableFileIsOneLineAndExitOne) {
    // The first command writes into a directory that does not exist. The second reads a data
    // folder that was never made, so it has neither favourites nor own skins to export.
    for (const std::string& options :
         {std::string("--export-pack '/nonexistent/dir/x.mcpack'"),
          std::string("--export-pack x.mcpack --data '") + (temp.Path() / "empty").string() + "'"}) {
        auto run = Run(options);
        EXPECT_EQ(run.exitCode, 1) << options;
        // One newline in the whole output means one finished line, with no further messages around
        // it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

// The side menu's "Skin pack…" page, as a user goes through it: installed for the game, saved as a
// .mcpack at the path in its field, and a failure told in the user's language with its cause.
TEST_F(PackProgram, TheSkinPackPageInstallsSavesAndSaysWhy) {
    const std::string open = "wait 1.5\n"
                             "expect-scene Menu\n"
                             "press-action ScreenManager.OpenSideMenu\n"
                             "frames 20\n"
                             "press-action SkinPackPanel.Open\n"
                             "frames 2\n";
    // Ends with a space so that a script can append the text to look for, either the whole
    // sentence or just a part such as "installed for the game".
    const std::string report = "expect-text OverlayCanvas/SkinPackDialog/Page/Body/Report ";
    // The page proposes a path under the home folder for the .mcpack, so HOME is moved into the
    // temporary folder; the files are looked for there below.
    const std::string home = "HOME='" + temp.Path().string() + "' ";
    const std::string extra = "--storage-root '" + storage.string() + "'";
    const std::string allow = " --allow-permission android.permission.WRITE_EXTERNAL_STORAGE";
    // Saves the script under the given name and runs the program on the fixture's folders. Passing
    // false for allowed leaves the permission option out, and more carries further options, which
    // must start with a space.
    auto run = [&](const std::string& name, const std::string& script, const std::string& more = "",
                   bool allowed = true) {
        testsupport::WriteFile(temp.Path() / name, script);
        return apptest::RunCommand(home + SKINSHELF_APP_PROGRAM + " --headless --quiet --data '" +
                                   data.string() + "' --resources '" + testsupport::ResourcesDir().string() +
                                   "' --script '" + (temp.Path() / name).string() + "' " + extra +
                                   (allowed ? allow : "") + more);
    };

    // One run goes through three packs: the two favourites are installed, all four skins are saved
    // as "My skins.mcpack", and after ctrl+a and typing a new name the same four are saved under
    // that name. The slash in "Второй/набор" becomes a hyphen in the file's name.
    auto done =
        run("pack.script", open +
                               "press-action SkinPackPanel.ChooseFavourites\n"
                               "press-action SkinPackPanel.Install\n"
                               "frames 2\n" +
                               report + "2 skins in the pack \"My skins\" — installed for the game\n" +
                               "press-action SkinPackPanel.ChooseAll\n"
                               "press-action SkinPackPanel.SaveMcpack\n"
                               "frames 2\n" +
                               report + "4 skins in the pack \"My skins\" — saved as " +
                               (temp.Path() / "My skins.mcpack").string() +
                               "\n"
                               // A new name: the path made from the name follows it.
                               "press OverlayCanvas/SkinPackDialog/Page/Body/Name\n"
                               "key ctrl+a\n"
                               "type Второй/набор\n"
                               "frames 1\n"
                               "press-action SkinPackPanel.SaveMcpack\n"
                               "frames 2\n" +
                               report + "saved as " + (temp.Path() / "Второй-набор.mcpack").string() + "\n");
    ASSERT_EQ(done.exitCode, 0) << done.output;
    // Only the file's name had its slash replaced; the manifest keeps the name as it was typed.
    EXPECT_EQ(
        packtest::Unzip(temp.Path() / "Второй-набор.mcpack", temp.Path() / "second").manifest.header.name,
        "Второй/набор");
    // The two later saves went to files, so the installed folder still holds the two favourites.
    auto installed = packtest::ReadFolder(storage / "games/com.mojang/skin_packs/My skins");
    EXPECT_EQ(installed.skins.skins.size(), 2u);
    auto saved = packtest::Unzip(temp.Path() / "My skins.mcpack", temp.Path() / "saved");
    ExpectCollection(saved);
    // One pack: the file is the installed pack again, a version on.
    EXPECT_EQ(saved.manifest.header.uuid, installed.manifest.header.uuid);
    // The install came first and this save second, which brings the last number to 1. The third
    // pack went to a file of another name and did not touch this one.
    EXPECT_EQ(saved.manifest.header.version, (std::vector<int32_t>{1, 0, 1}));

    // The search results as the pack's skins, from the search bar's button.
    auto searched =
        run("search.script", open +
                                 "press-action SkinPackPanel.Close\n"
                                 "press-action SkinSearchPanel.Open\n"
                                 "frames 2\n"
                                 "type Flower Girl\n"
                                 "frames 2\n"
                                 "press-action SkinPackPanel.OpenWith\n"
                                 "frames 2\n"
                                 "press-action SkinPackPanel.Install\n"
                                 "frames 2\n" +
                                 report + "1 skin in the pack \"My skins\" — installed for the game\n");
    EXPECT_EQ(searched.exitCode, 0) << searched.output;
    // The install goes to the same folder as the first run's and replaces it: one skin is left
    // where two were. The name typed in that run has not carried over, as the report says "My
    // skins" again.
    auto found = packtest::ReadFolder(storage / "games/com.mojang/skin_packs/My skins");
    ASSERT_EQ(found.skins.skins.size(), 1u);
    EXPECT_EQ(found.en.at("skin." + found.skins.localization_name + ".skin1"), "Flower Girl");

    // Without the storage access: the page says so and the system is asked; once allowed, the
    // same press installs.
    fs::remove_all(storage / "games/com.mojang/skin_packs");
    // With skin_packs just removed, the manifest found afterwards can only come from this run. The
    // first press only reports the missing access; the second, after Allow, installs. The empty
    // argument is there to reach the allowed parameter.
    auto asked = run("asked.script",
                     open + "press-action SkinPackPanel.Install\nframes 2\n" + report +
                         "Allow storage access\n"
                         "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                         "frames 2\n"
                         "press-action SkinPackPanel.Install\nframes 2\n" +
                         report + "installed for the game\n",
                     "", false);
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_TRUE(fs::exists(storage / "games/com.mojang/skin_packs/My skins/manifest.json"));

    fs::remove_all(storage / "games");
    // Access is allowed here and the game's folder is gone, so the report must give the folder as
    // the cause, in Russian and with its full path.
    auto failed = run("ru.script",
                      open + "press-action SkinPackPanel.Install\nframes 2\n" + report + "Папка игры " +
                          (storage / "games/com.mojang").string() + " не найдена\n",
                      " --language ru");
    // A failure told on the page is not a failure of the program, so the exit code stays 0, unlike
    // the 1 that --install-pack gives for the same cause.
    EXPECT_EQ(failed.exitCode, 0) << failed.output;
}

// Skins marked in Favourites and in My skins become a pack of exactly those skins, and the
// delete-selection mode still deletes what is marked once the page is closed.
TEST_F(PackProgram, MarkedFavouritesAndOwnSkinsEachBecomeAPackOfExactlyThem) {
    // A third favourite, so that the marked two are not simply all of them.
    auto catalogue = engine::JsonUtility::FromJson<AllSkins>(
        testsupport::ReadFile(testsupport::ResourcesDir() / "data.json"));
    // Opens the settings the fixture wrote and closed, to extend them before the program first
    // runs.
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    auto favourites =
        engine::JsonUtility::FromJson<FavoriteBase>(engine::PlayerPrefs::GetString(kFavoritesKey, ""));
    std::vector<std::string> titles; // of the favourites, in the list's order
    for (int64_t id : favourites.FavoriteSkins)
        for (const Temperatures& category : catalogue.skins)
            for (const Skin& skin : category.skins)
                if (skin.id == id && titles.size() < favourites.FavoriteSkins.size())
                    titles.push_back(skin.title);
    // Adds the first catalogue skin whose title is not among the expected names, so all three
    // favourites can be told apart by title. Once there are three, the remaining rounds do
    // nothing.
    for (const Temperatures& category : catalogue.skins)
        for (const Skin& skin : category.skins)
            if (favourites.FavoriteSkins.size() < 3 && !expected.count(skin.title)) {
                favourites.FavoriteSkins.push_back(skin.id);
                titles.push_back(skin.title);
            }
    // The checks below index titles[2], and a favourite whose id was not found in the catalogue
    // would shift the titles against the list.
    ASSERT_EQ(titles.size(), 3u);
    engine::PlayerPrefs::SetString(kFavoritesKey, engine::JsonUtility::ToJson(favourites));
    // Saved and closed before the program starts, which otherwise might not see the third
    // favourite.
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();

    const std::string page = "OverlayCanvas/SkinPackDialog/Page/Body/";
    const std::string installed = " in the pack \"My skins\" — installed for the game\n";
    // Puts the common beginning in front of each script: the menu is shown and the side menu is
    // open, so the scripts go on from there. The storage access is always allowed.
    auto run = [&](const std::string& name, const std::string& script) {
        testsupport::WriteFile(temp.Path() / name, "wait 1.5\nexpect-scene Menu\n"
                                                   "press-action ScreenManager.OpenSideMenu\nframes 20\n" +
                                                       script);
        return apptest::RunCommand("HOME='" + temp.Path().string() + "' " + SKINSHELF_APP_PROGRAM +
                                   " --headless --quiet --data '" + data.string() + "' --resources '" +
                                   testsupport::ResourcesDir().string() + "' --script '" +
                                   (temp.Path() / name).string() + "' --storage-root '" + storage.string() +
                                   "' --allow-permission android.permission.WRITE_EXTERNAL_STORAGE");
    };
    // Reads the names in the pack's own order, so comparing the result checks the order of the
    // skins as well. Each install goes to this same folder, so the answer is about the latest one.
    auto packNames = [&] {
        auto pack = packtest::ReadFolder(storage / "games/com.mojang/skin_packs/My skins");
        std::vector<std::string> names;
        for (const auto& entry : pack.skins.skins)
            names.push_back(
                pack.en.at("skin." + pack.skins.localization_name + "." + entry.localization_name));
        return names;
    };

    // The first and the third favourite; the second marked and unmarked again.
    auto favs = run("favourites.script", "press-action ScreenManager.OpenFavorites\n"
                                         "frames 20\n"
                                         "press-action FavoriteSystem.StartSelectMode\n"
                                         "frames 2\n"
                                         "press-first FavoriteMark 3\nframes 1\n"
                                         "press-first FavoriteMark 2\nframes 1\n"
                                         "press-first FavoriteMark 1\nframes 1\n"
                                         "press-first FavoriteMark 2\nframes 1\n"
                                         "press-action SkinPackPanel.OpenWithSelection\n"
                                         "frames 2\n"
                                         "expect-text " +
                                             page + "ListCaption Marked skins: 2\n" +
                                             "press-action SkinPackPanel.Install\n"
                                             "frames 2\n"
                                             "expect-text " +
                                             page + "Report 2 skins" + installed);
    ASSERT_EQ(favs.exitCode, 0) << favs.output;
    // The marks were pressed as 3, 2, 1, 2; the second press on 2 takes its mark away, which
    // leaves 3 and 1. The pack follows the order of the favourites and not that of the presses, so
    // the first title comes before the third.
    EXPECT_EQ(packNames(), (std::vector<std::string>{titles[0], titles[2]}));

    // The second own skin, then, back from the page, the same mark deletes it.
    auto own = run("own.script", "press-action ScreenManager.OpenMySkins\n"
                                 "frames 20\n"
                                 "press-action MySkinsManager.StartDeleteMode\n"
                                 "frames 2\n"
                                 "press-first LocalSkinPreview 2\nframes 1\n"
                                 "press-action SkinPackPanel.OpenWithSelection\n"
                                 "frames 2\n"
                                 "press-action SkinPackPanel.Install\n"
                                 "frames 2\n"
                                 "expect-text " +
                                     page + "Report 1 skin" + installed +
                                     "press-action SkinPackPanel.Close\n"
                                     "frames 2\n"
                                     "press-action MySkinsManager.AskDelete\n"
                                     "frames 2\n"
                                     "press-action MySkinsManager.ConfirmDelete\n"
                                     "frames 2\n");
    ASSERT_EQ(own.exitCode, 0) << own.output;
    // The install replaced the two favourites in the folder with the single marked skin, its slash
    // intact.
    EXPECT_EQ(packNames(), (std::vector<std::string>{"Рыцарь/HD"}));
    // The program has ended by now, so its settings can be opened here to see what the deletion
    // left.
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    auto left =
        engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey, ""));
    engine::PlayerPrefs::Close();
    // Of the two own skins only the second was marked, before the page was opened. One record
    // fewer shows that the mark outlived the page's opening and closing.
    ASSERT_EQ(left.LocalSkins.size(), 1u);
    EXPECT_EQ(left.LocalSkins[0].name, "Garden Girl");
}

// "Save as PNG…" in the preview: the skin picture on show, named after it with the arms it is
// drawn with, into the Pictures folder's Skinshelf album.
TEST_F(PackProgram, SaveAsPngWritesTheSkinOnShowNamedWithItsArms) {
    // The script presses the first skin of the carousel, which is also the fixture's first
    // favourite: both take the first category's first skin. That is why its picture can be found
    // in the expected map.
    testsupport::WriteFile(temp.Path() / "png.script", "wait 1.5\n"
                                                       "expect-scene Menu\n"
                                                       "press-first PreviewFromJson\n"
                                                       "frames 3\n"
                                                       "expect-scene SkinPreview\n"
                                                       "press-named View\n"
                                                       "frames 20\n"
                                                       "press-action SkinFileSaver.SaveSkinFile\n"
                                                       "frames 2\n");
    // HOME and XDG_CONFIG_HOME both lead into the temporary folder, so the desktop user's own
    // folder settings are not read and Pictures is looked for under the new home. The command
    // gives no storage permission, and saving a PNG has to work without it.
    auto run = apptest::RunCommand(
        "HOME='" + temp.Path().string() + "' XDG_CONFIG_HOME='" + temp.Path().string() + "/config' " +
        SKINSHELF_APP_PROGRAM + " --headless --quiet --data '" + data.string() + "' --resources '" +
        testsupport::ResourcesDir().string() + "' --script '" + (temp.Path() / "png.script").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The first cell of the carousel: the first category's first skin, a slim one.
    fs::path file = temp.Path() / "Pictures/Skinshelf/Flower Girl (slim).png";
    ASSERT_TRUE(fs::exists(file)) << run.output;
    // The arms are added to the file's name only; the map knows the skin by its bare title. at()
    // throws if that title is not among the favourites, so a changed catalogue fails here instead
    // of comparing with nothing.
    EXPECT_EQ(packtest::Pixels(testsupport::ReadFile(file)), packtest::Pixels(expected.at("Flower Girl")));
}

} // namespace

#endif
