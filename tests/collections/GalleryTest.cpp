#include "platform/services/desktop/DesktopGallery.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "tests/collections/AppWorld.h"
#include "tests/support/TestSupport.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using services::DesktopGallery;
namespace fs = std::filesystem;

namespace {

// Sets environment variables for one test and puts them back.
class Environment {
public:
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        ::setenv(name, value.c_str(), 1);
    }
    void Unset(const char* name) {
        Set(name, "");
        ::unsetenv(name);
    }
    ~Environment() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

struct Answers {
    std::vector<std::optional<std::string>> got;
    DesktopGallery::PickCallback Callback() {
        return [this](const std::optional<std::string>& path) { got.push_back(path); };
    }
};

// A stand-in for the dialog program: a shell script on a private PATH.
void FakeDialog(const fs::path& folder, const std::string& name, const std::string& body) {
    fs::path file = folder / name;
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

TEST(Gallery, PicturesFolderComesFromTheUserDirsFile) {
    struct Case {
        const char* text;
        std::optional<std::string> expected;
    };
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
    Environment env;
    env.Set("HOME", home.Str());
    env.Set("XDG_CONFIG_HOME", (home.Path() / "config").string());
    env.Unset("XDG_PICTURES_DIR");
    EXPECT_EQ(DesktopGallery::PicturesDir(), home.Path() / "Fotos");
    env.Set("XDG_CONFIG_HOME", (home.Path() / "none").string());
    EXPECT_EQ(DesktopGallery::PicturesDir(), home.Path() / "Pictures");
    env.Set("XDG_PICTURES_DIR", "/elsewhere");
    EXPECT_EQ(DesktopGallery::PicturesDir(), fs::path("/elsewhere"));
}

TEST(Gallery, SavingCreatesTheAlbumAndRefusesNamesThatLeaveIt) {
    testsupport::TempDir pictures;
    DesktopGallery gallery(DesktopGallery::Picker::InApp, pictures.Path());
    auto picture = testworld::SkinPicture(4);
    fs::path file = gallery.SaveImageToGallery(*picture, "MinecraftArPhotos", "photo12.png");
    EXPECT_EQ(file, pictures.Path() / "MinecraftArPhotos/photo12.png");
    EXPECT_EQ(testworld::PixelsOfFile(file), picture->GetPixels32());

    for (auto [album, name] :
         {std::pair{"..", "x.png"}, {"a/b", "x.png"}, {"Album", "../x.png"}, {"Album", ""}})
        EXPECT_THROW(gallery.SaveImageToGallery(*picture, album, name), std::invalid_argument)
            << album << " " << name;
    EXPECT_FALSE(fs::exists(pictures.Path() / "x.png"));
}

TEST(Gallery, AnswersArriveAtTheNextPollOnly) {
    DesktopGallery gallery(DesktopGallery::Picker::InApp);
    Answers answers;
    gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*");
    ASSERT_TRUE(gallery.Pending());
    EXPECT_TRUE(gallery.Pending()->inApp);
    EXPECT_THROW(gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*"), std::runtime_error);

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
        env.Set("DISPLAY", ":99");

        DesktopGallery gallery(NoPortal());
        Answers answers;
        gallery.GetImageFromGallery(answers.Callback(), " pickscreenShot", "image/*");
        ASSERT_TRUE(gallery.Pending());
        EXPECT_FALSE(gallery.Pending()->inApp);
        // Each poll returns at once; the answer comes once the dialog has ended.
        for (int i = 0; i < 500 && answers.got.empty(); ++i) {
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
    env.Set("DISPLAY", ":99");
    DesktopGallery gallery(NoPortal());
    Answers answers;
    gallery.GetImageFromGallery(answers.Callback(), "Pick", "image/*");
    ASSERT_TRUE(gallery.Pending());
    EXPECT_TRUE(gallery.Pending()->inApp);
}

TEST(Gallery, DialogArgumentsAreAVectorWithTheTitleAndFilter) {
    auto zenity = DesktopGallery::DialogArguments("zenity", " pickscreenShot", "image/*");
    EXPECT_EQ(zenity,
              (std::vector<std::string>{"zenity", "--file-selection", "--title= pickscreenShot",
                                        "--file-filter=Pictures | *.png *.jpg *.jpeg *.PNG *.JPG *.JPEG"}));
    auto kdialog = DesktopGallery::DialogArguments("kdialog", "; rm -rf ~", "text/plain");
    ASSERT_EQ(kdialog.size(), 5u); // no filter for a type the app cannot read
    EXPECT_EQ(kdialog[2], "; rm -rf ~");
    EXPECT_EQ(kdialog[3], "--getopenfilename");
}
