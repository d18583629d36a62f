// Photos of the AR view, saving them to the gallery and sharing them.
#include "ar/PhotoTaker.h"
#include "ar/SharingModule.h"
#include "platform/ar/ArPlaneGenerator.h"
#include "platform/assets/File.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "tests/ar/ArTestSupport.h"

#include "platform/services/Toast.h"

#include <gtest/gtest.h>

#include <regex>

using namespace engine;
using artest::ArFixture;
namespace fs = std::filesystem;

namespace {

// Reads the screen for the capture through the real pixel source, and first records what was
// shown at that moment.
class ProbingPixelSource : public PixelSource {
public:
    // Takes over the global pixel source for as long as the probe lives. `inner` is not owned and
    // must outlive the probe, since reads are forwarded to it and the destructor installs it
    // again.
    explicit ProbingPixelSource(PixelSource* inner) : _inner(inner) { Texture2D::SetPixelSource(this); }
    ~ProbingPixelSource() override { Texture2D::SetPixelSource(_inner); }
    void ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY) override {
        // The callback runs before the pixels are copied, so it sees the scene exactly as the
        // capture finds it.
        if (onRead) onRead();
        _inner->ReadPixels(source, dest, destX, destY);
    }
    std::function<void()> onRead;

private:
    PixelSource* _inner;
};

// The tests make this fixture as a local variable, so each has its own scene. ArCanvas and
// TakedPhotoUI are children of Canvas, but the checks read `activeSelf`, an object's own flag,
// which does not change when its parent is switched off.
struct PhotoTest : ArFixture {
    PhotoTaker* photos = nullptr;
    SharingModule* sharing = nullptr;
    WaitPopUpHandler* popUp = nullptr;
    GameObject* canvas = nullptr;
    GameObject* arCanvas = nullptr;
    GameObject* result = nullptr;
    GameObject* pointCloud = nullptr;
    GameObject* visualizer = nullptr;
    // Not handed to the PhotoTaker; it serves as the control that hiding leaves unrelated objects
    // alone.
    GameObject* other = nullptr;

    PhotoTest() {
        popUp = AddAppServices();
        // The null renderer's screen holds this camera's clear colour.
        AddArCamera()->SetBackgroundColor({1, 0, 0, 1});
        // The scope stays open to the end of the constructor, so the PhotoTaker's references below
        // are all set while it is still open.
        Engine::BuildScope scope;
        GameObject::Create("DetectedPlanes")->AddComponent<services::ArPlaneGenerator>();
        pointCloud = GameObject::Create("PointCloud");
        visualizer = GameObject::Create("PointCloudVisualizer");
        other = GameObject::Create("Character");
        canvas = GameObject::CreateUI("Canvas", nullptr);
        arCanvas = GameObject::CreateUI("ArCanvas", canvas->transform());
        result = GameObject::CreateUI("TakedPhotoUI", canvas->transform());
        auto* preview = GameObject::CreateUI("Photo", result->transform())->AddComponent<Image>();
        // Starts hidden, so a test that later finds the panel active knows that a photo opened it.
        result->SetActive(false);

        auto* logic = GameObject::Create("ArLogic");
        photos = logic->AddComponent<PhotoTaker>();
        sharing = logic->AddComponent<SharingModule>();
        photos->_canvas = canvas;
        photos->_arCanvas = arCanvas;
        photos->_takedPhotoUI = result;
        photos->_discoverPointCloud = pointCloud;
        photos->_discoverPointCloudVisualizer = visualizer;
        photos->_photoPreview = preview;
    }

    // Searches the engine's objects afresh by tag on every call, because the planes are not built
    // by this fixture. The engine keeps ownership of the returned pointers.
    std::vector<GameObject*> Planes() {
        std::vector<GameObject*> out;
        for (auto& o : player.engine().Objects())
            if (o->CompareTag("DetectedPlane")) out.push_back(o.get());
        return out;
    }
    // The spelling has to match the file names that the PhotoTaker writes, or the photos would not
    // be counted.
    std::vector<fs::path> Photos() const { return FilesIn(data.Path(), "screeshot"); }
};

} // namespace

