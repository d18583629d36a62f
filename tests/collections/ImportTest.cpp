/*
 * Drives skin import from the request for a picture to what ends up in the preferences and the
 * data folder. The tests build a CollectionsWorld and open its menu, then start a pick through
 * SkindAdder or drop a file, answer the gallery, and run frames before looking at the result. A
 * single good picture leads to a preview and the naming screen, several at once are stored
 * straight away under their file names, and a failed pick must leave stored data and screen alone.
 * One test instead checks TypedPaths alone, the parsing of typed or pasted text into paths.
 */
#include "collections/PreviewCapture.h"
#include "collections/SkinBatchImport.h"
#include "collections/SkinNaming.h"
#include "collections/SkindAdder.h"
#include "platform/assets/RenderTexture.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Utf8.h"
#include "platform/player/ScriptRunner.h"
#include "platform/records/JsonUtility.h"
#include "platform/scene3d/Material.h"
#include "platform/services/HomeDir.h"
#include "platform/services/TypedPaths.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

// The seed stays at 1, so callers vary only the size; tests that need pictures told apart call
// SkinPicture with their own seeds.
fixtures::Bytes Png(int width, int height) {
    return SkinPicture(1, width, height)->EncodeToPNG();
}

fixtures::Bytes Jpeg(int width, int height) {
    return fixtures::EncodeJpeg(fixtures::SamplePicture(fixtures::PngForm::RGB8, width, height));
}

// Looks only at the folder itself, not below it, and matches the extension exactly, so a kept
// ".jpg" is not counted. The order is unspecified, which is why callers use only the count. The
// folder must exist, since the iterator throws otherwise.
std::vector<fs::path> PngsIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().extension() == ".png") out.push_back(e.path());
    return out;
}

