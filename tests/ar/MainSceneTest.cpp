// The "MainScene" scene: how it is wired, the camera picture behind the view, placing the
// character by tapping the room, and the road through the whole app into a saved photo.
#include "ar/ArPlacementController.h"
#include "ar/CamerSetUp.h"
#include "ar/PhotoTaker.h"
#include "ar/SharingModule.h"
#include "catalogue/SkinSelector.h"
#include "platform/player/ScriptRunner.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/ArAnchor.h"
#include "platform/ui/Button.h"
#include "scenes/Scenes.h"
#include "tests/ar/ArTestSupport.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

using namespace engine;
using artest::ArFixture;

namespace {

struct SceneTest : ArFixture {
    SceneTest() {
        AddAppServices();
        engine().RegisterScene("MainScene", scenes::BuildMainScene);
        engine().RegisterScene("SkinPreview", [] { GameObject::Create("PreviewStandIn"); });
        engine().LoadScene("MainScene");
        Frames(3);
    }
    bool Run(const std::string& text) {
        player::ScriptRunner script(text, "ar-scene");
        bool ok = player.Run(script, 600);
        if (!ok) ADD_FAILURE() << script.Error();
        return ok;
    }
    Camera* ArCamera() { return FindObjectByPath("ArSession/FirstPersonCamera")->GetComponent<Camera>(); }
};

// Where the feed plane's picture corners land on the screen: uv (0, 0) and uv (1, 1).
std::pair<Vector3, Vector3> PictureCorners(Camera& camera, MeshRenderer& plane) {
    auto mesh = plane.GetComponent<MeshFilter>()->sharedMesh();
    Vector3 low{}, high{};
    for (int i = 0; i < mesh->vertexCount(); ++i) {
        Vector3 screen = camera.WorldToScreenPoint(plane.transform()->TransformPoint(mesh->vertices()[i]));
        if (mesh->uv()[i] == Vector2(0, 0)) low = screen;
        if (mesh->uv()[i] == Vector2(1, 1)) high = screen;
    }
    return {low, high};
}

} // namespace

TEST(MainScene, IsWiredForPhotosAndStartsWithTheResultPanelClosed) {
    SceneTest t;
    auto* photos = FindObjectOfType<PhotoTaker>();
    ASSERT_NE(photos, nullptr);
    for (const auto* ref : {&photos->_canvas, &photos->_takedPhotoUI, &photos->_arCanvas,
                            &photos->_discoverPointCloud, &photos->_discoverPointCloudVisualizer})
        EXPECT_TRUE(*ref);
    ASSERT_TRUE(photos->_photoPreview);
    // The AR controls and the result panel are both inside the interface hidden for photos.
    EXPECT_TRUE(photos->_arCanvas->transform()->IsChildOf(photos->_canvas->transform()));
    EXPECT_TRUE(photos->_takedPhotoUI->transform()->IsChildOf(photos->_canvas->transform()));
    EXPECT_FALSE(photos->_takedPhotoUI->activeSelf());
    EXPECT_TRUE(photos->_arCanvas->activeSelf());

    auto* placement = FindObjectOfType<ArPlacementController>();
    ASSERT_NE(placement, nullptr);
    EXPECT_EQ(placement->FirstPersonCamera.Get(), t.ArCamera());
    EXPECT_TRUE(t.analytics.WasReported("Ar scene started"));

    // Share waits for a photo; the buttons call what they should.
    ASSERT_TRUE(SharingModule::_instance);
    ASSERT_TRUE(SharingModule::_instance->_shareButton);
    EXPECT_FALSE(SharingModule::_instance->_shareButton->interactable());
    EXPECT_TRUE(SharingModule::_instance->_shareButton->onClick.Calls("SharingModule.Share"));
    for (const char* action :
         {"PhotoTaker.StartTakePhoto", "PhotoTaker.SavetoGallery", "PhotoTaker.CloseTakePhotoUI",
          "ArPlacementController.Reset", "CamerSetUp.SwitchCamera", "GoToScene.Load"}) {
        bool bound = false;
        for (auto& o : t.engine().Objects())
            if (auto* b = o->GetComponent<Button>()) bound = bound || b->onClick.Calls(action);
        EXPECT_TRUE(bound) << action;
    }
    // The planes and the point cloud show what the session found.
    EXPECT_EQ(FindGameObjectsWithTag("DetectedPlane").size(), 2u);
}

