// The editor's roads through the real program, as a user walks them: an own skin imported from
// a picture, opened in the editor, painted with a few taps, then saved, exported, closed, ended
// by a signal, or taken to the naming screen and back. What came out is read from the files the
// program left: the pictures, the stored records and the log (whose hit lines say which texel
// each tap painted).
#include "collections/CollectionStore.h"
#include "painting/LegacySkin.h"
#include "painting/NewSkin.h"
#include "painting/PaintedSkinSaver.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/app/ScriptedProgram.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;
using engine::Color32;

namespace {

// A skin of `size` x `size` whose base texels each have their own colour; the outer layer is
// clear, so taps paint the body.
std::vector<Color32> SkinTexels(int size) {
    const int s = size / 64;
    std::vector<Color32> texels(size_t(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int sx = x / s, syTop = (size - 1 - y) / s;
            bool outer = (syTop >= 32 && syTop < 48) || (syTop < 16 && sx >= 32) ||
                         (syTop >= 48 && (sx < 16 || sx >= 48));
            texels[size_t(y) * size + x] =
                outer ? Color32{0, 0, 0, 0}
                      : Color32{uint8_t(x * 2), uint8_t(y * 2), uint8_t(120 + (x % 3) * 40), 255};
        }
    return texels;
}

void WriteSkin(const fs::path& file, int size) {
    engine::Texture2D skin(size, size);
    skin.SetPixels32(SkinTexels(size));
    engine::File::WriteAllBytes(file, skin.EncodeToPNG());
}

std::vector<Color32> ReadTexels(const fs::path& file, int& width, int& height) {
    engine::Texture2D t(2, 2);
    t.LoadImage(engine::File::ReadAllBytes(file.string()));
    width = t.width();
    height = t.height();
    return t.GetPixels32();
}

struct Texel {
    int x, y; // from the lower left, as the texture counts
    bool operator<(const Texel& o) const { return std::pair(x, y) < std::pair(o.x, o.y); }
};

// The texels the taps painted: each "HIT" line of the log file is followed by the hit point in pixels
// of the 1280-pixel paint texture, a block of 1280 / size per texel (the block the point lies in).
std::set<Texel> PaintedTexels(const std::string& log, int size) {
    const int block = 1280 / size;
    auto texel = [block](double p) { return int(p) / block; };
    std::set<Texel> painted;
    std::istringstream lines(log);
    bool hit = false;
    for (std::string line; std::getline(lines, line);) {
        // The log file puts the time and the level before each line.
        if (size_t at = line.find(" info: "); at != std::string::npos) line = line.substr(at + 7);
        if (hit) {
            double sx, sy, x, y;
            if (std::sscanf(line.c_str(), "(%lf, %lf) -- (%lf, %lf)", &sx, &sy, &x, &y) == 4)
                painted.insert({texel(x), texel(y)});
        }
        hit = line == "HIT";
    }
    return painted;
}

using apptest::Quoted;

struct Program {
    testsupport::TempDir dir;
    fs::path data() const { return dir.Path() / "data"; }
    fs::path storage() const { return dir.Path() / "storage"; }
    fs::path game() const { return storage() / "games/com.mojang/minecraftpe"; }
    int runs = 0;
    // Put before the command: the environment of the run.
    std::string env;

    Program() { fs::create_directories(game()); }

    // The command for one run; its log goes to a state folder of its own.
    std::string Command(const std::string& script, const std::string& extra, fs::path& log) {
        ++runs;
        fs::path file = dir.Path() / ("run" + std::to_string(runs) + ".script");
        testsupport::WriteFile(file, script);
        fs::path state = dir.Path() / ("state" + std::to_string(runs));
        log = state / "skinshelf" / "skinshelf.log";
        return env + "XDG_STATE_HOME=" + Quoted(state) + " " + SKINSHELF_APP_PROGRAM +
               " --headless --quiet --data " + Quoted(data()) + " --resources " +
               Quoted(testsupport::ResourcesDir()) + " --storage-root " + Quoted(storage()) + " --script " +
               Quoted(file) + " " + extra;
    }
    struct Run {
        int exitCode;
        std::string output, log;
    };
    Run Start(const std::string& script, const std::string& extra = "") {
        fs::path log;
        apptest::RunResult r = apptest::RunCommand(Command(script, extra, log));
        return {r.exitCode, r.output, fs::exists(log) ? testsupport::ReadFile(log) : ""};
    }

    LocalSkinsBase Records() {
        engine::PlayerPrefs::Open(data() / "settings.sqlite");
        LocalSkinsBase records = CollectionStore::LoadLocalSkins();
        engine::PlayerPrefs::Close();
        return records;
    }
    std::string Setting(const char* key) {
        engine::PlayerPrefs::Open(data() / "settings.sqlite");
        std::string value = engine::PlayerPrefs::GetString(key, "");
        engine::PlayerPrefs::Close();
        return value;
    }
};

// The first launch's consent and storage question, the picture from the command line named
// "HD one", and that own skin opened in the editor.
const std::string kToTheEditor = "wait 1.5\n" + apptest::kAnswerConsent +
                                 "frames 2\n"
                                 "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                                 "frames 10\n"
                                 "press-first InputField\n"
                                 "type HD one\n"
                                 "press-action SkinNaming.Save\n"
                                 "frames 30\n"
                                 "press-first LocalSkinPreview\n"
                                 "frames 3\n"
                                 "expect-scene SkinPreview\n"
                                 "press PreviewCanvas/ToolRow/Paint\n"
                                 "frames 5\n"
                                 "expect-scene Paint\n";

// Taps on the face and the chest of the editor's still character (540 x 960 screen).
const std::string kFaceTap = "tap 270 760\n";
const std::string kChestTap = "tap 250 600\n";

// Every texel of `file` is the skin's own but the painted ones, which are black.
void ExpectPainted(const fs::path& file, int size, const std::set<Texel>& painted, const std::string& what) {
    int w = 0, h = 0;
    std::vector<Color32> texels = ReadTexels(file, w, h);
    ASSERT_EQ(w, size) << what;
    ASSERT_EQ(h, size) << what;
    std::vector<Color32> original = SkinTexels(size);
    int changed = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color32 want = painted.count({x, y}) ? Color32{0, 0, 0, 255} : original[size_t(y) * size + x];
            if (!(texels[size_t(y) * size + x] == want) && ++changed <= 5) {
                ADD_FAILURE() << what << ": texel " << x << ", " << y;
            }
        }
    EXPECT_EQ(changed, 0) << what;
}

} // namespace

