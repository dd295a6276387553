#pragma once

// Mibbo, who greets and later eats, and his father, who greets and watches.

#include "engine/animation/animator.h"

namespace mibbo::games::cooking {

class MibiCharacterCtrl final : public Component {
public:
    static void Describe(Fields<MibiCharacterCtrl>& fields);

    /// A state that his animator lacks is a fault.
    void PlayAnimation(std::string_view state);

    Ref<Animator> animator;
};

class DadCharacterCtrl final : public Component {
public:
    static void Describe(Fields<DadCharacterCtrl>& fields);

    void PlayAnimation(std::string_view state);

    Ref<Animator> animator;
};

}  // namespace mibbo::games::cooking
