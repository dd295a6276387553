/*
 * Takes one dish from loading to its place in the rack. InitializeDish resets the count and loads
 * the visitor's dish hidden; CleanFoodParticle counts the bits washed off and starts the scrub at
 * the last one; MoveWashedPlate flies the dish to the rack and reports back to the game manager.
 * The kind and variant of the dish come from the visitor's controller at each stage, so that
 * controller must keep the same dish until the flight has ended.
 */
#include "games/care/dishwashing/wash_dish_plate_control.h"

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "games/care/dishwashing/wash_dish_game_manager.h"
#include "games/care/dishwashing/wash_dish_names.h"
#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::dishwashing {

namespace {

constexpr PlateType kAllKinds[] = {PlateType::POT, PlateType::FRYINGPAN, PlateType::TABLEWEAR,
                                   PlateType::DISH, PlateType::CUTLERY};

}  // namespace

MIBBO_REGISTER(WashDishPlateControl);

void WashDishPlateControl::Describe(Fields<WashDishPlateControl>& fields) {
    fields("moveTarget_1", &WashDishPlateControl::moveTarget_1).Required();
    fields("moveTarget_2", &WashDishPlateControl::moveTarget_2).Required();
    fields("npcCharacterController", &WashDishPlateControl::npcCharacterController).Required();
    fields("rack", &WashDishPlateControl::rack).Required();
    fields("cleanParticle", &WashDishPlateControl::cleanParticle);
    fields("cleanParticleHeight", &WashDishPlateControl::cleanParticleHeight);
}

// Goes through every variant of every kind, so that a missing rack place or dish template is
// reported as a data error before a visitor brings that dish.
void WashDishPlateControl::Check() const {
    for (const PlateType kind : kAllKinds) {
        for (int variant = 0; variant < kVariantCounts[static_cast<int>(kind)]; ++variant) {
            PlateTypeData dish(static_cast<int>(kind));
            dish.PlateIndex = variant;
            if (!rack->FindDescendant(RackPlaceOf(dish)))
                throw DataError(fmt::format("rack lacks the place {}", RackPlaceOf(dish)));
            if (!Assets::Exists<Template>(PlacementOf(dish)->templateName))
                throw DataError(fmt::format("there is no dish {}", PlacementOf(dish)->templateName));
        }
    }
}

void WashDishPlateControl::OnCreate() {
    instance = this;
    tableWareCount = 0;
    if (cleanParticle) cleanParticle->SetActive(false);
}

void WashDishPlateControl::OnDestroy() {
    // An instance that has since taken over is left in place.
    if (instance == this) instance = nullptr;
}

void WashDishPlateControl::InitializeDish() {
    currentCleanFoodParticle = 0;
    StartRoutine(StartWashDishGame());
}

// Clears the old dish first, so after a failed lookup or load plateObject stays null and HasDish
// answers false.
Routine WashDishPlateControl::StartWashDishGame() {
    if (plateObject) plateObject->Destroy();
    plateObject = nullptr;
    plateMgr = nullptr;

    const PlateTypeData dish = npcCharacterController->GetPlateData();
    SetFinalMoveTarget(dish);
    const std::optional<DishPlacement> placement = PlacementOf(dish);
    if (!placement || !Assets::Exists<Template>(placement->templateName)) {
        Log::Error("[WashDishPlateControl] PlateResource is not exists : {}, {}", EnumName(dish.type),
                   dish.PlateIndex);
        co_return;
    }

    loading = Assets::LoadAsync<Template>(placement->templateName);
    while (!loading.IsDone()) {
        Log::Info("Loading progress: {}%", loading.Progress() * 100);
        co_await NextFrame{};
    }
    if (!loading.Succeeded()) co_return;

    SceneObject& made = loading.Value()->Instantiate(&Object());
    made.SetLocalPosition(placement->position);
    made.SetLocalEuler(placement->rotation);
    plateObject = &made;
    plateMgr = made.Get<WashPlateManager>();
    maxCleanFoodParticle = plateMgr ? plateMgr->GetFoodMaxParticleCount() : 0;
    // Hidden until ActivatePlateObject shows it.
    made.SetActive(false);
}

