#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinNaming.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/RectTransform.h"
#include "platform/records/JsonUtility.h"
#include "platform/services/Toast.h"
#include "platform/ui/ScrollRect.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

// An own skin as the import leaves it: its picture somewhere, its preview in the data folder.
LocalSkinModel OwnSkin(CollectionsWorld& w, int id, const std::string& name, int seed) {
    LocalSkinModel m;
    m.ID = id;
    m.name = name;
    m.pathToSkin =
        w.WritePicture("skin" + std::to_string(id) + "-" + std::to_string(seed) + ".png", *SkinPicture(seed))
            .string();
    m.pathToPreview = (w.data / (std::to_string(id) + ".png")).string();
    engine::File::WriteAllBytes(m.pathToPreview, SkinPicture(seed + 100, 32, 32)->EncodeToPNG());
    return m;
}

// Replaces the whole stored list but does not touch the screen. Open the menu after this call to
// get entries for the new records.
void StoreSkins(const std::vector<LocalSkinModel>& skins) {
    LocalSkinsBase base;
    base.LocalSkins = skins;
    engine::PlayerPrefs::SetString("LocalSkinBase", engine::JsonUtility::ToJson(base));
}

// Reads the settings anew on each call. The result is a copy, so take a new one after an action
// instead of reusing an earlier one.
LocalSkinsBase StoredSkins() {
    return engine::JsonUtility::FromJson<LocalSkinsBase>(
        engine::PlayerPrefs::GetString("LocalSkinBase", "{}"));
}

std::vector<LocalSkinPreview*> Entries(CollectionsWorld& w) {
    std::vector<LocalSkinPreview*> out;
    for (auto& e : w.Find<MySkinsManager>()->_instantiatedSkins)
        if (e) out.push_back(e->GetComponent<LocalSkinPreview>());
    return out;
}

// Compares field by field, so a failure tells which one differs.
void ExpectSameRecord(const LocalSkinModel& a, const LocalSkinModel& b) {
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.pathToSkin, b.pathToSkin);
    EXPECT_EQ(a.pathToPreview, b.pathToPreview);
}

} // namespace

TEST(MySkins, NamingAddsTheRecordLastAndShowsTheScreen) {
    struct Case {
        const char* typed;
    };
    for (Case c : {Case{"Knight"}, Case{""}}) {
        SCOPED_TRACE(c.typed);
        CollectionsWorld w;
        w.OpenMenu();
        EXPECT_TRUE(Entries(w).empty());
        StoreSkins({OwnSkin(w, 1, "First", 1)});
        w.OpenMenu();
        ASSERT_EQ(Entries(w).size(), 1u);

        LocalSkinModel fresh = OwnSkin(w, 42, "", 2);
        auto* naming = w.Find<SkinNaming>();
        naming->Set(fresh);
        EXPECT_NE(naming->_skinPreview->sprite(), nullptr);
        naming->_skinName->SetText(c.typed);
        naming->Save();
        w.Frame();

        fresh.name = c.typed;
        auto stored = StoredSkins();
        ASSERT_EQ(stored.LocalSkins.size(), 2u);
        // The picture is kept as a copy in the data folder.
        EXPECT_EQ(engine::File::ReadAllBytes(stored.LocalSkins.back().pathToSkin),
                  engine::File::ReadAllBytes(fresh.pathToSkin));
        EXPECT_EQ(fs::path(stored.LocalSkins.back().pathToSkin).parent_path(), w.data);
        fresh.pathToSkin = stored.LocalSkins.back().pathToSkin;
        ExpectSameRecord(stored.LocalSkins.back(), fresh);
        EXPECT_NE(engine::PlayerPrefs::GetString("LocalSkinBase")
                      .find(std::string(R"("name":")") + c.typed + "\"}]}"),
                  std::string::npos);
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
        EXPECT_TRUE(w.menu.mySkins->activeSelf());
        auto entries = Entries(w);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[1]->Id(), 42);
        EXPECT_EQ(entries[1]->_name->text(), c.typed);
    }
}