// Reads pixels through the installed source and remembers what was asked.
class RecordingPixelSource : public engine::PixelSource {
public:
    // Does not own the inner source, which has to outlive this object because each read is passed
    // on to it.
    explicit RecordingPixelSource(engine::PixelSource* inner) : _inner(inner) {}
    void ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int x, int y) override {
        rects.push_back(source);
        // Taken during the call, because the active target may be different again by the time the
        // test looks.
        targets.push_back(engine::RenderTexture::Active());
        // Forwarding keeps the capture working as usual, so the preview file can still be checked
        // for real pixels.
        _inner->ReadPixels(source, dest, x, y);
    }
    // Filled in step with targets: entry i of both belongs to the same read.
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
        // Of the sizes in the table, 64x64 and 128x128 are accepted, while 64x32 and 128x64 are
        // refused. The accepted JPEG shows that the format does not decide it.
        bool accepted;
    };
    const Case cases[] = {
        {"classic.png", Png(64, 64), 64, 64, true}, {"hd.png", Png(128, 128), 128, 128, true},
        {"legacy.png", Png(64, 32), 64, 32, false}, {"photo.jpg", Jpeg(64, 64), 64, 64, true},
        {"wide.png", Png(128, 64), 128, 64, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case: the checks below expect no LocalSkinBase key and exactly one
        // PNG in the data folder, although an earlier case has already saved a skin.
        CollectionsWorld w;
        w.OpenMenu();
        // The picked file lies outside the data folder's own listing, so PngsIn(w.data) counts
        // only what the import wrote.
        fs::path picture = w.temp.Path() / c.name;
        engine::File::WriteAllBytes(picture, c.bytes);
        auto* adder = w.Find<SkindAdder>();

        adder->UploadSkin();
        // An ASSERT, because the next lines dereference the pending request.
        ASSERT_TRUE(w.gallery.Pending());
        EXPECT_EQ(w.gallery.Pending()->title, " pickscreenShot");
        EXPECT_EQ(w.gallery.Pending()->mime, "image/*");
        w.Frame();
        EXPECT_TRUE(
            w.menu.overlayCanvas->transform()->Find("GalleryPathField/Window")->gameObject()->activeSelf());
        ASSERT_TRUE(w.gallery.Answer(picture.string()));
        // The answer is taken up while frames run, so nothing about the result can be checked
        // before this.
        w.Frames(2);

        // The capture model wears the picture whatever its size.
        ASSERT_NE(adder->_skinMaterial->mainTexture(), nullptr);
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->width(), c.width);
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->height(), c.height);
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->filterMode(), engine::FilterMode::Point);
        // The pop-up has to be open exactly when the picture is refused, so this one line covers
        // both outcomes.
        EXPECT_EQ(adder->_badSkinPopUp->activeSelf(), !c.accepted);
        if (!c.accepted) {
            // The pop-up says what size the picture is.
            std::string size = std::to_string(c.width) + " × " + std::to_string(c.height);
            // For legacy.png the text must contain "64 × 32", with the multiplication sign and not
            // the letter x.
            EXPECT_NE(adder->_badSkinReason->text().find(size), std::string::npos)
                << adder->_badSkinReason->text();
            EXPECT_TRUE(PngsIn(w.data).empty());
            EXPECT_NE(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
            // A refused picture makes no record, so the naming checks below do not apply to it.
            continue;
        }
        const LocalSkinModel& made = w.Find<SkinNaming>()->_localSkinModel;
        EXPECT_GE(made.ID, 0);
        EXPECT_LT(made.ID, 100000);
        EXPECT_EQ(made.pathToSkin, picture.string());
        // The preview is named after the record's ID: ID 42 would give 42.png in the data folder.
        EXPECT_EQ(made.pathToPreview, (w.data / (std::to_string(made.ID) + ".png")).string());
        EXPECT_EQ(made.name, "");
        // The 2x2 start size is a placeholder; the size checked next comes from the decoded file.
        engine::Texture2D preview(2, 2);
        preview.LoadImage(engine::File::ReadAllBytes(made.pathToPreview));
        // A 64x64 and a 128x128 skin both give 768, because the preview's size follows the capture
        // target and not the picture.
        EXPECT_EQ(preview.width(), 768);
        EXPECT_EQ(preview.height(), 768);
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
        EXPECT_TRUE(w.menu.skinName->activeSelf());
        EXPECT_EQ(w.Find<SkinNaming>()->_skinPreview->sprite()->texture()->width(), 768);
        // Nothing is stored, and no copy is made, before the name is confirmed.
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalSkinBase"));
        // The one PNG is the preview. The count holds for photo.jpg too, since its preview is also
        // a PNG.
        EXPECT_EQ(PngsIn(w.data).size(), 1u);

        // Saved, the record names a copy in the data folder with the picture's own bytes (a JPEG
        // stays a JPEG), so it does not depend on the picked file any more.
        w.Find<SkinNaming>()->Save();
        w.Frame();
        auto stored = engine::JsonUtility::FromJson<LocalSkinsBase>(
            engine::PlayerPrefs::GetString("LocalSkinBase", "{}"));
        ASSERT_EQ(stored.LocalSkins.size(), 1u);
        const fs::path kept = stored.LocalSkins[0].pathToSkin;
        EXPECT_EQ(kept.parent_path(), w.data);
        EXPECT_EQ(kept.extension(), fs::path(c.name).extension() == ".jpg" ? ".jpg" : ".png");
        // Equal bytes show that the picture was copied as it was, not decoded and encoded again.
        EXPECT_EQ(engine::File::ReadAllBytes(kept), c.bytes);
    }
}