TEST(PhotoTaker, TheCaptureLeavesOutTheInterfaceAndTheArAidsWhichComeBackAtOnce) {
    PhotoTest t;
    // Let the session run before the planes are collected; the fixture itself creates none.
    t.Frames(2);
    auto planes = t.Planes();
    ASSERT_EQ(planes.size(), 2u); // the floor and the wall

    // A copy of the flags at the moment of the capture. It has to be taken then, because the
    // objects are active again by the time `Frames` returns.
    struct Seen {
        bool canvas, arCanvas, pointCloud, visualizer, other;
        std::vector<bool> planes;
    };
    std::vector<Seen> seen;
    // Declared after the fixture and `seen`, so it is destroyed before them and the earlier source
    // is back in place while they still exist.
    ProbingPixelSource probe(Texture2D::GetPixelSource());
    probe.onRead = [&] {
        Seen s{t.canvas->activeSelf(),     t.arCanvas->activeSelf(), t.pointCloud->activeSelf(),
               t.visualizer->activeSelf(), t.other->activeSelf(),    {}};
        for (GameObject* p : planes)
            s.planes.push_back(p->activeSelf());
        seen.push_back(s);
    };

    t.photos->StartTakePhoto();
    // Hidden at once, before the frame is drawn.
    EXPECT_FALSE(t.canvas->activeSelf());
    EXPECT_FALSE(t.pointCloud->activeSelf());
    // StartTakePhoto only hides things; the screen is read during the next frame.
    EXPECT_TRUE(seen.empty());
    t.Frames(1);

    // One photo reads the screen once. The check is an ASSERT because the lines below index
    // `seen[0]`.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].canvas);
    EXPECT_FALSE(seen[0].pointCloud);
    EXPECT_FALSE(seen[0].visualizer);
    EXPECT_EQ(seen[0].planes, std::vector<bool>(2, false));
    // Only those: the AR interface and everything else stay as they are.
    EXPECT_TRUE(seen[0].arCanvas);
    EXPECT_TRUE(seen[0].other);

    // Right after the capture, in the same frame.
    EXPECT_TRUE(t.canvas->activeSelf());
    EXPECT_TRUE(t.pointCloud->activeSelf());
    EXPECT_TRUE(t.visualizer->activeSelf());
    for (GameObject* p : planes)
        EXPECT_TRUE(p->activeSelf());
    EXPECT_TRUE(t.result->activeSelf());
    // The AR interface is on during the capture and goes off afterwards, when the result panel
    // takes its place.
    EXPECT_FALSE(t.arCanvas->activeSelf());
    EXPECT_TRUE(t.analytics.WasReported("Take photo"));

    // The photo is the drawn screen, shown in the panel and written to the data folder.
    ASSERT_TRUE(t.photos->_photo);
    EXPECT_EQ(t.photos->_photo->width(), 540);
    EXPECT_EQ(t.photos->_photo->height(), 960);
    // Red is the camera's clear colour from the fixture, so this pixel shows that the screen was
    // copied and the texture not left blank.
    EXPECT_EQ(t.photos->_photo->GetPixel(10, 900), (Color{1, 0, 0, 1}));
    auto* preview = t.photos->_photoPreview.Get();
    ASSERT_TRUE(preview->sprite());
    EXPECT_EQ(preview->sprite()->texture(), t.photos->_photo);
    auto files = t.Photos();
    ASSERT_EQ(files.size(), 1u);
    // The number is 0 or has one to eight digits without a leading zero: screeshot0.png and
    // screeshot42.png match, screeshot042.png does not.
    EXPECT_TRUE(
        std::regex_match(files[0].filename().string(), std::regex("screeshot(0|[1-9][0-9]{0,7})\\.png")));
    EXPECT_EQ(t.sharing->_path, files[0].string());
    // The 2 by 2 size is a placeholder that LoadImage replaces, so a width of 540 below proves
    // that the file was decoded.
    Texture2D written(2, 2);
    auto bytes = File::ReadAllBytes(files[0]);
    written.LoadImage(bytes);
    EXPECT_EQ(written.width(), 540);
    EXPECT_EQ(written.GetPixel(0, 0), (Color{1, 0, 0, 1}));

    // Closing undoes the swap made after the capture: the panel goes off and the AR interface
    // comes back.
    t.photos->CloseTakePhotoUI();
    EXPECT_FALSE(t.result->activeSelf());
    EXPECT_TRUE(t.arCanvas->activeSelf());
}

TEST(PhotoTaker, TheSpaceKeyTakesAPhotoWithoutTheEvent) {
    PhotoTest t;
    t.Frames(1);
    // No further frame is run here, so the whole capture, file included, must be done when `Key`
    // returns.
    t.Key(KeyCode::Space);
    EXPECT_EQ(t.Photos().size(), 1u);
    EXPECT_TRUE(t.result->activeSelf());
    EXPECT_FALSE(t.analytics.WasReported("Take photo"));
}

