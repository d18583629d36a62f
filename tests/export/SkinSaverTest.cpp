/*
 * Presses the export button in a running app world and checks which storage volume receives
 * custom.png, which pop-up appears and when, and how a missing permission is handled. With
 * permission the file is written within the press itself, and the pop-ups follow in game time.
 * Without it the export stays pending until the request is answered, so frames have to run before
 * its result can be seen. The number of presses made without permission is kept in the settings
 * and decides between asking and showing the permission pop-up.
 */
#include "export/SkinSaver.h"
#include "platform/player/ScriptRunner.h"
#include "platform/ui/Button.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

// A volume as the test describes it; UseVolumes turns it into real folders and a configured
// storage volume.
struct Volume {
    const char* name;
    bool removable;
    bool emulated;
    bool game; // holds games/com.mojang/minecraftpe
};

// A world that already shows the first skin of the first category. The skin screen is opened
// before the saver is looked up, so that the tests start with a skin selected and ready to export.
class ExportWorld : public CollectionsWorld {
public:
    explicit ExportWorld(std::set<std::string> denied = {}) : CollectionsWorld(std::move(denied)) {
        OpenMenu();
        OpenSkin(Category(0)[0], Category(0));
        saver = Find<SkinSaver>();
    }
    fs::path Root(const Volume& v) const { return temp.Path() / "storage" / v.name; }
    fs::path SkinFile(const fs::path& root) const { return root / "games/com.mojang/minecraftpe/custom.png"; }
    // Creates the folders before handing the list over. A volume without the game still gets its
    // root, so its failure comes from the missing game folder and not from a missing volume.
    void UseVolumes(const std::vector<Volume>& list) {
        std::vector<services::StorageVolume> configured;
        for (auto& v : list) {
            fs::create_directories(v.game ? Root(v) / "games/com.mojang/minecraftpe" : Root(v));
            configured.push_back({Root(v).string(), v.removable, v.emulated});
        }
        volumes.SetVolumes(configured);
    }
    // Frames until `seconds` of game time have passed since `start`.
    void RunUntil(double start, double seconds) {
        // The small tolerance absorbs rounding in the summed frame times; without it a clock a
        // hair below the target would run one frame too many.
        while (player.engine().time().time < start + seconds - 1e-9)
            Frame();
    }
    double Now() { return player.engine().time().time; }
    bool WaitShown() { return WaitPopUpHandler::_instance->_window->activeSelf(); }

    SkinSaver* saver = nullptr;
};

// What a volume set up by the import of a device answers.
class StubVolumes : public services::StorageVolumes {
public:
    std::vector<std::string> dirs;
    bool fail = false;
    // Throws on demand, to show that an error in the query ends in the failure pop-up and does not
    // escape from the button press.
    std::vector<std::string> GetExternalFilesDirs() const override {
        if (fail) throw std::runtime_error("the storage query failed");
        return dirs;
    }
    bool IsExternalStorageRemovable(const std::string&) const override { return false; }
    bool IsExternalStorageEmulated(const std::string&) const override { return true; }
};

} // namespace

