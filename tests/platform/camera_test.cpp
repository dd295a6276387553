#include <gtest/gtest.h>

#include <thread>

#include "platform/camera/device_camera.h"

namespace mibbo::platform {
namespace {

// FFmpeg's own test picture: moving colour bars, so that no camera is needed.
constexpr const char* kTestGraph = "lavfi:testsrc2=size=320x240:rate=30";

bool IsPlain(const Bitmap& picture) {
    for (int y = 0; y < picture.height; y += 7) {
        for (int x = 0; x < picture.width; x += 7) {
            if (picture.At(x, y) != picture.At(0, 0)) return false;
        }
    }
    return true;
}

TEST(DeviceCameraTest, UnderGameTimeEachPictureComesWhenItIsDue) {
    DeviceCamera camera(kTestGraph, {.followGameTime = true});
    EXPECT_EQ(camera.NativeSize(), IVec2(0, 0));
    std::optional<CameraImage> first = camera.Newest(0, {}, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(camera.Status(), CameraStatus::Running);
    EXPECT_EQ(first->serial, 1u);
    EXPECT_EQ(first->time, 0);
    EXPECT_EQ(IVec2(first->pixels.width, first->pixels.height), IVec2(320, 240));
    EXPECT_FALSE(IsPlain(first->pixels));
    EXPECT_EQ(camera.NativeSize(), IVec2(320, 240));

    // Nothing newer within the same frame; a tenth of a second later the third picture is due, scaled.
    EXPECT_FALSE(camera.Newest(1, {}, 0.01));
    const std::optional<CameraImage> later = camera.Newest(1, {640, 480}, 0.105);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->serial, 4u);
    EXPECT_NEAR(later->time, 0.1, 1e-6);
    EXPECT_EQ(IVec2(later->pixels.width, later->pixels.height), IVec2(640, 480));
    // The same picture again for whoever has not seen it.
    EXPECT_EQ(camera.Newest(0, {}, 0.105)->serial, 4u);
}

// The converter's fast path works in whole blocks of 16 pixels: a narrower last block must still be written,
// and nothing past the picture's end.
TEST(DeviceCameraTest, APictureOfAnOddWidthComesWhole) {
    DeviceCamera camera("lavfi:testsrc2=size=90x50:rate=30", {.followGameTime = true});
    const std::optional<CameraImage> picture = camera.Newest(0, {}, 0);
    ASSERT_TRUE(picture);
    ASSERT_EQ(IVec2(picture->pixels.width, picture->pixels.height), IVec2(90, 50));
    for (int y = 0; y < 50; ++y) {
        for (int x = 80; x < 90; ++x) ASSERT_EQ(picture->pixels.At(x, y)[3], 255) << x << "," << y;
    }
}

TEST(DeviceCameraTest, ItsOwnThreadKeepsTheNewestPicture) {
    DeviceCamera camera(kTestGraph, {});
    std::uint64_t seen = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Pictures come at the graph's own pace: a few in a fifth of a second, and never an older one.
    while (seen < 4 && std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<CameraImage> picture = camera.Newest(seen, {}, 0)) {
            EXPECT_GT(picture->serial, seen);
            seen = picture->serial;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(seen, 4u);
    EXPECT_EQ(camera.Status(), CameraStatus::Running);
}

TEST(DeviceCameraTest, WhatCannotBeReadSaysSoWithoutThrowing) {
    const struct {
        const char* input;
        CameraStatus status;
    } cases[] = {
        {"/dev/no-such-camera", CameraStatus::Absent},
        {"lavfi:no_such_filter", CameraStatus::Failed},
        {"/no/such/video.mp4", CameraStatus::Failed},
    };
    for (const auto& [input, status] : cases) {
        for (const bool followGameTime : {false, true}) {
            DeviceCamera camera(input, {.followGameTime = followGameTime});
            EXPECT_EQ(camera.Status(), status) << input;
            EXPECT_FALSE(camera.Newest(0, {}, 1)) << input;
        }
    }
}

}  // namespace
}  // namespace mibbo::platform
