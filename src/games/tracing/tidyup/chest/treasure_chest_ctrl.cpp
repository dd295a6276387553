/*
 * Fills the chest's places at start and then counts taps until it opens. OnStart draws a random
 * mix and sets it out under posList, with the fixed treasure, if there is one, in its own place.
 * OnUpdate turns presses on the chest into a click routine and runs the hint timer. Each tap short
 * of the total plays a touch reaction; the last one ends the taking of taps, switches the places
 * on, waits for the opening animation and then asks the game manager for its voice.
 */
#include "games/tracing/tidyup/chest/treasure_chest_ctrl.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/animation/animator_util.h"
#include "games/tracing/tidyup/organization_game_manager.h"
#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(TreasureChestCtrl);

namespace {

constexpr char kClickSound[] = "treasurebox_touchmp3";
constexpr char kClickOpenSound[] = "teleport_appear";
constexpr char kBoxOpenSound[] = "shine";
constexpr char kTouchState[] = "ani_treasurebox_touch";
constexpr char kOpenState[] = "ani_treasurebox_open";
constexpr char kWrongState[] = "ani_treasurebox_wrong";
/// Of no tap, once the child has let go, before the hand shows where to tap.
constexpr float kHintSeconds = 3;

}  // namespace

void TreasureChestCtrl::Describe(Fields<TreasureChestCtrl>& fields) {
    fields("animator", &TreasureChestCtrl::animator).Required();
    fields("treasures", &TreasureChestCtrl::treasures);
    fields("trashs", &TreasureChestCtrl::trashs);
    fields("posList", &TreasureChestCtrl::posList);
    fields("showTreasureCount", &TreasureChestCtrl::showTreasureCount);
    fields("showTrashCount", &TreasureChestCtrl::showTrashCount);
    fields("fixedTreasureIndex", &TreasureChestCtrl::fixedTreasureIndex);
    fields("fixedPositionIndex", &TreasureChestCtrl::fixedPositionIndex);
    fields("hand_tip", &TreasureChestCtrl::hand_tip).Required();
    fields("totalClickCount", &TreasureChestCtrl::totalClickCount);
    fields("box_click_effect", &TreasureChestCtrl::box_click_effect);
    fields("box_open_effect", &TreasureChestCtrl::box_open_effect);
    fields.Call("PlayWrongAnimation", &TreasureChestCtrl::PlayWrongAnimation);
}

void TreasureChestCtrl::Check() const {
    // OnUpdate's ray must hit this very object, so a collider on a child would not do.
    if (!Object().Get<Collider>()) throw DataError("the chest needs a collider, to be tapped");
    for (const char* state : {kTouchState, kOpenState})
        if (!animator->HasState(state)) throw DataError(std::string("the chest's animator needs ") + state);
}

void TreasureChestCtrl::OnStart() {
    Ref<Frame3D> fixed;
    const std::vector<Ref<Frame3D>> mixed = RandomItems(fixed);
    SetMixedItemsToPositions(mixed, fixed);
}

std::vector<Ref<Frame3D>> TreasureChestCtrl::RandomItems(Ref<Frame3D>& fixedTreasure) {
    const bool hasFixed = fixedTreasureIndex >= 0 && fixedTreasureIndex < static_cast<int>(treasures.size());
    // Picked before the shuffle below, which reorders treasures and would make the index point at
    // another one.
    fixedTreasure = hasFixed ? treasures[fixedTreasureIndex] : nullptr;
    std::vector<Ref<Frame3D>> mixed;
    Random::Game().Shuffle(treasures);
    // The fixed treasure counts towards the total: of 5 to show, 4 are drawn by chance. A shorter
    // list simply gives fewer.
    const int wanted = showTreasureCount - (hasFixed ? 1 : 0);
    for (const Ref<Frame3D>& treasure : treasures) {
        if (static_cast<int>(mixed.size()) >= wanted) break;
        if (treasure != fixedTreasure) mixed.push_back(treasure);
    }
    Random::Game().Shuffle(trashs);
    for (int i = 0; i < showTrashCount && i < static_cast<int>(trashs.size()); ++i)
        mixed.push_back(trashs[i]);
    Random::Game().Shuffle(mixed);
    return mixed;
}

