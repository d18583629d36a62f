#include "collections/PreviewCapture.h"
#include "collections/SkinNaming.h"
#include "collections/SkindAdder.h"
#include "platform/assets/RenderTexture.h"
#include "platform/player/ScriptRunner.h"
#include "platform/records/JsonUtility.h"
#include "platform/scene3d/Material.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/collections/AppWorld.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

fixtures::Bytes Png(int width, int height) {
    return SkinPicture(1, width, height)->EncodeToPNG();
}

fixtures::Bytes Jpeg(int width, int height) {
    return fixtures::EncodeJpeg(fixtures::SamplePicture(fixtures::PngForm::RGB8, width, height));
}

std::vector<fs::path> PngsIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".png") out.push_back(e.path());
    return out;
}

// Reads pixels through the installed source and remembers what was asked.
class RecordingPixelSource : public engine::PixelSource {
public:
    explicit RecordingPixelSource(engine::PixelSource* inner) : _inner(inner) {}
    void ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int x, int y) override {
        rects.push_back(source);
        targets.push_back(engine::RenderTexture::Active());
        _inner->ReadPixels(source, dest, x, y);
    }
    std::vector<engine::Rect> rects;
    std::vector<engine::RenderTexture*> targets;

private:
    engine::PixelSource* _inner;
};

} // namespace

TEST(Import, SkinSizedPicturesBecomeAPreviewAndTheNamingScreen) {
    struct Case {
        const char* name;
        fixtures::Bytes bytes;
        int width, height;
        bool accepted;
    };
    const Case cases[] = {
        {"classic.png", Png(64, 64), 64, 64, true}, {"hd.png", Png(128, 128), 128, 128, true},
        {"legacy.png", Png(64, 32), 64, 32, false}, {"photo.jpg", Jpeg(64, 64), 64, 64, true},
        {"wide.png", Png(128, 64), 128, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppWorld w;
        w.OpenMenu();
        fs::path picture = w.temp.Path() / c.name;
        engine::File::WriteAllBytes(picture, c.bytes);
        auto* adder = w.Find<SkindAdder>();

        adder->UploadSkin();
        ASSERT_TRUE(w.gallery.Pending());
        EXPECT_EQ(w.gallery.Pending()->title, " pickscreenShot");
        EXPECT_EQ(w.gallery.Pending()->mime, "image/*");
        w.Frame();
        EXPECT_TRUE(
            w.menu.overlayCanvas->transform()->Find("GalleryPathField/Window")->gameObject()->activeSelf());
        ASSERT_TRUE(w.gallery.Answer(picture.string()));
        w.Frames(2);

        // The capture model wears the picture whatever its size.
        ASSERT_NE(adder->_skinMaterial->mainTexture(), nullptr);
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->width(), c.width);
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->height(), c.height);
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->filterMode(), engine::FilterMode::Point);
        EXPECT_EQ(adder->_badSkinPopUp->activeSelf(), !c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(PngsIn(w.data).empty());
            EXPECT_NE(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
            continue;
        }
        const LocalSkinModel& made = w.Find<SkinNaming>()->_localSkinModel;
        EXPECT_GE(made.ID, 0);
        EXPECT_LT(made.ID, 100000);
        EXPECT_EQ(made.pathToSkin, picture.string());
        EXPECT_EQ(made.pathToPreview, (w.data / (std::to_string(made.ID) + ".png")).string());
        EXPECT_EQ(made.name, "");
        engine::Texture2D preview(2, 2);
        preview.LoadImage(engine::File::ReadAllBytes(made.pathToPreview));
        EXPECT_EQ(preview.width(), 768);
        EXPECT_EQ(preview.height(), 768);
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
        EXPECT_TRUE(w.menu.skinName->activeSelf());
        EXPECT_EQ(w.Find<SkinNaming>()->_skinPreview->sprite()->texture()->width(), 768);
        // Nothing is stored before the name is confirmed.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalSkinBase"));
    }
}

TEST(Import, FailedPicksAreLoggedAndChangeNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> answer;
        std::string bytes; // written to the answer's path when not empty
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, ""},
        {"missing file", std::string("/nonexistent/skin.png"), ""},
        {"not a picture", std::string("corrupt.png"), "not a picture at all"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppWorld w;
        w.OpenMenu();
        std::optional<std::string> answer = c.answer;
        if (!c.bytes.empty()) {
            answer = (w.temp.Path() / *c.answer).string();
            testsupport::WriteFile(*answer, c.bytes);
        }
        ScreenType before = ScreenManager::_instnce->CurrentScreen();
        w.Find<SkindAdder>()->UploadSkin();
        w.gallery.Answer(answer);
        w.Frames(2);
        EXPECT_TRUE(engine::Debug::Contains("Cathc"));
        EXPECT_FALSE(w.Find<SkindAdder>()->_badSkinPopUp->activeSelf());
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), before);
        EXPECT_TRUE(PngsIn(w.data).empty());
    }
}

TEST(Import, ARequestThatCannotBeMadeLogsNoPath) {
    AppWorld w;
    w.OpenMenu();
    auto* adder = w.Find<SkindAdder>();
    adder->UploadSkin();
    EXPECT_FALSE(engine::Debug::Contains("NoPath"));
    adder->UploadSkin(); // the first pick still waits
    EXPECT_TRUE(engine::Debug::Contains("NoPath"));
}

