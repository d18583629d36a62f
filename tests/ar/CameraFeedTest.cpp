// The cameras of the desktop: the virtual ones, V4L2 devices, and the feed texture.
#include "platform/services/desktop/DesktopCameraFeed.h"
#include "platform/services/desktop/V4l2Camera.h"
#include "tests/ar/ArTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace services;
using artest::ArFixture;

namespace {

Color PixelOf(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    const uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
    return ToColor(Color32{p[0], p[1], p[2], p[3]});
}

} // namespace

TEST(DesktopCameraFeed, ListsTheVirtualBackAndFrontCamerasFirst) {
    DesktopCameraFeed feed({artest::StillRoom(), false});
    auto devices = feed.Devices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].name, "Virtual Back Camera");
    EXPECT_FALSE(devices[0].isFrontFacing);
    EXPECT_EQ(devices[1].name, "Virtual Front Camera");
    EXPECT_TRUE(devices[1].isFrontFacing);
    EXPECT_THROW(feed.Open("No Such Camera"), std::invalid_argument);
}

TEST(DesktopCameraFeed, TheBackCameraFilmsTheRoomTheSessionTracks) {
    // At the screen point of a surface, the picture shows that surface: the grey tiles of the
    // floor, the beige wall, the brown crate.
    auto world = artest::StillRoom();
    world->pictureWidth = 180;
    world->pictureHeight = 320;
    DesktopCameraFeed feed({world, false});
    auto source = feed.Open("Virtual Back Camera");
    std::vector<uint8_t> picture(size_t(source->Width()) * source->Height() * 4);
    ASSERT_TRUE(source->Capture(1.0, picture));
    EXPECT_FALSE(source->Capture(1.01, picture)); // the same frame of a 30 fps camera

    Pose pose = world->DevicePose(1.0);
    float tanHalf = std::tan(world->pictureFieldOfView * 0.5f * Mathf::Deg2Rad);
    float aspect = float(source->Width()) / source->Height();
    auto pixelAt = [&](Vector3 p) {
        Vector3 v = glm::inverse(pose.rotation.q) * (p - pose.position);
        int x = static_cast<int>((v.x / v.z / (tanHalf * aspect) + 1) * 0.5f * source->Width());
        int y = static_cast<int>((v.y / v.z / tanHalf + 1) * 0.5f * source->Height());
        return PixelOf(picture, source->Width(), x, y);
    };
    Color tile = pixelAt({0.25f, 0, 3.25f});
    EXPECT_LT(std::abs(tile.r - tile.b), 0.15f);
    Color wall = pixelAt({-0.5f, 1.0f, 6.0f});
    EXPECT_GT(wall.r, wall.b + 0.05f);
    Color crate = pixelAt({-1.8f, 0.38f, 5.1f});
    EXPECT_GT(crate.r, crate.b + 0.12f);
    EXPECT_GT(wall.r + wall.g + wall.b, crate.r + crate.g + crate.b);
}

TEST(DesktopCameraFeed, TheBackCameraPictureMovesWithTheSway) {
    auto world = std::make_shared<ArWorld>(ArWorld::Room());
    world->swayAmplitude = 0.3f; // a shaky hand, so the change is plain at this small size
    world->pictureWidth = 60;
    world->pictureHeight = 100;
    DesktopCameraFeed feed({world, false});
    auto source = feed.Open("Virtual Back Camera");
    std::vector<uint8_t> a(60 * 100 * 4), b(60 * 100 * 4);
    source->Capture(0.0, a);
    source->Capture(2.0, b);
    int differing = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        if (std::abs(a[i] - b[i]) > 8) ++differing;
    EXPECT_GT(differing, 20);
}

TEST(DesktopCameraFeed, TheFrontCameraPictureComesHalfATurnRound) {
    // Its upright picture is warm light above a dark desk; stored turned, the desk is on top.
    DesktopCameraFeed feed({artest::StillRoom(), false, "/dev", 40, 80});
    auto source = feed.Open("Virtual Front Camera");
    std::vector<uint8_t> picture(40 * 80 * 4);
    ASSERT_TRUE(source->Capture(0.5, picture));
    Color storedTop = PixelOf(picture, 40, 20, 76), storedBottom = PixelOf(picture, 40, 20, 40);
    EXPECT_LT(storedTop.r + storedTop.g, storedBottom.r + storedBottom.g);
}

TEST(V4l2, NoDevicesIsAnEmptyListAndNonDevicesAreSkipped) {
    testsupport::TempDir folder;
    EXPECT_TRUE(ListV4l2Devices(folder.Path()).empty());
    testsupport::WriteFile(folder.Path() / "video0", "not a device");
    std::filesystem::create_directory(folder.Path() / "video1");
    EXPECT_TRUE(ListV4l2Devices(folder.Path()).empty());
    EXPECT_TRUE(ListV4l2Devices(folder.Path() / "missing").empty());
    EXPECT_THROW(OpenV4l2Camera((folder.Path() / "video0").string(), false), std::runtime_error);
    // With the real devices of this machine, whatever they are, only usable ones are named.
    DesktopCameraFeed feed({artest::StillRoom(), true, folder.Str()});
    EXPECT_EQ(feed.Devices().size(), 2u);
}

