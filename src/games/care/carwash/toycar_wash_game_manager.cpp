/*
 * Carries one car from the choice in the toy room through four wash steps to the ending, with
 * gameStep as the counter that its coroutines wait on. Touching a car copies its materials to
 * playableCar and starts a transition that raises gameStep to 1, which ends the intro's loop. The
 * core then runs one coroutine for each step, which returns once gameStep has moved past its
 * number, and the outro runs the same transition to swap the sets back. PrepareGame must run
 * before a station is shown, because stations take playalbeAnim from here.
 */
#include "games/care/carwash/toycar_wash_game_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/touch/touch_reciever.h"
#include "games/care/carwash/toycar_wash_game_names.h"
#include "games/care/carwash/toycar_wash_station.h"
#include "shell/common/common_constant.h"

namespace mibbo::games::carwash {

using namespace ToycarWashGameNames;

namespace {

// Where a car model keeps its parts.
SceneObject& Body(const SceneObject& model) {
    return model.Child(1).Child(3);
}
SceneObject& Pin(const SceneObject& model) {
    return model.Child(1).Child(2).Child(0).Child(0).Child(0);
}
SceneObject& ThirdPart(const SceneObject& model) {
    return model.Child(1).Child(1).Child(0);
}
Renderer& RendererOf(const SceneObject& part) {
    const Ref<Renderer> renderer = part.Get<Renderer>();
    if (!renderer) throw DataError(fmt::format("{} has no renderer", part.Name()));
    return *renderer;
}

void Shuffle(std::vector<Ref<Animator>>& list) {
    Random::Game().Shuffle(list);
}

}  // namespace

MIBBO_REGISTER(ToycarWashGameManager);

ToycarWashGameManager::ToycarWashGameManager() {
    gameName = "carwash";
    exitGameName = GAME_NAME_LOG;
    homeSceneName = "Yard_Space_Scene";
    sendsHomeMessage = true;
    praiseGame = shell::CommonConstant::GameName::ToycarWash;
}

void ToycarWashGameManager::Describe(Fields<ToycarWashGameManager>& fields) {
    fields.Inherit<GameBase>();
    fields("tutoAnim", &ToycarWashGameManager::tutoAnim).Required();
    fields("tutoObj", &ToycarWashGameManager::tutoObj).Required();
    fields("playableCar", &ToycarWashGameManager::playableCar).Required();
    fields("endingCar", &ToycarWashGameManager::endingCar).Required();
    fields("washStationParent", &ToycarWashGameManager::washStationParent).Required();
    fields("_carWashStation", &ToycarWashGameManager::_carWashStation).Required();
    fields("_home", &ToycarWashGameManager::_home).Required();
    fields("endCam", &ToycarWashGameManager::endCam).Required();
    fields("_transitionObject", &ToycarWashGameManager::_transitionObject).Required();
    fields("CleanMaterials", &ToycarWashGameManager::CleanMaterials);
    fields("CleanPinMaterials", &ToycarWashGameManager::CleanPinMaterials);
    fields("padEndCamPosition", &ToycarWashGameManager::padEndCamPosition);
    fields("jumpSeconds", &ToycarWashGameManager::jumpSeconds);
    fields("hintSeconds", &ToycarWashGameManager::hintSeconds);
    fields("transitionCloseSeconds", &ToycarWashGameManager::transitionCloseSeconds);
    fields("transitionOpenSeconds", &ToycarWashGameManager::transitionOpenSeconds);
    fields("stepDelaySeconds", &ToycarWashGameManager::stepDelaySeconds);
    fields("gameStep", &ToycarWashGameManager::gameStep);
    fields.Call("HomeButtonClick", &ToycarWashGameManager::HomeButtonClick);
}

void ToycarWashGameManager::Check() const {
    const auto expect = [](bool holds, std::string_view what) {
        if (!holds) throw DataError(std::string(what));
    };
    expect(_home->ChildCount() >= 2, "_home needs the cars as its child 0 and the ending set as its child 1");
    const int cars = CarGroup().ChildCount();
    // Five is the limit because a car's index picks its entry in CleanMaterials and entry 5
    // belongs to the third part, so a sixth car would take that one. The list therefore needs six
    // entries even for three cars.
    expect(cars >= 1 && cars <= 5, "the car group needs one to five cars");
    expect(std::ssize(CleanPinMaterials) >= cars, "CleanPinMaterials needs one for each car");
    expect(std::ssize(CleanMaterials) >= 6,
           "CleanMaterials needs one for each car, and the third part's at 5");
    for (const SceneObject* car : CarGroup().Children()) {
        expect(car->Get<Animator>() && car->Get<framework::TouchReciever3D>() && car->ChildCount() > 0 &&
                   car->Get<Collider>(),
               "each car needs an animator, a touch receiver and its model as child 0");
        RendererOf(Body(car->Child(0)));
        RendererOf(Pin(car->Child(0)));
        RendererOf(ThirdPart(car->Child(0)));
    }
    for (const SceneObject* model : {playableCar.Get(), endingCar.Get()}) {
        RendererOf(Body(*model));
        RendererOf(Pin(*model));
        RendererOf(ThirdPart(*model));
    }
    expect(static_cast<bool>(playableCar->GetInParents<Animator>()), "playableCar needs an animator");
    expect(washStationParent->ChildCount() == 5,
           "washStationParent needs a first child and the four stations");
    for (int step = 1; step <= 4; ++step)
        expect(static_cast<bool>(washStationParent->Child(step).Get<ToycarWashStation>()),
               "each of its children 1 to 4 is a station");
}

std::string ToycarWashGameManager::ExitStep() const {
    return std::string(EnumName(gameState));
}

void ToycarWashGameManager::OnCreate() {
    if (IsPad(Screen::Width(), Screen::Height())) endCam->Object().SetPosition(padEndCamPosition);
    hint.object = tutoObj;
    hint.waitSeconds = hintSeconds;
    hint.touchPostpones = true;
    Game::OnCreate();
}

bool ToycarWashGameManager::IsPad(int width, int height) {
    // In single precision 1920 x 1080 is a hair above 16:9, and so a phone.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // The quotient is widened and 16/9 is not narrowed: in single precision both would round to
    // the same value, and 1920 x 1080 would count as a pad. 2048 x 1536 gives 1.33 and is one;
    // 2400 x 1080 gives 2.22 and is not.
    return static_cast<double>(aspect) <= 16.0 / 9.0;
}

Routine ToycarWashGameManager::PrepareGame() {
    co_await NextFrame{};
    gameStep = 0;
    playalbeAnim = playableCar->GetInParents<Animator>();
    sounds.PlayMusic(BGM);
    for (SceneObject* car : CarGroup().Children()) {
        car->Get<framework::TouchReciever3D>()->SetOnTouchBegin(this,
                                                                [this, car](const Touch&) { PickCar(*car); });
    }
}

// The car is the one whose receiver fired, whatever else lies along the ray.
void ToycarWashGameManager::PickCar(SceneObject& car) {
    // The first touch wins. The flag is not cleared again, so touching a second car while the
    // transition closes can't change the index or the materials.
    if (_hasSelectedObject) return;
    _hasSelectedObject = true;
    car.Get<Animator>()->Play(JUMP0);
    PlaySound(BOING1);
    // Picks the clean materials later and completes the ending voice's name, so the lists and
    // sounds must follow the order of the group.
    _selectedIndex = car.SiblingIndex();
    ReplaceMaterial(*playableCar, car.Child(0));
    StartRoutine(PlaceTransitionCor());
    PlaySound(SELECT);
}

Routine ToycarWashGameManager::PlaceTransitionCor() {
    if (_isTransitioning) co_return;
    _isTransitioning = true;
    _transitionObject->SetActive(false);
    _transitionObject->SetActive(true);
    // The first run goes from 0 to 1 and ends PlayIntro's loop; the one at the ending goes from 5
    // to 6, which no step waits for.
    gameStep += 1;
    PlaySound(BUBBLE_TRANSITION);
    co_await Seconds{transitionCloseSeconds};
    // Both are flipped, not set, so that one coroutine serves both ways. This holds only if _home
    // starts shown and _carWashStation hidden.
    _home->SetActive(!_home->IsActiveSelf());
    _carWashStation->SetActive(!_carWashStation->IsActiveSelf());
    co_await Seconds{transitionOpenSeconds};
    _isTransitioning = false;
}

Routine ToycarWashGameManager::PlayIntro() {
    std::vector<Ref<Animator>> jumpers = CarGroup().GetAllInChildren<Animator>();
    Shuffle(jumpers);
    std::size_t next = 0;
    double lastJump = Time::Now();
    while (gameStep != 1) {
        // Each jumper has its turn before the list is shuffled again: with three of them and 2 s
        // between jumps, a round lasts 6 s. The test for an empty list keeps at() from throwing.
        if (Time::Now() - lastJump >= jumpSeconds && !jumpers.empty()) {
            Animator& jumper = *jumpers.at(next);
            jumper.Play(HasAnimation(jumper, JUMP1) ? JUMP1 : JUMP0);
            PlaySound(BOING1);
            if (++next == jumpers.size()) {
                next = 0;
                Shuffle(jumpers);
            }
            lastJump = Time::Now();
        }
        co_await NextFrame{};
    }
}

Routine ToycarWashGameManager::PlayGameCore() {
    // Longer than the transition that the pick started, 1.5 + 1.25 = 2.75 s, so the first station
    // appears after it. Longer transition times need a longer wait here.
    co_await Seconds{3};
    for (int step = 1; step <= 4; ++step) {
        // Six raises lead from step1_select to step7_ending: four here, one after the bubble
        // station's lever and one in PlayOutro.
        gameState = static_cast<ToyCarWashGameState>(static_cast<int>(gameState) + 1);
        co_await WashStepCor(step);
        if (step == 1) MakeCarClean();
    }
}

Routine ToycarWashGameManager::WashStepCor(int step) {
    Ref<ToycarWashStation> station = washStationParent->Child(1).Get<ToycarWashStation>();
    if (step > 1) {
        // The former station leaves the list only after its delay, so the present one is child 2
        // now and child 1 at the next step. In step 3, child 1 is the second station, as the first
        // went during step 2. Steps 2 and 3 must therefore last longer than destroyAfterSeconds.
        station->DestroyStation();
        station = washStationParent->Child(2).Get<ToycarWashStation>();
    }
    station->Object().SetActive(true);
    station->EntranceCar();

    // Also ends if the step is done before the hint was allowed.
    co_await While{[this, step, station] { return gameStep == step && !station->showTutoral; }};
    co_await hint.RunWhile([this, step] { return gameStep == step; }, station->tutoAnimName);
    tutoObj->SetActive(false);
}

// The foam hides the change.
void ToycarWashGameManager::MakeCarClean() {
    RendererOf(Body(*playableCar)).material = CleanMaterials.at(_selectedIndex);
    RendererOf(Pin(*playableCar)).material = CleanPinMaterials.at(_selectedIndex);
    RendererOf(ThirdPart(*playableCar)).material = CleanMaterials.at(5);
    // Comes last, when playableCar already has its clean materials. Only the body and pin go
    // across; endingCar's third part keeps its own.
    ReplaceMaterial(*endingCar, *playableCar);
}

Routine ToycarWashGameManager::PlayOutro() {
    RaiseGameState();
    // _home is still hidden, so the cars give way to the ending set unseen; the change shows when
    // the transition flips _home.
    CarGroup().SetActive(false);
    _home->Child(1).SetActive(true);
    endCam->SetEnabled(true);

    // These delays count from before the transition, which takes 2.75 s: the first sound comes 0.5
    // s after it, and the last starts at about 5.9 s of the outro's 2.75 + 4.25 = 7 s.
    for (const float at : {3.25f, 4.5f, 5.916667f}) PlaySound(BOING1, at);
    sounds.Voice(fmt::format("{}{}", ENDING_VOICE, _selectedIndex), 3.25f);
    for (const float at : {4.5f, 5.916667f}) PlaySound(YAY, at);

    co_await PlaceTransitionCor();
    co_await Seconds{4.25};
}

Routine ToycarWashGameManager::NextStepMoveCor() {
    co_await Seconds{stepDelaySeconds};
    // Adds one for each call, so a step may ask only once: two calls in step 1 would lead to 3,
    // and step 2 would end as soon as it began.
    gameStep += 1;
}

void ToycarWashGameManager::RaiseGameState() {
    if (gameState == ToyCarWashGameState::step7_ending) return;
    gameState = static_cast<ToyCarWashGameState>(static_cast<int>(gameState) + 1);
}

float ToycarWashGameManager::PlaySound(std::string_view name, float delay) {
    Log::Info("[ToycarWash] sound : {}", name);
    return sounds.Play(name, delay);
}

void ToycarWashGameManager::ReplaceMaterial(SceneObject& pasteObject, const SceneObject& copyObject) {
    RendererOf(Body(pasteObject)).material = RendererOf(Body(copyObject)).material;
    RendererOf(Pin(pasteObject)).material = RendererOf(Pin(copyObject)).material;
}

bool ToycarWashGameManager::HasAnimation(const Animator& animator, std::string_view stateName) {
    // Looks for a clip, not a state, so jump1 is picked only where a clip has that name too.
    return animator.Controller() && animator.Controller()->FindClip(stateName);
}

}  // namespace mibbo::games::carwash
