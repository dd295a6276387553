/*
 * Decides what becomes of a piece when it is picked up, dropped, tipped towards a vessel or
 * cleared away. Picking it up tells the board to let it go and freezes its body; dropping it casts
 * a ray downwards and either hands it to the board and frees the body again, or destroys it.
 * RollOffBoard is the other way off the board: a routine that takes over the body, flies the piece
 * along a path and then registers it with the vessel.
 */
#include "games/cooking/ingredient_ctrl.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "games/cooking/collider_data.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/cutting_board_ctrl.h"
#include "games/cooking/pan.h"

namespace mibbo::games::cooking {

using namespace CookingGameSoundNames;

MIBBO_REGISTER(IngredientCtrl);

void IngredientCtrl::Describe(Fields<IngredientCtrl>& fields) {
    fields.Inherit<Drag>();
    fields("ingredientId", &IngredientCtrl::ingredientId);
    fields("headObj", &IngredientCtrl::headObj);
    fields("curCutIndex", &IngredientCtrl::curCutIndex);
    fields("rollSeconds", &IngredientCtrl::rollSeconds);
}

void IngredientCtrl::OnStart() {
    Drag::OnStart();
    framework::Msg::Add(CookingMsg::ClearIngredient, this, &IngredientCtrl::ClearIngredient);
    framework::Msg::Add(CookingMsg::LockIngredientDrag, this, &IngredientCtrl::LockIngredientDrag);
}

void IngredientCtrl::ClearIngredient() {
    // Only a piece without a parent goes, so one that RollOffBoard has put under a vessel's
    // ingredientParent survives the message.
    if (!Object().Parent()) Object().Destroy();
}

void IngredientCtrl::HandleBeginDrag() {
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->PlaySound(Choose_Ingredient);
    RemoveCuttingBoard();
    // Carried, it goes only where the finger takes it.
    if (rb) {
        rb->isKinematic = true;
        rb->velocity = rb->angularVelocity = Vec3{0};
    }
}

void IngredientCtrl::EndDragSelf() {
    // The ray starts 0.1 above the piece, so a surface level with its origin still lies ahead of
    // the ray. All hits are searched because other colliders may lie between the piece and the
    // board.
    const Ray down{Object().Position() + kUp * 0.1f, -kUp};
    bool onBoard = false;
    for (const RayHit& hit : Physics::RaycastAll(down)) {
        const Ref<ColliderData> tag = hit.Object().Get<ColliderData>();
        if (tag && tag->colliderId == CuttingBoardId) {
            onBoard = true;
            break;
        }
    }
    if (onBoard) {
        AddToCuttingBoard();
        OpenPhysics();
    } else {
        Object().Destroy();
    }
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->PlaySound(Drop_Ingredient);
}

Ref<CuttingBoardCtrl> IngredientCtrl::FindBoard() {
    const Ref<SceneObject> board = Scenes::Find(CuttingBoardObjName);
    return board ? board->Get<CuttingBoardCtrl>() : nullptr;
}

void IngredientCtrl::AddToCuttingBoard() {
    if (const Ref<CuttingBoardCtrl> board = FindBoard()) board->AddIngredient(*this);
}

void IngredientCtrl::RemoveCuttingBoard() {
    if (const Ref<CuttingBoardCtrl> board = FindBoard()) board->RemoveIngredient(*this);
}

void IngredientCtrl::OpenPhysics() {
    if (!rb) return;
    rb->freezeRotation = {};
    rb->useGravity = true;
    rb->isKinematic = false;
}

Routine IngredientCtrl::RollOffBoard(Vec3 target, Ref<Pan> vessel) {
    if (!rb) rb = &Object().GetOrAdd<RigidBody>();
    // Kinematic and without gravity, the body leaves the movement to the path tween alone.
    rb->isKinematic = true;
    rb->useGravity = false;
    rb->velocity = rb->angularVelocity = Vec3{0};
    // Asking for the place now already fixes it: the vessel stores a piece's offset on the first
    // request, so the flight ends where the piece is set down later.
    const Vec3 end = vessel && vessel->potCenter ? vessel->GetScatterEndPos(*this) : target;
    Tween::KillAll(&Object());
    // The middle of the way, raised by 0.3: from (0, 1, 0) to (2, 1, 0) the path passes through
    // (1, 1.3, 0).
    const Vec3 over = (Object().Position() + end) / 2.f + kUp * 0.3f;
    Tweens::Path(&Object(), {over, end}, rollSeconds, Tweens::PathKind::Smooth).SetEase(Ease::InOutQuad);
    co_await Seconds{rollSeconds};
    // Without a vessel the piece simply stays where the path ended, still kinematic.
    if (!vessel) co_return;
    Object().SetParent(vessel->ingredientParent.Get());
    vessel->AddIngredient(*this);
    Object().SetPosition(vessel->GetScatterEndPos(*this));
    // A whole long vegetable stands up in the stew, as it would if dropped in end first.
    if (curCutIndex == 1 && vessel->potType == PotType::CookingPot &&
        (ingredientId == "carrot" || ingredientId == "eggplant")) {
        const Vec3 euler = Object().Euler();
        Object().SetEuler({Random::Game().Range(80.f, 100.f), euler.y, euler.z});
    }
    rb->isKinematic = true;
    rb->velocity = rb->angularVelocity = Vec3{0};
    co_await FixedStep{};
    // Repeating this after a physics step makes no second entry, because the vessel looks for the
    // piece before it adds it. Only then is the body let loose.
    Object().SetParent(vessel->ingredientParent.Get());
    vessel->AddIngredient(*this);
    rb->isKinematic = false;
}

}  // namespace mibbo::games::cooking