TEST(MainScene, TheCameraPictureFillsTheViewUprightAndTurnsForTheOtherCamera) {
    SceneTest t;
    auto* cameras = FindObjectOfType<CamerSetUp>();
    ASSERT_TRUE(cameras->webCamTexture);
    auto* plane = cameras->_plane->GetComponent<MeshRenderer>();
    EXPECT_EQ(plane->material()->mainTexture(), cameras->webCamTexture->texture());
    EXPECT_EQ(cameras->_image->texture(), cameras->webCamTexture->texture());

    Camera* camera = t.ArCamera();
    auto [low, high] = PictureCorners(*camera, *plane);
    // The picture's lower left at (or past) the screen's lower left, its upper right at the
    // upper right, beyond everything the scene holds.
    EXPECT_LE(low.x, 0.5f);
    EXPECT_LE(low.y, 0.5f);
    EXPECT_GE(high.x, 539.5f);
    EXPECT_GE(high.y, 959.5f);
    EXPECT_GT(low.z, 40);
    EXPECT_LT(low.z, camera->farClipPlane());

    EXPECT_GT(cameras->_image->uvRect().width, 0);
    t.Run("press-action CamerSetUp.SwitchCamera\nframes 2\n");
    EXPECT_EQ(cameras->webCamTexture->deviceName(), "Virtual Front Camera");
    std::tie(low, high) = PictureCorners(*camera, *plane);
    EXPECT_GE(low.x, 539.5f);
    EXPECT_GE(low.y, 959.5f);
    EXPECT_LE(high.x, 0.5f);
    EXPECT_LE(high.y, 0.5f);
    // The small live picture turns with it.
    EXPECT_LT(cameras->_image->uvRect().width, 0);
    EXPECT_LT(cameras->_image->uvRect().height, 0);
}

TEST(MainScene, TappingTheRoomPlacesTheCharacterFacingTheCamera) {
    SceneTest t;
    Camera* camera = t.ArCamera();
    Vector3 cameraAt = camera->transform()->position();

    // The floor.
    t.Run("tap 270 200\nframes 2\nexpect-tag Player\n");
    GameObject* player = FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    Transform* model = player->transform();
    ASSERT_TRUE(model->parent() && model->parent()->gameObject()->GetComponent<services::ArAnchor>());
    EXPECT_NEAR(model->position().y, 0, 1e-3f);
    EXPECT_LT(glm::distance(model->up(), Vector3(0, 1, 0)), 1e-4f);
    // The model looks along its -z.
    EXPECT_GT(glm::dot(-model->forward(), glm::normalize(cameraAt - model->position())), 0.9f);

    // The wall, after Reset: upright, its back to the wall, looking into the room.
    t.Run("press-action ArPlacementController.Reset\nframes 2\ntap 300 520\nframes 2\nexpect-tag Player\n");
    player = FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    model = player->transform();
    EXPECT_EQ(model->parent()->gameObject()->name(), "WallCharacter");
    EXPECT_LT(glm::distance(model->up(), Vector3(0, 1, 0)), 1e-4f);
    EXPECT_LT(glm::distance(-model->forward(), Vector3(0, 0, -1)), 1e-4f);
    EXPECT_GT(6.0f - model->position().z, 0.1f);

    // A photo opens the result panel and lets the photo be shared.
    t.Run("press-action PhotoTaker.StartTakePhoto\nframes 2\n");
    EXPECT_TRUE(FindObjectOfType<PhotoTaker>()->_takedPhotoUI->activeSelf());
    EXPECT_TRUE(SharingModule::_instance->_shareButton->interactable());
    EXPECT_EQ(t.FilesIn(t.data.Path(), "screeshot").size(), 1u);

    // Sharing it ends in the same share panel as the preview's, naming the photo's file.
    GameObject* panel = FindObjectByPath("OverlayCanvas/SharePanel/Window");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeSelf());
    t.Run("press-action SharingModule.Share\nwait 2\n");
    ASSERT_TRUE(panel->activeSelf());
    std::string shown = panel->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>()->text();
    EXPECT_NE(shown.find(t.FilesIn(t.data.Path(), "screeshot").front().string()), std::string::npos) << shown;
    t.Run("press OverlayCanvas/SharePanel/Window/Card/Buttons/Close\nframes 2\n");
    EXPECT_FALSE(panel->activeSelf());
}

TEST(MainScene, TheRoadFromASkinToASavedPhoto) {
    testsupport::WholeApp world(2, 6, {}, [](services::DesktopServices::Options& o) {
        artest::UseArServices(o, artest::StillRoom());
    });
    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);
    player::ScriptRunner script(R"(
        press-first PreviewFromJson 3
        frames 2
        expect-scene SkinPreview
        frames 10
        press-action SkinPreviewSceneManager.GoToAr
        frames 2
        expect-scene LoadingScreen
        wait 1.5
        expect-scene MainScene
        expect-event Ar scene started
        frames 5
        tap 270 200
        frames 3
        expect-tag Player
        press-action PhotoTaker.StartTakePhoto
        frames 2
        expect-event Take photo
        press-action PhotoTaker.SavetoGallery
        frames 2
        expect-event Save photo
    )",
                                "ar-road");
    ASSERT_TRUE(world.player.Run(script, 2000)) << script.Error();

    EXPECT_EQ(artest::ArFixture::FilesIn(world.data.Path(), "screeshot").size(), 1u);
    EXPECT_EQ(
        artest::ArFixture::FilesIn(world.testServices.pictures.Path() / "MinecraftArPhotos", "photo").size(),
        1u);
    // The placed character wears the skin that was opened.
    GameObject* character = FindWithTag("Player");
    ASSERT_NE(character, nullptr);
    auto renderers = character->GetComponentsInChildren<MeshRenderer>();
    ASSERT_FALSE(renderers.empty());
    for (MeshRenderer* r : renderers)
        EXPECT_EQ(r->material()->mainTexture(), SkinSelector::_instance->SelectedSkinImage());
}