void WashDishPlateControl::SetFinalMoveTarget(const PlateTypeData& dish) {
    moveTarget_3 = rack->FindDescendant(RackPlaceOf(dish));
    // The clean copy in the rack is hidden until the dish lands on it.
    moveTarget_3->SetActive(false);
}

void WashDishPlateControl::ActivatePlateObject(bool isActive) {
    if (plateObject) plateObject->SetActive(isActive);
}

void WashDishPlateControl::CleanFoodParticle() {
    // Equality lets the scrub start just once: with three bits, the first two calls return, the
    // third goes on and a fourth would return again.
    if (++currentCleanFoodParticle != maxCleanFoodParticle) return;
    Log::Info("[WashDishPlateControl] all {} bits of food are off", maxCleanFoodParticle);
    WashDishGameManager::Instance()->StartBrushingGame();
}

void WashDishPlateControl::ChangeCleanTexture() {
    if (plateMgr) plateMgr->ChangeToCleanTexture();
}

void WashDishPlateControl::MoveWashedPlate() {
    if (cleanParticle) cleanParticle->SetActive(false);
    // Checked before the flight starts, since the routine works with plateObject throughout.
    if (!plateObject || !plateObject->IsActive()) return;
    StartRoutine(MoveWashedPlateCor());
}

// Flies in three legs of a second each: to moveTarget_1, to moveTarget_2, then to the rack place.
// The half-second scaling and turning are not awaited, so they run alongside the second and third
// legs.
Routine WashDishPlateControl::MoveWashedPlateCor() {
    const Ref<WashDishGameManager> game = WashDishGameManager::Instance();
    const Ref<SceneObject> dish = plateObject;
    game->sounds.Play(WashDishSoundDataManager::DISH_MOVE);
    co_await Tweens::Move(dish, moveTarget_1->Position(), 1).SetEase(Ease::InOutQuad);

    // The clean copy's own scale is the place's; the dish was made at a tenth of its holder's.
    Tweens::Scale(dish, moveTarget_3->WorldScale() / 10.f, 0.5f);
    bool isTableWare = false;
    // True for the first tableware dish only: the count goes from 0 to 1 and matches, while the
    // next makes it 2 and gives false. The same answer goes to the camera and to
    // FinishWashDishGame.
    if (IsTableware(npcCharacterController->GetPlateData().type)) isTableWare = ++tableWareCount == 1;
    game->MoveCameraToDryer(isTableWare);
    co_await Tweens::Move(dish, moveTarget_2->Position(), 1).SetEase(Ease::InOutQuad);

    Tweens::Rotate(dish, moveTarget_3->Rotation(), 0.5f);
    co_await Tweens::Move(dish, moveTarget_3->Position(), 1).SetEase(Ease::InOutQuad);

    // The flown dish gives way to the rack's own copy in the same frame, so no gap shows.
    dish->SetActive(false);
    moveTarget_3->SetActive(true);
    // Of two dishes that share a place, the copy of the one that came shows.
    const std::string_view landed = PlacementOf(npcCharacterController->GetPlateData())->templateName;
    if (moveTarget_3->ChildCount() > 1) {
        for (SceneObject* copy : moveTarget_3->Children())
            copy->SetActive(landed.find(copy->Name()) != landed.npos);
    }
    game->FinishWashDishGame(isTableWare);
}

void WashDishPlateControl::PlayCleanParticle() {
    if (!cleanParticle) return;
    WashDishGameManager::Instance()->sounds.Play(WashDishSoundDataManager::DONE);
    // Sparkles above the latest dish's place, at a fixed height; before any dish has a place, it
    // stays where it is.
    const Vec3 over = moveTarget_3 ? moveTarget_3->Position() : cleanParticle->Position();
    cleanParticle->SetPosition({over.x, cleanParticleHeight, over.z});
    shell::RestartEffect(*cleanParticle);
}

}  // namespace mibbo::games::dishwashing
