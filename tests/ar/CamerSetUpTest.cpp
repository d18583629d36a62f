// The camera feed on the plane and the raw image, and switching cameras.
#include "ar/CamerSetUp.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/RawImage.h"
#include "tests/ar/ArTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using artest::ArFixture;

namespace {

// A device with the first `count` cameras of the desktop feed.
class FewCameras : public services::CameraFeed {
public:
    FewCameras(services::CameraFeed& inner, int count) : _inner(inner), _count(count) {}
    std::vector<services::WebCamDevice> Devices() override {
        auto all = _inner.Devices();
        // The minimum keeps resize from growing the list, which would add nameless devices. A
        // count of 0 gives a device without cameras.
        all.resize(std::min<size_t>(all.size(), _count));
        return all;
    }
    std::unique_ptr<services::CameraSource> Open(const std::string& name) override {
        return _inner.Open(name);
    }

private:
    services::CameraFeed& _inner;
    size_t _count;
};

struct FeedTest : ArFixture {
    CamerSetUp* cameras = nullptr;
    MeshRenderer* renderer = nullptr;
    RawImage* image = nullptr;
    GameObject* plane = nullptr;
    // Stands on both displays before the feed starts, so a test can tell whether they were
    // replaced or left alone.
    std::shared_ptr<Texture2D> sceneTexture = std::make_shared<Texture2D>(4, 4);

    void Build(services::CameraFeed* custom = nullptr) {
        // The replacement must be in place before the first frame, when CamerSetUp lists the
        // devices. Without one, the fixture's own feed serves.
        if (custom) services::CameraFeed::SetInstance(custom);
        Engine::BuildScope scope;
        plane = GameObject::Create("FeedPlane");
        renderer = plane->AddComponent<MeshRenderer>();
        renderer->material()->SetMainTexture(sceneTexture);
        image = GameObject::CreateUI("Live", nullptr)->AddComponent<RawImage>();
        image->SetTexture(sceneTexture);
        cameras = GameObject::Create("Cameras")->AddComponent<CamerSetUp>();
        cameras->_renderer = renderer;
        cameras->_image = image;
        cameras->_plane = plane;
    }
    bool RotationIs(Vector3 euler) const {
        Quaternion want = Quaternion::Euler(euler);
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // allows a difference of about 1.6 degrees.
        return std::abs(glm::dot(plane->transform()->rotation().q, want.q)) > 0.9999f;
    }
};

} // namespace

TEST(CamerSetUp, WhenItStartsItListsTheCamerasAndShowsTheFirstOnesFeed) {
    FeedTest t;
    t.Build();
    t.Frames(1);
    EXPECT_EQ(t.cameras->_cameraDevices,
              (std::vector<std::string>{"Virtual Back Camera", "Virtual Front Camera"}));
    EXPECT_TRUE(Debug::Contains("Virtual Back Camera"));
    EXPECT_TRUE(Debug::Contains("Virtual Front Camera"));
    ASSERT_TRUE(t.cameras->webCamTexture);
    EXPECT_EQ(t.cameras->webCamTexture->deviceName(), "Virtual Back Camera");
    EXPECT_TRUE(t.cameras->webCamTexture->isPlaying());
    auto texture = t.cameras->webCamTexture->texture();
    EXPECT_EQ(t.renderer->material()->mainTexture(), texture);
    EXPECT_EQ(t.image->texture(), texture);
    EXPECT_EQ(texture->width(), t.world->pictureWidth);

    // The picture arrives with the next frame and keeps coming at the camera's frame rate.
    t.Frames(1);
    uint64_t revision = texture->Revision();
    EXPECT_GT(revision, 0u);
    EXPECT_NE(texture->GetPixel(27, 20), (Color{0, 0, 0, 0}));
    t.Frames(20);
    // 20 frames at 60 per second are a third of a second, in which a 30 fps camera delivers about
    // 10 pictures; one fewer is accepted for where the count happens to begin.
    EXPECT_GE(texture->Revision(), revision + 9);
}

