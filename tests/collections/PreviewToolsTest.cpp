/*
 * Runs the two preview tools as components in a bare scene on a headless player and compares the
 * pictures they write with expected pixels. Each test owns a temporary data folder, and a helper
 * loads a scene holding the tool and plays one frame before handing it back. The resources root is
 * static state shared with other tests, so it is pointed at that folder on entry and set back on
 * exit.
 */
#include "collections/PreviewCreater.h"
#include "collections/PreviewCut.h"
#include "platform/assets/File.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "tests/collections/CollectionsWorld.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A data folder in the authoring layout: <data>/Resources is also the packaged resources folder.
struct Workshop {
    // Declared before the player, so the player is destroyed first and the folder object outlives
    // it.
    testsupport::TempDir dir;
    player::HeadlessPlayer player;
    Workshop() {
        Debug::SetEcho(false);
        Debug::ClearLines();
        fs::create_directories(dir.Path() / "Resources/previews");
        fs::create_directories(dir.Path() / "Resources/previewsnew");
        player.engine().app().dataPath = dir.Str();
        player.engine().app().screenWidth = 1080;
        player.engine().app().screenHeight = 1920;
        Resources::SetRoot(dir.Path() / "Resources");
    }
    ~Workshop() { Resources::SetRoot(testsupport::ResourcesDir()); }
    // The wire callback runs inside the scene builder, right after the component is added, so its
    // references are set before the frame below is played.
    template <class T> T* Run(std::function<void(T*)> wire = {}) {
        T* tool = nullptr;
        player.engine().RegisterScene("Tools", [&] {
            tool = GameObject::Create("Tools")->AddComponent<T>();
            if (wire) wire(tool);
        });
        player.engine().LoadScene("Tools");
        player.Frame();
        return tool;
    }
};

// Integer division drops the middle column of an odd width: 513 / 2 gives 256 columns. Rows keep
// the order of GetPixels32, so the result compares directly with a cut picture.
std::vector<Color32> LeftHalf(const Texture2D& t) {
    auto all = t.GetPixels32();
    std::vector<Color32> half;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width() / 2; ++x)
            half.push_back(all[size_t(y) * t.width() + x]);
    return half;
}

} // namespace

TEST(PreviewTools, TheCutterKeepsTheLeftHalfOfEveryPicture) {
    Workshop w;
    auto wide = testworld::SkinPicture(1, 512, 256);
    auto odd = testworld::SkinPicture(2, 513, 10);
    File::WriteAllBytes(w.dir.Path() / "Resources/previews/A.png", wide->EncodeToPNG());
    File::WriteAllBytes(w.dir.Path() / "Resources/previews/B.png", odd->EncodeToPNG());

    auto* cut = w.Run<PreviewCut>();
    // The cutter works in a coroutine, so its files are read only once none is left running; the
    // bound turns a hang into a failure.
    ASSERT_TRUE(w.player.RunUntil([&] { return cut->RunningCoroutines("Saver") == 0; }, 120));

    Texture2D a(2, 2), b(2, 2);
    a.LoadImage(File::ReadAllBytes(w.dir.Path() / "Resources/previewsnew/A.png"));
    b.LoadImage(File::ReadAllBytes(w.dir.Path() / "Resources/previewsnew/B.png"));
    EXPECT_EQ(a.width(), 256);
    EXPECT_EQ(a.height(), 256);
    EXPECT_EQ(a.GetPixels32(), LeftHalf(*wide));
    EXPECT_EQ(b.width(), 256);
    EXPECT_EQ(b.height(), 10);
    EXPECT_EQ(b.GetPixels32(), LeftHalf(*odd));
    // The log carries the unrounded half, 513 / 2 = 256.5, while picture B has 256 columns.
    EXPECT_TRUE(Debug::Contains("256.5"));
}

TEST(PreviewTools, TheCutterEndsAtOnceWithoutPictures) {
    Workshop w;
    auto* cut = w.Run<PreviewCut>();
    EXPECT_EQ(cut->RunningCoroutines("Saver"), 0);
    EXPECT_TRUE(fs::is_empty(w.dir.Path() / "Resources/previewsnew"));
}

TEST(PreviewTools, EachCaptureReplacesTestPng) {
    Workshop w;
    Camera* camera = nullptr;
    auto* creater = w.Run<PreviewCreater>([&](PreviewCreater* c) {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(1080, 1920));
        camera->SetBackgroundColor({1, 0, 0, 1});
        c->_screeshotCamera = camera;
    });
    creater->Create();
    w.player.Frame();
    fs::path file = w.dir.Path() / "test.png";
    auto first = testworld::PixelsOfFile(file);
    EXPECT_EQ(first.size(), 768u * 768u);
    EXPECT_EQ(first[0], (Color32{255, 0, 0, 255}));

    // The second capture is asked for with the Space key instead of Create(). A blue first pixel
    // in the same file shows that the red picture was replaced.
    camera->SetBackgroundColor({0, 0, 1, 1});
    w.player.engine().input().Key(KeyCode::Space, true);
    w.player.Frame();
    w.player.engine().input().Key(KeyCode::Space, false);
    w.player.Frame();
    EXPECT_EQ(testworld::PixelsOfFile(file)[0], (Color32{0, 0, 255, 255}));
}
