#include "rooms/entries/entry_hop.h"

#include "engine/animation/tweens.h"
#include "rooms/touch/touch_manager.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

MIBBO_REGISTER(EntryHop);

void EntryHop::OnStart() {
    TouchManager::Instance()->OnObjectTouched.Connect(this, [this](const Ref<SceneObject>& touched) {
        // A way out may take its taps on a collider of its own below the prop, as the sink's does.
        if (touched && touched->IsWithin(Object()) && shell::CommonUtilities::CheckTouchable()) Hop();
    });
}

void EntryHop::Hop() {
    constexpr Vec3 kStretch{-0.08f, 0.16f, -0.08f};
    if (hop.IsActive()) return;
    hop = Tweens::Punch(Object(), Tweens::Aspect::Scale, Object().LocalScale() * kStretch, 0.5f, 6);
}

}  // namespace mibbo::rooms
