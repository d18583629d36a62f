// The view panel's cape row on the real preview scene: a packaged cape or an own one added from a
// picture is worn, as a cape or as elytra, each skin keeps its own choice, and deleting an own
// cape takes it off.
#include "preview/CapeChoice.h"
#include "collections/OwnCapes.h"
#include "platform/assets/File.h"
#include "platform/services/Gallery.h"
#include "platform/services/Toast.h"
#include "platform/ui/Text.h"
#include "scenes/templates/PlayerCape.h"
#include "tests/preview/PreviewSceneSupport.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

struct Capes : previewtest::PreviewWorld {
    testsupport::TempDir data;
    services::Toast& toast = testServices.bundle.Toasts();

    Capes() : PreviewWorld([](services::DesktopServices::Options& o) { o.screenToast.reset(); }) {
        engine().app().persistentDataPath = data.Str();
        // Picks answer in a later frame, through the pump.
        services::InstallGalleryPump(engine());
        OpenSkin(0);
        Tap("PreviewCanvas/ToolRow/View");
    }
    scenes::PlayerCape* Worn() { return Get<scenes::PlayerCape>("Player/Model"); }
    std::string Caption() { return Get<engine::Text>("PreviewCanvas/ViewPanel/Capes/Cape/Label")->text(); }
    void Press(const char* chip) { Tap(std::string("PreviewCanvas/ViewPanel/Capes/") + chip); }
    // The "My capes" strip's entries, in order, and whether each is the one worn.
    std::vector<std::string> Strip() {
        std::vector<std::string> names;
        engine::Transform* content = Find("PreviewCanvas/ViewPanel/MyCapes/Viewport/Content")->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            engine::GameObject* entry = content->GetChild(i)->gameObject();
            if (!entry->activeSelf()) continue; // going at the end of the frame
            names.push_back(entry->name());
        }
        return names;
    }
    fs::path Picture(const char* name, int width, int height) {
        engine::Texture2D t(width, height);
        t.SetPixels32(
            std::vector<engine::Color32>(size_t(width) * height, engine::Color32{90, 20, 160, 255}));
        fs::path file = data.Path() / name;
        engine::File::WriteAllBytes(file, t.EncodeToPNG());
        return file;
    }
};

} // namespace

TEST(CapeChoice, APackagedCapeIsWornAsCapeOrElytraAndEachSkinRemembersItsOwn) {
    Capes v;
    ASSERT_TRUE(v.Worn());
    EXPECT_FALSE(v.Worn()->cape());
    EXPECT_EQ(v.Caption(), "No cape");
    EXPECT_EQ(v.Strip(), (std::vector<std::string>{"Cape ", "Cape shipped:creeper", "Cape shipped:crimson",
                                                   "Cape shipped:ocean"}));
    // An entry of the strip wears its cape; the chip steps on from there, round to none.
    v.Tap("PreviewCanvas/ViewPanel/MyCapes/Viewport/Content/Cape shipped:ocean");
    EXPECT_EQ(v.Caption(), "Ocean");
    v.Press("Cape");
    EXPECT_EQ(v.Caption(), "No cape");
    EXPECT_FALSE(v.Worn()->cape());

    v.Press("Cape"); // the first packaged cape, by file name
    ASSERT_TRUE(v.Worn()->cape());
    EXPECT_EQ(v.Worn()->cape()->width(), 64);
    EXPECT_EQ(v.Caption(), "Creeper");
    EXPECT_TRUE(v.Find("Player/Model/Body/Cape")->activeSelf());
    EXPECT_FALSE(v.Find("PreviewCanvas/ViewPanel/Capes/DeleteCape")->activeSelf()) << "a packaged cape stays";
    v.Press("Elytra");
    EXPECT_TRUE(v.Worn()->asElytra());
    v.Frames(1);
    EXPECT_FALSE(v.Find("Player/Model/Body/Cape")->activeSelf());
    EXPECT_TRUE(v.Find("Player/Model/Body/Elytra")->activeSelf());

    // Another skin wears what it remembers (nothing yet); back again, the choice returns.
    SkinSelector::_instance->NextSkin();
    v.Frames(1);
    EXPECT_FALSE(v.Worn()->cape());
    SkinSelector::_instance->PreviousSkin();
    v.Frames(1);
    ASSERT_TRUE(v.Worn()->cape());
    EXPECT_TRUE(v.Worn()->asElytra());
    EXPECT_EQ(v.Caption(), "Creeper");
    // Kept in the settings: a later visit of the skin finds it too.
    auto stored = OwnCapes::CapeOf("skin:101");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cape, "shipped:creeper");
}

TEST(CapeChoice, AnAddedPictureBecomesAnOwnCapeWornAtOnceAndDeletingTakesItOff) {
    Capes v;
    // A skin picture is refused with the reason, and nothing is kept.
    v.testServices.Gallery().AnswerNext(v.Picture("skin.png", 64, 64).string());
    v.Press("AddCape");
    v.Frames(2);
    ASSERT_FALSE(v.toast.Shown().empty());
    EXPECT_NE(v.toast.Shown().back().find("skin.png is not a cape picture"), std::string::npos)
        << v.toast.Shown().back();
    EXPECT_TRUE(OwnCapes::List().empty());
    EXPECT_FALSE(v.Worn()->cape());

    v.testServices.Gallery().AnswerNext(v.Picture("Purple.png", 128, 64).string());
    v.Press("AddCape");
    v.Frames(2);
    EXPECT_EQ(v.toast.Shown().back(), "Cape added: Purple");
    ASSERT_EQ(OwnCapes::List().size(), 1u);
    ASSERT_TRUE(v.Worn()->cape());
    EXPECT_EQ(v.Worn()->cape()->width(), 128);
    EXPECT_EQ(v.Caption(), "Purple");
    v.Frames(1);
    EXPECT_EQ(v.Strip().at(1), "Cape own:" + std::to_string(OwnCapes::List()[0].ID)) << "own capes first";

    fs::path copy = OwnCapes::List()[0].pathToCape;
    v.Press("DeleteCape");
    EXPECT_TRUE(OwnCapes::List().empty());
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(v.Worn()->cape());
    EXPECT_EQ(v.Caption(), "No cape");
    v.Frames(1);
    EXPECT_EQ(v.Strip().size(), 4u);
}
