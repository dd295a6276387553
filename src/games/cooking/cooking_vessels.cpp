/*
 * Runs the cooking in the pot and the pan and turns the pointer's movement into stirring.
 * BeginCook starts a routine that adds up frame time to totalCookTime, changes the look or sound
 * on the way, then stops the stirring and sets cookFinish. Meanwhile StirringSystem moves its tool
 * within a radius of the vessel's centre, calls StirIngredients for each movement and StopStir
 * when the pointer lets go.
 */
#include "games/cooking/cooking_vessels.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "games/cooking/collider_data.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"

namespace mibbo::games::cooking {

using namespace CookingGameSoundNames;

namespace {

// Effects are optional in the content; one that is not set is skipped.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Stays silent when there is no game instance.
void PlayEffect(std::string_view name) {
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->PlaySound(name);
}

}  // namespace

MIBBO_REGISTER(CookingPot);
MIBBO_REGISTER(FryingPan);
MIBBO_REGISTER(StirringSystem);

// The two required fields are used without a null check; the optional objects are checked before
// use.
void CookingPot::Describe(Fields<CookingPot>& fields) {
    fields.Inherit<Pan>();
    fields("smogObj", &CookingPot::smogObj);
    fields("glowObj", &CookingPot::glowObj);
    fields("bubble_particle", &CookingPot::bubble_particle);
    fields("topTrans", &CookingPot::topTrans).Required();
    fields("waterColor", &CookingPot::waterColor);
    fields("waterMaterial", &CookingPot::waterMaterial).Required();
    fields("swirlDegrees", &CookingPot::swirlDegrees);
}

void CookingPot::OnStart() {
    Pan::OnStart();
    // Follows the base's start, so that water and bubbles begin in the same colour.
    ApplyWaterColor(waterColor, waterColor);
    SetWaterSpeed(1);
}

void CookingPot::OnUpdate() {
    Drag::OnUpdate();
    // swirlDegrees is the turn per second at speed 1, whatever the frame rate; speed 2 doubles it
    // and 0 leaves the water still.
    if (waterSpeed != 0) waterMaterial->Object().Rotate({0, swirlDegrees * waterSpeed * Time::Delta(), 0});
}

void CookingPot::ApplyWaterColor(Color color, Color bubbleColor) {
    waterMaterial->material.SetColor("_Color", color);
    if (bubble_particle) {
        for (const Ref<ParticleSystem>& bubbles :
             bubble_particle->GetAllInChildren<ParticleSystem>(Inactive::Include))
            bubbles->startColor = bubbleColor;
    }
}

Color CookingPot::WaterColor() const {
    return waterMaterial->material.color;
}

void CookingPot::BeginCook() {
    // A second call during cooking or after it does nothing, so the time is never restarted.
    if (cookRoutine.IsRunning() || cookFinish) return;
    Pan::BeginCook();
    // Taken now rather than at start, so a pot moved before cooking counts where it stands; later
    // moves do not change it here.
    surfaceY = topTrans->Position().y;
    cookRoutine = StartRoutine(CookRoutine());
}

Routine CookingPot::CookRoutine() {
    float cookTime = 0;
    bool secondBoil = false;
    PlayEffect(Boil_1);
    Show(smogObj, true);
    Show(glowObj, true);
    Show(bubble_particle, true);
    OpenFloatIngredient();
    // With a total of 10 and an interval of 4, Boil_2 plays on the first frame at or past 4 and
    // the loop ends on the first at or past 10. A total of 0 skips the loop and finishes at once.
    while (cookTime < static_cast<float>(totalCookTime)) {
        co_await NextFrame{};
        cookTime += Time::Delta();
        if (!secondBoil && cookTime >= static_cast<float>(intervalCookTime)) {
            secondBoil = true;
            PlayEffect(Boil_2);
        }
    }
    // The pieces go back to floating before the dish counts as finished.
    StopStir();
    cookFinish = true;
}

void CookingPot::StopCook() {
    Pan::StopCook();
}

void CookingPot::OpenFloatIngredient() {
    // Both cooking and the end of a stir come here, so the earlier routine is stopped to keep two
    // from moving the same pieces.
    floatIngredientRoutine.Stop();
    floatIngredientRoutine = StartRoutine(FloatIngredientRoutine());
}

// Runs when cooking ends and whenever a stir does. The pieces' bodies are recovered before
// floating starts again.
void CookingPot::StopStir() {
    isStir = false;
    RecoverIngredientRb();
    OpenFloatIngredient();
}

void CookingPot::ChangeColor(Color normalColor, Color fryingColor, Color bubbleColor) {
    Pan::ChangeColor(normalColor, fryingColor, bubbleColor);
    // potType decides which colour tints the water, while the bubbles take bubbleColor in both
    // cases.
    if (potType == PotType::CookingPot) ApplyWaterColor(normalColor, bubbleColor);
    if (potType == PotType::FryingPan) ApplyWaterColor(fryingColor, bubbleColor);
}

void FryingPan::Describe(Fields<FryingPan>& fields) {
    fields.Inherit<Pan>();
    fields("smokeEffect", &FryingPan::smokeEffect);
    fields("spatulaCollider", &FryingPan::spatulaCollider);
}

void FryingPan::BeginCook() {
    // As with the pot, cooking runs once and a repeated call is ignored.
    if (cookRoutine.IsRunning() || cookFinish) return;
    Pan::BeginCook();
    cookRoutine = StartRoutine(CookRoutine());
}

// Browns twice, each level once; a long frame may apply both, the second last.
Routine FryingPan::CookRoutine() {
    float cookTime = 0;
    Show(smokeEffect, true);
    while (cookTime < static_cast<float>(totalCookTime)) {
        co_await NextFrame{};
        cookTime += Time::Delta();
        // A level set later than totalCookTime can be missed: with a total of 10 and a level at
        // 12, a last frame at 10.02 ends the loop before it.
        if (!colorChangedLevel1 && cookTime >= cookLevel1Time) {
            colorChangedLevel1 = true;
            // The same colour goes in all three places, so the result does not depend on which one
            // is picked.
            ChangeColor(cookLevel1, cookLevel1, cookLevel1);
        }
        if (!colorChangedLevel2 && cookTime >= cookLevel2Time) {
            colorChangedLevel2 = true;
            ChangeColor(cookLevel2, cookLevel2, cookLevel2);
        }
    }
    StopStir();
    cookFinish = true;
}

void FryingPan::InitStirParameters() {
    Pan::InitStirParameters();
    if (!spatulaCollider) return;
    for (const Ref<IngredientCtrl>& piece : Ingredients()) {
        // The spatula passes through the pieces instead of knocking them about. Only pieces
        // present at this call are covered; one added later still collides.
        if (piece->_collider) spatulaCollider->IgnoreCollision(*piece->_collider);
    }
}

// The bodies go first, then the action runs without a wait, and the routine ends a frame later.
// The action may be empty, and is taken by value so that it lives as long as the routine.
Routine FryingPan::DestoryIngredientRb(std::function<void()> action) {
    for (const Ref<IngredientCtrl>& piece : Ingredients()) {
        if (piece->rb) piece->rb->DestroyNow();
        piece->rb = nullptr;
    }
    if (action) action();
    co_await NextFrame{};
}

void StirringSystem::Describe(Fields<StirringSystem>& fields) {
    fields("potType", &StirringSystem::potType);
    fields("potCenter", &StirringSystem::potCenter).Required();
    fields("radius", &StirringSystem::radius);
    fields("moveSpeed", &StirringSystem::moveSpeed);
    fields("targetCamera", &StirringSystem::targetCamera);
    fields("cookingPot", &StirringSystem::cookingPot);
    fields("fryingPan", &StirringSystem::fryingPan);
    fields("inputDeadzone", &StirringSystem::inputDeadzone);
}

void StirringSystem::OnStart() {
    if (!targetCamera) targetCamera = Camera::Main();
}

bool StirringSystem::OnVessel() const {
    if (!targetCamera) return false;
    // Looks at every hit, not just the nearest, so a piece or tool in front does not hide the
    // vessel.
    for (const RayHit& hit : Physics::RaycastAll(targetCamera->ScreenToRay(Input::PointerPosition()))) {
        const Ref<ColliderData> tag = hit.Object().Get<ColliderData>();
        if (tag && (tag->colliderId == "cookingpot" || tag->colliderId == "fryingpan")) return true;
    }
    return false;
}

void StirringSystem::StirSpoonEnd() {
    if (cookingPot) cookingPot->StopStir();
    if (fryingPan) fryingPan->StopStir();
}

void StirringSystem::OnUpdate() {
    // A second finger ends the stir once. Lifting it does not resume the stir; that takes a new
    // press on the vessel.
    if (Input::TouchCount() >= 2) {
        if (isStirring) {
            isStirring = false;
            StirSpoonEnd();
        }
        return;
    }
    if (Input::PointerPressed() && OnVessel()) {
        isStirring = true;
        // Starting from the press point makes the first movement zero, so the tool does not jump.
        lastMousePosition = Input::PointerPosition();
    }
    if (isStirring && !Input::PointerHeld()) {
        isStirring = false;
        StirSpoonEnd();
        return;
    }
    if (!isStirring) return;
    const Vec2 pointer = Input::PointerPosition();
    // Measured as a share of the screen, so resolution does not matter: 192 pixels on a width of
    // 1920 give 0.1.
    const Vec2 moved{(pointer.x - lastMousePosition.x) / static_cast<float>(Screen::Width()),
                     (pointer.y - lastMousePosition.y) / static_cast<float>(Screen::Height())};
    // Updated before the deadzone check, so movements too small to count are dropped and do not
    // add up.
    lastMousePosition = pointer;
    // The deadzone is a speed in screen shares per second: 0.1 with a frame of 0.02 seconds
    // ignores movements under 0.002.
    if (glm::length(moved) < inputDeadzone * Time::Delta()) return;
    if (potType != PotType::CookingPot && potType != PotType::FryingPan) return;

    // The finger's way on the screen moves the tool over the vessel as the camera sees it from the front.
    const float step = moveSpeed * Time::Delta();
    const Vec3 at = Object().Position();
    const Vec3 middle = potCenter->Position();
    const Vec3 screenRight = targetCamera ? targetCamera->Object().Right() : kRight;
    // Dropping the height keeps a tilted camera from lifting the tool. If nothing is left, kRight
    // stands in, since a zero vector cannot be normalized.
    Vec3 flatRight{screenRight.x, 0, screenRight.z};
    flatRight = glm::length(flatRight) > 0 ? glm::normalize(flatRight) : kRight;
    // For a flatRight of (1, 0, 0) and up of (0, 1, 0) this gives (0, 0, 1), level and at right
    // angles to it.
    const Vec3 away = glm::cross(flatRight, kUp);
    const Vec3 moveBy = (flatRight * moved.x + away * moved.y) * step;
    if (potType == PotType::CookingPot) {
        Vec2 offset{at.x + moveBy.x - middle.x, at.z + moveBy.z - middle.z};
        // Keeps the ladle in a flat circle at its own height: with radius 2, an offset of (3, 4)
        // has length 5 and becomes (1.2, 1.6).
        if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
        Object().SetPosition({middle.x + offset.x, at.y, middle.z + offset.y});
        if (cookingPot) cookingPot->StirIngredients();
        if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->KeepPlaying(Ladle);
    } else {
        Vec3 offset = at + moveBy - middle;
        // Here height counts too, so the limit is a sphere: with radius 2, (0, 3, 4) becomes (0,
        // 1.2, 1.6), which also lowers the spatula.
        if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
        Object().SetPosition(middle + offset);
        if (fryingPan) fryingPan->StirIngredients();
        if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
            game->KeepPlaying(Spatula);
    }
}

}  // namespace mibbo::games::cooking