TEST(PhotoTaker, TwoQuickPhotosWriteTwoFilesAndTheSecondPathWins) {
    PhotoTest t;
    t.Frames(1);
    t.photos->StartTakePhoto();
    t.Frames(1);
    // Copied, because the next photo overwrites the module's path.
    std::string first = t.sharing->_path;
    t.photos->StartTakePhoto();
    t.Frames(1);
    std::string second = t.sharing->_path;
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(t.Photos().size(), 2u);

    // Two presses within one frame run two captures too.
    t.photos->StartTakePhoto();
    // The second call finds the canvas already hidden by the first. Both captures must still write
    // a file, 2 + 2 = 4, and the checks below make sure that nothing stays hidden after the pair.
    t.photos->StartTakePhoto();
    t.Frames(1);
    EXPECT_EQ(t.Photos().size(), 4u);
    EXPECT_TRUE(t.canvas->activeSelf());
    for (GameObject* p : t.Planes())
        EXPECT_TRUE(p->activeSelf());
}

TEST(PhotoTaker, APhotoThatCannotBeWrittenStillShowsButKeepsTheOldPath) {
    PhotoTest t;
    t.Frames(1);
    // A recognisable earlier path, to tell whether the failed write replaces it.
    t.sharing->SetPath("/earlier/photo.png");
    // This folder is never created, so writing the file fails while the capture and the preview go
    // on.
    t.engine().app().persistentDataPath = (t.data.Path() / "missing").string();
    t.photos->StartTakePhoto();
    t.Frames(1);
    EXPECT_TRUE(t.photos->_photo);
    EXPECT_TRUE(t.result->activeSelf());
    EXPECT_EQ(t.sharing->_path, "/earlier/photo.png");
}

TEST(PhotoTaker, SavingBeforeAnyPhotoSavesNothingButReportsAndShowsThePopUp) {
    PhotoTest t;
    t.Frames(1);
    // No photo was taken, so there is no picture to save; the report and the pop-up come all the
    // same.
    t.photos->SavetoGallery();
    EXPECT_TRUE(t.analytics.WasReported("Save photo"));
    EXPECT_TRUE(t.popUp->_window->activeSelf());
    EXPECT_TRUE(t.FilesIn(t.Album(), "").empty());
}

TEST(PhotoTaker, APhotoThatCannotBeSavedSaysSoAndWhyInsteadOfSayingWhereItWent) {
    PhotoTest t;
    t.Frames(1);
    t.photos->StartTakePhoto();
    t.Frames(1);
    // A file where the album should be.
    testsupport::WriteFile(t.Album(), "not a folder");
    // Drops earlier toasts, so that the count below covers this save alone.
    services::Toast::Instance().ClearShown();
    t.photos->SavetoGallery();
    EXPECT_FALSE(t.popUp->_window->activeSelf()) << "the wait pop-up stays for a save that failed";
    // Longer than the 1.5 seconds after which a successful save shows its toast, so a wrong
    // success message would turn up as a second entry.
    t.Wait(2);
    const auto& shown = services::Toast::Instance().Shown();
    ASSERT_EQ(shown.size(), 1u);
    // `rfind` with position 0 returns 0 only if the toast begins with this text; whatever follows
    // the album path is left open.
    EXPECT_EQ(
        shown[0].rfind("The photo was not saved.\nCause: cannot create the album " + t.Album().string(), 0),
        0u)
        << shown[0];
}

TEST(PhotoTaker, SavingPutsThePhotoInTheAlbumAndThePopUpClosesAfterOneAndAHalfSeconds) {
    PhotoTest t;
    t.Frames(1);
    t.photos->StartTakePhoto();
    t.Frames(1);
    t.photos->SavetoGallery();
    auto saved = t.FilesIn(t.Album(), "");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(std::regex_match(saved[0].filename().string(), std::regex("photo(0|[1-9][0-9]{0,7})\\.png")));
    Texture2D picture(2, 2);
    auto bytes = File::ReadAllBytes(saved[0]);
    picture.LoadImage(bytes);
    EXPECT_EQ(picture.width(), 540);
    EXPECT_EQ(picture.height(), 960);

    EXPECT_TRUE(t.popUp->_window->activeSelf());
    // 1.4 seconds and then 1.4 + 0.2 = 1.6 seconds bracket the closing time of 1.5.
    t.Wait(1.4);
    EXPECT_TRUE(t.popUp->_window->activeSelf());
    t.Wait(0.2);
    EXPECT_FALSE(t.popUp->_window->activeSelf());
    // Then a toast says where the photo went.
    const auto& shown = services::Toast::Instance().Shown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(),
              "Photo saved: " + saved[0].filename().string() + " in " + saved[0].parent_path().string());
}