TEST(SkinSaver, TheVolumeDecidesWhereTheSkinGoes) {
    struct Case {
        const char* what;
        std::vector<Volume> volumes;
        const char* written; // the root that gets the file; nullptr: the failure pop-up
    };
    // The volume is chosen by kind first: a card that is removable and not emulated beats emulated
    // storage, and the last of a kind wins. Only then is the game's folder looked for. So with
    // "internal" and a card without the game, the card is chosen and the export fails, with no
    // return to "internal".
    const Case cases[] = {
        {"built-in storage only", {{"internal", false, true, true}}, "internal"},
        {"a removable card wins", {{"internal", false, true, true}, {"card", true, false, true}}, "card"},
        {"a card without the game", {{"internal", false, true, true}, {"card", true, false, false}}, nullptr},
        {"the last emulated wins", {{"e1", false, true, true}, {"e2", false, true, true}}, "e2"},
        {"the last card wins",
         {{"e", false, true, true}, {"c1", true, false, true}, {"c2", true, false, true}},
         "c2"},
        {"removable and emulated is emulated", {{"both", true, true, true}}, "both"},
        {"neither kind", {{"odd", false, false, true}}, nullptr},
        {"no volume", {}, nullptr},
        {"no game folder", {{"internal", false, true, false}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case, so files, pop-ups and event counts start from nothing.
        ExportWorld w;
        w.UseVolumes(c.volumes);
        w.saver->SaveSkinToGallery();
        // All volumes are checked, not just the expected one, so a stray copy elsewhere would be
        // noticed.
        for (auto& v : c.volumes) {
            bool expected = c.written && std::string(c.written) == v.name;
            EXPECT_EQ(fs::exists(w.SkinFile(w.Root(v))), expected) << v.name;
        }
        EXPECT_EQ(w.saver->_minecraftPopUp->activeSelf(), c.written == nullptr);
        EXPECT_EQ(w.WaitShown(), c.written != nullptr);
        // The event counts presses, not successes, so it is sent once in the failing cases too.
        EXPECT_EQ(w.EventCount("Export to mcpe"), 1);
    }
}

TEST(SkinSaver, FoldersOffTheVolumeLayoutAndFailingQueriesShowTheFailure) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing query" : "no /Android");
        ExportWorld w;
        // The game's folder does exist under x, so its absence cannot be the reason for the
        // failure. The reported folder has no "/Android" part from which the volume's root could
        // be worked out.
        fs::create_directories(w.temp.Path() / "x/games/com.mojang/minecraftpe");
        StubVolumes stub;
        stub.dirs = {(w.temp.Path() / "x/files").string()};
        stub.fail = fail;
        services::StorageVolumes::SetInstance(&stub);
        w.saver->SaveSkinToGallery();
        // The world's own volumes go back in before the stub is destroyed at the end of this pass.
        services::StorageVolumes::SetInstance(&w.volumes);
        EXPECT_TRUE(w.saver->_minecraftPopUp->activeSelf());
        EXPECT_FALSE(fs::exists(w.temp.Path() / "x/games/com.mojang/minecraftpe/custom.png"));
    }
}

TEST(SkinSaver, TheFileHoldsTheSkinOnDisplay) {
    ExportWorld w;
    Volume internal{"internal", false, true, true};
    w.UseVolumes({internal});
    fs::path file = w.SkinFile(w.Root(internal));

    w.saver->SaveSkinToGallery();
    // Compared as pixels, since the exported PNG need not have the same bytes as the catalogue's
    // picture.
    EXPECT_EQ(PixelsOfFile(file), DecodeSkinTexture(w.Category(0)[0].skin_base64)->GetPixels32());
    SkinSelector::_instance->NextSkin();
    // The second export goes to the same path, so the file must now hold the second skin in place
    // of the first.
    w.saver->SaveSkinToGallery();
    EXPECT_EQ(PixelsOfFile(file), DecodeSkinTexture(w.Category(0)[1].skin_base64)->GetPixels32());
    EXPECT_EQ(PixelsOfFile(file), SkinSelector::_instance->SelectedSkinImage()->GetPixels32());
    EXPECT_EQ(w.EventCount("Export to mcpe"), 2);
}

TEST(SkinSaver, TheWaitingPopUpShowsForASecondAndTheSuccessAt1Point2) {
    ExportWorld w;
    w.UseVolumes({{"internal", false, true, true}});
    // Taken before the press, so the times below count from the moment the export begins.
    double start = w.Now();
    w.saver->SaveSkinToGallery();
    EXPECT_TRUE(w.WaitShown());
    w.RunUntil(start, 0.95);
    EXPECT_TRUE(w.WaitShown());
    EXPECT_FALSE(w.saver->_installCompleted->activeSelf());
    // The waiting pop-up has gone after 1 second and the success comes at 1.2, so for about 0.2
    // seconds neither shows. The checks sit 0.05 seconds to either side of both moments to allow
    // for the length of a frame.
    w.RunUntil(start, 1.05);
    EXPECT_FALSE(w.WaitShown());
    EXPECT_FALSE(w.saver->_installCompleted->activeSelf());
    w.RunUntil(start, 1.15);
    EXPECT_FALSE(w.saver->_installCompleted->activeSelf());
    w.RunUntil(start, 1.25);
    EXPECT_TRUE(w.saver->_installCompleted->activeSelf());
}