TEST(MySkins, TwoRecordsWithOneNumberShareTheirPreview) {
    CollectionsWorld w;
    LocalSkinModel first = OwnSkin(w, 7, "First", 1);
    LocalSkinModel second = OwnSkin(w, 7, "Second", 2); // the later import wrote 7.png again
    StoreSkins({first, second});
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frames(2); // the previews wait for their cells to be placed
    auto entries = Entries(w);
    ASSERT_EQ(entries.size(), 2u);
    auto expected = PixelsOfFile(second.pathToPreview);
    for (auto* e : entries)
        EXPECT_EQ(e->_image->sprite()->texture()->GetPixels32(), expected);
    EXPECT_NE(entries[0]->SkinImage()->GetPixels32(), entries[1]->SkinImage()->GetPixels32());
}

TEST(MySkins, MarkingKeepsTheMarkedEntriesInOrder) {
    CollectionsWorld w;
    StoreSkins({OwnSkin(w, 1, "A", 1), OwnSkin(w, 2, "B", 2), OwnSkin(w, 3, "C", 3)});
    w.OpenMenu();
    auto* manager = w.Find<MySkinsManager>();
    auto e = Entries(w);
    manager->StartDeleteMode();
    EXPECT_TRUE(e[0]->_selectToDeleteMode->activeSelf());

    e[0]->SelectToDeleteToogleClick();
    e[0]->SelectToDeleteToogleClick();
    EXPECT_TRUE(manager->_selectedSkins.empty());
    EXPECT_FALSE(e[0]->_isSelected);
    EXPECT_EQ(e[0]->_selectedToDeleteToogle->sprite(), e[0]->_selectedToDeleteStates[1]);

    e[2]->SelectToDeleteToogleClick();
    e[0]->SelectToDeleteToogleClick();
    ASSERT_EQ(manager->_selectedSkins.size(), 2u);
    EXPECT_EQ(manager->_selectedSkins[0].Get(), e[2]);
    EXPECT_EQ(manager->_selectedSkins[1].Get(), e[0]);
    EXPECT_EQ(e[0]->_selectedToDeleteToogle->sprite(), e[0]->_selectedToDeleteStates[0]);

    // Leaving the mode unmarks the entries and forgets the marks.
    manager->EndDeleteMode();
    EXPECT_FALSE(e[2]->_isSelected);
    EXPECT_FALSE(e[2]->_selectToDeleteMode->activeSelf());
    EXPECT_TRUE(manager->_selectedSkins.empty());
}

// A Ctrl+click on an entry starts the mode with it marked; a plain click still opens the skin.
TEST(MySkins, CtrlClickStartsTheMarkingModeWithThatEntryMarked) {
    CollectionsWorld w;
    StoreSkins({OwnSkin(w, 1, "A", 1), OwnSkin(w, 2, "B", 2)});
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frames(30);
    auto* manager = w.Find<MySkinsManager>();
    auto e = Entries(w);
    auto card = [&](size_t i) { return e.at(i)->gameObject()->GetComponent<engine::Button>(); };
    auto& input = w.player.engine().input();
    input.Key(engine::KeyCode::RightControl, true);
    w.Frame();
    ASSERT_TRUE(card(1)->Press());
    input.Key(engine::KeyCode::RightControl, false);
    w.Frame();
    EXPECT_EQ(w.player.engine().ActiveScene().name, "Menu");
    EXPECT_TRUE(manager->IsDeleteMode());
    ASSERT_EQ(manager->_selectedSkins.size(), 1u);
    EXPECT_EQ(manager->_selectedSkins[0].Get(), e[1]);
    EXPECT_TRUE(e[1]->_isSelected);

    manager->EndDeleteMode();
    ASSERT_TRUE(card(0)->Press());
    w.Frame();
    EXPECT_EQ(w.player.engine().ActiveScene().name, "SkinPreview");
}