TEST(Import, ThePreviewIsTheCentredSquareOfTheCaptureTarget) {
    EXPECT_EQ(PreviewSquare(1080, 1920), (engine::Rect{156, 576, 768, 768}));
    EXPECT_EQ(PreviewSide(961), 384);

    AppWorld w;
    w.OpenMenu();
    RecordingPixelSource recorder(engine::Texture2D::GetPixelSource());
    engine::Texture2D::SetPixelSource(&recorder);
    fs::path picture = w.temp.Path() / "skin.png";
    engine::File::WriteAllBytes(picture, Png(64, 64));
    auto* adder = w.Find<SkindAdder>();
    adder->UploadSkin();
    w.gallery.Answer(picture.string());
    w.Frames(2);
    engine::Texture2D::SetPixelSource(&w.player.renderer());

    ASSERT_EQ(recorder.rects.size(), 1u);
    EXPECT_EQ(recorder.rects[0], (engine::Rect{156, 576, 768, 768}));
    EXPECT_EQ(recorder.targets[0], adder->_screeshotCamera->targetTexture().get());
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
    // The null renderer leaves the camera's clear colour in its target: that is the preview.
    auto pixels = PixelsOfFile(w.Find<SkinNaming>()->_localSkinModel.pathToPreview);
    EXPECT_EQ(pixels[0], engine::ToColor32(adder->_screeshotCamera->backgroundColor()));
}

TEST(Import, ScriptedPicksAndDropsAnswerTheGallery) {
    AppWorld w;
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frame();
    fs::path picture = w.temp.Path() / "skin.png";
    engine::File::WriteAllBytes(picture, Png(64, 64));

    player::ScriptRunner cancel(
        "press-action SkindAdder.UploadSkin\npick cancel\nframes 2\nexpect-log Cathc\n");
    EXPECT_TRUE(w.player.Run(cancel, 60)) << cancel.Error();

    player::ScriptRunner pick("pick " + picture.string() +
                              "\npress-action SkindAdder.UploadSkin\nframes 3\n");
    EXPECT_TRUE(w.player.Run(pick, 60)) << pick.Error();
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
    EXPECT_EQ(w.Find<SkinNaming>()->_localSkinModel.pathToSkin, picture.string());

    // A file dropped onto the menu with no pick waiting is imported too.
    ScreenManager::_instnce->OpenMySkins();
    fs::path dropped = w.temp.Path() / "dropped.png";
    engine::File::WriteAllBytes(dropped, Png(128, 128));
    player::ScriptRunner drop("drop " + dropped.string() + "\nframes 3\n");
    EXPECT_TRUE(w.player.Run(drop, 60)) << drop.Error();
    EXPECT_EQ(w.Find<SkinNaming>()->_localSkinModel.pathToSkin, dropped.string());
}

TEST(Import, SeveralPicturesBecomeOneOwnSkinEach) {
    // A pick of several files and a drop of several files in one frame take the same road.
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "picked");
        AppWorld w;
        w.OpenMenu();
        auto* adder = w.Find<SkindAdder>();
        std::vector<std::string> paths;
        for (auto [name, seed, width, height] : {std::tuple{"first.png", 1, 64, 64},
                                                 {"too wide.png", 2, 128, 64},
                                                 {"second.png", 3, 64, 64},
                                                 {"third.png", 4, 128, 128}}) {
            fs::path file = w.temp.Path() / name;
            engine::File::WriteAllBytes(file, SkinPicture(seed, width, height)->EncodeToPNG());
            paths.push_back(file.string());
        }
        if (dropped) {
            for (auto& p : paths)
                ASSERT_TRUE(w.gallery.Drop(p));
        } else {
            adder->UploadSkin();
            ASSERT_TRUE(w.gallery.AnswerPaths(paths));
        }
        w.Frames(12);

        // The first goes to the naming screen, as a single pick does.
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
        const LocalSkinModel& named = w.Find<SkinNaming>()->_localSkinModel;
        EXPECT_EQ(named.pathToSkin, paths[0]);
        // The other skins join the collection under their file names; the bad one is refused.
        auto stored = engine::JsonUtility::FromJson<LocalSkinsBase>(
            engine::PlayerPrefs::GetString("LocalSkinBase", "{}"));
        ASSERT_EQ(stored.LocalSkins.size(), 2u);
        EXPECT_EQ(stored.LocalSkins[0].pathToSkin, paths[2]);
        EXPECT_EQ(stored.LocalSkins[0].name, "second");
        EXPECT_EQ(stored.LocalSkins[1].pathToSkin, paths[3]);
        EXPECT_EQ(stored.LocalSkins[1].name, "third");
        // A preview of its own for each (the capture rig took them one after the other).
        EXPECT_EQ(PngsIn(w.data).size(), 3u);
        EXPECT_NE(stored.LocalSkins[0].ID, stored.LocalSkins[1].ID);
        EXPECT_TRUE(fs::exists(stored.LocalSkins[0].pathToPreview));
        EXPECT_TRUE(fs::exists(stored.LocalSkins[1].pathToPreview));
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->width(), 128) << "the last picture was captured last";
        EXPECT_TRUE(adder->_badSkinPopUp->activeSelf());
    }
}