TEST(Import, EveryFailedPickSaysWhyAndChangesNothing) {
    // The damaged cases are made from this valid picture: half.png keeps its first half, while
    // huge.png and photo.png only claim another size, so the test needs no large files.
    const fixtures::Bytes png = Png(64, 64);
    struct Case {
        const char* what;
        const char* file;      // nullptr: the pick is cancelled
        fixtures::Bytes bytes; // written to the file when not empty
        const char* reason;    // the key of the reason shown; nullptr: no pop-up
    };
    const Case cases[] = {
        {"cancelled", nullptr, {}, nullptr},
        {"missing file", "gone.png", {}, "BadSkinUnreadable"},
        {"a folder", ".", {}, "BadSkinUnreadable"},
        // A file name that is not UTF-8 is shown with U+FFFD.
        {"not a picture", "n\xF6tes.png", fixtures::ToBytes("not a picture at all"), "BadSkinNotPicture"},
        {"cut off", "half.png", fixtures::Bytes(png.begin(), png.begin() + png.size() / 2), "BadSkinCutOff"},
        {"far too large", "huge.png", fixtures::WithPngSize(png, 100000, 100000), "BadSkinTooLarge"},
        // Refused from the header: decoding would first take half a gigabyte, then find the rest cut off.
        {"a 64-megapixel PNG", "photo.png", fixtures::WithPngSize(png, 8192, 8192), "BadSkinTooLarge"},
        {"a 64-megapixel JPEG", "photo.jpg", fixtures::WithJpegSize(Jpeg(64, 64), 8192, 8192),
         "BadSkinTooLarge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CollectionsWorld w;
        w.OpenMenu();
        // Left empty for a cancelled pick, which is a different answer from a path that cannot be
        // read.
        std::optional<std::string> answer;
        // For "." this normalises to the temp folder itself, so the pick names a directory.
        if (c.file) answer = (w.temp.Path() / c.file).lexically_normal().string();
        // A case with bytes must also name a file, or the dereference has no value. "gone.png" has
        // no bytes and is therefore not created.
        if (!c.bytes.empty()) engine::File::WriteAllBytes(*answer, c.bytes);
        auto* adder = w.Find<SkindAdder>();
        // Kept only to compare identity later: a failed pick must leave the same texture object on
        // the model, not an equal one.
        auto* before = adder->_skinMaterial->mainTexture().get();
        ScreenType screen = ScreenManager::_instnce->CurrentScreen();

        adder->UploadSkin();
        w.gallery.Answer(answer);
        w.Frames(2);
        // Expected for a cancelled pick as well, which is otherwise silent because it opens no
        // pop-up.
        EXPECT_TRUE(engine::Debug::Contains("Cathc"));
        ASSERT_EQ(adder->_badSkinPopUp->activeSelf(), c.reason != nullptr);
        if (c.reason) {
            std::string shown = adder->_badSkinReason->text();
            EXPECT_NE(shown.find(*LocalizationManager::_instance->GetLocalizedValue(c.reason)),
                      std::string::npos)
                << shown;
            // The byte F6 is not valid UTF-8 here, so the name is looked for as "n", U+FFFD,
            // "tes.png", the form in which the pop-up has to show it.
            EXPECT_NE(shown.find(engine::ValidUtf8(fs::path(*answer).filename().string())), std::string::npos)
                << shown;
            // ValidUtf8 leaving the text unchanged means that no invalid byte from the file name
            // reached the pop-up.
            EXPECT_EQ(engine::ValidUtf8(shown), shown);
        }
        EXPECT_EQ(adder->_skinMaterial->mainTexture().get(), before);
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), screen);
        EXPECT_TRUE(PngsIn(w.data).empty());
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("LocalSkinBase"));
    }
}

TEST(Import, ARequestThatCannotBeMadeLogsNoPath) {
    CollectionsWorld w;
    w.OpenMenu();
    auto* adder = w.Find<SkindAdder>();
    // Neither an answer nor a frame follows, so this request is still pending when the second one
    // is made.
    adder->UploadSkin();
    EXPECT_FALSE(engine::Debug::Contains("NoPath"));
    adder->UploadSkin(); // the first pick still waits
    EXPECT_TRUE(engine::Debug::Contains("NoPath"));
}

TEST(Import, ThePreviewIsTheCentredSquareOfTheCaptureTarget) {
    // The square is centred on both axes: (1080 - 768) / 2 = 156 and (1920 - 768) / 2 = 576.
    EXPECT_EQ(PreviewSquare(1080, 1920), (engine::Rect{156, 576, 768, 768}));
    EXPECT_EQ(PreviewSide(961), 384);

    CollectionsWorld w;
    w.OpenMenu();
    // Wraps the source that the world installed, so the world has to be set up first.
    RecordingPixelSource recorder(engine::Texture2D::GetPixelSource());
    engine::Texture2D::SetPixelSource(&recorder);
    fs::path picture = w.temp.Path() / "skin.png";
    engine::File::WriteAllBytes(picture, Png(64, 64));
    auto* adder = w.Find<SkindAdder>();
    adder->UploadSkin();
    w.gallery.Answer(picture.string());
    w.Frames(2);
    // Put back before the first ASSERT, which may leave the test early; otherwise the engine would
    // keep a pointer to the destroyed recorder.
    engine::Texture2D::SetPixelSource(&w.player.renderer());

    ASSERT_EQ(recorder.rects.size(), 1u);
    EXPECT_EQ(recorder.rects[0], (engine::Rect{156, 576, 768, 768}));
    // The read must happen while the capture camera's own target is active, or it would copy
    // pixels from somewhere else.
    EXPECT_EQ(recorder.targets[0], adder->_screeshotCamera->targetTexture().get());
    // The capture has to reset the active target when it is done, so later drawing does not land
    // in the camera's texture.
    EXPECT_EQ(engine::RenderTexture::Active(), nullptr);
    // The null renderer leaves the camera's clear colour in its target: that is the preview.
    auto pixels = PixelsOfFile(w.Find<SkinNaming>()->_localSkinModel.pathToPreview);
    EXPECT_EQ(pixels[0], engine::ToColor32(adder->_screeshotCamera->backgroundColor()));
}

