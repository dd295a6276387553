#pragma once

// A nose that does something every few seconds: a wiggle to one side or the other, or a big sniff, never the
// same twice in a row, with its sound.

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/core/enum_names.h"

namespace mibbo::ar::camera {

class HandleNoseFAnim final : public Component {
public:
    enum class NoseAnimState { shake_left, shake_right, inhale };

    static void Describe(Fields<HandleNoseFAnim>& fields);
    static constexpr float c_interval = 4;

    /// The next state after `last` (-1 before the first), from a draw of [0, 1) for the first, or of 0 or 1.
    static int NextState(int last, float draw);
    int LastStateIndex() const { return m_LastStateIndex; }

    std::vector<Ref<Animator>> m_Animators;
    Asset<Sound> m_NoseSound;

private:
    void OnStart() override { StartRoutine(PlayNose()); }
    Routine PlayNose();

    int m_LastStateIndex = -1;
};
MIBBO_ENUM(HandleNoseFAnim::NoseAnimState, shake_left, shake_right, inhale);

}  // namespace mibbo::ar::camera
