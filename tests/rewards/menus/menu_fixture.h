#pragma once

#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "shell/collection/data_manager.h"
#include "shell/core/shell_fixture.h"

namespace mibbo::rewards {

/// The HUD and the overlay, in an empty living room.
class MenuTest : public shell::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Assets::Load<Template>("OverlayUIContainer")->Instantiate();
        ASSERT_TRUE(RunUntil([] { return shell::DataManager::Instance()->IsLoadedEggData(); }));
        Enter(kLivingRoom);
    }

    static bool Shows(std::string_view pathTail) { return static_cast<bool>(Scenes::Find(pathTail)); }

    /// Long enough for a panel to load, slide and pop its buttons in.
    void TapAndWait(const std::string& target) {
        Tap(target);
        RunFor(0.8);
    }
};

}  // namespace mibbo::rewards
