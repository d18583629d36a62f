#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/services/desktop/ChildProcess.h"
#include "platform/services/desktop/DesktopGallery.h"
#include "platform/services/desktop/PortalFileChooser.h"
#include "tests/collections/CollectionsWorld.h"
#include "tests/support/TestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using services::DesktopGallery;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts them back.
class Environment {
public:
    // The old value is copied before setenv runs, because the pointer from getenv may not stay
    // valid after it.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name) {
        // Going through Set records the old value; the variable is then removed altogether, which
        // is not the same as being empty.
        Set(name, "");
        ::unsetenv(name);
    }
    ~Environment() {
        // Undone from the last change to the first, so a variable changed twice ends at its first
        // value. After Unset and then Set of XDG_PICTURES_DIR, the first step back removes it and
        // the second restores what the test found.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    // One entry for each change, not for each variable; nullopt means that the variable was not
    // set.
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// Collects what a gallery delivers; a nullopt entry is a pick that ended without a file. The
// callback holds a pointer to this object, which must stay in place while the gallery may still
// call it.
struct Answers {
    std::vector<std::optional<std::string>> got;
    DesktopGallery::PickCallback Callback() {
        return [this](const std::optional<std::string>& path) { got.push_back(path); };
    }
};

// A stand-in for the dialog program: a shell script on a private PATH.
void FakeDialog(const fs::path& folder, const std::string& name, const std::string& body) {
    fs::path file = folder / name;
    // The body may use only shell built-ins such as echo and exit, since the test's PATH holds
    // nothing but this folder. A newly written file is not executable, hence the mode set after
    // it.
    testsupport::WriteFile(file, "#!/bin/sh\n" + body + "\n");
    ::chmod(file.c_str(), 0755);
}

// The dialog step alone: no portal is asked.
DesktopGallery::Options NoPortal() {
    DesktopGallery::Options o;
    o.usePortal = false;
    return o;
}

} // namespace

// The first part gives the parser text directly; the second goes through PicturesDir with real
// files and variables.
TEST(Gallery, PicturesFolderComesFromTheUserDirsFile) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
    // $HOME counts only as a whole path element: "$HOME/Bilder" becomes "/home/u/Bilder", while
    // "$HOMEWORK/x" gives nothing. A relative path or a missing entry gives nothing either, and
    // the last line needs no newline.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/u/Bilder"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=\"$HOME\"", "/home/u"},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=relative", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = DesktopGallery::ParseUserDirs(c.text, "/home/u");
        EXPECT_EQ(got ? std::optional<std::string>(got->string()) : std::nullopt, c.expected);
    }

    testsupport::TempDir home;
    testsupport::WriteFile(home.Path() / "config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    // Declared after `home`, so the variables are put back before the folder is deleted.
    Environment env;
    env.Set("HOME", home.Str());
    env.Set("XDG_CONFIG_HOME", (home.Path() / "config").string());
    // A value from the user's own session would win over the file and hide what is tested here.
    env.Unset("XDG_PICTURES_DIR");
    EXPECT_EQ(DesktopGallery::PicturesDir(), home.Path() / "Fotos");
    // There is no user-dirs.dirs in this folder, so the answer falls back to "Pictures" under
    // HOME.
    env.Set("XDG_CONFIG_HOME", (home.Path() / "none").string());
    EXPECT_EQ(DesktopGallery::PicturesDir(), home.Path() / "Pictures");
    // The variable itself comes before both the file and the fallback.
    env.Set("XDG_PICTURES_DIR", "/elsewhere");
    EXPECT_EQ(DesktopGallery::PicturesDir(), fs::path("/elsewhere"));
}

TEST(Gallery, SavingCreatesTheAlbumAndRefusesNamesThatLeaveIt) {
    testsupport::TempDir pictures;
    DesktopGallery gallery(DesktopGallery::Picker::InApp, pictures.Path());
    auto picture = testworld::SkinPicture(4);
    // The album folder does not exist yet; saving has to create it.
    fs::path file = gallery.SaveImageToGallery(*picture, "MinecraftArPhotos", "photo12.png");
    EXPECT_EQ(file, pictures.Path() / "MinecraftArPhotos/photo12.png");
    EXPECT_EQ(testworld::PixelsOfFile(file), picture->GetPixels32());

    // Album and file name must each be a single plain name: a parent step, a separator and an
    // empty name are refused by an exception.
    for (auto [album, name] :
         {std::pair{"..", "x.png"}, {"a/b", "x.png"}, {"Album", "../x.png"}, {"Album", ""}})
        EXPECT_THROW(gallery.SaveImageToGallery(*picture, album, name), std::invalid_argument)
            << album << " " << name;
    // "Album" joined with "../x.png" would have ended up here.
    EXPECT_FALSE(fs::exists(pictures.Path() / "x.png"));
}

