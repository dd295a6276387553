/*
 * Makes the brother in the bathroom act out a named emotion: ClickNPC sets the animator trigger,
 * starts the matching effect and turns him to the player. The names are compared exactly, capitals
 * included. The three particle effects share one routine handle, while sadness, dancing and
 * looking have their own, so a new call replaces only a routine under the same handle.
 */
#include "characters/family/bathroom_emotion_controller.h"

#include "characters/character_names.h"
#include "characters/emotions/emotion_utils.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"

namespace mibbo::characters {
namespace {

// The controller created last takes this over.
Ref<BathroomEmotionController> instance;

}  // namespace

MIBBO_REGISTER(BathroomEmotionController);

void BathroomEmotionController::Describe(Fields<BathroomEmotionController>& fields) {
    fields("broAnimator", &BathroomEmotionController::broAnimator);
    fields("smileParticle", &BathroomEmotionController::smileParticle);
    fields("angryParticle", &BathroomEmotionController::angryParticle);
    fields("heartParticle", &BathroomEmotionController::heartParticle);
    fields("sadAnimation", &BathroomEmotionController::sadAnimation);
    fields("danceAnimation", &BathroomEmotionController::danceAnimation);
    fields("lookSpeed", &BathroomEmotionController::lookSpeed);
    fields.Call("ClickNPC", &BathroomEmotionController::ClickNPC);
    fields.Call("StartLookAtPlayer", &BathroomEmotionController::StartLookAtPlayer);
}

Ref<BathroomEmotionController> BathroomEmotionController::Instance() {
    return instance;
}

void BathroomEmotionController::OnCreate() {
    instance = this;
}

void BathroomEmotionController::ClickNPC(std::string_view emotionName) {
    if (!broAnimator) return;
    // Clears requests left from earlier clicks, so that only the new trigger is pending.
    for (const char* trigger : {"Smile", "Angry", "Sad", "Heart", "Dance", "Walk"})
        broAnimator->ResetTrigger(trigger);
    broAnimator->SetTrigger(emotionName);
    // A name without an effect, such as "Walk", sets its trigger but does not turn him.
    if (PlayEffect(emotionName)) StartLookAtPlayer();
}

bool BathroomEmotionController::PlayEffect(std::string_view emotionName) {
    if (emotionName == "Smile") {
        Restart(particleRoutine, Replay(smileParticle));
    } else if (emotionName == "Angry") {
        Restart(particleRoutine, Replay(angryParticle));
    } else if (emotionName == "Heart") {
        Restart(particleRoutine, Replay(heartParticle));
    } else if (emotionName == "Sad") {
        Restart(sadRoutine, CoPlaySadAnimation());
    } else if (emotionName == "Dance") {
        Restart(danceRoutine, CoPlayDanceAnimation());
    } else {
        return false;
    }
    return true;
}

void BathroomEmotionController::Restart(RoutineHandle& running, Routine routine) {
    // Once the handle is overwritten, the old routine could no longer be stopped through it.
    running.Stop();
    running = StartRoutine(std::move(routine));
}

Routine BathroomEmotionController::Replay(Ref<ParticleSystem> particles) {
    if (!particles) co_return;
    particles->Stop();
    // Another particle emotion chosen during this pause cancels the Play below, as it takes over
    // the same handle.
    co_await Seconds{0.2};
    particles->Play();
}

Routine BathroomEmotionController::ShowWhilePlaying(Ref<Animator> effect) {
    if (!effect) co_return;
    effect->Object().SetActive(true);
    effect->Rebind();
    // Gives the rebound animator a frame to enter its state before the length is read. If a
    // restart cuts the wait short, the object stays active until the new run switches it off.
    co_await NextFrame{};
    co_await Seconds{effect->CurrentState().lengthSeconds};
    effect->Object().SetActive(false);
}

void BathroomEmotionController::StartLookAtPlayer() {
    const Ref<SceneObject> player = Scenes::Find(kPlayerModelName);
    if (broAnimator && player) Restart(lookAtRoutine, LookAtPlayerRoutine(player));
}

Routine BathroomEmotionController::LookAtPlayerRoutine(Ref<SceneObject> player) {
    constexpr float kDefaultSeconds = 2;
    const Ref<SceneObject> brother = broAnimator->Object();
    // Read before the turn, because CoLookAtPlayer changes the rotation in place.
    const Quat originalRotation = brother->Rotation();
    // The final 0 leaves the turn unbounded, and the 2 s apply only if the animator gives no
    // length. No callback is needed, since the await itself marks the end.
    co_await EmotionUtils::CoLookAtPlayer(brother, player, broAnimator, lookSpeed, kDefaultSeconds, nullptr,
                                          0);

    // Only the heading is restored, so he ends upright. If he had faced almost straight up or
    // down, the flat part would be too short to give a direction, and the old rotation is used
    // whole.
    const Vec3 heading = (originalRotation * kForward) * Vec3{1, 0, 1};
    brother->SetRotation(glm::dot(heading, heading) > 0.001f ? LookRotation(heading) : originalRotation);
}

}  // namespace mibbo::characters
