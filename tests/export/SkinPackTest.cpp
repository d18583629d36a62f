/*
 * Builds skin packs from own skins and favourites, writes them as .mcpack archives or into the
 * game's folder, and reads them back to compare. Skins are first gathered by PackSkins into a list
 * of usable pictures plus a list of problems; PackExport then turns that gathering into files and
 * reports an outcome. A pack's UUIDs and version are remembered in the settings under its name, so
 * the settings store must be open before an export and its content decides the version that comes
 * out. Failures arrive as PackError with a key that names the reason.
 */
#include "export/SkinPack.h"
#include "export/PackExport.h"
#include "export/SkinFileSaver.h"
#include "platform/assets/Base64.h"
#include "platform/assets/ImageCodec.h"
#include "platform/services/StorageVolumes.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/export/PackFiles.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>
#include <set>

namespace fs = std::filesystem;

namespace {

// Gives each test its own temp folder, settings file and storage root, so a pack name used for the
// first time in a test starts at version 1.0.0.
class PackTest : public ::testing::Test {
protected:
    PackTest() {
        // Install demands that the game's folder exists and does not make it. The skin_packs
        // folder below it is left out on purpose of this set-up, since Install creates that one.
        fs::create_directories(root / "games/com.mojang");
        engine::PlayerPrefs::Open(temp.Path() / "settings.sqlite");
        services.bundle.Volumes().SetRootOverride(root.string());
    }
    // The destructor body runs before the members are destroyed, so the settings file is closed
    // while its temp folder still exists.
    ~PackTest() override { engine::PlayerPrefs::Close(); }

    // Own-skin records whose pictures are files in the temp folder.
    struct Own {
        std::string name;
        int size;
        bool slim;
        // When set, "slim" or "classic" overrides the arms that the picture itself shows.
        std::optional<std::string> armModel = std::nullopt;
    };
    // Writes one PNG per entry and returns records that point at the files. Names go by index
    // (own0.png, own1.png), so a second call in the same test overwrites the pictures of the
    // first; a base from an earlier call then refers to the new content.
    LocalSkinsBase OwnSkins(const std::vector<Own>& list) {
        LocalSkinsBase base;
        for (size_t i = 0; i < list.size(); ++i) {
            fs::path file = temp.Path() / ("own" + std::to_string(i) + ".png");
            auto png = packtest::SkinPng(list[i].size, list[i].slim, int(i) + 1);
            testsupport::WriteFile(file, std::string(png.begin(), png.end()));
            base.LocalSkins.push_back({int32_t(i), file.string(), "", list[i].name, list[i].armModel});
        }
        return base;
    }