TEST(CamerSetUp, SwitchCameraTurnsThePlaneForTheCameraItShows) {
    struct Case {
        int cameras;
        std::vector<Vector3> rotations; // after each switch
        std::vector<int> indices;
    };
    // The index steps on and wraps round: with one camera it stays 0, with two it goes 1, 0, 1.
    // The plane's rotation follows the index, 180 about x for camera 1 and 0 for camera 0.
    const Case cases[] = {
        {1, {{0, -90, 90}, {0, -90, 90}}, {0, 0}},
        {2, {{180, -90, 90}, {0, -90, 90}, {180, -90, 90}}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameras);
        FeedTest t;
        FewCameras few(t.feed, c.cameras);
        t.Build(&few);
        // A rotation that matches neither camera's, so with a single camera the check still shows
        // that switching sets it, though the index doesn't change.
        t.plane->transform()->SetEulerAngles({30, 40, 50});
        t.Frames(1);
        for (size_t i = 0; i < c.rotations.size(); ++i) {
            SCOPED_TRACE(i);
            // Starting up logged the camera names; clearing them lets the whole log be compared
            // with the one line a switch writes.
            Debug::ClearLines();
            // Holding the old feed keeps it alive past the switch, so it can still be asked
            // whether it stopped.
            auto before = t.cameras->webCamTexture;
            t.cameras->SwitchCamera();
            EXPECT_EQ(t.cameras->_currentDevice, c.indices[i]);
            EXPECT_TRUE(t.RotationIs(c.rotations[i]));
            EXPECT_EQ(Debug::Lines(), std::vector<std::string>{"Change" + std::to_string(c.indices[i])});
            // A new feed of that camera, on both displays; the previous one stopped.
            ASSERT_NE(t.cameras->webCamTexture, before);
            EXPECT_FALSE(before->isPlaying());
            EXPECT_EQ(t.cameras->webCamTexture->deviceName(), t.cameras->_cameraDevices[c.indices[i]]);
            EXPECT_EQ(t.renderer->material()->mainTexture(), t.cameras->webCamTexture->texture());
            EXPECT_EQ(t.image->texture(), t.cameras->webCamTexture->texture());
        }
    }
}

TEST(CamerSetUp, WithoutACameraTheDisplaysStayAsTheSceneMadeThem) {
    FeedTest t;
    FewCameras none(t.feed, 0);
    t.Build(&none);
    t.Frames(2);
    EXPECT_TRUE(t.cameras->_cameraDevices.empty());
    EXPECT_FALSE(t.cameras->webCamTexture);
    // With no device the scene's texture is kept, not cleared.
    EXPECT_EQ(t.renderer->material()->mainTexture(), t.sceneTexture);
    EXPECT_EQ(t.image->texture(), t.sceneTexture);
}

TEST(CamerSetUp, StartTakePhotoKeepsTheRawPictureAsPng) {
    FeedTest t;
    t.Build();
    // The first frame starts the feed and the second brings its first picture, so there is
    // something to photograph.
    t.Frames(2);
    t.cameras->StartTakePhoto();
    // The request doesn't take the picture at once; the PNG is there after the next frame.
    EXPECT_TRUE(t.cameras->_feedPhotoPng.empty());
    t.Frames(1);
    ASSERT_FALSE(t.cameras->_feedPhotoPng.empty());
    // The starting size doesn't matter, since loading the PNG gives the texture the picture's
    // size.
    Texture2D picture(2, 2);
    picture.LoadImage(t.cameras->_feedPhotoPng);
    EXPECT_EQ(picture.width(), t.world->pictureWidth);
    EXPECT_EQ(picture.height(), t.world->pictureHeight);
    // An empty prefix matches every name, so this shows that nothing was written to the app's data
    // folder: the photo is kept in memory.
    EXPECT_TRUE(t.FilesIn(t.data.Path(), "").empty());
}
