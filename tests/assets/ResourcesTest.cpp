/*
 * Runs the resource lookups against real files in a temporary folder. The root is static state
 * shared by the whole process, so the fixture points it at that folder before each test and
 * restores the default afterwards. Tests write their files first, load them by a path relative to
 * the root, then check names, sizes and whether pixels have been decoded yet. The last test works
 * without the fixture, since it changes the environment and the root itself.
 */
#include "platform/assets/Resources.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using fixtures::PngForm;
using ::testing::HasSubstr;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(_dir.Path()); }
    void TearDown() override { Resources::SetRoot(Resources::DefaultRoot()); }
    void WritePng(const std::string& relative, int width, int height) {
        File::WriteAllBytes(
            _dir.Path() / relative,
            fixtures::EncodePng(PngForm::RGBA8, fixtures::SamplePicture(PngForm::RGBA8, width, height)));
    }
    testsupport::TempDir _dir;
};

TEST_F(ResourcesTest, LoadTextReadsTheJsonResource) {
    testsupport::WriteFile(_dir.Path() / "strings.json", R"({"Langauges":[]})");
    EXPECT_EQ(Resources::LoadText("strings"), R"({"Langauges":[]})");
    try {
        Resources::LoadText("data");
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
        EXPECT_THAT(e.what(), HasSubstr("no text resource \"data\""));
        EXPECT_THAT(e.what(), HasSubstr((_dir.Path() / "data.json").string()));
    }
}

TEST_F(ResourcesTest, LoadAllListsPicturesByNameWithoutDecodingThem) {
    std::filesystem::create_directories(_dir.Path() / "previews" / "nested");
    WritePng("previews/b_skin.png", 512, 256);
    // The upper-case extension must still count as a picture.
    WritePng("previews/A.PNG", 3, 2);
    WritePng("previews/nested/c.png", 1, 1);
    File::WriteAllBytes(_dir.Path() / "previews" / "a.jpg",
                        fixtures::EncodeJpeg(fixtures::SamplePicture(PngForm::RGB8, 16, 8)));
    testsupport::WriteFile(_dir.Path() / "previews" / "notes.txt", "not a picture");

    // Five files exist but three are expected: the nested picture and the text file are left out.
    // Upper case sorts before lower case, giving A, a, b_skin.
    const auto textures = Resources::LoadAll("previews/");
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[0]->name(), "A");
    EXPECT_EQ(textures[1]->name(), "a");
    EXPECT_EQ(textures[2]->name(), "b_skin");
    EXPECT_EQ(textures[1]->width(), 16);
    EXPECT_EQ(textures[1]->height(), 8);
    EXPECT_EQ(textures[2]->width(), 512);
    EXPECT_EQ(textures[2]->height(), 256);
    for (const auto& t : textures)
        EXPECT_FALSE(t->IsLoaded()) << t->name();

    const auto expected = fixtures::SamplePicture(PngForm::RGBA8, 512, 256);
    // Index 0 is the lower-left pixel, which is row 255 of the 256 counted from the top.
    EXPECT_EQ(textures[2]->GetPixels32()[0], expected.At(0, 255));
    EXPECT_TRUE(textures[2]->IsLoaded());
}

TEST_F(ResourcesTest, LoadAllOfAMissingOrEmptyFolderIsEmpty) {
    EXPECT_TRUE(Resources::LoadAll("previews").empty());
    std::filesystem::create_directory(_dir.Path() / "previews");
    EXPECT_TRUE(Resources::LoadAll("previews").empty());
}

TEST_F(ResourcesTest, ACorruptPictureIsNamedWhenListed) {
    std::filesystem::create_directory(_dir.Path() / "backdrops");
    // Listing needs the size from the header, so this file fails in LoadAll rather than at first
    // pixel access.
    testsupport::WriteFile(_dir.Path() / "backdrops" / "sky.png", "\x89PNG not really");
    try {
        Resources::LoadAll("backdrops");
        ADD_FAILURE() << "no error";
    } catch (const ImageError& e) {
        EXPECT_THAT(e.what(), HasSubstr("sky.png"));
    }
}

TEST_F(ResourcesTest, LoadTextureLoadsOnePictureLazily) {
    std::filesystem::create_directory(_dir.Path() / "icons");
    WritePng("icons/star.png", 5, 4);
    auto star = Resources::LoadTexture("icons/star.png");
    EXPECT_EQ(star->name(), "star");
    EXPECT_EQ(star->width(), 5);
    EXPECT_FALSE(star->IsLoaded());
    // Row 3 is the top row of a picture 4 high, hence row 0 of the top-first fixture.
    EXPECT_EQ(star->GetPixel(0, 3), ToColor(fixtures::SamplePicture(PngForm::RGBA8, 5, 4).At(0, 0)));
    EXPECT_THROW(Resources::LoadTexture("icons/moon.png"), FileError);
}

TEST(ResourcesRootTest, DefaultRootFollowsTheEnvironment) {
    const char* saved = std::getenv("SKINSHELF_RESOURCES");
    // Copied because later setenv and unsetenv calls may invalidate the pointer from getenv.
    const std::string keep = saved ? saved : "";
    setenv("SKINSHELF_RESOURCES", "/opt/skinshelf-test/resources", 1);
    EXPECT_EQ(Resources::DefaultRoot(), "/opt/skinshelf-test/resources");
    unsetenv("SKINSHELF_RESOURCES");
    // Without it: a resources folder beside the program's folder comes first.
    const auto beside = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "resources")
                            .lexically_normal();
    // False when the folder already existed, so only a folder made here is removed below.
    const bool made = std::filesystem::create_directory(beside);
    EXPECT_EQ(Resources::DefaultRoot(), beside);
    if (made) std::filesystem::remove(beside);
    // If the variable was unset at the start, the unsetenv above has already restored that.
    if (saved) setenv("SKINSHELF_RESOURCES", keep.c_str(), 1);

    Resources::SetRoot("/somewhere/else");
    EXPECT_EQ(Resources::Root(), "/somewhere/else");
    Resources::SetRoot(Resources::DefaultRoot());
}
