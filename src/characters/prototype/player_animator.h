#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
class WalkAgent;
}  // namespace mibbo

namespace mibbo::characters {

class CharacterMovement;

/// Feeds the animator's "Speed" from whichever is moving the character, the agent or the capsule.
class PlayerAnimator final : public Component {
public:
    static void Describe(Fields<PlayerAnimator>& fields);

    void setTrigger(std::string_view name);

private:
    void OnUpdate() override;

    Ref<Animator> anim;
    Ref<WalkAgent> _agent;
    Ref<CharacterMovement> charMovement;
};

}  // namespace mibbo::characters
