#include "games/cooking/cooking_characters.h"

#include "engine/core/faults.h"
#include "engine/core/log.h"

namespace mibbo::games::cooking {

namespace {

void PlayOn(Animator& animator, std::string_view state) {
    if (!animator.HasState(state)) {
        Faults::Report(fmt::format("[CookingGame] {} has no state {}", animator.Object().Name(), state));
        return;
    }
    animator.SetEnabled(true);
    animator.Play(state);
}

}  // namespace

MIBBO_REGISTER(MibiCharacterCtrl);
MIBBO_REGISTER(DadCharacterCtrl);

void MibiCharacterCtrl::Describe(Fields<MibiCharacterCtrl>& fields) {
    fields("animator", &MibiCharacterCtrl::animator).Required();
}

void MibiCharacterCtrl::PlayAnimation(std::string_view state) {
    PlayOn(*animator, state);
}

void DadCharacterCtrl::Describe(Fields<DadCharacterCtrl>& fields) {
    fields("animator", &DadCharacterCtrl::animator).Required();
}

void DadCharacterCtrl::PlayAnimation(std::string_view state) {
    PlayOn(*animator, state);
}

}  // namespace mibbo::games::cooking