TEST(Import, ScriptedPicksAndDropsAnswerTheGallery) {
    CollectionsWorld w;
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frame();
    fs::path picture = w.temp.Path() / "skin.png";
    engine::File::WriteAllBytes(picture, Png(64, 64));

    player::ScriptRunner cancel(
        "press-action SkindAdder.UploadSkin\npick cancel\nframes 2\nexpect-log Cathc\n");
    EXPECT_TRUE(w.player.Run(cancel, 60)) << cancel.Error();

    // Here the pick comes before the press, the reverse of the cancel script, so the answer has to
    // be held until the request arrives.
    player::ScriptRunner pick("pick " + picture.string() +
                              "\npress-action SkindAdder.UploadSkin\nframes 3\n");
    EXPECT_TRUE(w.player.Run(pick, 60)) << pick.Error();
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
    EXPECT_EQ(w.Find<SkinNaming>()->_localSkinModel.pathToSkin, picture.string());

    // A file dropped onto the menu with no pick waiting is imported too.
    ScreenManager::_instnce->OpenMySkins();
    // A different file from the one just picked, so the last check cannot pass on the record left
    // by that pick.
    fs::path dropped = w.temp.Path() / "dropped.png";
    engine::File::WriteAllBytes(dropped, Png(128, 128));
    player::ScriptRunner drop("drop " + dropped.string() + "\nframes 3\n");
    EXPECT_TRUE(w.player.Run(drop, 60)) << drop.Error();
    EXPECT_EQ(w.Find<SkinNaming>()->_localSkinModel.pathToSkin, dropped.string());
}

TEST(Import, ThePathFieldStartsEmptyAndTakesAPastedAddress) {
    CollectionsWorld w;
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frame();
    fs::path picture = w.temp.Path() / "my skin.png";
    engine::File::WriteAllBytes(picture, Png(64, 64));
    // As a file manager copies it: an address with its space escaped.
    std::string address = "file://" + picture.parent_path().string() + "/my%20skin.png";
    // The trailing newline has to be dropped and %20 turned back into a space for the result to
    // equal the picture's path.
    engine::Clipboard::SetText(address + "\n");

    // A cancelled pick leaves its text behind; the next pick starts from an empty field.
    player::ScriptRunner script("press-action SkindAdder.UploadSkin\n"
                                "frames 2\n"
                                "type /no/such/file\n"
                                "press-action GalleryPathPrompt.Cancel\n"
                                "frames 2\n"
                                "press-action SkindAdder.UploadSkin\n"
                                "frames 2\n"
                                "key ctrl+v\n"
                                "key return\n"
                                "frames 3\n",
                                "paste.script");
    ASSERT_TRUE(w.player.Run(script, 120)) << script.Error();
    // Had "/no/such/file" stayed in the field, the pasted address would have been joined to it and
    // the pick would have failed.
    EXPECT_FALSE(w.Find<SkindAdder>()->_badSkinPopUp->activeSelf());
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
    EXPECT_EQ(w.Find<SkinNaming>()->_localSkinModel.pathToSkin, picture.string());
}

