/*
 * Swings the knife, cuts what the blade overlaps, and later lets the knife push the pieces towards
 * a vessel. When a glide ends, HandleEndDrag starts a swing, and the swing's turning point starts
 * CutRoutine, which queries the blade's volume once and passes the pieces to the splitter. That
 * routine keeps running through the rest after a stroke, so its handle also tells whether the next
 * cut may begin. MoveSidePot ends the cutting mode; from then on HandleDragging watches the z
 * position and starts the board's tipping.
 */
#include "games/cooking/knife_ctrl.h"

#include "engine/animation/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "games/cooking/cooking_game_data.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/cutting_board_ctrl.h"
#include "games/cooking/ingredient_ctrl.h"
#include "games/cooking/splitter.h"
#include "platform/device/device.h"

namespace mibbo::games::cooking {

using namespace CookingGameSoundNames;

namespace {

constexpr int kChopsPerHint = 3;
constexpr int kVibrateMilliseconds = 40;

/// The piece that a collider belongs to: on its object, or on the parent.
Ref<IngredientCtrl> PieceOf(const Collider& collider) {
    SceneObject& object = collider.Object();
    // The collider's own object comes first, then its direct parent; the search goes no higher.
    if (const Ref<IngredientCtrl> piece = object.Get<IngredientCtrl>()) return piece;
    return object.Parent() ? object.Parent()->Get<IngredientCtrl>() : nullptr;
}

// Expects headObj to be set. Colliders and renderers, those of inactive children included, are
// switched off first, so the head is out of sight and touch whenever its destruction takes effect.
// Clearing the reference keeps the next stroke from doing this again.
void RemoveHead(IngredientCtrl& piece) {
    SceneObject& head = *piece.headObj;
    for (const Ref<Collider>& collider : head.GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    for (const Ref<MeshRenderer>& renderer : head.GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetEnabled(false);
    head.SetActive(false);
    head.Destroy();
    piece.headObj = nullptr;
}

}  // namespace

MIBBO_REGISTER(KnifeCtrl);

void KnifeCtrl::Describe(Fields<KnifeCtrl>& fields) {
    fields.Inherit<Drag>();
    fields("cutEffect", &KnifeCtrl::cutEffect);
    fields("side_cutboard_pos", &KnifeCtrl::side_cutboard_pos).Required();
    fields("side_stew_pot_pos", &KnifeCtrl::side_stew_pot_pos);
    fields("side_frying_pan_pos", &KnifeCtrl::side_frying_pan_pos);
    fields("splitter", &KnifeCtrl::splitter).Required();
    fields("cutAnimationObj", &KnifeCtrl::cutAnimationObj).Required();
    fields("cuttingBoard", &KnifeCtrl::cuttingBoard);
    fields("canCut", &KnifeCtrl::canCut);
    fields("inSidePotDragOffset", &KnifeCtrl::inSidePotDragOffset);
    fields("swingDegrees", &KnifeCtrl::swingDegrees);
    fields("swingSeconds", &KnifeCtrl::swingSeconds);
    fields("strokeRestSeconds", &KnifeCtrl::strokeRestSeconds);
}

void KnifeCtrl::OnStart() {
    Drag::OnStart();
    enableZMaxConstraint = enableZMixConstraint = false;
    canDrag = true;
    SetupKnifeCollisionIgnore();
    if (!cuttingBoard) cuttingBoard = Scenes::Find<CuttingBoardCtrl>();
}

void KnifeCtrl::OnDisable() {
    Drag::OnDisable();
    // Killing the tweens also keeps their callbacks from starting a cut on a disabled knife. A
    // swing stopped halfway would leave the blade tilted, hence the reset below.
    Tween::KillAll(&Object());
    Tween::KillAll(cutAnimationObj);
    cutAnimationObj->SetLocalRotation(kNoRotation);
    cutRoutine.Stop();
    tipRoutine.Stop();
}

void KnifeCtrl::ShowOnCuttingBoardSide() {
    Object().SetPosition(side_cutboard_pos->Position());
    Object().SetActive(true);
}

void KnifeCtrl::HideOnCuttingBoardSide() {
    Object().SetPosition(side_cutboard_pos->Position());
    Object().SetActive(false);
}

std::vector<Ref<Collider>> KnifeCtrl::KnifeColliders() const {
    return Object().GetAllInChildren<Collider>();
}

// Collisions are ignored pair by pair, so this covers only the pieces in the scene at the time of
// the call. Pieces made later need IgnoreCollisionWithNewIngredient.
void KnifeCtrl::SetupKnifeCollisionIgnore() {
    const std::vector<Ref<Collider>> own = KnifeColliders();
    if (own.empty()) return;
    for (const Ref<IngredientCtrl>& piece : Scenes::FindAll<IngredientCtrl>())
        IgnoreCollisionWithIngredient(own, *piece);
}

void KnifeCtrl::IgnoreCollisionWithNewIngredient(IngredientCtrl& piece) {
    const std::vector<Ref<Collider>> own = KnifeColliders();
    if (!own.empty()) IgnoreCollisionWithIngredient(own, piece);
}

void KnifeCtrl::IgnoreCollisionWithIngredient(const std::vector<Ref<Collider>>& knifeColliders,
                                              IngredientCtrl& piece) {
    if (!piece._collider) return;
    for (const Ref<Collider>& collider : knifeColliders) collider->IgnoreCollision(*piece._collider);
}

// Every glide that arrives chops once; a tap during a stroke's rest starts the next stroke at once.
void KnifeCtrl::HandleEndDrag() {
    if (dragType != DragType::ClickToMove) {
        Tween::KillAll(cutAnimationObj);
        cutRoutine.Stop();
        return;
    }
    if (!canCut) return;
    // Stopping the rest is what lets a quick tap cut. With the default times, a tap 0.2 seconds
    // after a cut reaches its turning point at 0.25, while the 0.3 second rest would still be
    // running, and the swing would pass without cutting.
    cutRoutine.Stop();
    Tween::KillAll(cutAnimationObj);
    cutAnimationObj->SetLocalRotation(kNoRotation);
    PlayCutAnim();
}

// Swings out, starts the cut at the turning point and swings back, 0.1 seconds in all by default.
// A swing counts as a chop only when it has come back, so one killed on the way is not counted.
void KnifeCtrl::PlayCutAnim() {
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->CheckGuide(CookingStep::CutIngredient);
    Tweens::RotateLocal(cutAnimationObj, Vec3{0, -swingDegrees, 0}, swingSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete([this] {
            if (!cutRoutine.IsRunning()) cutRoutine = StartRoutine(CutRoutine());
            Tweens::RotateLocal(cutAnimationObj, Vec3{0}, swingSeconds)
                .SetEase(Ease::InOutSine)
                .OnComplete([this] { CheckCutForBtnGuide(); });
        });
}

void KnifeCtrl::CheckCutForBtnGuide() {
    ++cutCount;
    // True at the third, sixth and ninth chop and so on.
    if (cutCount % kChopsPerHint == 0) framework::Msg::Send(CookingMsg::ShowNextStepBtnGuide);
}

std::vector<Ref<Collider>> KnifeCtrl::GetOverlapColliders() const {
    const SceneObject& blade = *splitter->colliderCenter;
    QueryFilter filter;
    filter.layers = splitter->excludeLayers;
    return Physics::OverlapBox(blade.Position(), splitter->detectionSize, blade.Rotation(), filter);
}

Routine KnifeCtrl::CutRoutine() {
    // Tested again because canCut may have been switched off since the swing began.
    if (!canCut) {
        co_await NextFrame{};
        co_return;
    }
    const Ref<CookingGameFramework> game = CookingGameFramework::Instance();
    const CookingGameData* data = CookingGameFramework::Data();
    Vec3 effectPoint{0};
    bool anyCut = false;
    // The list is taken once, before anything is cut, so halves and dice made by this stroke are
    // not cut again by it.
    for (const Ref<Collider>& collider : GetOverlapColliders()) {
        if (!collider) continue;
        const Ref<IngredientCtrl> piece = PieceOf(*collider);
        if (!piece) continue;
        // Done before the cut level is looked at, so a piece that can be cut no further still
        // loses its head.
        if (piece->headObj) RemoveHead(*piece);
        SceneObject& object = collider->Object();
        if (&object == &Object() || object.IsWithin(Object()) || &object == splitter->splitter_Tool.Get())
            continue;
        // Overwritten until something is really cut, so the effect ends up on the first collider
        // that was, not on one that was skipped.
        if (!anyCut) effectPoint = collider->ClosestPoint(splitter->splitter_Tool->Position());
        const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
        if (!renderer) continue;
        const IngredientCutData* cutData =
            data ? data->GetIngredientCutDataById(piece->ingredientId) : nullptr;
        if (!cutData) continue;
        // With a totalCutNum of 2, a whole vegetable at 1 is halved, a half at 2 is diced, and the
        // dice at 3 are left alone. With a totalCutNum of 1 the whole one is diced straight away.
        const int level = piece->curCutIndex;
        if (level > cutData->totalCutNum) continue;
        if (level == cutData->totalCutNum) {
            std::vector<Splitter::FragmentSpawnRequest> requests;
            for (const FragmentData& fragment : cutData->fragmentObjs) {
                if (fragment.fragmentObj && fragment.num > 0)
                    requests.push_back({fragment.fragmentObj, fragment.num});
            }
            splitter->SpawnFragments(object, piece->ingredientId, level + 1, requests);
            // Should another collider of the same piece follow in this loop, the raised level
            // makes the test above skip it, so the piece is not diced twice.
            piece->curCutIndex = level + 1;
            object.Destroy();
        } else {
            splitter->CutSingle(object, renderer->MaterialOf(0), piece->ingredientId, level);
        }
        anyCut = true;
    }
    // Effect, sound and vibration come once per stroke, however many pieces were cut.
    if (anyCut) {
        if (cutEffect) {
            cutEffect->Object().SetPosition(effectPoint);
            cutEffect->Play();
        }
        if (game) game->PlaySound(Cut_Ingredient);
        platform::Device::Vibrate(kVibrateMilliseconds);
    }
    co_await Seconds{strokeRestSeconds};
    co_await NextFrame{};
}

Routine KnifeCtrl::MoveSidePot(PotType potType) {
    // Both are changed before the first wait, so a tap during the 0.1 seconds cannot start another
    // cut.
    dragType = DragType::Knife;
    canCut = false;
    // Removed at once, because a new body with other settings is added to the same object below.
    if (rb) rb->DestroyNow();
    rb = nullptr;
    co_await Seconds{0.1f};
    // PotType::None has no place for the knife and is refused; by then cutting is already off and
    // the old body gone.
    if (potType != PotType::CookingPot && potType != PotType::FryingPan) throw std::out_of_range("potType");
    _currentPotType = potType;
    const SceneObject& place = potType == PotType::FryingPan ? *side_frying_pan_pos : *side_stew_pot_pos;
    dragOffset = Vec3{0};
    Object().SetPose(place.Position(), place.Rotation());
    enableZMixConstraint = true;
    isInSidePot = true;
    rb = &Object().Add<RigidBody>([](RigidBody& body) {
        body.isKinematic = true;
        body.useGravity = false;
        // With x and y frozen, z is the only axis left to the body.
        body.freezePosition.x = body.freezePosition.y = true;
    });
    SetupKnifeCollisionIgnore();
}

// Pushed past its line beside the vessel, the knife stops and the pieces go in.
void KnifeCtrl::HandleDragging() {
    if (dragType == DragType::ClickToMove || !isInSidePot || tipRoutine.IsRunning()) return;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) {
        game->CheckGuide(_currentPotType == PotType::FryingPan ? CookingStep::ScrapeIngredient_FryingPan
                                                               : CookingStep::ScrapeIngredient_CookingPot);
    }
    // With the default limit, a z of 15.0 does nothing and 15.2 starts the tipping. Both flags are
    // cleared first, so the push counts once.
    if (Object().Position().z <= inSidePotDragOffset) return;
    canDrag = false;
    isInSidePot = false;
    tipRoutine = cuttingBoard->StartTipping();
}

}  // namespace mibbo::games::cooking
