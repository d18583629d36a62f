// Where the editor's PNG path field writes: the typed path, a folder given the proposed name, a
// missing ".png" added, "~" for the home folder both ways; an empty field and a write that fails
// say why and write nothing.
#include "painting/SavePathField.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// HOME set for the test's lifetime.
struct Home {
    std::optional<std::string> kept;
    explicit Home(const fs::path& home) {
        if (const char* old = std::getenv("HOME")) kept = old;
        setenv("HOME", home.c_str(), 1);
    }
    ~Home() {
        if (kept)
            setenv("HOME", kept->c_str(), 1);
        else
            unsetenv("HOME");
    }
};

} // namespace

TEST(SavePathField, WritesWhereTheFieldSays) {
    testsupport::TempDir dir;
    Home home(dir.Path());
    fs::create_directories(dir.Path() / "folder");
    engine::Texture2D picture(64, 64);
    picture.SetPixel(3, 4, engine::Color(1, 0, 0, 1));
    struct Case {
        std::string typed;
        fs::path written; // under the home folder
    };
    const Case cases[] = {
        {"~/Pictures/Skinshelf/Knight (classic).png", "Pictures/Skinshelf/Knight (classic).png"},
        {(dir.Path() / "plain").string(), "plain.png"},
        {"~/folder", "folder/Knight (classic).png"},
        {"  ~/quoted name.png  ", "quoted name.png"},
    };
    for (const Case& c : cases) {
        fs::path file = SavePathField::Write(picture, c.typed, "Knight (classic).png");
        EXPECT_EQ(file.lexically_normal(), (dir.Path() / c.written).lexically_normal()) << c.typed;
        engine::Texture2D read(2, 2);
        read.LoadImage(engine::File::ReadAllBytes(file));
        EXPECT_EQ(read.GetPixels32(), picture.GetPixels32()) << c.typed;
    }
    EXPECT_EQ(SavePathField::Shown(dir.Path() / "Pictures/a.png"), "~/Pictures/a.png");
    EXPECT_EQ(SavePathField::Shown("/elsewhere/a.png"), "/elsewhere/a.png");
}

TEST(SavePathField, AnEmptyFieldOrAFailedWriteSaysWhy) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.Path() / "file", "not a folder");
    engine::Texture2D picture(64, 64);
    for (const std::string& typed : {std::string("   "), (dir.Path() / "file/under.png").string()})
        EXPECT_THROW(SavePathField::Write(picture, typed, "Skin.png"), std::exception) << typed;
    EXPECT_FALSE(fs::exists(dir.Path() / "file/under.png"));
}
