/*
 * Carries food from the dish to the eater's mouth as the finger drags the spoon. While dragging,
 * it looks at the colliders around the spoon's bowl: an empty spoon that meets the dish scoops
 * pieces into its slots, and a laden one that meets the mouth hands them to the eater, whose
 * routine then calls back to put the spoon at rest. The children of the slots are the record of
 * what is carried, so both sides must move pieces by reparenting them. SetContainer has to run
 * before a scoop can happen, since it supplies the dish and the mouth.
 */
#include "games/cooking/container_tool.h"

#include "engine/animation/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "framework/messages/msg.h"
#include "games/cooking/collider_data.h"
#include "games/cooking/container_ctrl.h"
#include "games/cooking/cooking_characters.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"

namespace mibbo::games::cooking {

namespace {

/// A piece no larger than a die.
constexpr float kSmallDiagonal = 0.01732f;

// Works on a lowercase copy, so "Dice_01" and "smallDICE" both match. The lambda takes an unsigned
// char because std::tolower is undefined for negative values.
bool NamedDice(const SceneObject& object) {
    std::string lower = object.Name();
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("dice") != std::string::npos;
}

// Measures the mesh's own bounds without applying the object's scale. A box 0.009 on every side
// has a diagonal of about 0.0156 and passes. A piece with no renderer or no mesh counts as not
// small.
bool IsSmall(const IngredientCtrl& piece) {
    const Ref<MeshRenderer> renderer = piece.Object().GetInChildren<MeshRenderer>();
    return renderer && renderer->GetMesh() &&
           glm::length(renderer->GetMesh()->bounds.Size()) <= kSmallDiagonal;
}

}  // namespace

MIBBO_REGISTER(ContainerTool);

void ContainerTool::Describe(Fields<ContainerTool>& fields) {
    fields.Inherit<Drag>();
    fields("ingredientOverlapPoint", &ContainerTool::ingredientOverlapPoint).Required();
    fields("ingredientParent", &ContainerTool::ingredientParent);
    fields("soup", &ContainerTool::soup);
    fields("mibiCharacterCtrl", &ContainerTool::mibiCharacterCtrl).Required();
    fields("nearestDist", &ContainerTool::nearestDist);
    fields("detectionRadius", &ContainerTool::detectionRadius);
    fields("idleThreshold", &ContainerTool::idleThreshold);
    fields("actionAudioEvent", &ContainerTool::actionAudioEvent);
    fields("soupBottom", &ContainerTool::soupBottom);
    fields("soupTop", &ContainerTool::soupTop);
    fields("soupMoveDuration", &ContainerTool::soupMoveDuration);
    fields("carryEuler", &ContainerTool::carryEuler);
}

// The resting pose is kept in local terms, so ResetPos puts the spoon back relative to its parent.
void ContainerTool::OnStart() {
    Drag::OnStart();
    startPos = Object().LocalPosition();
    startRot = Object().LocalRotation();
    canDrag = true;
}

bool ContainerTool::EaterIsEating() const {
    return mibiCharacterCtrl->IsEating();
}

// Exempts the pieces that lie in the dish at the moment of the call, so it belongs after they have
// been added. Without this the spoon would push the food about instead of dipping into it.
void ContainerTool::SetContainer(ContainerCtrl& ctrl) {
    containerCtrl = &ctrl;
    mouthCollider = mibiCharacterCtrl->mouthCollider;
    for (const Ref<Collider>& own : Object().GetAllInChildren<Collider>()) {
        for (const Ref<IngredientCtrl>& piece : ctrl.Ingredients()) {
            if (piece->_collider) own->IgnoreCollision(*piece->_collider);
        }
    }
}

// Idle time stands still during a spoonful. The prompt comes once per idle spell: with a threshold
// of 3 it starts after three seconds without a drag, and hasPrompted holds it back until ResetIdle
// clears the flag.
void ContainerTool::OnUpdate() {
    Drag::OnUpdate();
    if (!EaterIsEating()) idleTimer += Time::Delta();
    if (idleTimer >= idleThreshold && !hasPrompted && !EaterIsEating()) {
        hasPrompted = true;
        if (actionAudioEvent) actionAudioEvent->isCanPlay = true;
        mibiCharacterCtrl->PlayAnimation(CookingAnimation::BabyEatIdle);
    }
}

void ContainerTool::ResetIdle() {
    idleTimer = 0;
    hasPrompted = false;
    // HandleDragging comes through here at every update, so an open mouth has to be left alone or
    // it would fall back to the idle face while the spoon is near. The timer is already cleared by
    // then.
    if (mibiCharacterCtrl->IsCurrentAnim(CookingAnimation::BabyEatIdleV2) || EaterIsEating()) return;
    mibiCharacterCtrl->OpenEyes();
    if (actionAudioEvent) actionAudioEvent->StopAudio();
}

void ContainerTool::OnDisable() {
    Drag::OnDisable();
    if (actionAudioEvent) actionAudioEvent->StopAudio();
}

void ContainerTool::HandleBeginDrag() {
    if (EaterIsEating()) return;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->CheckGuide(CookingStep::FeedDishes);
    ResetIdle();
    const Quat carry = FromEuler(carryEuler);
    // The dot product of two unit quaternions is the cosine of half the angle between them, and
    // its sign is dropped because q and -q are the same rotation. Above 0.999999 the spoon is
    // within about 0.16 degrees of the carrying pose, and no turn is started.
    if (std::abs(glm::dot(Object().Rotation(), carry)) <= 0.999999f) Tweens::Rotate(&Object(), carry, 0.5f);
}

void ContainerTool::HandleDragging() {
    ResetIdle();
    if (EaterIsEating()) {
        isDragging = false;
        return;
    }
    const Vec3 bowl = ingredientOverlapPoint->Position();
    // Settled afresh at every update with a strict comparison: at the default of 0.05, a distance
    // of 0.049 opens the mouth and 0.05 closes it.
    if (mouthCollider && glm::distance(mouthCollider->Object().Position(), bowl) < nearestDist) {
        mibiCharacterCtrl->OpenMouth();
    } else {
        mibiCharacterCtrl->CloseMouth();
    }
    // Counted once before the walk, so the whole update treats the spoon as either empty or laden.
    const int carried = PiecesOnSpoon();
    for (const Ref<Collider>& collider : Physics::OverlapSphere(bowl, detectionRadius)) {
        if (!collider) continue;
        SceneObject& object = collider->Object();
        if (carried == 0) {
            // Compares identity with the dish's own object, so a collider sitting on a child of
            // the dish does not start a scoop.
            if (containerCtrl && &object == &containerCtrl->Object()) {
                Scoop();
                return;
            }
            continue;
        }
        const Ref<ColliderData> tag = object.Get<ColliderData>();
        // The name test is case-sensitive; the tag covers mouths named otherwise. Several mouth
        // colliders in reach still give one spoonful, because Eat turns down calls while its
        // routine runs.
        if (object.Name().find("mouth") != std::string::npos || (tag && tag->colliderId == "mouth"))
            mibiCharacterCtrl->Eat(ingredientParent, [this] { ResetPos(); }, containerCtrl);
    }
}

// Eating detaches the pieces from their slots at its start, so the spoon counts as empty well
// before the eater has finished.
int ContainerTool::PiecesOnSpoon() const {
    int count = 0;
    for (const Ref<SceneObject>& slot : ingredientParent) {
        if (slot) count += slot->ChildCount();
    }
    return count;
}

void ContainerTool::Scoop() {
    // Reaching into an empty dish means there is nothing left to feed, which ends the game.
    if (!containerCtrl || containerCtrl->Ingredients().empty()) {
        framework::Msg::Send(CookingMsg::GameOver);
        return;
    }
    std::vector<Ref<SceneObject>> slots;
    for (const Ref<SceneObject>& slot : ingredientParent) {
        if (slot) slots.push_back(slot);
    }
    // One occupied slot blocks the whole scoop, so the placing loop below can fill slots from
    // index 0 without checking them again.
    if (slots.empty() ||
        std::ranges::any_of(slots, [](const Ref<SceneObject>& slot) { return slot->ChildCount() > 0; }))
        return;
    const std::vector<Ref<IngredientCtrl>> candidates = containerCtrl->Ingredients();
    std::vector<Ref<IngredientCtrl>> dice, small, chosen;
    for (const Ref<IngredientCtrl>& piece : candidates) {
        if (NamedDice(piece->Object())) {
            dice.push_back(piece);
        } else if (IsSmall(*piece)) {
            small.push_back(piece);
        }
    }
    const std::size_t room = slots.size();
    // Without dice a single piece is taken, the one nearest the first slot, however many slots
    // there are. The early return on an empty dish makes the dereference valid.
    if (dice.empty()) {
        const Vec3 first = slots.front()->Position();
        chosen.push_back(*std::ranges::min_element(candidates, {}, [&](const Ref<IngredientCtrl>& piece) {
            return glm::distance(piece->Object().Position(), first);
        }));
    } else if (small.empty()) {
        for (std::size_t i = 0; i < dice.size() && chosen.size() < room; ++i) chosen.push_back(dice[i]);
    } else {
        // Dice get half the slots, rounded down, then small pieces fill up, and leftover room goes
        // back to dice. With 4 slots, 5 dice and 1 small piece: 2 dice, 1 small, 1 more die. With
        // a single slot the half is 0, so the small piece goes in.
        std::size_t die = 0;
        while (die < dice.size() && chosen.size() < room / 2) chosen.push_back(dice[die++]);
        for (std::size_t i = 0; i < small.size() && chosen.size() < room; ++i) chosen.push_back(small[i]);
        while (die < dice.size() && chosen.size() < room) chosen.push_back(dice[die++]);
    }
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        IngredientCtrl& piece = *chosen[i];
        containerCtrl->RemoveIngredient(piece);
        // A tween still running on the piece would overwrite the pose given to it in the slot.
        Tween::KillAll(&piece.Object());
        piece.Object().SetParent(slots[i].Get(), Keep::LocalPose);
        piece.Object().SetLocalPosition(Vec3{0});
        piece.Object().SetLocalRotation(kNoRotation);
        if (piece.rb) piece.rb->Destroy();
        piece.rb = nullptr;
    }
    MoveSoupToTop();
}

