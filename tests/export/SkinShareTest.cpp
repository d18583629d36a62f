/*
 * Exercises SkinShare from the press to the share sheet. Share() writes the PNG into the data
 * folder before it returns, while the sheet's request comes about a second later and the waiting
 * pop-up closes after two. The tests therefore look at the file first and run engine frames before
 * reading the recorded requests. ShareWorld holds the SkinShare of the skin opened last, which has
 * to be fetched anew after each opening.
 */
#include "export/SkinShare.h"
#include "platform/assets/FileError.h"
#include "platform/ui/Button.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

class ShareWorld : public CollectionsWorld {
public:
    ShareWorld() { OpenMenu(); }
    // Returns to the menu first when another scene is active, so one test can open several skins
    // in turn. `share` is looked up again after each opening.
    void Open(const Skin& skin) {
        if (player.engine().ActiveScene().name != "Menu") OpenMenu();
        OpenSkin(skin, {skin});
        share = Find<SkinShare>();
    }
    // `seconds` counts from `start`, not from the current time, so calls with the same start do
    // not add up: 0.95 and then 1.05 run only about 0.1 s more. The 1e-9 keeps rounding in the
    // clock from costing an extra frame.
    void RunUntil(double start, double seconds) {
        while (player.engine().time().time < start + seconds - 1e-9)
            Frame();
    }
    double Now() { return player.engine().time().time; }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> out;
        for (auto& e : fs::directory_iterator(data))
            if (e.path().extension() == ".png") out.push_back(e.path());
        return out;
    }
    SkinShare* share = nullptr;
};

} // namespace

TEST(SkinShare, TheSheetOpensASecondAfterThePressWhileThePopUpIsUp) {
    ShareWorld w;
    const Skin& skin = w.Category(0)[0];
    w.Open(skin);
    double start = w.Now();
    w.share->Share();
    fs::path file = w.data / (skin.title + ".png");
    // No frame has run since Share(), so the file must already be complete. Decoded pixels are
    // compared, not PNG bytes.
    EXPECT_EQ(PixelsOfFile(file), DecodeSkinTexture(skin.skin_base64)->GetPixels32());
    EXPECT_EQ(w.EventCount("Skin share"), 1);

    // 0.95 and 1.05 lie on either side of the one-second delay, so a sheet that opens early or
    // late fails.
    w.RunUntil(start, 0.95);
    EXPECT_TRUE(w.sheet.Requests().empty());
    w.RunUntil(start, 1.05);
    ASSERT_EQ(w.sheet.Requests().size(), 1u);
    EXPECT_EQ(w.sheet.Requests()[0].files, std::vector<std::string>{file.string()});
    EXPECT_TRUE(WaitPopUpHandler::_instance->_window->activeSelf());
    w.RunUntil(start, 2.05);
    EXPECT_FALSE(WaitPopUpHandler::_instance->_window->activeSelf());

    // The in-app panel shows the request; the clipboard has the text and the file.
    w.Frame();
    engine::GameObject* panel = engine::FindObjectByPath("Overlay/SharePanel/Window");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    ASSERT_EQ(w.clipboard.size(), 1u);
    EXPECT_NE(w.clipboard[0].find(file.string()), std::string::npos);
    panel->transform()
        ->Find("Card/Buttons/OpenFolder")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->Press();
    EXPECT_EQ(w.openedFolders, std::vector<std::string>{w.data.string()});
    panel->transform()->Find("Card/Buttons/Copy")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(w.clipboard.size(), 2u);
    panel->transform()->Find("Card/Buttons/Close")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(panel->activeSelf());
}

TEST(SkinShare, OneTitleIsOneFileAndEachShareOpensTheSheet) {
    ShareWorld w;
    // The ids differ but the title is the same, and a catalogue skin's file is named by title
    // alone, so both skins go to Twin.png.
    Skin first = MakeSkin(1, "Twin", 11), second = MakeSkin(2, "Twin", 12);
    w.Open(first);
    w.share->Share();
    w.Wait(1.2);
    EXPECT_EQ(PixelsOfFile(w.data / "Twin.png"), DecodeSkinTexture(first.skin_base64)->GetPixels32());
    w.Open(second);
    w.share->Share();
    w.share->Share(); // twice quickly: two routines, two sheets
    w.Wait(1.2);
    EXPECT_EQ(w.Files(), std::vector<fs::path>{w.data / "Twin.png"});
    EXPECT_EQ(PixelsOfFile(w.data / "Twin.png"), DecodeSkinTexture(second.skin_base64)->GetPixels32());
    // One sheet for the first skin and two for the second: a quick second press does not cancel
    // the first one's routine.
    EXPECT_EQ(w.sheet.Requests().size(), 3u);
    EXPECT_EQ(w.EventCount("Skin share"), 3);
}