// A skin comes out of the editor at the size it went in, every texel not painted as it was and
// the painted ones exactly where the taps were, whether saved as an own skin or sent to the game.
TEST(EditorProgram, SavedAndExportedSkinsKeepTheirSizeAndEveryUnpaintedTexel) {
    struct Case {
        const char* what;
        int size;
        bool exportIt; // else "Save as my skin" and the naming screen's Save
        std::string taps;
        size_t painted;
    };
    const Case cases[] = {
        {"HD saved", 128, false, kFaceTap + kChestTap, 2},
        {"HD saved unpainted", 128, false, "", 0},
        {"HD exported", 128, true, kFaceTap, 1},
        {"standard exported", 64, true, kFaceTap + kChestTap, 2},
        {"standard saved", 64, false, kFaceTap, 1},
    };
    for (const Case& c : cases) {
        Program p;
        fs::path picture = p.dir.Path() / "skin.png";
        WriteSkin(picture, c.size);
        std::string out = c.exportIt ? "press PaintCanvas/BottomBar/Export\nwait 1.5\n"
                                     : "press PaintCanvas/BottomBar/SaveAsMySkin\nwait 2\nexpect-scene Menu\n"
                                       "press-action SkinNaming.Save\nframes 5\n";
        Program::Run run = p.Start(kToTheEditor + c.taps + "frames 2\n" + out, Quoted(picture));
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.output;
        std::set<Texel> painted = PaintedTexels(run.log, c.size);
        EXPECT_EQ(painted.size(), c.painted) << c.what << ": each tap one texel";

        fs::path file;
        if (c.exportIt) {
            file = p.game() / "custom.png";
        } else {
            LocalSkinsBase records = p.Records();
            ASSERT_EQ(records.LocalSkins.size(), 2u) << c.what;
            file = records.LocalSkins.back().pathToSkin;
        }
        ASSERT_TRUE(fs::exists(file)) << c.what;
        ExpectPainted(file, c.size, painted, c.what);
    }
}

