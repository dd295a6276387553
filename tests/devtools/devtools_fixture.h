#pragma once

#include <map>

#include "app/start_up.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "support/app_test.h"

namespace mibbo::devtools {

/// The whole app, started by a developer in one of the tools' scenes.
class DevtoolsTest : public AppTest {
protected:
    static constexpr char kLivingRoom[] = "LivingRoom_Space_Scene";
    static constexpr char kKitchen[] = "Kitchen_Space_Scene";

    /// Starts the app again on the same data folder, in `scene`, with these settings stored first.
    void Enter(const std::string& scene, const std::map<std::string, int>& settings = {}) {
        options.developer = true;
        options.scene = scene;
        Launch();
        for (const auto& [key, value] : settings) StoredSettings::SetInt(key, value);
        app->Start();
        AwaitScene(scene);
    }

    static void AwaitScene(const std::string& scene) {
        ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == scene && app::IsIdle(); }));
    }

    /// Taps it and lets what it starts settle.
    void Press(const std::string& target) {
        Tap(target);
        RunFor(0.2);
    }

    static SceneObject& Find(std::string_view name) { return *Scenes::Find(name, Inactive::Include); }
    static bool Shows(std::string_view name) { return Find(name).IsActive(); }
    static std::string TextOf(std::string_view name) { return Find(name).Get<Text>()->text; }
    static bool Enabled(std::string_view name) { return Find(name).Get<Button>()->interactable; }
};

}  // namespace mibbo::devtools