TEST(Gallery, AnswersArriveAtTheNextPollOnly) {
    DesktopGallery gallery(DesktopGallery::Picker::InApp);
    Answers answers;
    gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*");
    ASSERT_TRUE(gallery.Pending());
    EXPECT_TRUE(gallery.Pending()->inApp);
    // One pick at a time: a second request throws while the first still waits for its answer.
    EXPECT_THROW(gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*"), std::runtime_error);

    // Answer ends the waiting at once but only queues the result; the callback runs in Poll. So a
    // gallery with nothing pending may still have an answer to deliver.
    EXPECT_TRUE(gallery.Answer(std::string("/tmp/a.png")));
    EXPECT_FALSE(gallery.Pending());
    EXPECT_TRUE(answers.got.empty());
    gallery.Poll();
    ASSERT_EQ(answers.got.size(), 1u);
    EXPECT_EQ(answers.got[0], std::optional<std::string>("/tmp/a.png"));
    EXPECT_FALSE(gallery.Answer(std::nullopt)); // nothing waits any more

    // A scripted answer given before the pick answers it; a drop answers a waiting pick.
    gallery.AnswerNext(std::nullopt);
    gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*");
    EXPECT_FALSE(gallery.Pending());
    // The scripted answer above is still queued, and a new pick can start all the same. One Poll
    // then delivers both in the order they were given: nullopt first, the dropped file second.
    gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*");
    EXPECT_TRUE(gallery.Drop("/tmp/dropped.png"));
    gallery.Poll();
    ASSERT_EQ(answers.got.size(), 3u);
    EXPECT_EQ(answers.got[1], std::nullopt);
    EXPECT_EQ(answers.got[2], std::optional<std::string>("/tmp/dropped.png"));
    // With nothing waiting and nobody listening, a drop is not taken.
    EXPECT_FALSE(gallery.Drop("/tmp/other.png"));
}

TEST(Gallery, TheFileDialogRunsAsAChildProcessWithoutBlocking) {
    struct Case {
        const char* body;
        std::optional<std::string> expected;
    };
    // The exit code counts before the output: the third script prints a path, but its code 5 makes
    // the answer nullopt. The first path keeps its space and loses only the newline that echo
    // adds.
    const Case cases[] = {
        {"echo \"/home/u/My Skins/steve.png\"", "/home/u/My Skins/steve.png"},
        {"exit 1", std::nullopt},                  // cancelled
        {"echo /tmp/a.png; exit 5", std::nullopt}, // failed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        testsupport::TempDir bin;
        FakeDialog(bin.Path(), "zenity", c.body);
        Environment env;
        env.Set("PATH", bin.Str());
        // The script opens no window, so no display server has to run under this number.
        env.Set("DISPLAY", ":99");

        // Created after the variables are set, and destroyed before `env` puts them back.
        DesktopGallery gallery(NoPortal());
        Answers answers;
        gallery.GetImageFromGallery(answers.Callback(), " pickscreenShot", "image/*");
        ASSERT_TRUE(gallery.Pending());
        EXPECT_FALSE(gallery.Pending()->inApp);
        // Each poll returns at once; the answer comes once the dialog has ended.
        for (int i = 0; i < 500 && answers.got.empty(); ++i) {
            // At most 500 rounds of 10 ms, about five seconds; a dialog that never ends fails the
            // size check below instead of hanging the test.
            gallery.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(answers.got.size(), 1u);
        EXPECT_EQ(answers.got[0], c.expected);
    }
}

TEST(Gallery, WithoutADialogProgramTheInAppFieldAsks) {
    testsupport::TempDir empty;
    Environment env;
    env.Set("PATH", empty.Str());
    // A display is named, so what is missing here is the dialog program and nothing else.
    env.Set("DISPLAY", ":99");
    DesktopGallery gallery(NoPortal());
    Answers answers;
    gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*");
    // The fallback is settled within the call itself; no Poll is needed before the in-app field
    // can ask.
    ASSERT_TRUE(gallery.Pending());
    EXPECT_TRUE(gallery.Pending()->inApp);
}

TEST(Gallery, DialogArgumentsAreAVectorWithTheTitleAndFilter) {
    // The title's leading space is kept as it is, inside the one argument.
    auto zenity = DesktopGallery::DialogArguments("zenity", " pickscreenShot", "image/*");
    EXPECT_EQ(zenity,
              (std::vector<std::string>{"zenity", "--file-selection", "--title= pickscreenShot",
                                        "--file-filter=Pictures | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"}));
    // Each argument reaches the program as one string with no shell in between, so a title full of
    // shell syntax stays plain text.
    auto kdialog = DesktopGallery::DialogArguments("kdialog", "; rm -rf ~", "text/plain");
    ASSERT_EQ(kdialog.size(), 5u); // no filter for a type the app cannot read
    EXPECT_EQ(kdialog[2], "; rm -rf ~");
    EXPECT_EQ(kdialog[3], "--getopenfilename");
}

namespace {

// A private session bus (dbus-daemon) with the fake portal on it; both end with the object.
class PrivateBus {
public:
    PrivateBus() {
        std::string daemon = services::FindProgram("dbus-daemon");
        // Without the daemon `address` stays empty; the tests look for the program first and skip.
        if (daemon.empty()) return;
        // --nofork keeps the daemon in the process started here, so its pid is the one to end
        // later. --print-address makes it write its address as a line on the output that is read
        // next.
        auto child = services::SpawnChild({daemon, "--session", "--print-address", "--nofork"}, true);
        _pids.push_back(child.pid);
        _daemonOutput = child.output;
        address = ReadLine(_daemonOutput);
    }
    ~PrivateBus() {
        for (int fd : {_daemonOutput, _portalOutput})
            if (fd >= 0) ::close(fd);
        // Each child is told to end before it is waited for; without the signal waitpid would
        // block, and without waitpid an ended child would stay behind as a zombie.
        for (int pid : _pids) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    bool StartPortal(std::vector<std::string> args) {
        // The command line becomes the program, the bus address, then the mode and its answers,
        // such as "pick" and a file address.
        args.insert(args.begin(), {SKINSHELF_FAKE_PORTAL, address});
        auto child = services::SpawnChild(args, true);
        _pids.push_back(child.pid);
        _portalOutput = child.output;
        // Waiting for "ready" keeps the test from asking before the portal has reported itself.
        return ReadLine(_portalOutput) == "ready";
    }
    // The portal's next line ("" after five seconds without one).
    std::string PortalLine() { return ReadLine(_portalOutput); }

    std::string address;

private:
    // Returns the line without its newline, or whatever has arrived when the output ends or five
    // seconds are over.
    static std::string ReadLine(int fd) {
        std::string line;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < end) {
            char c;
            // One byte at a time, so nothing after the newline is taken and the next call finds
            // the following line whole. The descriptor has to be non-blocking, or a silent child
            // would hold the read beyond the deadline.
            ssize_t got = ::read(fd, &c, 1);
            if (got == 1) {
                if (c == '\n') return line;
                line += c;
            } else if (got == 0) {
                break;
            } else {
                // Nothing to read yet: wait up to 50 ms for input, then look at the deadline
                // again.
                pollfd p{fd, POLLIN, 0};
                ::poll(&p, 1, 50);
            }
        }
        return line;
    }

    std::vector<int> _pids;
    // -1 means that the output was never opened; the destructor skips it.
    int _daemonOutput = -1;
    int _portalOutput = -1;
};

} // namespace

TEST(GalleryPortal, FileAddressesBecomeLocalPaths) {
    using services::PortalFileChooser;
    // An empty host and "localhost" both mean this machine. Escapes are decoded byte by byte, so
    // "%D0%A1" becomes the two UTF-8 bytes of one letter. A cut-off escape (%2), one that is not
    // hexadecimal (%zz), a zero byte and a query each make the whole address invalid.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"file:///tmp/skins/steve.png", "/tmp/skins/steve.png"},
        {"file://localhost/home/u/My%20Skins/alex.png", "/home/u/My Skins/alex.png"},
        {"file:///tmp/%D0%A1%D1%82%D0%B8%D0%B2.png", "/tmp/Стив.png"},
        {"file://elsewhere/tmp/a.png", std::nullopt}, // another machine's file
        {"https://example.com/a.png", std::nullopt},
        {"file:///tmp/a%2", std::nullopt},
        {"file:///tmp/a%zz.png", std::nullopt},
        {"file:///tmp/a%00.png", std::nullopt},
        {"file:///tmp/a.png?x=1", std::nullopt},
    };
    for (const auto& [uri, path] : cases)
        EXPECT_EQ(PortalFileChooser::PathFromUri(uri), path) << uri;
}

TEST(GalleryPortal, ThePortalAnswersFirstAndASilentOneFallsBackToTheInAppField) {
    if (services::FindProgram("dbus-daemon").empty()) GTEST_SKIP() << "dbus-daemon is not installed";
    struct Case {
        const char* name;
        std::vector<std::string> portal; // the fake's mode and answer
        // The delivered paths; none: no answer, the in-app field asks instead.
        std::optional<std::vector<std::string>> delivered;
    };
    // An empty list and nullopt differ: a cancel is an answer and is delivered with no paths,
    // while a silent or absent portal delivers nothing and passes the pick on.
    const Case cases[] = {
        {"one file",
         {"pick", "file:///tmp/skins/steve.png"},
         std::vector<std::string>{"/tmp/skins/steve.png"}},
        {"several files",
         {"pick", "file:///home/u/My%20Skins/alex.png", "file://localhost/tmp/%D0%A1%D1%82%D0%B8%D0%B2.png"},
         std::vector<std::string>{"/home/u/My Skins/alex.png", "/tmp/Стив.png"}},
        {"cancelled", {"cancel"}, std::vector<std::string>{}},
        {"never answers", {"silent"}, std::nullopt},
        {"no portal on the bus", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own bus, so a portal from an earlier case cannot answer this one.
        PrivateBus bus;
        ASSERT_FALSE(bus.address.empty()) << "dbus-daemon gave no address";
        if (!c.portal.empty()) {
            ASSERT_TRUE(bus.StartPortal(c.portal));
        }
        // No dialog program and no display: after the portal only the in-app field is left.
        testsupport::TempDir empty;
        Environment env;
        env.Set("PATH", empty.Str());
        env.Unset("DISPLAY");
        env.Unset("WAYLAND_DISPLAY");

        DesktopGallery::Options options;
        options.portalBus = bus.address;
        // Far shorter than the five seconds of the loop below, so the silent portal times out
        // within it.
        options.portalTimeout = std::chrono::milliseconds(500);
        DesktopGallery gallery(options);
        // The program titles the chooser in the user's language and attaches it to its window.
        gallery.SetChooserTitle([] { return std::string("Выберите картинки скинов"); });
        gallery.SetParentWindow([] { return std::string("x11:4a0000c"); });
        std::vector<std::vector<std::string>> got;
        gallery.GetImagesFromGallery([&](const std::vector<std::string>& paths) { got.push_back(paths); },
                                     " pickscreenShot", "image/*");
        // The call returned at once; the portal is asking.
        ASSERT_TRUE(gallery.Pending());
        EXPECT_FALSE(gallery.Pending()->inApp);
        if (!c.portal.empty()) {
            // No Poll has run yet, so the request goes out with the call itself. The fake repeats
            // what it was sent: the title, the choice of several files, one filter and the parent
            // window.
            EXPECT_EQ(bus.PortalLine(),
                      "OpenFile title=Выберите картинки скинов multiple=1 filters=1 parent=x11:4a0000c");
        }
        // Ends on either outcome: paths were delivered, or the pick moved on to the in-app field.
        for (int i = 0; i < 500 && got.empty() && !(gallery.Pending() && gallery.Pending()->inApp); ++i) {
            gallery.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (c.delivered) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0], *c.delivered);
            EXPECT_FALSE(gallery.Pending());
            // An answered pick is finished; the checks below are for the fallback alone.
            continue;
        }
        // The time-out (or the bus's refusal) handed the pick on; the app stays usable through the
        // in-app field.
        EXPECT_TRUE(got.empty());
        ASSERT_TRUE(gallery.Pending());
        EXPECT_TRUE(gallery.Pending()->inApp);
        // A single typed path is delivered as a list of one, the same form as the portal's
        // answers.
        EXPECT_TRUE(gallery.Answer(std::string("/tmp/typed.png")));
        gallery.Poll();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], std::vector<std::string>{"/tmp/typed.png"});
    }
}