// Deleting removes the app's own files of the deleted records (preview, kept picture) unless a
// remaining record shows the same file; a picture outside the data folder is the user's and stays.
TEST(MySkins, DeleteRemovesTheMarkedRecordsAndTheirFilesForGood) {
    testsupport::TempDir keep;
    LocalSkinModel a, b, c, twin, d;
    {
        CollectionsWorld w({}, keep.Path());
        auto keptCopy = [&](LocalSkinModel& m) {
            fs::path copy = w.data / (std::to_string(m.ID) + ".skin.png");
            fs::copy_file(m.pathToSkin, copy);
            m.pathToSkin = copy.string();
        };
        a = OwnSkin(w, 1, "A", 1);
        keptCopy(a);
        b = OwnSkin(w, 2, "B", 2);
        c = OwnSkin(w, 3, "C", 3);
        keptCopy(c);
        twin = c; // another import that drew number 3: it shows the same preview and picture
        twin.name = "C twin";
        d = OwnSkin(w, 4, "D", 4); // made before pictures were kept: it names the user's file
        StoreSkins({a, b, c, twin, d});
        w.OpenMenu();
        auto* manager = w.Find<MySkinsManager>();
        manager->StartDeleteMode();
        auto e = Entries(w);
        e[0]->SelectToDeleteToogleClick();
        e[2]->SelectToDeleteToogleClick();
        e[4]->SelectToDeleteToogleClick();

        manager->AskDelete();
        ASSERT_TRUE(manager->_deleteConfirm->activeSelf());
        EXPECT_EQ(StoredSkins().LocalSkins.size(), 5u); // nothing gone before the confirmation
        manager->ConfirmDelete();
        w.Frame();

        auto stored = StoredSkins();
        ASSERT_EQ(stored.LocalSkins.size(), 2u);
        ExpectSameRecord(stored.LocalSkins[0], b);
        ExpectSameRecord(stored.LocalSkins[1], twin);
        EXPECT_FALSE(fs::exists(a.pathToPreview));
        EXPECT_FALSE(fs::exists(a.pathToSkin));
        EXPECT_TRUE(fs::exists(c.pathToPreview)); // the twin still shows them
        EXPECT_TRUE(fs::exists(c.pathToSkin));
        EXPECT_FALSE(fs::exists(d.pathToPreview));
        EXPECT_TRUE(fs::exists(d.pathToSkin)); // the user's own picture stays
        EXPECT_EQ(Entries(w).size(), 2u);
        EXPECT_FALSE(manager->IsDeleteMode());
        EXPECT_FALSE(manager->_deleteConfirm->activeSelf());
    }
    CollectionsWorld again({}, keep.Path());
    again.OpenMenu();
    auto names = Entries(again);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0]->_name->text(), "B");
    EXPECT_EQ(names[1]->_name->text(), "C twin");
}

TEST(MySkins, ARecordWhoseFilesAreGoneIsShownWithThePlaceholderAndKept) {
    CollectionsWorld w;
    LocalSkinModel gone = OwnSkin(w, 1, "Gone", 1);
    LocalSkinModel fine = OwnSkin(w, 2, "Fine", 2);
    fs::remove(gone.pathToSkin);
    StoreSkins({gone, fine});
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frame();
    auto e = Entries(w);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]->_image->sprite(), w.Find<MySkinsManager>()->_missingPreview);
    EXPECT_EQ(e[0]->_name->text(), "Gone");
    EXPECT_NE(e[1]->_image->sprite(), w.Find<MySkinsManager>()->_missingPreview);
    EXPECT_EQ(StoredSkins().LocalSkins.size(), 2u);

    // Its tap says that the picture is gone, naming it, and stays in the menu; the other opens the
    // preview as an own skin.
    services::Toast::Instance().ClearShown();
    e[0]->Select();
    w.Frame();
    ASSERT_EQ(services::Toast::Instance().Shown().size(), 1u);
    EXPECT_EQ(services::Toast::Instance().Shown()[0], "The picture this skin was made from is gone: " +
                                                          gone.pathToSkin + ". Add it again to use it.");
    EXPECT_EQ(w.player.engine().ActiveScene().name, "Menu");
    e[1]->Select();
    w.Frame();
    EXPECT_EQ(w.player.engine().ActiveScene().name, "SkinPreview");
    EXPECT_EQ(SkinSelector::_instance->SelectedSkin().id, -1);
}

