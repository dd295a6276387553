/*
 * Runs the arrival of one dish at a time. StartToActivateIntroCharacter draws an index, lets
 * NextVisitorIndex adjust it, and uses the result both as the visitor and as the PlateType, so the
 * visitor array and the enum must keep the same order. The chosen dish stays in plateData until
 * the next arrival. PrepareWashingGame then hides the carried copy, and SendVisitorOut triggers
 * the exit animation.
 */
#include "games/care/dishwashing/npc_character_controller.h"

#include "engine/core/random.h"
#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"
#include "games/care/dishwashing/wash_dish_plate_control.h"

namespace mibbo::games::dishwashing {

namespace {

constexpr int kTableware = static_cast<int>(PlateType::TABLEWEAR);
constexpr int kCutlery = static_cast<int>(PlateType::CUTLERY);

}  // namespace

MIBBO_REGISTER(NPCCharacterController);

void NPCCharacterController::Describe(Fields<NPCCharacterController>& fields) {
    fields("washDishIntroCharacter", &NPCCharacterController::washDishIntroCharacter);
    fields("pot", &NPCCharacterController::pot).Required();
    fields("fryingPanArray", &NPCCharacterController::fryingPanArray);
    fields("tablewareArray", &NPCCharacterController::tablewareArray);
    fields("dishArray", &NPCCharacterController::dishArray);
    fields("cutleyArray", &NPCCharacterController::cutleyArray);
}

void NPCCharacterController::Check() const {
    const auto expect = [](bool holds, std::string_view what) {
        if (!holds) throw DataError(std::string(what));
    };
    expect(washDishIntroCharacter.size() == kPlateTypeCount,
           "washDishIntroCharacter needs the five visitors: pot, frying pan, tableware, plate, cutlery");
    for (const Ref<SceneObject>& visitor : washDishIntroCharacter)
        expect(visitor && visitor->Get<Animator>(), "each visitor needs an Animator");
    // The array sizes must match kVariantCounts because ShowCarriedDish uses the drawn PlateIndex
    // directly as the position in the kind's array.
    const auto counts = [](const std::vector<Ref<SceneObject>>& dishes, PlateType type) {
        return std::ssize(dishes) == kVariantCounts[static_cast<int>(type)];
    };
    expect(counts(fryingPanArray, PlateType::FRYINGPAN) && counts(tablewareArray, PlateType::TABLEWEAR) &&
               counts(dishArray, PlateType::DISH) && counts(cutleyArray, PlateType::CUTLERY),
           "the carried dishes need one for each variant: 2 frying pans, 3 tableware, 8 plates, 6 cutlery");
}

void NPCCharacterController::OnCreate() {
    for (const Ref<SceneObject>& visitor : washDishIntroCharacter) visitor->SetActive(false);
}

// Takes a draw from 0 to 4. With isNeedTablewareNPC, 2 leads to 4 and 4 leads to 2 whatever was
// drawn; after another visitor the draw stands.
int NextVisitorIndex(int drawn, int before, bool isNeedTablewareNPC) {
    int index = drawn;
    if (isNeedTablewareNPC) {
        if (before == kTableware) return kCutlery;
        if (before == kCutlery) index = kTableware;
    }
    // A repeat moves to a neighbour that stays in range: 0 becomes 1, 4 becomes 3, and 3 becomes
    // 4. A `before` of -1 means that nobody has come yet.
    if (before != -1 && index == before) {
        index = before == 0 ? 1 : before == kCutlery ? kCutlery - 1 : before + 1;
    }
    return index;
}

void NPCCharacterController::StartToActivateIntroCharacter(bool isNeedTablewareNPC) {
    for (const Ref<SceneObject>& visitor : washDishIntroCharacter) visitor->SetActive(false);

    const int drawn = Random::Game().Range(0, std::ssize(washDishIntroCharacter));
    // On the first visit beforeIndex is -1, so NextVisitorIndex returns the draw unchanged and the
    // voice fits the visitor who appears.
    if (isFirstStart) StartRoutine(PlayIntroVoice(drawn));
    const int index = NextVisitorIndex(drawn, beforeIndex, isNeedTablewareNPC);
    beforeIndex = index;
    plateData = PlateTypeData(index);
    Log::Info("[NPCCharacterController] visitor {} brings {} {}", index, EnumName(plateData.type),
              plateData.PlateIndex);

    const Ref<SceneObject>& visitor = washDishIntroCharacter.at(index);
    visitor->SetActive(true);
    washDishIntroCharacterAnimator = visitor->Get<Animator>();
    currentWashedTool = ShowCarriedDish();
}

Ref<SceneObject> NPCCharacterController::ShowCarriedDish() {
    if (plateData.type == PlateType::POT) {
        pot->SetActive(true);
        return pot;
    }
    const std::vector<Ref<SceneObject>>& kind = plateData.type == PlateType::FRYINGPAN   ? fryingPanArray
                                                : plateData.type == PlateType::TABLEWEAR ? tablewareArray
                                                : plateData.type == PlateType::DISH      ? dishArray
                                                                                         : cutleyArray;
    // Hides just this kind's variants. A dish of another kind is hidden through currentWashedTool
    // in PrepareWashingGame, so that call has to come between two visits.
    for (const Ref<SceneObject>& dish : kind) dish->SetActive(false);
    kind.at(plateData.PlateIndex)->SetActive(true);
    return kind.at(plateData.PlateIndex);
}

// Speaks at the end of the frame. isFirstStart is cleared even without a game instance, so later
// visitors arrive without this voice. Indexes 0 to 2 speak as DAD, 3 and 4 as ZUV.
Routine NPCCharacterController::PlayIntroVoice(int index) {
    co_await EndOfFrame{};
    if (const Ref<WashDishGameManager> game = WashDishGameManager::Instance())
        game->PlayIntroSound(index <= kTableware ? WashDishType::DAD : WashDishType::ZUV);
    isFirstStart = false;
}

void NPCCharacterController::PrepareWashingGame() {
    if (currentWashedTool) currentWashedTool->SetActive(false);
    WashDishPlateControl::Instance()->ActivatePlateObject(true);
}

// Just starts the animation. The visitor's object stays active until the next
// StartToActivateIntroCharacter hides all of them. Before the first visit there is no animator,
// and nothing happens.
void NPCCharacterController::SendVisitorOut() {
    if (washDishIntroCharacterAnimator) washDishIntroCharacterAnimator->SetTrigger(OutAnimationTrigger);
}

}  // namespace mibbo::games::dishwashing
