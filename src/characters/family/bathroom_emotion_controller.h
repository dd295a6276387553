#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Animator;
class ParticleSystem;
}  // namespace mibbo

namespace mibbo::characters {

/// The brother in the bathroom, who acts out an emotion on request and faces the title character meanwhile.
class BathroomEmotionController final : public Component {
public:
    static void Describe(Fields<BathroomEmotionController>& fields);
    static Ref<BathroomEmotionController> Instance();

    /// "Smile", "Angry", "Sad", "Heart" or "Dance". Any other name only sets its trigger.
    void ClickNPC(std::string_view emotionName);
    /// Afterwards he turns back to the heading that he has now.
    void StartLookAtPlayer();
    Routine CoPlaySadAnimation() { return ShowWhilePlaying(sadAnimation); }
    Routine CoPlayDanceAnimation() { return ShowWhilePlaying(danceAnimation); }

private:
    void OnCreate() override;
    /// False for a name that has no effect.
    bool PlayEffect(std::string_view emotionName);
    void Restart(RoutineHandle& running, Routine routine);
    static Routine Replay(Ref<ParticleSystem> particles);
    static Routine ShowWhilePlaying(Ref<Animator> effect);
    Routine LookAtPlayerRoutine(Ref<SceneObject> player);

    Ref<Animator> broAnimator;
    Ref<ParticleSystem> smileParticle;
    Ref<ParticleSystem> angryParticle;
    Ref<ParticleSystem> heartParticle;
    Ref<Animator> sadAnimation;
    Ref<Animator> danceAnimation;
    float lookSpeed = 5;

    RoutineHandle particleRoutine;
    RoutineHandle sadRoutine;
    RoutineHandle danceRoutine;
    RoutineHandle lookAtRoutine;
};

}  // namespace mibbo::characters
