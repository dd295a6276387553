#pragma once

// The toy-car wash: in a toy room the child picks one of the cars that jump in turn; it rolls through four
// wash stations, where the child works a lever, a brush, a water bar and a big brush; and it comes back clean
// to cheer in the toy room.
//
// The manager owns the progress. The stations and tools read `gameStep` and move it on through
// `NextStepMove`; what every game does (entry and exit, Home, Replay, the praise and the sound) it has from
// its base.

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "shell/games/game_base.h"
#include "shell/games/idle_hint.h"

namespace mibbo::games::carwash {

class ToycarWashStation;

class ToycarWashGameManager final : public shell::Game<ToycarWashGameManager> {
public:
    /// Where the child was on leaving, for analytics. It never goes back.
    enum class ToyCarWashGameState {
        step1_select,
        step2_applybubble,
        step3_bubble,
        step4_wash,
        step5_mop,
        step6_dry,
        step7_ending,
    };

    static void Describe(Fields<ToycarWashGameManager>& fields);

    ToycarWashGameManager();

    /// Plays an effect after `delay` and answers with its length; a name that the table lacks plays
    /// nothing and answers 0.
    float PlaySound(std::string_view name, float delay = 0);
    /// For a tool at work: plays the effect again only once its last play has ended.
    void KeepPlaying(std::string_view name) { sounds.KeepPlaying(name); }
    /// The present step is done: the next begins 2 s from now.
    void NextStepMove() { StartRoutine(NextStepMoveCor()); }
    Routine NextStepMoveCor();
    /// The in-game Home and the praise panel's: the way back to the yard.
    void HomeButtonClick() { HomeButton(); }
    /// The foam has landed on the car.
    void RaiseGameState();
    /// Gives `pasteObject`'s body and pin the materials of `copyObject`'s. Both are car models.
    static void ReplaceMaterial(SceneObject& pasteObject, const SceneObject& copyObject);
    static bool HasAnimation(const Animator& animator, std::string_view stateName);
    /// Whether a screen of that size counts as a pad: no wider than 16:9, in the precision that decides it.
    static bool IsPad(int width, int height);

    void Check() const override;

    int gameStep = 0;
    ToyCarWashGameState gameState = ToyCarWashGameState::step1_select;
    Ref<Animator> playalbeAnim;

private:
    void OnCreate() override;
    Routine PrepareGame() override;
    Routine PlayIntro() override;
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    std::string ExitStep() const override;

    void PickCar(SceneObject& car);
    Routine PlaceTransitionCor();
    Routine WashStepCor(int step);
    void MakeCarClean();
    SceneObject& CarGroup() const { return _home->Child(0); }

    Ref<Animator> tutoAnim;
    Ref<SceneObject> tutoObj;
    Ref<SceneObject> playableCar;
    Ref<SceneObject> endingCar;
    /// Its children 1 to 4 are the stations, in the order of the wash.
    Ref<SceneObject> washStationParent;
    Ref<SceneObject> _carWashStation;
    Ref<SceneObject> _home;
    Ref<Animator> endCam;
    Ref<SceneObject> _transitionObject;
    /// One for each car, in the order of the group, and one more for the third part of every car.
    std::vector<Material> CleanMaterials;
    std::vector<Material> CleanPinMaterials;
    /// Where the ending camera stands on a pad.
    Vec3 padEndCamPosition{46.3f, 0.85f, 3.6f};
    float jumpSeconds = 2;
    float hintSeconds = 8;
    /// Until the transition's middle, and from there to its end.
    float transitionCloseSeconds = 1.5f;
    float transitionOpenSeconds = 1.25f;
    float stepDelaySeconds = 2;

    shell::IdleHint hint;
    bool _hasSelectedObject = false;
    bool _isTransitioning = false;
    int _selectedIndex = -1;
};

MIBBO_ENUM(ToycarWashGameManager::ToyCarWashGameState, step1_select, step2_applybubble, step3_bubble,
           step4_wash, step5_mop, step6_dry, step7_ending);

}  // namespace mibbo::games::carwash