TEST(Import, TypedPathsAreReadAsAUserMeantThem) {
    // Asked from the same service, so the expected paths hold for whichever user runs the test.
    const std::string home = services::HomeDir();
    struct Case {
        const char* typed;
        std::vector<std::string> paths;
    };
    // A space splits a line of file addresses but stays part of a plain path. "~" expands only at
    // the start. Escapes are decoded byte by byte, so %D0%B9 becomes one Cyrillic letter, while
    // the "%" in "100%.png" has no hex digits after it and stays. An address on another host gives
    // no path.
    const Case cases[] = {
        {"", {}},
        {"   \n ", {}},
        {"/pics/skin.png", {"/pics/skin.png"}},
        {"  /pics/my skin.png  ", {"/pics/my skin.png"}},
        {"'/pics/my skin.png'", {"/pics/my skin.png"}},
        {"\"/pics/skin.png\"", {"/pics/skin.png"}},
        {"~/skin.png", {home + "/skin.png"}},
        {"~", {home}},
        {"/pics/~/skin.png", {"/pics/~/skin.png"}},
        {"file:///pics/my%20skin%2B1.png", {"/pics/my skin+1.png"}},
        {"file://localhost/pics/skin.png", {"/pics/skin.png"}},
        {"file:///pics/100%.png", {"/pics/100%.png"}},
        {"file:///pics/%D0%B9.png", {"/pics/й.png"}},
        {"file://otherhost/pics/skin.png", {}},
        {"file:///a.png file:///b%20c.png", {"/a.png", "/b c.png"}},
        {"/a.png\r\n~/b.png\n", {"/a.png", home + "/b.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(services::TypedPaths(c.typed), c.paths);
    }
}

TEST(Import, SeveralPicturesBecomeOneOwnSkinEachUnderItsFileName) {
    // A pick of several files and a drop of several files in one frame take the same road.
    for (bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "picked");
        CollectionsWorld w;
        w.OpenMenu();
        auto* adder = w.Find<SkindAdder>();
        std::vector<std::string> paths;
        // The first entry spells out std::tuple because the element type of the list is deduced
        // from it; the plain braces after it convert to that type. The refused picture sits in the
        // middle to show that the batch carries on after it.
        for (auto [name, seed, width, height] : {std::tuple{"first.png", 1, 64, 64},
                                                 {"too wide.png", 2, 128, 96},
                                                 {"second.png", 3, 64, 64},
                                                 {"third.png", 4, 128, 128}}) {
            fs::path file = w.temp.Path() / name;
            engine::File::WriteAllBytes(file, SkinPicture(seed, width, height)->EncodeToPNG());
            paths.push_back(file.string());
        }
        if (dropped) {
            // No frame runs between the drops, so they arrive together as one batch.
            for (auto& p : paths)
                ASSERT_TRUE(w.gallery.Drop(p));
        } else {
            adder->UploadSkin();
            ASSERT_TRUE(w.gallery.AnswerPaths(paths));
        }
        // More frames than for a single pick, because the skins are captured one after the other.
        w.Frames(12);

        // No naming screen: every skin joins the collection under its file name; the bad one
        // is listed in the batch's pop-up, not the single pick's.
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
        auto stored = engine::JsonUtility::FromJson<LocalSkinsBase>(
            engine::PlayerPrefs::GetString("LocalSkinBase", "{}"));
        ASSERT_EQ(stored.LocalSkins.size(), 3u);
        // Pairs an index into paths with the stored name. Index 1, "too wide.png", is left out, so
        // stored skin 1 is compared with paths[2].
        const std::vector<std::pair<size_t, std::string>> expected = {
            {0, "first"}, {2, "second"}, {3, "third"}};
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(engine::File::ReadAllBytes(stored.LocalSkins[i].pathToSkin),
                      engine::File::ReadAllBytes(paths[expected[i].first]));
            EXPECT_EQ(fs::path(stored.LocalSkins[i].pathToSkin).parent_path(), w.data);
            EXPECT_EQ(stored.LocalSkins[i].name, expected[i].second);
            EXPECT_TRUE(fs::exists(stored.LocalSkins[i].pathToPreview));
        }
        // A preview of its own for each (the capture rig took them one after the other), beside
        // the kept pictures.
        EXPECT_EQ(PngsIn(w.data).size(), 6u);
        EXPECT_NE(stored.LocalSkins[0].ID, stored.LocalSkins[1].ID);
        // "too wide.png" is 128 wide as well, but "second.png" at 64 comes after it, so 128 at the
        // end points to "third.png".
        EXPECT_EQ(adder->_skinMaterial->mainTexture()->width(), 128) << "the last picture was captured last";
        EXPECT_FALSE(adder->_badSkinPopUp->activeSelf());
        auto* batch = w.Find<SkinBatchImport>();
        ASSERT_EQ(batch->Problems().size(), 1u);
        EXPECT_EQ(batch->Problems()[0].file, "too wide.png");
        EXPECT_TRUE(batch->_summary->activeSelf());
    }
}