// The rename gestures on the real entries: a long press and a right click on a card, the pencil
// of the delete mode; each opens the naming screen with the current name, and saving stores the
// new name for that record only (two records here share a number).
TEST(MySkins, RenamingStoresTheNewNameOfThatRecordAndShowsIt) {
    enum class How { LongPress, RightClick, Pencil };
    for (How how : {How::LongPress, How::RightClick, How::Pencil}) {
        SCOPED_TRACE(static_cast<int>(how));
        CollectionsWorld w;
        LocalSkinModel first = OwnSkin(w, 7, "First", 1), second = OwnSkin(w, 7, "Second", 2);
        StoreSkins({first, second});
        w.OpenMenu();
        ScreenManager::_instnce->OpenMySkins();
        w.Frames(2);
        // Left in the field by an earlier import; a rename does not take it away.
        w.Find<SkinNaming>()->_skinName->SetText("Typed earlier");
        LocalSkinPreview* target = Entries(w)[1];
        engine::Vector2 at = target->gameObject()->rectTransform()->WorldRect().center();
        auto& input = w.player.engine().input();
        if (how == How::LongPress) {
            input.FingerDown(0, at);
            w.Frames(10);
            // Not yet: a tap held this short is still a tap.
            EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
            w.Wait(0.6);
            input.FingerUp(0, at);
            w.Frames(2);
        } else if (how == How::RightClick) {
            // As the window sends it: the right button also puts two twist fingers on either
            // side of the cursor, the first over the neighbouring card.
            engine::Vector2 d = Entries(w)[0]->gameObject()->rectTransform()->WorldRect().center() - at;
            input.MouseMove(at);
            input.FingerDown(1000, at + d);
            input.FingerDown(1001, at - d);
            input.MouseButton(1, true);
            w.Frames(1);
            input.FingerUp(1000, at + d);
            input.FingerUp(1001, at - d);
            input.MouseButton(1, false);
            w.Frames(1);
        } else {
            w.Find<MySkinsManager>()->StartDeleteMode();
            w.Frames(1);
            auto* pencil = target->gameObject()->transform()->Find("SelectToDelete/Rename");
            ASSERT_NE(pencil, nullptr);
            engine::Vector2 p = pencil->gameObject()->rectTransform()->WorldRect().center();
            input.FingerDown(0, p);
            w.Frames(1);
            input.FingerUp(0, p);
            w.Frames(2);
        }
        // The naming screen, not the preview the tap would have opened.
        EXPECT_EQ(w.player.engine().ActiveScene().name, "Menu");
        ASSERT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
        auto* naming = w.Find<SkinNaming>();
        EXPECT_TRUE(naming->IsRenaming());
        EXPECT_EQ(naming->_skinName->text(), "Second");
        w.Frame();
        EXPECT_TRUE(naming->_skinName->isFocused());

        naming->_skinName->SetText("Sea Captain");
        naming->Save();
        w.Frame();
        auto stored = StoredSkins();
        ASSERT_EQ(stored.LocalSkins.size(), 2u);
        second.name = "Sea Captain";
        ExpectSameRecord(stored.LocalSkins[0], first);
        ExpectSameRecord(stored.LocalSkins[1], second);
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
        ASSERT_EQ(Entries(w).size(), 2u);
        EXPECT_EQ(Entries(w)[1]->_name->text(), "Sea Captain");
        EXPECT_EQ(Entries(w)[0]->_name->text(), "First");
        // A fresh import after a rename adds again, with the field as it was.
        EXPECT_FALSE(naming->IsRenaming());
        EXPECT_EQ(naming->_skinName->text(), "Typed earlier");
    }
}

TEST(MySkins, RenamingToAnEmptyNameKeepsTheOldName) {
    for (const char* typed : {"", "   "}) {
        CollectionsWorld w;
        LocalSkinModel skin = OwnSkin(w, 7, "Knight", 1);
        StoreSkins({skin});
        w.OpenMenu();
        ScreenManager::_instnce->OpenMySkins();
        w.Frames(2);
        w.Find<MySkinsManager>()->StartRename(Entries(w)[0]);
        w.Frames(2);
        auto* naming = w.Find<SkinNaming>();
        naming->_skinName->SetText(typed);
        naming->Save();
        w.Frame();
        auto stored = StoredSkins();
        ASSERT_EQ(stored.LocalSkins.size(), 1u);
        EXPECT_EQ(stored.LocalSkins[0].name, "Knight") << "typed '" << typed << "'";
        EXPECT_EQ(Entries(w)[0]->_name->text(), "Knight");
    }
}