// With a fixed treasure for place 0, mixed[0] goes to place 1, mixed[1] to place 2, and so on.
// Items beyond the last place are not set out, and places beyond the last item get none.
void TreasureChestCtrl::SetMixedItemsToPositions(const std::vector<Ref<Frame3D>>& mixed,
                                                 const Ref<Frame3D>& fixedTreasure) {
    std::size_t next = 0;
    for (int p = 0; p < static_cast<int>(posList.size()); ++p) {
        Ref<Frame3D> item;
        if (p == fixedPositionIndex && fixedTreasure) {
            item = fixedTreasure;
        } else if (next < mixed.size()) {
            item = mixed[next++];
        }
        if (!item) continue;
        SceneObject& object = item->Object();
        object.SetActive(true);
        object.SetParent(posList[p].Get());
        object.SetLocalPosition(Vec3{0});
        // The start transform is recorded after the move, or the item would remember where it
        // stood before.
        item->SetStartTransform(object.Position(), std::nullopt, object.LocalScale());
    }
}

void TreasureChestCtrl::OnUpdate() {
    if (!isOpenGuide) return;
    // Counting begins with the first release of the pointer, so the hand does not appear before
    // the child has touched the screen. A tap on the chest resets the timer; a press elsewhere
    // does not.
    if (isCountTime) {
        noClickTimer += Time::Delta();
        if (noClickTimer > kHintSeconds) hand_tip->SetActive(true);
    }
    // A press is ignored while an earlier click routine is still running.
    if (Input::PointerPressed() && !clickRoutine.IsRunning()) {
        const Ref<Camera> camera = Camera::Main();
        const auto hit =
            camera ? Physics::Raycast(camera->ScreenToRay(Input::PointerPosition())) : std::nullopt;
        if (hit && &hit->Object() == &Object()) clickRoutine = StartRoutine(OnTreasureChestClicked());
    }
    if (Input::PointerReleased()) isCountTime = true;
}

Routine TreasureChestCtrl::OnTreasureChestClicked() {
    hand_tip->SetActive(false);
    isCountTime = false;
    noClickTimer = 0;
    const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance();
    // With a total of 3, taps one and two take this branch and the third opens the chest. A total
    // of 1 or less opens it at the first tap.
    if (++currentClickCount < totalClickCount) {
        if (manager) manager->sounds.Play(kClickSound);
        animator->PlayFromStart(kTouchState);
        if (box_click_effect) shell::RestartEffect(*box_click_effect);
        clickRoutine = {};
        co_return;
    }
    // Cleared before the wait below, so that OnUpdate takes no more taps and shows no hint during
    // the opening.
    isOpenGuide = false;
    if (manager) manager->sounds.Play(kClickOpenSound);
    if (box_open_effect) shell::RestartEffect(*box_open_effect);
    if (manager) manager->sounds.Play(kBoxOpenSound);
    // The items were made active at start, but stay out of sight under a place that is off until
    // it is switched on here.
    for (const Ref<SceneObject>& place : posList) {
        if (place) place->SetActive(true);
    }
    co_await framework::AnimatorUtil::PlayAndWait(animator, kOpenState, 1);
    if (box_open_effect) box_open_effect->SetActive(false);
    // Fetched again because the manager may have gone during the animation.
    if (const Ref<OrganizationGameManager> still = OrganizationGameManager::Instance())
        still->OpenMotivationVoice();
    clickRoutine = {};
}

// Leaves the tap count and isOpenGuide as they are.
void TreasureChestCtrl::PlayWrongAnimation() {
    if (animator) animator->PlayFromStart(kWrongState);
}

}  // namespace mibbo::games::tidyup
