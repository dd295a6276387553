#pragma once

// Mibbo, who greets, eats what was cooked a spoonful at a time and at the end shows how it tasted, and his
// father, who greets and watches.

#include <functional>
#include <map>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "games/cooking/animation_event.h"
#include "games/cooking/condiments.h"

namespace mibbo::games::cooking {

class ContainerCtrl;

/// One way Mibbo can react to what he ate.
struct Reaction {
    std::string_view animation;
    std::string_view effect;
    std::string_view voice;
    std::string_view sound;
};

/// The reaction to a dish: the last strong sauce used wins; then a lemon or a red pepper eaten; then salt or
/// pepper used three times or more; else the plain taste. Nothing eaten is the hungry one.
Reaction ChooseReaction(int eatCount, const std::vector<std::string>& eatFoodIds,
                        const CondimentMgr& condiments);

class MibiCharacterCtrl final : public Component {
public:
    static void Describe(Fields<MibiCharacterCtrl>& fields);

    /// A state that his animator lacks is a fault.
    void PlayAnimation(std::string_view state);
    bool IsCurrentAnim(std::string_view state) const;
    void ShowCenter();
    void OpenEyes();
    void CloseEyes() {}
    void OpenMouth();
    void CloseMouth();
    /// Eats what the spoon's slots hold, unless a spoonful is under way; `done` sends the spoon back.
    void Eat(const std::vector<Ref<SceneObject>>& holders, std::function<void()> done,
             Ref<ContainerCtrl> container);
    bool IsEating() const { return eatingRoutine.IsRunning(); }
    Routine EatEnding(std::function<void()> complete);
    void CloseEatRoutine() { eatingRoutine.Stop(); }
    /// Shows the effect and says how long it lasts.
    float PlayEffect(std::string_view name);
    int EatCount() const { return eatCount; }
    const std::vector<std::string>& EatFoodIds() const { return eatFoodIds; }

    Ref<Animator> animator;
    /// Lets his eating sound.
    Ref<AnimationEvent> actionAudioEvent;
    Ref<CondimentMgr> condimentMgr;
    Ref<Collider> mouthCollider;
    Ref<SceneObject> eatPos;
    Ref<SceneObject> endingPos;
    std::vector<Ref<SceneObject>> endingShowHideObjs;
    std::vector<Ref<SceneObject>> endingEffectObjs;
    /// After a reaction's acting, before the praise.
    float resultHoldSeconds = 2.5f;
    float shrinkSeconds = 0.5f;

private:
    void OnDisable() override { eatingRoutine.Stop(); }
    Routine EatRoutine(std::vector<Ref<SceneObject>> holders, std::function<void()> done,
                       Ref<ContainerCtrl> container);
    Routine SpoonBackInPlace(std::function<void()> done);
    Routine EatSpeak();
    Routine PlayResult(Reaction reaction);
    Routine RepeatSound(std::string sound, float period);

    int eatCount = 0;
    std::vector<std::string> eatFoodIds;
    RoutineHandle eatingRoutine;
    bool openMouthSpoken = false;
    int currentSoundArrayIndex = 0;
    bool loopPlaySfx = true;
};

class DadCharacterCtrl final : public Component {
public:
    static void Describe(Fields<DadCharacterCtrl>& fields);

    void PlayAnimation(std::string_view state);

    Ref<Animator> animator;
};

}  // namespace mibbo::games::cooking
