/*
 * Compares distances every frame and plays the finger's appear or disappear animation when the
 * character crosses the limit. Whether the finger is active serves as the state, so it stays
 * active until its exit has played.
 */
#include "rewards/widgets/finger_pointer.h"

#include "characters/movement/player_movement.h"
#include "engine/scene/scenes.h"

namespace mibbo::rewards {
namespace {

constexpr float kLeaveSeconds = 0.25f;

}  // namespace

void FingerPointer::Describe(Fields<FingerPointer>& fields) {
    fields("_anim", &FingerPointer::_anim).Required();
    fields("TouchableDistance", &FingerPointer::TouchableDistance);
}

MIBBO_REGISTER(FingerPointer);

void FingerPointer::Check() const {
    if (&_anim->Object() == &Object()) throw DataError("a FingerPointer's finger must be a child of it");
}

void FingerPointer::OnStart() {
    player = Scenes::Find<characters::PlayerMovement>(Inactive::Include).Get();
}

bool FingerPointer::CheckDistance() const {
    // With no character found the answer is false, and the finger goes away.
    return player && glm::distance(Object().Position(), player->Object().Position()) < TouchableDistance;
}

void FingerPointer::OnUpdate() {
    const bool near = CheckDistance();
    const bool shown = _anim->Object().IsActiveSelf();
    if (near && !shown) {
        _anim->Object().SetActive(true);
        // The timer check stops the exit from restarting each frame, as the finger still counts as
        // shown for those 0.25 seconds.
        _anim->PlayFromStart("ani_touchfinger_appear");
    } else if (!near && shown && !leaving.IsRunning()) {
        _anim->Play("ani_touchfinger_disappear");
        leaving = StartAfter(kLeaveSeconds, [this] { DisableFingerPointer(); });
    }
}

void FingerPointer::DisableFingerPointer() {
    if (_anim) _anim->Object().SetActive(false);
}

}  // namespace mibbo::rewards
