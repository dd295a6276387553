/*
 * Keeps the pieces lying on the board and carries them from the table to the vessel. Pieces are
 * given contact and bodies as they arrive, are gathered at the middle once the board stands beside
 * a vessel, and are at last rolled over its edge in groups. MoveSidePot rebuilds the list and sets
 * isCooking and currentPotType; TipIngredientsTowards reads the latter to choose the vessel, so it
 * comes after. The list holds references that can go empty when a piece is destroyed, hence the
 * dropping or skipping of empty entries before use.
 */
#include "games/cooking/cutting_board_ctrl.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "framework/messages/msg.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"
#include "games/cooking/knife_ctrl.h"
#include "games/cooking/pan.h"

namespace mibbo::games::cooking {

namespace {

/// A free place for a gathered piece is looked for from the middle's height up to this far above it, in these
/// steps; failing that, it lies this far over the surface.
constexpr float kFreeHeightRange = 2;
constexpr float kFreeHeightStep = 0.05f;
constexpr float kOverSurface = 0.5f;

}  // namespace

MIBBO_REGISTER(CuttingBoardCtrl);

void CuttingBoardCtrl::Describe(Fields<CuttingBoardCtrl>& fields) {
    fields("objMoveCtrl", &CuttingBoardCtrl::objMoveCtrl).Required();
    fields("cutbord_on_down_table_pos", &CuttingBoardCtrl::cutbord_on_down_table_pos).Required();
    fields("cutbord_on_left_table_pos", &CuttingBoardCtrl::cutbord_on_left_table_pos).Required();
    fields("cutbord_on_right_pot_pos", &CuttingBoardCtrl::cutbord_on_right_pot_pos).Required();
    fields("side_stew_pot_pos", &CuttingBoardCtrl::side_stew_pot_pos).Required();
    fields("side_frying_pan_pos", &CuttingBoardCtrl::side_frying_pan_pos).Required();
    fields("ingredientParent", &CuttingBoardCtrl::ingredientParent).Required();
    fields("knifeCtrl", &CuttingBoardCtrl::knifeCtrl).Required();
    fields("cookingPot", &CuttingBoardCtrl::cookingPot).Required();
    fields("fryingPan", &CuttingBoardCtrl::fryingPan).Required();
    fields("edgeLeftPos", &CuttingBoardCtrl::edgeLeftPos).Required();
    // May be left unset: ShowKnife, HideKnife and MoveSidePot each test it before switching it.
    fields("edgeObj", &CuttingBoardCtrl::edgeObj);
    fields("centerPos", &CuttingBoardCtrl::centerPos);
    fields("pour_x", &CuttingBoardCtrl::pour_x);
    fields("pour_z", &CuttingBoardCtrl::pour_z);
    fields("boardFriction", &CuttingBoardCtrl::boardFriction);
    fields("boardBounciness", &CuttingBoardCtrl::boardBounciness);
    fields("minX", &CuttingBoardCtrl::minX);
    fields("maxX", &CuttingBoardCtrl::maxX);
    fields("minZ", &CuttingBoardCtrl::minZ);
    fields("maxZ", &CuttingBoardCtrl::maxZ);
    fields("slideSeconds", &CuttingBoardCtrl::slideSeconds);
}

void CuttingBoardCtrl::DropGone() {
    std::erase_if(ingredients, [](const Ref<IngredientCtrl>& piece) { return !piece; });
}

std::vector<Ref<IngredientCtrl>> CuttingBoardCtrl::Ingredients() const {
    std::vector<Ref<IngredientCtrl>> present;
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        if (piece) present.push_back(piece);
    }
    return present;
}

void CuttingBoardCtrl::AddIngredient(IngredientCtrl& piece) {
    // Gone pieces would still count in the size tested below: with one such entry, the first new
    // piece would make it 2 and the message would not go out.
    DropGone();
    if (std::ranges::find(ingredients, Ref<IngredientCtrl>(&piece)) != ingredients.end()) return;
    ingredients.emplace_back(&piece);
    piece.Object().SetParent(ingredientParent.Get());
    ApplyBoardSoftContact(piece);
    if (ingredients.size() == 1) framework::Msg::Send(CookingMsg::PutIngredientToCuttingBoard);
}

