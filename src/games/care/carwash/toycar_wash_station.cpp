/*
 * Brings the car into each wash station and opens the station's task. The base coroutine opens the
 * door, moves the car in and closes the door; the derived ones await it and then add their lever,
 * or their lift and brush. Setting showTutoral tells the manager that its hint may run, and the
 * dry station ends its own step through NextStepMove. OnCreate stops the animators, so each stands
 * still until its speed is set.
 */
#include "games/care/carwash/toycar_wash_station.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "games/care/carwash/tools/toycar_wash_big_brush.h"
#include "games/care/carwash/tools/toycar_wash_brush.h"
#include "games/care/carwash/toycar_wash_game_manager.h"
#include "games/care/carwash/toycar_wash_game_names.h"

namespace mibbo::games::carwash {

using namespace ToycarWashGameNames;

namespace {

ToycarWashGameManager& Game() {
    return *ToycarWashGameManager::Instance();
}

}  // namespace

MIBBO_REGISTER(ToycarWashStation);
MIBBO_REGISTER(ToycarWashBubbleStation);
MIBBO_REGISTER(ToycarWashDryStation);
MIBBO_REGISTER(ToycarWashPolishStation);

void ToycarWashStation::Describe(Fields<ToycarWashStation>& fields) {
    fields("_entranceAnimator", &ToycarWashStation::_entranceAnimator).Required();
    fields("_railAnimator", &ToycarWashStation::_railAnimator);
    fields("_beforeRailAnimator", &ToycarWashStation::_beforeRailAnimator);
    fields("tutoAnimName", &ToycarWashStation::tutoAnimName);
    fields("destroyAfterSeconds", &ToycarWashStation::destroyAfterSeconds);
}

void ToycarWashBubbleStation::Describe(Fields<ToycarWashBubbleStation>& fields) {
    fields.Inherit<ToycarWashStation>();
    fields("controller", &ToycarWashBubbleStation::controller).Required();
    fields("paticles", &ToycarWashBubbleStation::paticles);
    fields("leverRiseSeconds", &ToycarWashBubbleStation::leverRiseSeconds);
}

void ToycarWashDryStation::Describe(Fields<ToycarWashDryStation>& fields) {
    fields.Inherit<ToycarWashBubbleStation>();
    fields("ainms", &ToycarWashDryStation::ainms);
    fields("drySeconds", &ToycarWashDryStation::drySeconds);
}

void ToycarWashPolishStation::Describe(Fields<ToycarWashPolishStation>& fields) {
    fields.Inherit<ToycarWashStation>();
    fields("_liftAnimator", &ToycarWashPolishStation::_liftAnimator).Required();
    fields("_wheelAnimator", &ToycarWashPolishStation::_wheelAnimator);
}

// Stations start hidden, and are first shown by their step, once the game has been prepared.
void ToycarWashStation::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main()) _camAnimator = camera->Object().Get<Animator>();
    _toycarAnimator = Game().playalbeAnim;
    _toycarAnimator->speed = 0;
    for (const Ref<Animator>& animator : Object().GetAllInChildren<Animator>(Inactive::Include))
        animator->speed = 0;
}

void ToycarWashPolishStation::OnCreate() {
    ToycarWashStation::OnCreate();
    // Must follow the base's OnCreate, which stops the animators under the station.
    if (_wheelAnimator) _wheelAnimator->speed = 1;
}

Routine ToycarWashStation::EntranceCarCor() {
    Game().PlaySound(OPEN_DOOR);
    co_await PlayAnimAndWait(_entranceAnimator, ENTRANCE_OPEN);

    SetRails(1);
    _toycarAnimator->Object().SetActive(true);
    _toycarAnimator->speed = 1;
    gameStep = Game().gameStep;
    // Steps count from 1 and moves from 0: in step 3 the camera plays "CAM_Wash_move 2" and the
    // car "move2". Only the car's animation is waited for.
    const int move = gameStep - 1;
    if (_camAnimator) PlayAnim(_camAnimator, fmt::format("{}{}", CAM_WASH_MOVE_FORMAT, move));
    Game().PlaySound(TRANSITION1);
    co_await PlayAnimAndWait(_toycarAnimator, fmt::format("{}{}", TOYCAR_MOVE_FORMAT, move));

    Log::Info("[ToycarWash] moved in : {}", move);
    SetRails(0);
    // The polish station closes its door itself, as the lift starts.
    if (Game().gameStep == 3) co_return;
    Game().PlaySound(CLOSE_DOOR);
    co_await PlayAnimAndWait(_entranceAnimator, ENTRANCE_CLOSE);
    // Only the station of step 2 is ready at this point; the others set the flag themselves, after
    // their lever or lift.
    if (Game().gameStep == 2) showTutoral = true;
}

