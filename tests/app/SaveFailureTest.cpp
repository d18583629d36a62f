// Saves that fail: each real cause named, the pop-up that tells it (with Try again where it helps),
// and the real program meeting a settings file another process holds.
#include "app/SaveFailure.h"
#include "app/LocalizationManager.h"
#include "app/SaveFailurePopUp.h"
#include "app/SettingsUnopenable.h"
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "tests/app/ScriptedProgram.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks failing saves at three levels. Real writes are made to fail, partly in forked children,
// and SaveFailure::CauseOf turns the exception into a cause. The pop-up fixture reports chosen
// error numbers inside a test engine and reads the window back. The last test runs the built
// program while a child process holds the settings database locked. File size limits and the lock
// live in child processes, so they do not bind the test process itself.
constexpr int kDidNotFail = 200;

// Runs `write` in a child process whose files may not grow past `limit` bytes (as on a full disk;
// with no limit when 0) after `prepare`; gives the cause of its failure, or kDidNotFail.
int CauseInChild(rlim_t limit, const std::function<void()>& prepare, const std::function<void()>& write) {
    // The child works on a copy of the memory, so only the files it writes and its exit code reach
    // the parent.
    pid_t child = fork();
    if (child == 0) {
        // Growing a file past the limit raises this signal, which by default ends the process.
        // With the signal ignored, the write returns an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        try {
            prepare();
        } catch (...) {
            // A failed preparation gets its own code, so it is not mistaken for a cause or for
            // kDidNotFail. _exit skips the exit handlers and buffered output copied from the test
            // process.
            _exit(201);
        }
        // Set only after prepare, so that the files it makes are written in full.
        if (limit > 0) {
            rlimit size{limit, limit};
            setrlimit(RLIMIT_FSIZE, &size);
        }
        try {
            write();
        } catch (const std::exception& e) {
            // The cause travels as the exit code, which keeps only eight bits. Its number must
            // stay below 200 to be told apart from the two special codes.
            _exit(static_cast<int>(SaveFailure::CauseOf(e)));
        }
        _exit(kDidNotFail);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // -1 stands for a child that was ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Gives a cause in the form that CauseInChild returns, so the two can be compared.
int Cause(SaveCause cause) {
    return static_cast<int>(cause);
}

TEST(SaveFailureCause, AFullDiskIsNamedForFilesAndForTheSettings) {
    testsupport::TempDir dir;
    // 256 KiB against a limit of 16 KiB, so the write breaks off partway.
    const std::vector<uint8_t> picture(256 * 1024, 7);
    EXPECT_EQ(
        CauseInChild(
            16 * 1024, [] {}, [&] { engine::File::WriteAllBytes(dir.Path() / "picture.png", picture); }),
        Cause(SaveCause::DiskFull));
    EXPECT_FALSE(fs::exists(dir.Path() / "picture.png")) << "a cut-short picture was left";

    const fs::path settings = dir.Path() / "settings.sqlite";
    // Passed as prepare, so the database is opened inside the child: an SQLite connection must not
    // be carried across a fork.
    auto open = [&] {
        engine::PlayerPrefs::Open(settings);
        engine::PlayerPrefs::SetString("FavoritesNew", "{\"FavoriteSkins\":[7]}");
        engine::PlayerPrefs::Save();
    };
    // 2 << 20 is 2 MiB, well over the 256 KiB limit, while the small value saved by open fits
    // under it.
    auto saveLarge = [] {
        engine::PlayerPrefs::SetString("LocalSkins", std::string(2 << 20, 'x'));
        engine::PlayerPrefs::Save();
    };
    EXPECT_EQ(CauseInChild(256 * 1024, open, saveLarge), Cause(SaveCause::DiskFull));
    // What was saved before stays whole.
    engine::PlayerPrefs::Open(settings);
    // The child left without closing the settings, so this reads what had really reached the disk.
    EXPECT_EQ(engine::PlayerPrefs::GetString("FavoritesNew"), "{\"FavoriteSkins\":[7]}");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalSkins"));
    engine::PlayerPrefs::Close();
}

TEST(SaveFailureCause, AReadOnlyFolderIsNamed) {
    // Root may write whatever the mode says, so the expected failure would not come.
    if (geteuid() == 0) GTEST_SKIP() << "as root a folder's mode does not stop a write";
    testsupport::TempDir dir;
    fs::create_directory(dir.Path() / "album");
    ASSERT_EQ(chmod((dir.Path() / "album").c_str(), 0555), 0);
    int cause = CauseInChild(
        0, [] {}, [&] { engine::File::WriteAllText(dir.Path() / "album" / "picture.png", "x"); });
    // Write permission is given back before the check, whatever the outcome was.
    chmod((dir.Path() / "album").c_str(), 0755);
    EXPECT_EQ(cause, Cause(SaveCause::ReadOnly));
}

TEST(SaveFailureCause, AnyOtherFailureShowsItsOwnTextWithoutTryAgain) {
    // A file stands where the folder should be: no short cause fits, the error says what is wrong.
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.Path() / "album", "a file");
    try {
        engine::File::WriteAllText(dir.Path() / "album" / "picture.png", "x");
        FAIL() << "the write went through";
    } catch (const std::exception& e) {
        EXPECT_EQ(SaveFailure::CauseOf(e), SaveCause::Other);
        SaveProblem problem{"SaveFailedPicture", SaveFailure::CauseOf(e), e.what(), {}};
        // The expected words come from the system's own text for the error, so the test does not
        // depend on how a platform phrases it.
        EXPECT_NE(SaveFailure::Message(problem).find(std::strerror(ENOTDIR)), std::string::npos)
            << SaveFailure::Message(problem);
    }
    // Trying again is offered for causes that can pass while the window is open, such as a lock or
    // a full disk.
    EXPECT_TRUE(SaveFailure::CanRetry(SaveCause::Busy));
    EXPECT_TRUE(SaveFailure::CanRetry(SaveCause::DiskFull));
    EXPECT_FALSE(SaveFailure::CanRetry(SaveCause::ReadOnly));
    EXPECT_FALSE(SaveFailure::CanRetry(SaveCause::Other));
}