void CuttingBoardCtrl::RemoveIngredient(IngredientCtrl& piece) {
    std::erase(ingredients, Ref<IngredientCtrl>(&piece));
}

void CuttingBoardCtrl::ApplyBoardSoftContact(IngredientCtrl& piece) {
    const Surface soft{.friction = boardFriction, .bounciness = boardBounciness, .soft = true};
    if (piece._collider) {
        piece._collider->surface = soft;
    } else {
        for (const Ref<Collider>& collider : piece.Object().GetAllInChildren<Collider>())
            collider->surface = soft;
    }
    // A body already on the piece is reused, so a second call adds no second one.
    if (!piece.rb) piece.rb = piece.Object().Get<RigidBody>();
    if (!piece.rb) piece.rb = &piece.Object().Add<RigidBody>();
}

void CuttingBoardCtrl::MoveToTable() {
    objMoveCtrl->Move(cutbord_on_down_table_pos, slideSeconds);
}

void CuttingBoardCtrl::MoveToLeft() {
    knifeCtrl->Object().SetActive(false);
    // The loop reads through each reference, so empty ones must go first.
    DropGone();
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        if (piece->rb) piece->rb->Destroy();
        piece->rb = nullptr;
    }
    // The board is hidden in the callback, at the end of the slide; hidden here, it would vanish
    // before moving.
    objMoveCtrl->Move(cutbord_on_left_table_pos, slideSeconds, [this] { Object().SetActive(false); });
}

void CuttingBoardCtrl::MoveToRight() {
    knifeCtrl->Object().SetActive(false);
    objMoveCtrl->Move(cutbord_on_right_pot_pos, slideSeconds, [this] { Object().SetActive(false); });
}

void CuttingBoardCtrl::ShowKnife() {
    knifeCtrl->ShowOnCuttingBoardSide();
    if (edgeObj) edgeObj->SetActive(true);
}

void CuttingBoardCtrl::HideKnife() {
    knifeCtrl->HideOnCuttingBoardSide();
    if (edgeObj) edgeObj->SetActive(false);
}

bool CuttingBoardCtrl::WithinArea(const SceneObject& piece) const {
    // Local coordinates are compared as they stand, so pieces and markers must be measured in
    // matching frames. The bounds are strict: with minX at -1, a piece at exactly -1 is outside.
    // Height plays no part.
    const Vec3 at = piece.LocalPosition();
    return at.x > minX->LocalPosition().x && at.x < maxX->LocalPosition().x &&
           at.z > minZ->LocalPosition().z && at.z < maxZ->LocalPosition().z;
}

// A piece that rolls or is pushed off the board is gone, so that nothing lies about the kitchen.
void CuttingBoardCtrl::OnUpdate() {
    // While isCooking is set the check rests, since pieces rolling over the edge would otherwise
    // be destroyed on their way to the vessel.
    if (!minX || !maxX || !minZ || !maxZ || isCooking) return;
    for (auto piece = ingredients.rbegin(); piece != ingredients.rend();) {
        if (*piece && !WithinArea((*piece)->Object())) {
            (*piece)->Object().Destroy();
            // The base of the next reverse iterator points at this very piece. With A, B, C and B
            // outside, erase returns the place of C, and a reverse iterator made from it stands on
            // A, so no piece is skipped.
            piece = decltype(piece)(ingredients.erase(std::next(piece).base()));
        } else {
            ++piece;
        }
    }
}

void CuttingBoardCtrl::MoveSidePot(PotType potType) {
    // Tested before anything changes, so a bad value leaves the board as it was.
    if (potType != PotType::CookingPot && potType != PotType::FryingPan) throw std::out_of_range("potType");
    // A slide aside that has not yet ended would hide the board once it is placed here.
    objMoveCtrl->Stop();
    isCooking = true;
    if (edgeObj) edgeObj->SetActive(false);
    currentPotType = potType;
    const SceneObject& place = potType == PotType::FryingPan ? *side_frying_pan_pos : *side_stew_pot_pos;
    Object().SetPose(place.Position(), place.Rotation());
    Object().SetActive(true);
    // The list is made anew from what hangs under ingredientParent. Pieces without _collider are
    // destroyed; FindSafePosition and SetCollision both work through that collider.
    ingredients.clear();
    for (const Ref<IngredientCtrl>& piece : ingredientParent->GetAllInChildren<IngredientCtrl>()) {
        if (piece->_collider) {
            ingredients.push_back(piece);
        } else {
            piece->Object().Destroy();
        }
    }
    StartRoutine(SetKnifeSideState());
}

