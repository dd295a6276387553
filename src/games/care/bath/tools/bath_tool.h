#pragma once

#include "games/care/bath/bath_game_manager.h"
#include "shell/games/tools/plane_drag_tool.h"
#include "shell/games/tools/reference_screen.h"

namespace mibbo::games::bath {

/// Something that the child drags about one of the two sets, on the plane of its set.
class BathTool : public shell::PlaneDragTool {
public:
    /// There is nothing to drop a tool on: it goes home.
    void CheckCorrect(const Ref<SceneObject>& /*target*/) override { ResetPos(); }

protected:
    /// The screen that limits in pixels are given for.
    static constexpr shell::ReferenceScreen kDesignScreen{};

    static BathGameManager& Game() { return *BathGameManager::Instance(); }
    /// Whether it is the collider of the Mibbo in the dry room.
    static bool IsMibbo(const Collider& collider);
};

}  // namespace mibbo::games::bath