TEST(SkinShare, TheRoutineWaitsForAFileThatAppearsLate) {
    ShareWorld w;
    const Skin& skin = w.Category(0)[1];
    w.Open(skin);
    double start = w.Now();
    w.share->Share();
    fs::path file = w.data / (skin.title + ".png");
    auto bytes = engine::File::ReadAllBytes(file);
    // Removed before the second is over, so the routine finds no file when the sheet is due and
    // has to keep looking. The bytes read above put the same file back later.
    fs::remove(file);
    w.RunUntil(start, 1.5);
    EXPECT_TRUE(w.sheet.Requests().empty());
    engine::File::WriteAllBytes(file, bytes);
    w.Frames(4);
    ASSERT_EQ(w.sheet.Requests().size(), 1u);
    EXPECT_EQ(w.sheet.Requests()[0].files[0], file.string());
}

TEST(SkinShare, ATitleThatWouldLeaveTheDataFolderIsAFailedWrite) {
    struct Case {
        const char* title;
        bool shared;
    };
    const Case cases[] = {{"", false},    {".", false},      {"..", false},      {"../evil", false},
                          {"a/b", false}, {"/etc/x", false}, {"Steve...", true}, {"Ёжик", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(SkinShare::IsSafeTitle(c.title), c.shared);
        ShareWorld w;
        w.Open(MakeSkin(1, c.title, 3));
        double start = w.Now();
        if (c.shared)
            w.share->Share();
        else
            EXPECT_THROW(w.share->Share(), engine::FileError);
        // Holds after the exception too: the pop-up is already up when the write fails.
        EXPECT_TRUE(WaitPopUpHandler::_instance->_window->activeSelf());
        w.RunUntil(start, 2.5);
        EXPECT_EQ(w.sheet.Requests().size(), c.shared ? 1u : 0u);
        EXPECT_EQ(w.Files().size(), c.shared ? 1u : 0u);
        // "../evil" with ".png" added would land here, one level above the folder that Files()
        // lists.
        EXPECT_FALSE(fs::exists(w.data.parent_path() / "evil.png"));
        // The waiting pop-up still closes after its two seconds.
        EXPECT_FALSE(WaitPopUpHandler::_instance->_window->activeSelf());
    }
}

TEST(SkinShare, AnOwnSkinIsSharedUnderItsOwnNameAndReplacesNoOtherFile) {
    ShareWorld w;
    const Skin& catalogueSkin = w.Category(0)[0];
    w.Open(catalogueSkin);
    w.share->Share();
    w.Wait(1.2);
    const fs::path catalogueFile = w.data / (catalogueSkin.title + ".png");
    const auto cataloguePixels = PixelsOfFile(catalogueFile);
    // An own skin's preview is named after its number.
    const fs::path preview = w.data / "42.png";
    testsupport::WriteFile(preview, "the preview");

    struct Case {
        int id;
        std::string name;
        std::string file; // the shared file's name
    };
    // The number follows the name in brackets, an empty name becomes "my-skin-" and the number,
    // and a slash turns into an underscore. The third case reuses the catalogue skin's title, so
    // only " (43)" keeps the two files apart.
    const Case cases[] = {
        {42, "Knight", "Knight (42).png"},
        {7, "", "my-skin-7.png"},
        {43, catalogueSkin.title, catalogueSkin.title + " (43).png"},
        {44, "a/b", "a_b (44).png"},
    };
    int seed = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        w.OpenMenu();
        auto texture = SkinPicture(++seed, 64, 64);
        SkinSelector::_instance->SelectOwn(texture, c.id, c.name);
        w.Frame();
        w.share = w.Find<SkinShare>();
        ASSERT_NE(w.share, nullptr);
        // Requests pile up over the whole test: the catalogue share left one, so this is 1 in the
        // first round and 4 in the last.
        size_t before = w.sheet.Requests().size();
        w.share->Share();
        w.Wait(1.2);
        EXPECT_EQ(PixelsOfFile(w.data / c.file), texture->GetPixels32());
        ASSERT_EQ(w.sheet.Requests().size(), before + 1);
        EXPECT_EQ(w.sheet.Requests().back().files, std::vector<std::string>{(w.data / c.file).string()});
    }
    EXPECT_EQ(PixelsOfFile(catalogueFile), cataloguePixels);
    EXPECT_EQ(testsupport::ReadFile(preview), "the preview");
}
