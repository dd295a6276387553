/*
 * Starts the app on its main scene with a drawn face as the camera picture, and waits until the
 * hair attachment exists. Permissions and the face script are set between launching and starting,
 * so the scene finds them from its first frame.
 */
#pragma once

#include <filesystem>

#include "ar/hairtryon/hair_attachment.h"
#include "ar/hairtryon/hairstyle_selector.h"
#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/face/scripted_face.h"
#include "engine/scene/scenes.h"
#include "platform/device/permissions.h"
#include "support/app_test.h"

namespace mibbo::ar::hairtryon {

inline const std::filesystem::path kFace = Application::RootFolder() / "tests/fixtures/drawn_face.jpg";

/// The try-on's scene, with a scripted face before the camera.
class TryOn : public AppTest {
protected:
    void SetUp() override {
        options.scene = "MainScene";
        options.developer = true;
        options.camera = kFace.string();
        Launch();
        platform::Permissions::Set(platform::Permission::Camera, true);
        platform::Permissions::Set(platform::Permission::Storage, true);
        FaceTracking::SetScript(ScriptedFace{});
        app->Start();
        // The attachment is not there at once, and tests dereference what these lookups return.
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Attachment()); }));
        Step(2);
    }

    void TearDown() override {
        // The script is shared by the whole process and would otherwise reach the next test.
        FaceTracking::SetScript(std::nullopt);
        AppTest::TearDown();
    }

    static Ref<HairAttachment> Attachment() { return Scenes::Find<HairAttachment>(); }
    static Ref<HairstyleSelector> Selector() { return Scenes::Find<HairstyleSelector>(); }
    static Asset<Template> Style(std::string_view key) { return Assets::Load<Template>(key); }
};

}  // namespace mibbo::ar::hairtryon