// "New skin" on the My skins screen opens a blank classic or slim template in the editor; saved
// as my skin it is the template with the taps painted, its arms as chosen.
TEST(EditorProgram, ANewSkinStartsFromTheChosenTemplateAndSavesAsAnOwnSkin) {
    struct Case {
        const char* start;
        NetLayout layout;
    };
    for (const Case& c :
         {Case{"NewSkin.StartClassic", NetLayout::Classic}, Case{"NewSkin.StartSlim", NetLayout::Slim}}) {
        Program p;
        const std::string script = "wait 1.5\n" + apptest::kAnswerConsent +
                                   "frames 2\n"
                                   "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                                   "frames 5\n"
                                   "press-action ScreenManager.OpenSideMenu\nframes 2\n"
                                   "press-action ScreenManager.OpenMySkins\nframes 2\n"
                                   "press-action NewSkin.Ask\nframes 2\n"
                                   "press-action " +
                                   std::string(c.start) + "\nframes 5\nexpect-scene Paint\n" + kFaceTap +
                                   "frames 2\npress PaintCanvas/BottomBar/SaveAsMySkin\nwait 2\n"
                                   "expect-scene Menu\npress-action SkinNaming.Save\nframes 5\n";
        Program::Run run = p.Start(script);
        ASSERT_EQ(run.exitCode, 0) << c.start << ": " << run.output;
        std::set<Texel> painted = PaintedTexels(run.log, 64);
        ASSERT_EQ(painted.size(), 1u) << c.start;
        LocalSkinsBase records = p.Records();
        ASSERT_EQ(records.LocalSkins.size(), 1u) << c.start;

        int w = 0, h = 0;
        std::vector<Color32> texels = ReadTexels(records.LocalSkins[0].pathToSkin, w, h);
        ASSERT_EQ(w, 64);
        ASSERT_EQ(h, 64);
        std::vector<Color32> blank = NewSkin::Template(c.layout)->GetPixels32();
        int changed = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                Color32 want = painted.count({x, y}) ? Color32{0, 0, 0, 255} : blank[size_t(y) * 64 + x];
                if (!(texels[size_t(y) * 64 + x] == want) && ++changed <= 5)
                    ADD_FAILURE() << c.start << ": texel " << x << ", " << y;
            }
        EXPECT_EQ(changed, 0) << c.start;
        // The slim net leaves the right arm's outermost column (54..55, rows 20..31) clear.
        EXPECT_EQ(texels[size_t(63 - 25) * 64 + 54].a, c.layout == NetLayout::Slim ? 0 : 255) << c.start;
    }
}