// The pop-up as the scenes build it, with the packaged texts in the chosen language.
struct SaveFailurePopUpTest : ::testing::Test {
    TestEngine t;
    // Null until Boot has built the scene; the helpers below use it without checking.
    SaveFailurePopUp* popUp = nullptr;
    // Counts calls of the retry callback, which tells a real second try from a window that merely
    // closed.
    int retries = 0;

    void Boot(engine::SystemLanguage language) {
        // The language is set before the scene is built, so it is in place when
        // LocalizationManager is created.
        t.engine.app().systemLanguage = language;
        engine::EventSystem::Install(t.engine);
        t.Boot("Scene", [this] {
            engine::GameObject::Create("Texts")->AddComponent<LocalizationManager>();
            engine::GameObject* overlay = kit::MakeCanvas("Overlay", 10);
            popUp = scenes::BuildSaveFailurePopUp(overlay->transform())->GetComponent<SaveFailurePopUp>();
        });
    }
    // Press and release each get a frame of their own, so the next call with the same key is a new
    // press.
    void Key(engine::KeyCode key) {
        t.engine.input().Key(key, true);
        t.Frames(1);
        t.engine.input().Key(key, false);
        t.Frames(1);
    }
    // The failure is made from an errno value, so no real disk trouble is needed. `what` names the
    // text that says which save failed.
    void Report(const char* what, int error) {
        SaveFailure::Report(what, engine::FileError("cannot write x", "x", error), [this] { ++retries; });
        t.Frames(1);
    }
    bool Shown() const { return popUp->IsShown(); }
    bool TryAgainShown() const { return popUp->_tryAgain->gameObject()->activeSelf(); }
    std::string Message() const { return popUp->_message->text(); }
};

TEST_F(SaveFailurePopUpTest, ReturnTriesAgainWhereItHelpsAndEscapeCloses) {
    Boot(engine::SystemLanguage::English);
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(Shown());
    Report("SaveFailedFavourite", ENOSPC);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popUp->_title->text(), "Not saved");
    EXPECT_EQ(Message(), "The change to your favourites was not saved.\nCause: the disk is full.");
    EXPECT_TRUE(TryAgainShown());
    Key(engine::KeyCode::Return);
    // Return must do both: run the callback once and close the window.
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(Shown());

    // Read-only stays read-only: no Try again, Return is OK.
    Report("SaveFailedPicture", EROFS);
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(TryAgainShown());
    EXPECT_EQ(Message(), "The picture was not saved.\nCause: the folder is read-only.");
    Key(engine::KeyCode::Return);
    EXPECT_FALSE(Shown());
    // Still 1: Return only closed the window this time.
    EXPECT_EQ(retries, 1);

    // Two at once: the second waits for the first; Escape closes without trying again.
    Report("SaveFailedArms", ENOSPC);
    Report("SaveFailedPhoto", EACCES);
    // The second report came while the first was on show and must not replace its text.
    EXPECT_NE(Message().find("arm model"), std::string::npos) << Message();
    Key(engine::KeyCode::Escape);
    // Closing the first brings up the second within the frames that Key runs.
    ASSERT_TRUE(Shown());
    EXPECT_NE(Message().find("photo"), std::string::npos) << Message();
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(retries, 1);
}

TEST_F(SaveFailurePopUpTest, SpeaksRussian) {
    Boot(engine::SystemLanguage::Russian);
    Report("SaveFailedOwnSkin", ENOSPC);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popUp->_title->text(), "Не сохранено");
    EXPECT_EQ(Message(), "Скин не добавлен в «Мои скины».\nПричина: диск заполнен.");
    t.Frames(1);
    EXPECT_EQ(popUp->_tryAgain->GetComponentInChildren<engine::Text>()->text(), "Повторить");
}

TEST(SettingsUnopenable, TheWindowMessageIsInTheUsersLanguageAndNamesTheCause) {
    const std::string cause =
        "cannot open the settings file /d/settings.sqlite: unable to open database file";
    // Only the first line is translated; the cause follows unchanged in either language.
    EXPECT_EQ(SettingsUnopenableText(false, cause), "Skinshelf cannot open its settings file.\n" + cause);
    EXPECT_EQ(SettingsUnopenableText(true, cause), "Skinshelf не может открыть файл настроек.\n" + cause);
}