// "Save as": the portal's save dialog proposes the name and the picture is written where the user
// chose; a cancel writes nothing; without a portal that takes the request it goes into the album.
TEST(GalleryPortal, SaveAsWritesWhereTheDialogSaysOrElseIntoTheAlbum) {
    if (services::FindProgram("dbus-daemon").empty()) GTEST_SKIP() << "dbus-daemon is not installed";
    testsupport::TempDir temp;
    const fs::path chosen = temp.Path() / "chosen skin.png";
    // The same file as `chosen`, with the space written as %20 as a file address requires.
    const std::string uri = "file://" + (temp.Path() / "chosen%20skin.png").string();
    const fs::path album = temp.Path() / "Pictures/Skinshelf/Flower Girl (slim).png";
    struct Case {
        const char* name;
        std::vector<std::string> portal;
        std::optional<fs::path> written; // none: cancelled, nothing written
        bool intoAlbum;
        // Without a dialog the choice goes back to the caller (its own path field), proposing
        // the album's file.
        bool toCaller = false;
    };
    // The same portal behaviour leads to different ends: when it stays silent, IntoAlbum writes
    // the album's file, while ToCaller writes nothing and hands the choice back. When the user
    // picks a file, the two act alike.
    const Case cases[] = {
        {"chosen", {"pick", uri}, chosen, false},
        {"cancelled", {"cancel"}, std::nullopt, false},
        {"never answers", {"silent"}, album, true},
        {"no portal on the bus", {}, album, true},
        {"chosen, the caller would ask", {"pick", uri}, chosen, false, true},
        {"never answers, the caller asks", {"silent"}, std::nullopt, false, true},
        {"no portal on the bus, the caller asks", {}, std::nullopt, false, true},
    };
    auto picture = testworld::SkinPicture(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder, so files from the case before have to go; otherwise the
        // checks that nothing was written would find them.
        fs::remove_all(temp.Path() / "Pictures");
        fs::remove(chosen);
        PrivateBus bus;
        ASSERT_FALSE(bus.address.empty()) << "dbus-daemon gave no address";
        if (!c.portal.empty()) {
            ASSERT_TRUE(bus.StartPortal(c.portal));
        }
        DesktopGallery::Options options;
        options.portalBus = bus.address;
        options.portalTimeout = std::chrono::milliseconds(500);
        options.picturesDir = temp.Path() / "Pictures";
        DesktopGallery gallery(options);
        std::vector<services::Gallery::SaveAsResult> got;
        using NoDialog = services::Gallery::NoDialog;
        gallery.SaveImageAs(
            *picture, "Skinshelf", "Flower Girl (slim).png", "Save as PNG",
            [&](const services::Gallery::SaveAsResult& r) { got.push_back(r); },
            c.toCaller ? NoDialog::ToCaller : NoDialog::IntoAlbum);
        // Nothing is written before the dialog has answered.
        EXPECT_TRUE(got.empty());
        if (!c.portal.empty()) {
            // The proposed name goes to the dialog unchanged, with its spaces and brackets.
            EXPECT_EQ(bus.PortalLine(), "SaveFile title=Save as PNG current_name=Flower Girl (slim).png");
        }
        for (int i = 0; i < 500 && got.empty(); ++i) {
            gallery.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(got.size(), 1u);
        // A cancel or a missing portal is not an error; the text stays empty in every case here.
        EXPECT_EQ(got[0].error, "");
        EXPECT_EQ(got[0].intoAlbum, c.intoAlbum);
        EXPECT_EQ(got[0].path, c.written);
        // True for the last two cases: the caller wants to ask and the portal gave no choice. Then
        // `unasked` holds the album's path as a proposal, while `path` stays empty because nothing
        // was written.
        const bool asksBack = c.toCaller && c.portal != std::vector<std::string>{"pick", uri};
        EXPECT_EQ(got[0].unasked, asksBack ? std::optional<fs::path>(album) : std::nullopt);
        if (c.written) {
            // Compared by pixels read back from the file, which shows that the picture was written
            // whole and not merely that a file exists.
            EXPECT_EQ(testworld::PixelsOfFile(*c.written), picture->GetPixels32());
        } else {
            // After a cancel, or when the choice goes back to the caller, neither place may hold a
            // file.
            EXPECT_FALSE(fs::exists(chosen));
            EXPECT_FALSE(fs::exists(album));
        }
    }
}