// A picked skin picture opens straight in the editor, stored only when saved; a picture that is
// no skin says so on the menu and stores nothing.
TEST(EditorProgram, APickedPictureOpensInTheEditorOrIsRefusedOnTheMenu) {
    const std::string toThePick = "wait 1.5\n" + apptest::kAnswerConsent +
                                  "frames 2\n"
                                  "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                                  "frames 5\n"
                                  "press-action ScreenManager.OpenSideMenu\nframes 2\n"
                                  "press-action ScreenManager.OpenMySkins\nframes 2\n"
                                  "press-action NewSkin.Ask\nframes 2\n";
    {
        Program p;
        fs::path picture = p.dir.Path() / "skin.png";
        WriteSkin(picture, 128);
        Program::Run run =
            p.Start(toThePick + "pick " + picture.string() +
                    "\npress-action NewSkin.OpenPicture\nframes 5\nexpect-scene Paint\n" + kFaceTap +
                    "frames 2\npress PaintCanvas/BottomBar/SaveAsMySkin\nwait 2\n"
                    "expect-scene Menu\npress-action SkinNaming.Save\nframes 5\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::set<Texel> painted = PaintedTexels(run.log, 128);
        EXPECT_EQ(painted.size(), 1u);
        LocalSkinsBase records = p.Records();
        ASSERT_EQ(records.LocalSkins.size(), 1u);
        ExpectPainted(records.LocalSkins[0].pathToSkin, 128, painted, "opened picture");
    }
    {
        Program p;
        fs::path picture = p.dir.Path() / "wide.png";
        engine::Texture2D wide(96, 64);
        engine::File::WriteAllBytes(picture, wide.EncodeToPNG());
        Program::Run run = p.Start(toThePick + "pick " + picture.string() +
                                   "\npress-action NewSkin.OpenPicture\nframes 5\nexpect-scene Menu\n"
                                   "expect-text OverlayCanvas/BadSkinPopUp/Card/Title Not a skin\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(p.Records().LocalSkins.empty());
    }
}

// A picture dropped on the open editor opens in it: at once without unsaved paint, after the
// Back question (without its Save) with it; a picture of another size or a file that is no
// picture gets the "Not a skin" pop-up and the painting stays. What the editor then holds is
// read from the skin it saves.
TEST(EditorProgram, APictureDroppedOnTheEditorOpensInItOrIsRefused) {
    enum class Holds { Dropped, Painting };
    struct Case {
        const char* what;
        const char* file; // written below, by its name
        bool paint;       // one tap on the face before the drop
        std::string answer;
        Holds holds;
    };
    const std::string refused = "expect-text PaintOverlay/BadSkinPopUp/Card/Title Not a skin\n"
                                "expect-scene Paint\npress PaintOverlay/BadSkinPopUp/Card/Buttons/Close\n"
                                "frames 2\nexpect-hidden PaintOverlay/BadSkinPopUp\n";
    const std::string asked = "expect-scene Paint\nexpect-text PaintOverlay/LeaveQuestion/Card/ReplaceTitle "
                              "Open the dropped picture\n"
                              "expect-hidden PaintOverlay/LeaveQuestion/Card/Save\nexpect-hidden "
                              "PaintOverlay/LeaveQuestion/Card/Title\n";
    // Back then asks its own question again, Save and all.
    const std::string backAsks = "press PaintCanvas/TopBar/Back\nframes 2\n"
                                 "expect-text PaintOverlay/LeaveQuestion/Card/Save/Label Save as my skin\n"
                                 "expect-hidden PaintOverlay/LeaveQuestion/Card/ReplaceTitle\n"
                                 "press PaintOverlay/LeaveQuestion/Card/Keep\nframes 2\n";
    const Case cases[] = {
        {"a skin, nothing painted", "small.png", false, "", Holds::Dropped},
        {"a skin over paint, discarded", "small.png", true,
         asked + "press PaintOverlay/LeaveQuestion/Card/Discard\nframes 5\n", Holds::Dropped},
        {"a skin over paint, kept", "small.png", true,
         asked + "press PaintOverlay/LeaveQuestion/Card/Keep\nframes 5\n" + backAsks, Holds::Painting},
        {"an old 64 x 32 skin", "legacy.png", false, "", Holds::Dropped},
        {"a picture of another size", "wide.png", true, refused, Holds::Painting},
        {"a file that is no picture", "broken.png", true, refused, Holds::Painting},
    };
    for (const Case& c : cases) {
        Program p;
        fs::path picture = p.dir.Path() / "skin.png";
        WriteSkin(picture, 128);
        fs::path dropped = p.dir.Path() / c.file;
        const std::string name = c.file;
        std::vector<Color32> want;
        if (name == "small.png") {
            WriteSkin(dropped, 64);
            want = SkinTexels(64);
        } else if (name == "legacy.png") {
            engine::Texture2D legacy(64, 32);
            std::vector<Color32> texels(64 * 32);
            for (size_t i = 0; i < texels.size(); ++i)
                texels[i] = {uint8_t(i * 7), uint8_t(i / 64 * 8), 200, 255};
            legacy.SetPixels32(texels);
            engine::File::WriteAllBytes(dropped, legacy.EncodeToPNG());
            want = UpgradeLegacySkin(legacy)->GetPixels32();
        } else if (name == "wide.png") {
            engine::File::WriteAllBytes(dropped, engine::Texture2D(96, 64).EncodeToPNG());
        } else {
            testsupport::WriteFile(dropped, "PNG, not really");
        }
        Program::Run run =
            p.Start(kToTheEditor + (c.paint ? kFaceTap + "frames 2\n" : "") + "drop " + dropped.string() +
                        "\nframes 5\n" + c.answer +
                        "expect-scene Paint\npress PaintCanvas/BottomBar/SaveAsMySkin\nwait 2\n"
                        "expect-scene Menu\npress-action SkinNaming.Save\nframes 5\n",
                    Quoted(picture));
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.output;
        LocalSkinsBase records = p.Records();
        ASSERT_EQ(records.LocalSkins.size(), 2u) << c.what << ": the drop imported nothing";
        const fs::path saved = records.LocalSkins.back().pathToSkin;
        if (c.holds == Holds::Painting) {
            ExpectPainted(saved, 128, PaintedTexels(run.log, 128), c.what);
            continue;
        }
        int w = 0, h = 0;
        std::vector<Color32> texels = ReadTexels(saved, w, h);
        ASSERT_EQ(w, 64) << c.what;
        ASSERT_EQ(h, 64) << c.what;
        EXPECT_TRUE(texels == want) << c.what << ": the dropped skin, as it was";
    }
}

// "Save as PNG…" in the editor with no save dialog to ask shows a path field proposing the
// album's file: Return writes the painting there (or where the field was changed to), a failed
// write is shown in the field's window, which stays; Escape closes it without writing.
TEST(EditorProgram, SaveAsPngWithoutADialogAsksForAPath) {
    const std::string open = "press PaintCanvas/Options/SaveSkinFile\nframes 2\n";
    const std::string field = "PaintOverlay/SavePathField";
    struct Case {
        const char* what;
        std::string script;  // "@" stands for the case's folder
        const char* written; // under the case's folder; none: nothing written
    };
    const Case cases[] = {
        {"proposed",
         open + "expect-text " + field + "/Card/Path/Text Skinshelf/HD one (classic).png\n" +
             "key return\nframes 2\nexpect-hidden " + field + "\n",
         "pics/Skinshelf/HD one (classic).png"},
        {"typed", open + "key ctrl+a\ntype @/out/mine\nkey return\nframes 2\nexpect-hidden " + field + "\n",
         "out/mine.png"},
        {"failed, then typed again",
         open + "key ctrl+a\ntype @/skin.png/under-a-file.png\nkey return\nframes 2\n" + "expect-text " +
             field + "/Card/Error could not be saved\n" +
             "key ctrl+a\ntype @/again.png\nkey return\nframes 2\n" + "expect-hidden " + field + "\n",
         "again.png"},
        {"cancelled",
         open + "key escape\nframes 2\nexpect-hidden " + field +
             "\nexpect-scene Paint\nexpect-hidden PaintOverlay/LeaveQuestion\n",
         nullptr},
    };
    for (const Case& c : cases) {
        Program p;
        p.env = "XDG_PICTURES_DIR=" + Quoted(p.dir.Path() / "pics") + " ";
        fs::path picture = p.dir.Path() / "skin.png";
        WriteSkin(picture, 128);
        std::string script = c.script;
        for (size_t at; (at = script.find('@')) != std::string::npos;)
            script.replace(at, 1, p.dir.Path().string());
        Program::Run run = p.Start(kToTheEditor + kFaceTap + "frames 2\n" + script, Quoted(picture));
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.output;
        if (!c.written) {
            EXPECT_FALSE(fs::exists(p.dir.Path() / "pics"))
                << c.what << ": nothing goes into the album unasked";
            continue;
        }
        ExpectPainted(p.dir.Path() / c.written, 128, PaintedTexels(run.log, 128), c.what);
    }
}

// Closing the app (the window's close button, Ctrl+Q, the session's end) with unsaved paint asks
// the question Back asks; Back from the naming screen returns to the editor with the painting.
TEST(EditorProgram, AQuitWithUnsavedPaintAsksAndBackFromNamingKeepsThePainting) {
    struct Case {
        const char* what;
        std::string script; // after one tap on the face, or none
        bool paint;
        bool quits;
        size_t records; // own skins stored at the end
    };
    const std::string stillHere = "frames 2\nexpect-scene Paint\n";
    // A line the run never reaches when the app has quit before it.
    const std::string notReached = "frames 5\nexpect-scene (quit)\n";
    const Case cases[] = {
        {"nothing painted", "quit-request\n" + notReached, false, true, 1},
        {"keep painting, then discard",
         "quit-request\nframes 2\npress PaintOverlay/LeaveQuestion/Card/Keep\n" + stillHere +
             "quit-request\nframes 2\npress PaintOverlay/LeaveQuestion/Card/Discard\n" + notReached,
         true, true, 1},
        {"save as my skin",
         "quit-request\nframes 2\npress PaintOverlay/LeaveQuestion/Card/Save\n" + notReached, true, true, 2},
        {"back from naming",
         "press PaintCanvas/BottomBar/SaveAsMySkin\nwait 2\nexpect-scene Menu\n"
         "press-action ScreenManager.Back\nframes 3\nexpect-scene Paint\n" +
             kChestTap +
             "frames 2\npress PaintCanvas/BottomBar/SaveAsMySkin\nwait 2\nexpect-scene Menu\n"
             "press-action SkinNaming.Save\nframes 5\n",
         true, false, 2},
    };
    for (const Case& c : cases) {
        Program p;
        fs::path picture = p.dir.Path() / "skin.png";
        WriteSkin(picture, 128);
        Program::Run run =
            p.Start(kToTheEditor + (c.paint ? kFaceTap + "frames 2\n" : "") + c.script, Quoted(picture));
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.output;
        EXPECT_EQ(run.output.find("(quit)"), std::string::npos) << c.what;
        LocalSkinsBase records = p.Records();
        ASSERT_EQ(records.LocalSkins.size(), c.records) << c.what;

        // No picture is left without a record: every one in the data folder is a record's own.
        std::set<fs::path> named;
        for (const LocalSkinModel& r : records.LocalSkins)
            named.insert({fs::path(r.pathToSkin).filename(), fs::path(r.pathToPreview).filename()});
        for (const auto& entry : fs::directory_iterator(p.data())) {
            if (entry.path().extension() == ".png") {
                EXPECT_TRUE(named.count(entry.path().filename())) << c.what << ": " << entry.path();
            }
        }
        if (c.records < 2) continue;

        // The painting stored is every texel painted, the ones before the naming screen too.
        const LocalSkinModel& kept = records.LocalSkins.back();
        ExpectPainted(kept.pathToSkin, 128, PaintedTexels(run.log, 128), c.what);
        if (!c.quits) continue;
        // Saved on the way out, it is named after the skin and the time, and the next start says so.
        EXPECT_EQ(kept.name.rfind("HD one 20", 0), 0u) << kept.name;
        Program::Run next = p.Start("wait 1.5\nexpect-log kept in My skins as “" + kept.name + "”\n");
        EXPECT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(p.Setting(PaintedSkinSaver::kKeptKey), "") << "said once";
    }
}

// A termination signal while nobody can answer (a headless run) keeps the painting as an own
// skin before the program ends; the next start says so in the user's language.
TEST(EditorProgram, ATerminationSignalKeepsThePaintingAsAnOwnSkin) {
    Program p;
    fs::path picture = p.dir.Path() / "skin.png";
    WriteSkin(picture, 128);
    fs::path log;
    std::string command =
        p.Command(kToTheEditor + kFaceTap + "frames 2\nwait 86000\n", Quoted(picture), log) + " >" +
        Quoted(p.dir.Path() / "child.out") + " 2>&1";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", ("exec env " + command).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Once the tap has painted, the program is asked to end.
    auto painted = [&] {
        return fs::exists(log) && PaintedTexels(testsupport::ReadFile(log), 128).size() == 1;
    };
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    bool ended = false;
    while (!painted() && std::chrono::steady_clock::now() < deadline &&
           !(ended = waitpid(child, &status, WNOHANG) == child))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!painted() && !ended) kill(child, SIGKILL);
    ASSERT_TRUE(painted() && !ended) << "the run never painted: "
                                     << testsupport::ReadFile(p.dir.Path() / "child.out");
    kill(child, SIGTERM);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    LocalSkinsBase records = p.Records();
    ASSERT_EQ(records.LocalSkins.size(), 2u);
    const LocalSkinModel& kept = records.LocalSkins.back();
    EXPECT_EQ(kept.name.rfind("HD one 20", 0), 0u) << kept.name;
    ExpectPainted(kept.pathToSkin, 128, PaintedTexels(testsupport::ReadFile(log), 128), "kept");
    EXPECT_TRUE(fs::exists(kept.pathToPreview));

    Program::Run next =
        p.Start("wait 1.5\nexpect-log сохранён в «Мои скины» как «" + kept.name + "»\n", "--language ru");
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

#endif