void ToycarWashStation::SetRails(float speed) {
    if (_railAnimator) _railAnimator->speed = speed;
    if (_beforeRailAnimator) _beforeRailAnimator->speed = speed;
}

Routine ToycarWashStation::DestroyCor() {
    co_await Seconds{destroyAfterSeconds};
    Object().Destroy();
}

float ToycarWashStation::PlayAnim(const Ref<Animator>& animator, std::string_view stateName) {
    if (!animator) return 0;
    animator->speed = 1;
    animator->PlayFromStart(stateName);
    // An advance of no time makes the animator take up the new state at once; without it,
    // CurrentState could still describe the former one and the answer would be 0.
    animator->Advance(0);
    const AnimatorStateInfo state = animator->CurrentState();
    return state.IsName(stateName) ? state.lengthSeconds : 0;
}

// Both arguments are taken by value because the coroutine outlives the caller's temporaries, such
// as a formatted name. Unlike PlayAnim it needs an animator, and it doesn't end if the state never
// becomes current.
Routine ToycarWashStation::PlayAnimAndWait(Ref<Animator> animator, std::string name) {
    animator->speed = 1;
    animator->PlayFromStart(name);
    co_await NextFrame{};
    co_await Until{[animator, name] { return animator->CurrentState().IsName(name); }};
    co_await Seconds{animator->CurrentState().lengthSeconds};
}

Routine ToycarWashBubbleStation::EntranceCarCor() {
    co_await ToycarWashStation::EntranceCarCor();
    controller->speed = 1;
    Game().PlaySound(UP);
    co_await Seconds{leverRiseSeconds};
    showTutoral = true;
    controller->Object().Get<framework::TouchReciever3D>()->SetOnTouchBegin(
        this, [this](const Touch&) { LeverTouch(); });
}

void ToycarWashBubbleStation::LeverTouch() {
    // Comes first, so that the lever is pressed only once: a second press would run
    // AnimProgressCor again and move gameState or, at the dryers, gameStep one too far.
    for (const Ref<Collider>& collider : controller->Object().GetAll<Collider>()) collider->SetEnabled(false);
    Game().PlaySound(LEVER);
    // The animation's length is the delay, so this sounds as the lever comes to its end, or at
    // once if the state didn't start.
    Game().PlaySound(DOWN, PlayAnim(controller, CONTROLLER_ON));
    StartAfter(0.5f, [this] {
        for (const Ref<SceneObject>& shown : paticles) shown->SetActive(true);
        StartRoutine(AnimProgressCor());
    });
}

Routine ToycarWashBubbleStation::AnimProgressCor() {
    Game().RaiseGameState();
    Game().PlaySound(COVER);
    co_await Seconds{1};
    _toycarAnimator->Play(CH_CAR_BUBBLE_IN);
    co_await Seconds{1};
    const Ref<ToycarWashBrush> brush = Scenes::Find<ToycarWashBrush>();
    // Needs at least one entry in paticles, or at() throws. The brush's collider comes on a second
    // later, 3 s after this routine began.
    brush->Setting(paticles.at(0));
    co_await Seconds{1};
    brush->Object().Get<BoxCollider>()->SetEnabled(true);
}

// Replaces the foam's routine whole, so gameState isn't raised here. With the default times
// gameStep moves on about 3 + 2 = 5 s after this starts.
Routine ToycarWashDryStation::AnimProgressCor() {
    co_await NextFrame{};
    for (const Ref<Animator>& dryer : ainms) dryer->speed = 1;
    Game().PlaySound(DRY);
    _toycarAnimator->PlayFromStart(CH_CAR_FLOAT);
    co_await Seconds{drySeconds};
    Game().NextStepMove();
}

Routine ToycarWashPolishStation::EntranceCarCor() {
    co_await ToycarWashStation::EntranceCarCor();
    Game().PlaySound(CLOSE_DOOR);
    // Not awaited, so the door closes while the lift rises. The camera's move sets the pace;
    // without a camera animator the brush is set up at once.
    PlayAnim(_entranceAnimator, ENTRANCE_CLOSE);
    PlayAnim(_liftAnimator, LIFT_UP);
    Game().PlaySound(GOING_UP);
    if (_camAnimator) co_await PlayAnimAndWait(_camAnimator, CAM_WASH_MOVE);
    const Ref<ToycarWashBigBrush> brush = Scenes::Find<ToycarWashBigBrush>();
    brush->Setting();
    co_await Seconds{1};
    brush->Object().Get<BoxCollider>()->SetEnabled(true);
    showTutoral = true;
}

}  // namespace mibbo::games::carwash