Routine CuttingBoardCtrl::SetKnifeSideState() {
    knifeCtrl->Object().SetActive(true);
    IngredientAroundCenter();
    co_await knifeCtrl->MoveSidePot(currentPotType);
}

void CuttingBoardCtrl::IngredientAroundCenter() {
    if (!centerPos) return;
    DropGone();
    const Vec3 middle = Object().ToLocal(centerPos->Position());
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        // Spots are scattered along the board's own axes, then turned into world places, so the
        // spread follows its rotation. std::abs keeps the range in order for a negative pour_z:
        // -0.03 gives -0.03 to 0.03.
        const Vec3 spot{middle.x + Random::Game().Range(-pour_x, pour_x), middle.y,
                        middle.z + Random::Game().Range(-std::abs(pour_z), std::abs(pour_z))};
        piece->Object().SetPosition(FindSafePosition(*piece, Object().ToWorld(spot)));
    }
}

bool CuttingBoardCtrl::IsSurface(const SceneObject& object) const {
    return object.IsWithin(Object()) && !object.Get<IngredientCtrl>();
}

std::optional<RayHit> CuttingBoardCtrl::TryGetBoardHit(Vec3 target) const {
    const Vec3 up = Object().Rotation() * kUp;
    // The ray starts 2 above the target along the board's up and runs 5, so it ends 3 below it.
    // Hits on pieces are passed over until one belongs to the board.
    for (const RayHit& hit : Physics::RaycastAll(Ray{target + up * 2.f, -up}, 5, {.triggers = false})) {
        if (IsSurface(hit.Object())) return hit;
    }
    return std::nullopt;
}

// The gathered pieces are stacked where they would otherwise lie inside one another: each goes to the lowest
// free height over the middle, the ones placed before it counting as obstacles.
Vec3 CuttingBoardCtrl::FindSafePosition(const IngredientCtrl& piece, Vec3 target) const {
    const Ref<Collider> own = piece._collider;
    if (!own) return target;
    const std::optional<RayHit> hit = TryGetBoardHit(target);
    if (!hit) return target;
    // The box tried is the piece's world bounds, which turning it as the piece is turned would only enlarge.
    const Bounds& bounds = own->WorldBounds();
    const Vec3 e = bounds.Size() / 2.f;
    // Where the piece's origin lies from the middle of its collider.
    const Vec3 fromMiddle = piece.Object().Position() - bounds.Center();
    const Vec3 n = hit->normal;
    // The sum is the box's half extent along the normal. On a level surface with e.y at 0.05, the
    // box's middle lies 0.05 + 0.5 = 0.55 above the hit.
    const Vec3 base =
        hit->point + n * (std::abs(n.x) * e.x + std::abs(n.y) * e.y + std::abs(n.z) * e.z + kOverSurface);
    // The piece's own collider still stands at its old place and must not block the new one; the
    // board's parts are left out because a box resting on them would touch them.
    const auto blocks = [&](const Ref<Collider>& other) {
        return other != own && !IsSurface(other->Object());
    };
    const float lowest = centerPos->Position().y;
    // Here h is the height of the box's underside. With centerPos at 1, it tries 1, 1.05, 1.1 and
    // so on up to 3; the 1e-4 keeps rounding from losing the last step.
    for (float h = lowest; h <= lowest + kFreeHeightRange + 1e-4f; h += kFreeHeightStep) {
        const std::vector<Ref<Collider>> found =
            Physics::OverlapBox({base.x, h + e.y, base.z}, e, kNoRotation, {.triggers = false});
        if (std::ranges::none_of(found, blocks)) return Vec3{base.x, h + e.y + 0.02f, base.z} + fromMiddle;
    }
    return base + fromMiddle;
}