TEST(SkinSaver, WithoutPermissionFourRequestsThenItsOwnPopUp) {
    ExportWorld w({kPermission});
    Volume internal{"internal", false, true, true};
    w.UseVolumes({internal});
    fs::path file = w.SkinFile(w.Root(internal));
    // Read from the settings each time, because the saver keeps the count there and not in a field
    // the test could look at.
    auto count = [] { return engine::PlayerPrefs::GetInt("GalleryPremissionCount", 0); };

    for (int press = 1; press <= 4; ++press) {
        w.saver->SaveSkinToGallery();
        EXPECT_EQ(w.permissions.RequestCount(), press);
        // The count rises with the press, before the answer is known.
        EXPECT_EQ(count(), press);
        EXPECT_FALSE(w.saver->_permissionPopUp->activeSelf());
        // The export waits for the answer; refused, nothing is written and the failure shows.
        w.Frames(2);
        EXPECT_FALSE(w.saver->_minecraftPopUp->activeSelf()) << "failed before the answer";
        w.permissions.Answer(kPermission, false);
        w.Frames(2);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(w.saver->_minecraftPopUp->activeSelf());
        EXPECT_FALSE(w.WaitShown());
        // Hidden by hand so that the next round can tell a newly shown failure from the one left
        // over here.
        w.saver->_minecraftPopUp->SetActive(false);
    }
    // From the fifth press on no request is made, so the total stays at 4 while the count climbs
    // to 5 and 6.
    for (int press = 5; press <= 6; ++press) {
        w.saver->SaveSkinToGallery();
        EXPECT_EQ(w.permissions.RequestCount(), 4);
        EXPECT_EQ(count(), press);
        EXPECT_TRUE(w.saver->_permissionPopUp->activeSelf());
        EXPECT_FALSE(fs::exists(file));
        w.saver->ClosePopUp();
        EXPECT_FALSE(w.saver->_permissionPopUp->activeSelf());
    }

    w.permissions.Answer(kPermission, true); // granted later
    w.saver->SaveSkinToGallery();
    // A press with permission neither raises the count nor resets it.
    EXPECT_EQ(count(), 6);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(w.saver->_minecraftPopUp->activeSelf());
    EXPECT_FALSE(w.saver->_permissionPopUp->activeSelf());

    w.permissions.Answer(kPermission, false); // revoked again: the count goes on, no more requests
    w.saver->SaveSkinToGallery();
    // Because the count was not reset, the press after the permission is withdrawn goes straight
    // to the pop-up as number 7.
    EXPECT_EQ(count(), 7);
    EXPECT_EQ(w.permissions.RequestCount(), 4);
    EXPECT_TRUE(w.saver->_permissionPopUp->activeSelf());
    // Four refused presses, two with the pop-up, one that wrote the file and one after the
    // withdrawal make 8; the event is sent whatever the result.
    EXPECT_EQ(w.EventCount("Export to mcpe"), 8);

    // A count at its largest stays there (adding one would overflow).
    engine::PlayerPrefs::SetInt("GalleryPremissionCount", std::numeric_limits<int>::max());
    // Closed first, so the last check proves that this press opened the pop-up again.
    w.saver->ClosePopUp();
    w.saver->SaveSkinToGallery();
    EXPECT_EQ(count(), std::numeric_limits<int>::max());
    EXPECT_TRUE(w.saver->_permissionPopUp->activeSelf());
}