TEST(MySkins, RenamingARecordThatIsGoneChangesNothing) {
    CollectionsWorld w;
    LocalSkinModel kept = OwnSkin(w, 3, "Kept", 1);
    StoreSkins({kept});
    w.OpenMenu();
    LocalSkinModel gone = kept;
    gone.name = "Other";
    EXPECT_FALSE(w.Find<MySkinsManager>()->Rename(gone, "New"));
    ExpectSameRecord(StoredSkins().LocalSkins.at(0), kept);
    EXPECT_TRUE(w.Find<MySkinsManager>()->Rename(kept, "New"));
    EXPECT_EQ(StoredSkins().LocalSkins.at(0).name, "New");
}

// A long list is filled as it is scrolled and reads nothing for its entries until it shows; then
// only the previews of the cells in and near view, nearest first, a few a frame. Scrolled to the
// end, the rest of the entries are made, the first cells' previews are let go and the last ones
// read. No skin picture is read until its skin is opened.
TEST(MySkins, ALongListIsFilledAsItScrollsAndReadsOnlyThePreviewsInView) {
    CollectionsWorld w;
    std::vector<LocalSkinModel> skins;
    for (int i = 0; i < 90; ++i)
        skins.push_back(OwnSkin(w, 1000 + i, "S" + std::to_string(i), i));
    StoreSkins(skins);
    w.OpenMenu();
    auto* manager = w.Find<MySkinsManager>();
    w.Frames(3);
    EXPECT_EQ(manager->PreviewsDecoded(), 0u) << "the list is not on screen";
    const size_t made = Entries(w).size();
    EXPECT_GE(made, 12u) << "more than a screen";
    EXPECT_LT(made, 90u) << "not the whole list at once";
    for (size_t i = 0; i < made; ++i)
        EXPECT_EQ(Entries(w)[i]->_name->text(), skins[i].name);

    ScreenManager::_instnce->OpenMySkins();
    w.Frames(30);
    // Entries made before the list's first layout have no place yet: they are not taken for
    // entries in view, which would make batch after batch.
    EXPECT_EQ(Entries(w).size(), made) << "those made reach past the view";
    auto shown = [&] {
        std::vector<size_t> out;
        auto e = Entries(w);
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i]->_image->sprite()) out.push_back(i);
        return out;
    };
    std::vector<size_t> top = shown();
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), 0u);
    EXPECT_LT(top.size(), 60u) << "cells far below the view are not read";
    EXPECT_EQ(manager->PreviewsShown(), top.size());
    auto first = Entries(w)[0];
    EXPECT_EQ(first->_image->sprite()->texture()->GetPixels32(), PixelsOfFile(skins[0].pathToPreview));
    for (auto* e : Entries(w))
        EXPECT_EQ(e->_skinImage, nullptr) << "no skin picture is read for the list";

    auto* scroll =
        manager->_mySkinParrent->parent()->parent()->gameObject()->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    for (int i = 0; i < 20 && Entries(w).size() < 90; ++i) {
        scroll->SetVerticalNormalizedPosition(0);
        w.Frames(2);
    }
    ASSERT_EQ(Entries(w).size(), 90u);
    scroll->SetVerticalNormalizedPosition(0);
    w.Frames(30);
    std::vector<size_t> bottom = shown();
    ASSERT_FALSE(bottom.empty());
    EXPECT_EQ(bottom.back(), 89u);
    EXPECT_GT(bottom.front(), 0u) << "the first cells' previews are let go";
    EXPECT_EQ(first->_image->sprite(), nullptr);
    EXPECT_EQ(Entries(w)[89]->_name->text(), "S89");
    // A rename rebuilds the list with as many entries as it had, so the view stays where it was.
    ASSERT_TRUE(manager->Rename(skins[5], "Five"));
    ASSERT_EQ(Entries(w).size(), 90u);
    EXPECT_EQ(Entries(w)[5]->_name->text(), "Five");

    // Opened, the skin's picture is read from its kept file.
    Entries(w)[89]->Select();
    w.Frame();
    EXPECT_EQ(w.player.engine().ActiveScene().name, "SkinPreview");
    ASSERT_TRUE(SkinSelector::_instance->SelectedSkinImage());
    EXPECT_EQ(SkinSelector::_instance->SelectedSkinImage()->GetPixels32(),
              PixelsOfFile(skins[89].pathToSkin));
}

