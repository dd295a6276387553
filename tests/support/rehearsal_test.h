#pragma once

#include "characters/movement/player_movement.h"
#include "characters/movement/player_movement_joystick.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "support/app_test.h"

namespace mibbo::characters {

/// The lasting objects, and one of the developer's scenes of the cast.
class RehearsalTest : public AppTest {
protected:
    static constexpr char kRoom[] = "Rehearsal_Space_Scene";

    void SetUp() override {
        AppTest::SetUp();
        Assets::Load<Template>("LongLivedObjects")->Instantiate();
        Open(kRoom);
    }

    static void Open(std::string_view scene) {
        const SceneLoad load = Scenes::Load(scene);
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        Step(2);
    }

    template <class T>
    static T& The() {
        return *Scenes::Find<T>(Inactive::Include);
    }

    static SceneObject& Named(std::string_view name) { return *Scenes::Find(name, Inactive::Include); }
    static SceneObject& Player() { return Named("Player_mibbo"); }
    static std::string StateOf(std::string_view name) {
        return Named(name).Get<Animator>()->CurrentState().name;
    }
    static bool IsAt(const SceneObject& object, Vec3 point) {
        return glm::distance(object.Position(), point) < 0.15f;
    }
};

}  // namespace mibbo::characters