// The turn begun at pick-up lasts half a second and may still be running; it is ended first so
// that it can't turn the spoon out of its resting pose.
void ContainerTool::ResetPos() {
    Tween::KillAll(&Object());
    Object().SetLocalPosition(startPos);
    Object().SetLocalRotation(startRot);
    // Else the body's last move would carry it back to where it was dropped.
    if (rb) rb->MoveTo(Object().Position());
}

void ContainerTool::MoveSoup(const Ref<SceneObject>& target) {
    // A water scale of zero or less means the dish holds no broth, so the spoon shows none either.
    if (!containerCtrl || !soup || !target || containerCtrl->waterTransform->LocalScale().x <= 0) return;
    soup->SetActive(true);
    Tween::KillAll(soup);
    // Going to soupBottom is the emptying move, after which the soup is hidden; going to soupTop
    // leaves it showing. The choice is captured by value because the callback runs after this
    // method has returned.
    const bool emptying = target == soupBottom;
    Tweens::MoveLocal(soup, target->LocalPosition(), soupMoveDuration)
        .SetEase(Ease::OutQuad)
        .OnComplete([this, emptying] {
            if (emptying && soup) soup->SetActive(false);
        });
    Tweens::Scale(soup, target->LocalScale(), soupMoveDuration).SetEase(Ease::OutQuad);
}

}  // namespace mibbo::games::cooking