TEST(PhotoTaker, SharingOpensTheSheetAboutASecondLaterOnceTheFileExists) {
    PhotoTest t;
    t.Frames(1);
    t.photos->StartTakePhoto();
    t.Frames(1);
    std::string path = t.sharing->_path;

    t.sharing->Share();
    EXPECT_TRUE(t.analytics.WasReported("Share photo"));
    EXPECT_TRUE(t.popUp->_window->activeSelf());
    // 0.95 seconds and then 0.95 + 0.1 = 1.05 seconds bracket the delay of about one second.
    t.Wait(0.95);
    EXPECT_TRUE(t.shares.Requests().empty());
    t.Wait(0.1);
    ASSERT_EQ(t.shares.Requests().size(), 1u);
    EXPECT_EQ(t.shares.Requests()[0].files, std::vector<std::string>{path});
    // Now 2.05 seconds after the call: the pop-up must be gone and the sheet must not have been
    // opened a second time.
    t.Wait(1.0);
    EXPECT_FALSE(t.popUp->_window->activeSelf());
    EXPECT_EQ(t.shares.Requests().size(), 1u);
}

TEST(PhotoTaker, SharingWaitsForAFileThatIsNotThereYet) {
    PhotoTest t;
    t.Frames(1);
    fs::path later = t.data.Path() / "screeshot42.png";
    // Shares a path directly, without a photo, so that the test decides when the file appears.
    t.photos->Share(later.string());
    // Well past the usual delay of about a second, so it is the missing file that holds the
    // request back.
    t.Wait(2.0);
    EXPECT_TRUE(t.shares.Requests().empty());
    // Three bytes are no valid picture; sharing needs the file to exist, not to decode.
    File::WriteAllBytes(later, std::vector<uint8_t>{1, 2, 3});
    t.Frames(4);
    ASSERT_EQ(t.shares.Requests().size(), 1u);
    EXPECT_EQ(t.shares.Requests()[0].files, std::vector<std::string>{later.string()});
}

TEST(SharingModule, TheShareButtonWaitsForAPhotoFile) {
    PhotoTest t;
    Button* button = nullptr;
    {
        Engine::BuildScope scope;
        button = GameObject::CreateUI("Share", t.result->transform())->AddComponent<Button>();
    }
    // Must be set before SetPath, which switches the button itself without waiting for a frame.
    t.sharing->_shareButton = button;
    t.sharing->SetPath("");
    EXPECT_FALSE(button->interactable());
    t.photos->StartTakePhoto();
    t.Frames(1);
    EXPECT_TRUE(button->interactable());
}

TEST(SharingModule, ASecondModuleInTheSameSceneRemovesItself) {
    PhotoTest t;
    // Marks the first module, so the test can tell that its path survives the arrival of the
    // second.
    t.sharing->SetPath("/first.png");
    GameObject* second = GameObject::Create("SecondSharing");
    second->AddComponent<SharingModule>();
    t.Frames(1);
    EXPECT_EQ(SharingModule::_instance.Get(), t.sharing);
    EXPECT_EQ(SharingModule::_instance->_path, "/first.png");
    bool stillThere = false;
    // Compares addresses only. `second` may already be destroyed here and must not be
    // dereferenced.
    for (auto& o : t.engine().Objects())
        if (o.get() == second) stillThere = true;
    EXPECT_FALSE(stillThere);
}

TEST(SharingModule, TheModuleOfANewlyLoadedSceneTakesOver) {
    // The plain fixture, because PhotoTest would already bring a SharingModule of its own.
    ArFixture t;
    SharingModule* first = nullptr;
    SharingModule* next = nullptr;
    // The builders run when their scene is loaded, so `first` and `next` are null until then.
    t.engine().RegisterScene("One",
                             [&] { first = GameObject::Create("Sharing")->AddComponent<SharingModule>(); });
    t.engine().RegisterScene("Two",
                             [&] { next = GameObject::Create("Sharing")->AddComponent<SharingModule>(); });
    t.engine().LoadScene("One");
    t.Frames(1);
    ASSERT_EQ(SharingModule::_instance.Get(), first);
    t.engine().LoadScene("Two");
    t.Frames(1);
    // Unlike a second module in the same scene, one from a newly loaded scene replaces the
    // instance. `first` belongs to the scene that was left and is not used again.
    EXPECT_EQ(SharingModule::_instance.Get(), next);
    EXPECT_TRUE(SharingModule::_instance);
}