// The app stores previews without alpha: those are kept in three bytes a pixel; one with alpha
// keeps it.
TEST(MySkins, APreviewWithoutAlphaIsKeptAsRgb) {
    const struct {
        const char* what;
        engine::TextureFormat stored, kept;
    } cases[] = {
        {"opaque", engine::TextureFormat::RGB24, engine::TextureFormat::RGB24},
        {"with alpha", engine::TextureFormat::RGBA32, engine::TextureFormat::RGBA32},
    };
    for (const auto& c : cases) {
        CollectionsWorld w;
        LocalSkinModel skin = OwnSkin(w, 5, "One", 1);
        engine::Texture2D preview(32, 32, c.stored);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                preview.SetPixel(x, y, {x / 32.0f, y / 32.0f, 0.5f, x < 16 ? 1.0f : 0.25f});
        engine::File::WriteAllBytes(skin.pathToPreview, preview.EncodeToPNG());
        StoreSkins({skin});
        w.OpenMenu();
        ScreenManager::_instnce->OpenMySkins();
        w.Frames(3);
        auto* image = Entries(w).at(0)->_image.Get();
        ASSERT_TRUE(image->sprite()) << c.what;
        const engine::Texture2D& shown = *image->sprite()->texture();
        EXPECT_EQ(shown.format(), c.kept) << c.what;
        EXPECT_EQ(shown.GetPixels32(), PixelsOfFile(skin.pathToPreview)) << c.what;
    }
}

// A stored preview is far larger than its cell: it is kept at the cell's pixel size (a list of
// them would otherwise hold 0.59 MB a cell), each pixel averaged from the block it covers, so
// its four coloured quarters and a one-pixel checker (grey on average) still show.
TEST(MySkins, APreviewIsKeptAtTheSizeItsCellShows) {
    CollectionsWorld w;
    LocalSkinModel skin = OwnSkin(w, 5, "Big", 1);
    engine::Texture2D big(384, 384);
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 384; ++x) {
            bool right = x >= 192, top = y >= 192;
            engine::Color c = right ? (top ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1})
                                    : (top ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1});
            if (!right && !top && y < 96)
                c = ((x + y) % 2) ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
            big.SetPixel(x, y, c);
        }
    engine::File::WriteAllBytes(skin.pathToPreview, big.EncodeToPNG());
    StoreSkins({skin});
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frames(3);
    auto* image = Entries(w).at(0)->_image.Get();
    ASSERT_TRUE(image->sprite());
    const auto& shown = *image->sprite()->texture();
    const engine::Rect cell = image->rectTransform()->WorldRect();
    ASSERT_GT(cell.width, 1.0f);
    EXPECT_LE(shown.width(), 384 * 3 / 4);
    EXPECT_LE(shown.width(), static_cast<int>(std::ceil(std::min(cell.width, cell.height))));
    EXPECT_EQ(shown.width(), shown.height());
    const int n = shown.width();
    auto at = [&](float fx, float fy) { return shown.GetPixel(int(fx * n), int(fy * n)); };
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    EXPECT_TRUE(near(at(0.75f, 0.75f), {1, 0, 0, 1}));
    EXPECT_TRUE(near(at(0.25f, 0.75f), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(0.75f, 0.25f), {0, 0, 1, 1}));
    EXPECT_TRUE(near(at(0.25f, 0.40f), {1, 1, 1, 1}));
    float sum = 0;
    int count = 0;
    for (int y = int(0.02f * n); y < int(0.22f * n); ++y)
        for (int x = int(0.05f * n); x < int(0.45f * n); ++x, ++count)
            sum += shown.GetPixel(x, y).r;
    EXPECT_NEAR(sum / count, 0.5f, 0.05f) << "the checker keeps its grey";
}