void CuttingBoardCtrl::SetCollision(bool ignore) {
    const std::vector<Ref<IngredientCtrl>> present = Ingredients();
    for (std::size_t i = 0; i < present.size(); ++i) {
        for (std::size_t j = i + 1; j < present.size(); ++j) {
            if (present[i]->_collider && present[j]->_collider)
                present[i]->_collider->IgnoreCollision(*present[j]->_collider, ignore);
        }
    }
}

Routine CuttingBoardCtrl::TipIngredientsTowards() {
    if (currentPotType != PotType::CookingPot && currentPotType != PotType::FryingPan)
        throw std::out_of_range("currentPotType");
    const Ref<Pan> vessel = currentPotType == PotType::FryingPan ? fryingPan : cookingPot;
    std::vector<Ref<IngredientCtrl>> tipped = Ingredients();
    const Vec3 edge = edgeLeftPos->Position();
    std::ranges::stable_sort(tipped, {}, [&](const Ref<IngredientCtrl>& piece) {
        return glm::distance(piece->Object().Position(), edge);
    });
    // Reset before any roll starts, since a count left from an earlier tipping would end the wait
    // below too soon.
    rolledCount = 0;
    SetCollision(true);
    const int count = static_cast<int>(tipped.size());
    // Above 20 pieces the group is a third, rounded up: 22 give 8, 8 and 6. Up to 20, groups hold
    // 15, so 18 go as 15 and 3.
    const int group = count > 20 ? (count + 2) / 3 : 15;
    for (int first = 0; first < count; first += group) {
        if (!playKnifeOnBoardRoutine.IsRunning()) playKnifeOnBoardRoutine = StartRoutine(PlayKnifeOnBoard());
        for (int index = first; index < std::min(count, first + group); ++index) {
            if (!playVegetableInSound_Routine.IsRunning())
                playVegetableInSound_Routine = StartRoutine(PlayVegetableInSound());
            StartRoutine(RunRollOffBoardAndCount(tipped[index], edge, vessel));
        }
        co_await Seconds{0.1f};
    }
    // Each roll adds one when it ends, a gone piece included, so none is waited for in vain. On an
    // empty board 0 >= 0 holds at once.
    co_await Until{[this, count] { return rolledCount >= count; }};
    // Emptied before isCooking is cleared, or OnUpdate would again judge the tipped pieces by the
    // board's area and destroy those outside.
    ingredients.clear();
    isCooking = false;
    MoveToRight();
    framework::Msg::Send(CookingMsg::BeginCook);
    framework::Msg::Send(CookingMsg::SetCameraLookAt, CameraLookAtType::Cooking_2);
}

Routine CuttingBoardCtrl::RunRollOffBoardAndCount(Ref<IngredientCtrl> piece, Vec3 target, Ref<Pan> vessel) {
    // The parameters are taken by value because the coroutine goes on after the call that started
    // it has returned.
    if (piece) co_await piece->RollOffBoard(target, vessel);
    ++rolledCount;
}

Routine CuttingBoardCtrl::PlayVegetableInSound() {
    // The routine counts as running through this delay and the sound, so pieces started meanwhile
    // share one sound.
    co_await Seconds{0.8f};
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) {
        game->PlaySound(CookingGameSoundNames::Vegetable_In);
        co_await game->sounds.Ended(CookingGameSoundNames::Vegetable_In);
    }
}

Routine CuttingBoardCtrl::PlayKnifeOnBoard() {
    Tweens::Move(&knifeCtrl->Object(), minX->Position() + kUp * 0.15f, 0.8f);
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) {
        game->PlaySound(CookingGameSoundNames::Knife_On_Board);
        co_await game->sounds.Ended(CookingGameSoundNames::Knife_On_Board);
    }
    // This wait keeps the routine running for at least a second, even without a game instance, so
    // groups starting 0.1 seconds apart do not restart the knife's move.
    co_await Seconds{1};
}

}  // namespace mibbo::games::cooking