// Allowed when asked, the export goes on with the skin that was on display at the press; the
// pop-up's "Allow…" does the same for the export it stood in for.
TEST(SkinSaver, AllowingFinishesTheExportThatAsked) {
    ExportWorld w({kPermission});
    Volume internal{"internal", false, true, true};
    w.UseVolumes({internal});
    fs::path file = w.SkinFile(w.Root(internal));
    // Copied now, because SelectedSkinImage() returns another skin after NextSkin().
    const auto first = SkinSelector::_instance->SelectedSkinImage()->GetPixels32();

    w.saver->SaveSkinToGallery();
    SkinSelector::_instance->NextSkin(); // stepped on while the question is open
    w.Frame();
    w.permissions.Answer(kPermission, true);
    w.Frames(2);
    ASSERT_TRUE(fs::exists(file));
    // The pending export has to hold on to the picture from the press; reading the selection at
    // the answer would write the second skin.
    EXPECT_EQ(PixelsOfFile(file), first);
    EXPECT_TRUE(w.WaitShown());
    EXPECT_FALSE(w.saver->_minecraftPopUp->activeSelf());
    EXPECT_EQ(w.permissions.RequestCount(), 1);

    // Taken back, and the four questions used up: the pop-up, whose "Allow…" asks once more.
    fs::remove(file);
    w.permissions.Answer(kPermission, false);
    // With four already counted, the next press is the fifth and shows the pop-up without asking.
    engine::PlayerPrefs::SetInt("GalleryPremissionCount", 4);
    w.saver->SaveSkinToGallery();
    ASSERT_TRUE(w.saver->_permissionPopUp->activeSelf());
    w.saver->_permissionPopUp->transform()
        ->Find("Card/Buttons/Ask")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->Press();
    EXPECT_FALSE(w.saver->_permissionPopUp->activeSelf());
    // One request came from the first press and one from this button; the press that opened the
    // pop-up added none.
    EXPECT_EQ(w.permissions.RequestCount(), 2);
    w.Frame();
    EXPECT_FALSE(fs::exists(file)) << "written before the answer";
    w.permissions.Answer(kPermission, true);
    w.Frames(2);
    ASSERT_TRUE(fs::exists(file));
    // The selection has stood on the second skin since NextSkin(), so that is the one this export
    // must write.
    EXPECT_EQ(PixelsOfFile(file), SkinSelector::_instance->SelectedSkinImage()->GetPixels32());
    EXPECT_FALSE(w.saver->_minecraftPopUp->activeSelf());
}

TEST(PermissionDialog, ShowsTheRequestOnALaterFrameAndAnswersIt) {
    ExportWorld w({kPermission});
    w.UseVolumes({{"internal", false, true, true}});
    engine::GameObject* window = engine::FindObjectByPath("Overlay/PermissionDialog/Window");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->activeSelf());

    w.saver->SaveSkinToGallery();
    // The press only files the request. The dialog picks it up in its own update, so the window
    // opens a frame later.
    EXPECT_FALSE(window->activeSelf());
    w.Frame();
    ASSERT_TRUE(window->activeSelf());
    window->transform()->Find("Card/Buttons/Allow")->gameObject()->GetComponent<engine::Button>()->Press();
    // The answer counts at once, while the window closes on the next frame.
    EXPECT_TRUE(w.permissions.HasUserAuthorizedPermission(kPermission));
    w.Frame();
    EXPECT_FALSE(window->activeSelf());

    // A scripted answer for the next dialog.
    w.permissions.Answer(kPermission, false);
    // The script leaves its answer ready before there is a request; the dialog opened by the
    // following press then takes it without a button being pressed.
    player::ScriptRunner script("permission deny\nframes 1\n");
    ASSERT_TRUE(w.player.Run(script, 10)) << script.Error();
    w.saver->SaveSkinToGallery();
    EXPECT_EQ(w.permissions.PendingRequests().size(), 1u);
    w.Frames(3);
    EXPECT_TRUE(w.permissions.PendingRequests().empty());
    EXPECT_FALSE(w.permissions.HasUserAuthorizedPermission(kPermission));
    // The default of -1 tells a stored refusal (0) from an answer that was never saved.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("permission.android.permission.WRITE_EXTERNAL_STORAGE", -1), 0);
}