TEST(V4l2, TheRealDevicesOfThisMachineOpen) {
    auto devices = ListV4l2Devices();
    if (devices.empty()) GTEST_SKIP() << "no V4L2 capture device on this machine";
    auto camera = OpenV4l2Camera(devices[0].path, true);
    EXPECT_GT(camera->Width(), 0);
    EXPECT_GT(camera->Height(), 0);
    camera->Start();
    camera->Stop();
}

TEST(V4l2, YuyvBecomesRgbaBottomRowFirst) {
    // A 2 x 2 picture, top row first: black and white, then a red pair and a blue pair... in
    // YUYV each pair of pixels shares its colour, so the second row is one colour.
    struct Case {
        uint8_t y, u, v;
        Color32 rgb;
    };
    const Case colours[] = {
        {16, 128, 128, {0, 0, 0, 255}},
        {235, 128, 128, {255, 255, 255, 255}},
        {81, 90, 240, {255, 0, 0, 255}},
        {41, 240, 110, {0, 0, 255, 255}},
    };
    for (const Case& c : colours) {
        SCOPED_TRACE(int(c.y));
        std::vector<uint8_t> yuyv{c.y, c.u, c.y, c.v};
        std::vector<uint8_t> rgba(8);
        YuyvToRgba(yuyv, 2, 1, 4, rgba, false);
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(rgba[i * 4 + 0], c.rgb.r, 2);
            EXPECT_NEAR(rgba[i * 4 + 1], c.rgb.g, 2);
            EXPECT_NEAR(rgba[i * 4 + 2], c.rgb.b, 2);
            EXPECT_EQ(rgba[i * 4 + 3], 255);
        }
    }

    // Rows padded to 6 bytes; luma 16 then 235 on the top row, 235 then 16 below.
    std::vector<uint8_t> yuyv{16, 128, 235, 128, 0, 0, 235, 128, 16, 128};
    std::vector<uint8_t> rgba(16);
    YuyvToRgba(yuyv, 2, 2, 6, rgba, false);
    auto lum = [&](int x, int y) { return rgba[(size_t(y) * 2 + x) * 4]; };
    // Bottom row first: (0, 0) is the picture's lower left.
    EXPECT_EQ(lum(0, 1), 0);
    EXPECT_EQ(lum(1, 1), 255);
    EXPECT_EQ(lum(0, 0), 255);
    EXPECT_EQ(lum(1, 0), 0);
    YuyvToRgba(yuyv, 2, 2, 6, rgba, true);
    EXPECT_EQ(lum(1, 0), 0);
    EXPECT_EQ(lum(0, 0), 255);
    EXPECT_EQ(lum(1, 1), 255);
    EXPECT_EQ(lum(0, 1), 0);

    EXPECT_THROW(YuyvToRgba(std::vector<uint8_t>(4), 2, 2, 4, rgba, false), std::invalid_argument);
    EXPECT_THROW(YuyvToRgba(yuyv, 3, 1, 6, rgba, false), std::invalid_argument);
}

TEST(WebCamTexture, PlayingFeedsTheTextureEveryCameraFrameAndStopKeepsTheLastPicture) {
    ArFixture t;
    auto feed = WebCamTexture::Create("Virtual Front Camera");
    EXPECT_EQ(feed->width(), 48);
    EXPECT_EQ(feed->height(), 64);
    EXPECT_FALSE(feed->isPlaying());
    t.Frames(3);
    EXPECT_EQ(feed->texture()->Revision(), 0u);

    feed->Play();
    t.Frames(1);
    EXPECT_TRUE(feed->didUpdateThisFrame());
    uint64_t first = feed->texture()->Revision();
    EXPECT_GT(first, 0u);
    auto pixels = feed->GetPixels32();
    EXPECT_EQ(pixels.size(), 48u * 64u);
    EXPECT_EQ(pixels[0].a, 255);
    t.Frames(30);
    EXPECT_NEAR(static_cast<double>(feed->texture()->Revision() - first), 15, 1);

    feed->Stop();
    uint64_t stopped = feed->texture()->Revision();
    auto last = feed->GetPixels32();
    t.Frames(10);
    EXPECT_EQ(feed->texture()->Revision(), stopped);
    EXPECT_EQ(feed->GetPixels32(), last);

    // A feed nobody holds leaves the frame.
    feed->Play();
    std::weak_ptr<WebCamTexture> gone = feed;
    feed.reset();
    t.Frames(2);
    EXPECT_TRUE(gone.expired());
}