    // The order matters: root is initialised from temp, and members are initialised in the order
    // of declaration.
    testsupport::TempDir temp;
    fs::path root = temp.Path() / "storage";
    testsupport::TestServices services;
};

// Each row: a collection, written as a .mcpack and read back as the game reads it.
TEST_F(PackTest, McpackHoldsEveryRecordOnceWithItsPictureArmsAndNames) {
    struct Row {
        const char* what;
        std::vector<Own> own;
    };
    // The rows cover a plain skin, 128-pixel skins, arms taken from the picture or forced by the
    // record, and names with separators, Cyrillic letters, a line break or nothing at all.
    const Row rows[] = {
        {"one", {{"Flower Girl", 64, false}}},
        {"HD", {{"Knight", 128, false}, {"Knight HD slim", 128, true}}},
        {"slim",
         {{"Alex", 64, true}, {"Forced classic", 64, true, "classic"}, {"Forced slim", 64, false, "slim"}}},
        {"names", {{"a/b\\c", 64, false}, {"Кот/Пёс", 64, true}, {"", 64, false}, {"two\nlines", 64, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LocalSkinsBase base = OwnSkins(row.own);
        fs::path out = temp.Path() / (std::string(row.what) + ".mcpack");
        PackOutcome outcome =
            PackExport::SaveMcpack(out.string(), std::string("Pack ") + row.what, PackSkins::Own(base));
        EXPECT_EQ(outcome.count, row.own.size());
        EXPECT_TRUE(outcome.leftOut.empty());

        packtest::Pack pack = packtest::Unzip(out, temp.Path() / "unzipped");
        // The checks below read the unpacked files, so an archive that could not be opened ends
        // the test here.
        ASSERT_FALSE(pack.dir.empty()) << "not a valid zip";
        const auto& m = pack.manifest;
        EXPECT_EQ(m.format_version, 2);
        EXPECT_EQ(m.header.name, std::string("Pack ") + row.what);
        ASSERT_EQ(m.modules.size(), 1u);
        EXPECT_EQ(m.modules[0].type, "skin_pack");
        EXPECT_TRUE(packtest::IsUuid4(m.header.uuid)) << m.header.uuid;
        EXPECT_TRUE(packtest::IsUuid4(m.modules[0].uuid)) << m.modules[0].uuid;
        // The header and the module each need an id of their own; sharing one would make the two
        // indistinguishable.
        EXPECT_NE(m.header.uuid, m.modules[0].uuid);
        // Each row uses a pack name new to these settings, so none of them continues an earlier
        // version.
        EXPECT_EQ(m.header.version, (std::vector<int32_t>{1, 0, 0}));

        ASSERT_EQ(pack.skins.skins.size(), row.own.size());
        // skins.json carries a localisation name rather than the title; the shown title is found
        // in the language file under "skinpack." plus that name.
        EXPECT_EQ(pack.en.at("skinpack." + pack.skins.localization_name), std::string("Pack ") + row.what);
        std::set<std::string> textures;
        for (size_t i = 0; i < row.own.size(); ++i) {
            // Entries keep the order of the records, which is why the same index can be used for
            // both.
            const auto& entry = pack.skins.skins[i];
            SCOPED_TRACE(entry.texture);
            // insert() reports false in .second when the name is already in the set, so two skins
            // sharing a picture file are caught.
            EXPECT_TRUE(textures.insert(entry.texture).second) << "a texture twice";
            EXPECT_EQ(entry.type, "free");
            // The record wins over the picture. "Forced classic" has a slim picture but armModel
            // "classic", giving false and geometry.humanoid.custom; "Forced slim" goes the other
            // way and gets customSlim.
            bool slim = row.own[i].armModel ? *row.own[i].armModel == "slim" : row.own[i].slim;
            EXPECT_EQ(entry.geometry, slim ? "geometry.humanoid.customSlim" : "geometry.humanoid.custom");
            auto original = testsupport::ReadFile(base.LocalSkins[i].pathToSkin);
            auto packed = pack.Read(entry.texture);
            EXPECT_EQ(packed, original); // the file as it was, so pixel for pixel the same
            EXPECT_EQ(packtest::Pixels(packed), packtest::Pixels(original));
            // A skin's shown name is looked up by pack and skin together. Both languages need the
            // key, and the English text must not be blank even for the record whose name is empty.
            std::string key = "skin." + pack.skins.localization_name + "." + entry.localization_name;
            ASSERT_TRUE(pack.en.count(key)) << key;
            ASSERT_TRUE(pack.ru.count(key)) << key;
            EXPECT_FALSE(pack.en.at(key).empty());
        }
    }
}

// Shown names and file names follow different rules: a slash is kept in a shown name, while a line
// break inside becomes a space and one at the end is dropped.
TEST_F(PackTest, NamesAreShownAsGivenButMendedIntoOneLine) {
    LocalSkinsBase base = OwnSkins({{"Кот/Пёс", 64, false}, {"two\nlines", 64, false}, {"", 64, false}});
    fs::path out = temp.Path() / "n.mcpack";
    PackExport::SaveMcpack(out.string(), "Мой/набор\n", PackSkins::Own(base));
    packtest::Pack pack = packtest::Unzip(out, temp.Path() / "n");
    std::string k = "skin." + pack.skins.localization_name + ".";
    EXPECT_EQ(pack.manifest.header.name, "Мой/набор");
    EXPECT_EQ(pack.en.at(k + "skin1"), "Кот/Пёс");
    EXPECT_EQ(pack.en.at(k + "skin2"), "two lines");
    // A blank name is replaced by the position in the pack, counted from 1, in the language of
    // each file.
    EXPECT_EQ(pack.en.at(k + "skin3"), "Skin 3");
    EXPECT_EQ(pack.ru.at(k + "skin3"), "Скин 3");
}

TEST(SkinPackNames, FolderNamesAreSafe) {
    struct Row {
        std::string given, folder;
    };
    // Outer blanks go, separators become "-", and control characters become spaces or are trimmed
    // at the ends. No ".." survives: "../../etc" ends as "-.-etc", which is a single folder name
    // and cannot climb out of skin_packs. A name with nothing usable left falls back to "Skin
    // pack".
    const Row rows[] = {
        {"My skins", "My skins"},
        {"  a/b\\c  ", "a-b-c"},
        {"../../etc", "-.-etc"},
        {"..", "Skin pack"},
        {"", "Skin pack"},
        {std::string("nul\0here", 8), "nul here"},
        {"line\nbreak\t", "line break"},
        {"Кот/Пёс", "Кот-Пёс"},
        {"dots...", "dots"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SkinPack::FolderName(r.given), r.folder) << r.given;

    std::string longName;
    // 60 letters of two bytes make 120 bytes, well over the limit of 80, so the name has to be
    // shortened.
    for (int i = 0; i < 60; ++i)
        longName += "Ж"; // two bytes each
    std::string folder = SkinPack::FolderName(longName);
    EXPECT_LE(folder.size(), 80u);
    // Every letter takes two bytes, so an odd length would mean the cut fell inside one and left
    // invalid UTF-8.
    EXPECT_EQ(folder.size() % 2, 0u) << "a character cut in half";
}

// The skin's name is cleaned like a folder name, with "Skin" for a blank one, and the arms are
// added in brackets. The two arm variants of one skin thus get different files.
TEST(SkinFileNames, NamedAfterTheSkinAndItsArms) {
    EXPECT_EQ(SkinFileSaver::FileName("Flower Girl", true), "Flower Girl (slim).png");
    EXPECT_EQ(SkinFileSaver::FileName("Knight", false), "Knight (classic).png");
    EXPECT_EQ(SkinFileSaver::FileName("a/../b", false), "a-.-b (classic).png");
    EXPECT_EQ(SkinFileSaver::FileName(" \n", true), "Skin (slim).png");
}

TEST_F(PackTest, ExportingAgainKeepsTheUuidsAndRaisesTheVersion) {
    LocalSkinsBase base = OwnSkins({{"One", 64, false}});
    fs::path out = temp.Path() / "p.mcpack";
    // The first export creates the identity in the settings; the later ones find it by the trimmed
    // pack name, not by the output path, which is the same for all three.
    PackExport::SaveMcpack(out.string(), "Same", PackSkins::Own(base));
    auto first = packtest::Unzip(out, temp.Path() / "a").manifest;
    PackExport::SaveMcpack(out.string(), " Same ", PackSkins::Own(base)); // same pack once trimmed
    auto second = packtest::Unzip(out, temp.Path() / "b").manifest;
    EXPECT_EQ(second.header.uuid, first.header.uuid);
    EXPECT_EQ(second.modules[0].uuid, first.modules[0].uuid);
    // The last number goes up by one per export, in the header and the module alike: 1.0.0 becomes
    // 1.0.1.
    EXPECT_EQ(second.header.version, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(second.modules[0].version, (std::vector<int32_t>{1, 0, 1}));

    PackExport::SaveMcpack(out.string(), "Other", PackSkins::Own(base));
    auto other = packtest::Unzip(out, temp.Path() / "c").manifest;
    // A different name is a different pack even when it is written over the same file, so it gets
    // a new id and starts at 1.0.0.
    EXPECT_NE(other.header.uuid, first.header.uuid);
    EXPECT_EQ(other.header.version, (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(PackTest, InstallUpdatesThePackFolderInPlace) {
    PackExport::Install("Mine",
                        PackSkins::Own(OwnSkins({{"A", 64, false}, {"B", 64, true}, {"C", 64, false}})));
    fs::path folder = root / "games/com.mojang/skin_packs/Mine";
    auto first = packtest::ReadFolder(folder);
    EXPECT_EQ(first.skins.skins.size(), 3u);

    // Shrinking from three skins to one shows whether an update replaces the folder's content or
    // merely writes on top of it.
    PackOutcome again = PackExport::Install("Mine", PackSkins::Own(OwnSkins({{"A", 64, false}})));
    EXPECT_TRUE(again.installed);
    EXPECT_EQ(again.path, folder.string());
    auto second = packtest::ReadFolder(folder);
    EXPECT_EQ(second.manifest.header.uuid, first.manifest.header.uuid);
    EXPECT_EQ(second.manifest.header.version, (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(second.skins.skins.size(), 1u);
    EXPECT_FALSE(fs::exists(folder / "skin2.png")) << "a picture of the earlier pack is left";
    // Exactly one entry may remain, so neither a second copy of the pack nor a working folder is
    // left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "games/com.mojang/skin_packs"), {}), 1);

    // The settings forgot the pack (reset, another computer): the pack in the game's folder still
    // keeps its UUIDs.
    engine::PlayerPrefs::DeleteKey(SkinPack::kIdentitiesKey);
    PackExport::Install("Mine", PackSkins::Own(OwnSkins({{"A", 64, false}})));
    auto third = packtest::ReadFolder(folder);
    EXPECT_EQ(third.manifest.header.uuid, first.manifest.header.uuid);
    EXPECT_EQ(third.manifest.modules.at(0).uuid, first.manifest.modules.at(0).uuid);
    // The settings no longer know the pack, so the count continues from the 1.0.1 in the installed
    // manifest. Starting afresh would have given 1.0.0.
    EXPECT_EQ(third.manifest.header.version, (std::vector<int32_t>{1, 0, 2}));
}

// A JPEG own skin goes in as a PNG of the same pixels (the game reads PNG only).
TEST_F(PackTest, JpegOwnSkinsGoInAsPng) {
    fixtures::Picture picture = fixtures::SamplePicture(fixtures::PngForm::RGB8, 64, 64);
    auto jpeg = fixtures::EncodeJpeg(picture);
    fs::path file = temp.Path() / "photo.jpg";
    testsupport::WriteFile(file, std::string(jpeg.begin(), jpeg.end()));
    LocalSkinsBase base;
    base.LocalSkins.push_back({1, file.string(), "", "Photo", std::nullopt});
    // The conversion happens while gathering, so whatever is exported afterwards already holds PNG
    // bytes.
    PackGathering g = PackSkins::Own(base);
    ASSERT_EQ(g.skins.size(), 1u) << (g.problems.empty() ? "" : g.problems[0]);
    EXPECT_EQ(engine::ImageCodec::ReadHeader(g.skins[0].png).kind, engine::ImageKind::Png);
    // JPEG is lossy, so the PNG is compared with the decoded JPEG and not with the picture it was
    // encoded from.
    EXPECT_EQ(engine::ImageCodec::Decode(g.skins[0].png, 4, 1 << 20).pixels,
              engine::ImageCodec::Decode(jpeg, 4, 1 << 20).pixels);
}

TEST_F(PackTest, FailuresSayWhyAndWriteNothing) {
    // Builds a fresh gathering for each attempt, so no export depends on what an earlier one did
    // with its skins.
    auto skins = [&] { return PackSkins::Own(OwnSkins({{"A", 64, false}})); };
    // Turns an attempt into a word to compare: the key of the PackError, or "written" when nothing
    // was thrown. Other exception types pass through and fail the test.
    auto keyOf = [](auto write) {
        try {
            write();
        } catch (const PackError& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
            return e.key;
        }
        return std::string("written");
    };
    EXPECT_EQ(keyOf([&] { PackExport::Install("P", PackGathering{}); }), "PackNothing");
    EXPECT_EQ(keyOf([&] { PackExport::SaveMcpack((temp.Path() / "x.mcpack").string(), "P", {}); }),
              "PackNothing");
    // The parent folders are missing and are not created for the user; the export fails instead.
    EXPECT_EQ(
        keyOf([&] { PackExport::SaveMcpack((temp.Path() / "no/such/x.mcpack").string(), "P", skins()); }),
        "PackWriteFailed");

    // A file the user has that is not a pack is not written over; a folder gets the pack in it.
    testsupport::WriteFile(temp.Path() / "notes.txt", "keep me");
    EXPECT_EQ(keyOf([&] { PackExport::SaveMcpack((temp.Path() / "notes.txt").string(), "P", skins()); }),
              "PackWriteFailed");
    EXPECT_EQ(testsupport::ReadFile(temp.Path() / "notes.txt"), "keep me");
    fs::create_directories(temp.Path() / "out");
    // Given a folder, the export picks the file name from the cleaned pack name, so "A/B" becomes
    // A-B.mcpack and not a file B in a folder A.
    EXPECT_EQ(PackExport::SaveMcpack((temp.Path() / "out").string(), "A/B", skins()).path,
              (temp.Path() / "out/A-B.mcpack").string());
    EXPECT_TRUE(fs::exists(temp.Path() / "out/A-B.mcpack"));

    services.Permissions().Deny(services::StorageVolumes::kWritePermission);
    EXPECT_EQ(keyOf([&] { PackExport::Install("P", skins()); }), "PackNoPermission");
    // Permission is granted again so that the next failure can come only from the missing game
    // folder.
    services.Permissions().Answer(services::StorageVolumes::kWritePermission, true);

    fs::remove_all(root / "games");
    EXPECT_EQ(keyOf([&] { PackExport::Install("P", skins()); }), "PackNoGame");
    EXPECT_FALSE(fs::exists(root / "games")) << "the game's folder was made up";
    EXPECT_FALSE(fs::exists(temp.Path() / "x.mcpack"));
}

TEST_F(PackTest, SkinsThatCannotGoInAreLeftOutWithTheReason) {
    LocalSkinsBase base = OwnSkins({{"Good", 64, false}});
    // Two records that cannot be used: one whose file does not exist, and one of 32 x 32 pixels.
    base.LocalSkins.push_back({7, (temp.Path() / "gone.png").string(), "", "Gone", std::nullopt});
    std::vector<uint8_t> px(32 * 32 * 4, 255);
    auto small = engine::ImageCodec::EncodePng(px.data(), 32, 32, 4);
    testsupport::WriteFile(temp.Path() / "small.png", std::string(small.begin(), small.end()));
    base.LocalSkins.push_back({8, (temp.Path() / "small.png").string(), "", "Small", std::nullopt});

    PackGathering g = PackSkins::Own(base);
    EXPECT_EQ(g.skins.size(), 1u);
    // Bad records do not stop the gathering. Each leaves a message in record order, naming the
    // skin or its size.
    ASSERT_EQ(g.problems.size(), 2u);
    EXPECT_NE(g.problems[0].find("Gone"), std::string::npos);
    EXPECT_NE(g.problems[1].find("32 x 32"), std::string::npos);
    // The problems travel with the gathering into the outcome, so the report can still say what
    // was left out after the file is written.
    PackOutcome o = PackExport::SaveMcpack((temp.Path() / "l.mcpack").string(), "L", std::move(g));
    EXPECT_EQ(o.count, 1u);
    EXPECT_NE(PackExport::Report(o).find("2 left out"), std::string::npos) << PackExport::Report(o);
}

TEST(PackSkinsFavourites, EachFavouriteOnceFromItsCatalogueRecord) {
    AllSkins catalogue;
    auto classic = packtest::SkinPng(64, false, 1), slim = packtest::SkinPng(64, true, 2);
    catalogue.skins.push_back({"Cat", {Skin{10, "Steve", engine::Base64::Encode(classic), "", "Стив"}}});
    catalogue.skins.push_back({"Dog", {Skin{20, "Alex", engine::Base64::Encode(slim), ""}}});
    // The list decides the order, not the catalogue: 20 comes before 10. The second 20 is dropped
    // silently, while 99, which no record has, becomes a problem.
    PackGathering g = PackSkins::Favourites(FavoriteBase{{20, 10, 20, 99}}, catalogue);
    ASSERT_EQ(g.skins.size(), 2u);
    EXPECT_EQ(g.skins[0].name, "Alex");
    EXPECT_TRUE(g.skins[0].slim);
    // The picture is the decoded catalogue data, byte for byte, with no new encoding in between.
    EXPECT_EQ(g.skins[0].png, slim);
    EXPECT_EQ(g.skins[1].nameRu, "Стив");
    EXPECT_FALSE(g.skins[1].slim);
    ASSERT_EQ(g.problems.size(), 1u);
    EXPECT_NE(g.problems[0].find("99"), std::string::npos);
}

} // namespace