#ifdef SKINSHELF_APP_PROGRAM

using apptest::Quoted;

// kFirstLaunch answers the consent but leaves the storage question open; allowing it clears the
// way to the menu.
const std::string kConsent = apptest::kFirstLaunch +
                             "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                             "frames 2\n";

// Another process holding the settings file's write lock until `released` turns up in `log`.
class LockHolder {
public:
    LockHolder(const fs::path& settings, const fs::path& log, const std::string& released) {
        // The child sends one byte through this pipe once it has the lock. If the pipe cannot be
        // made, Locked() stays false.
        int ready[2];
        if (pipe(ready) != 0) return;
        _child = fork();
        if (_child == 0) {
            close(ready[0]);
            sqlite3* db = nullptr;
            // Opened without the create flag, so the settings file must already exist. BEGIN
            // EXCLUSIVE takes the lock at once and not at the first write.
            if (sqlite3_open_v2(settings.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit(1);
            char one = 1;
            // Any exit before this byte closes the pipe, which the parent sees as a failed lock.
            if (write(ready[1], &one, 1) != 1) _exit(1);
            // Let go once the app has said the save failed (two minutes at most).
            for (int i = 0; i < 6000; ++i) {
                std::error_code ec;
                // The log may not exist until the app has started, so its absence just means
                // another round.
                if (fs::exists(log, ec) && testsupport::ReadFile(log).find(released) != std::string::npos)
                    break;
                usleep(20000);
            }
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
            _exit(0);
        }
        // The parent has to close its own writing end, or the read below would never end if the
        // child died without sending.
        close(ready[1]);
        char one = 0;
        // Waits here until the lock is held, so a caller that sees Locked() can start the app at
        // once.
        _locked = _child > 0 && read(ready[0], &one, 1) == 1;
        close(ready[0]);
    }
    ~LockHolder() {
        if (_child <= 0) return;
        // Ends a child that is still waiting; one that has already finished keeps its process id
        // until waitpid collects it.
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
    }
    bool Locked() const { return _locked; }

private:
    pid_t _child = -1;
    bool _locked = false;
};

TEST(SaveFailureProgram, AnOwnSkinSavedWhileAnotherProgramHoldsTheSettingsIsToldAndTryAgainStoresIt) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path state = dir.Path() / "state";
    // This run must come first: it creates the settings file that LockHolder opens and gets the
    // first-launch questions out of the way.
    auto consent = apptest::RunScript(dir, "consent.script", kConsent);
    ASSERT_EQ(consent.exitCode, 0) << consent.output;

    engine::Texture2D skin(64, 64);
    engine::File::WriteAllBytes(dir.Path() / "skin.png", skin.EncodeToPNG());
    // The log path must match the XDG_STATE_HOME given to the app below, and the text must match
    // its log line, or the lock is not released in time for the second try.
    LockHolder holder(data / "settings.sqlite", state / "skinshelf" / "skinshelf.log",
                      "Not saved (SaveFailedOwnSkin)");
    ASSERT_TRUE(holder.Locked());
    // The first Save meets the lock. Once the log line is there, the holder lets go, and TryAgain
    // can store the skin.
    const std::string script = "wait 1.5\nexpect-scene Menu\n"
                               "press-action ScreenManager.OpenSideMenu\nframes 2\n"
                               "press-action ScreenManager.OpenMySkins\nframes 2\n"
                               "pick " +
                               (dir.Path() / "skin.png").string() +
                               "\npress-action SkindAdder.UploadSkin\nframes 3\n"
                               "press-action SkinNaming.Save\nframes 2\n"
                               "expect-log Not saved (SaveFailedOwnSkin)\n"
                               // The naming screen stays, and the pop-up offers to try again.
                               "press-named SkinName\nframes 1\n"
                               "press-action SaveFailurePopUp.TryAgain\nframes 2\n";
    testsupport::WriteFile(dir.Path() / "save.script", script);
    // Built by hand because RunScript can only add text after the program's name, while the
    // environment variable has to stand before it.
    auto run = apptest::RunCommand("XDG_STATE_HOME=" + Quoted(state) + " " + SKINSHELF_APP_PROGRAM +
                                   " --headless --quiet --language en --data " + Quoted(data) +
                                   " --resources " + Quoted(testsupport::ResourcesDir()) + " --script " +
                                   Quoted(dir.Path() / "save.script"));
    ASSERT_EQ(run.exitCode, 0) << run.output;

    engine::PlayerPrefs::Open(data / "settings.sqlite");
    // A missing key reads as "{}", which gives an empty list, so a skin that was not stored shows
    // up in the size check.
    auto stored =
        engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey, "{}"));
    engine::PlayerPrefs::Close();
    // A count of 2 would mean that the failed first save had left its entry behind.
    EXPECT_EQ(stored.LocalSkins.size(), 1u) << "Try again stores the skin once";
}

#endif

} // namespace
