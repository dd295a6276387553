/*
 * Shows and hides a wheel of buttons and plays the character's clips, with one flag for an open
 * wheel and one for a running emotion. OnCreate stores the component in a file-wide reference,
 * through which the static queries read those flags. A press goes through one of the On handlers
 * to PlayEmotion, while PlayAndReset, SpawnEffect and CheckSisterReaction are entry points of
 * their own. As long as PlayAndReset runs, its flag keeps ShowUI from opening the wheel.
 */
#include "characters/wheel/emotion_controller.h"

#include "characters/wheel/pemi_emotion_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"

namespace mibbo::characters {
namespace {

// PlayAndReset compares with the heart and dance names to choose its extra waits, so a clip
// renamed in the assets has to be renamed here too.
constexpr std::string_view kHappyClip = "ch_baby_ending_balloon2_ani";
constexpr std::string_view kHeartClip = "ch_baby_ending_balloon1_ani";
constexpr std::string_view kBadClip = "ch_baby_closet_pose_dinosaur_ani";
constexpr std::string_view kDanceClip = "ch_baby_closet_pose_qeldance_ani";

// The flags are the wheel's own, so that one that goes with its scene cannot leave the props locked.
Ref<EmotionController> wheel;

}  // namespace

MIBBO_REGISTER(EmotionController);

void EmotionController::Describe(Fields<EmotionController>& fields) {
    fields("emotionGroup", &EmotionController::emotionGroup).Required();
    fields("buttons", &EmotionController::buttons);
    fields("showDuration", &EmotionController::showDuration);
    fields("showDelay", &EmotionController::showDelay);
    fields("emotionClips", &EmotionController::emotionClips);
    fields("characterAnimator", &EmotionController::characterAnimator);
    fields("fxAnchor", &EmotionController::fxAnchor);
    fields("isKitchen", &EmotionController::isKitchen);
    fields("pemiEmotionController", &EmotionController::pemiEmotionController);
    fields("pemiReactionRange", &EmotionController::pemiReactionRange);
    fields.Call("ShowUI", &EmotionController::ShowUI);
    fields.Call("HideUI", &EmotionController::HideUI);
    fields.Call("OnHappyEmotion", &EmotionController::OnHappyEmotion);
    fields.Call("OnHeartEmotion", &EmotionController::OnHeartEmotion);
    fields.Call("OnCryEmotion", &EmotionController::OnCryEmotion);
    fields.Call("OnBadEmotion", &EmotionController::OnBadEmotion);
    fields.Call("OnDanceEmotion", &EmotionController::OnDanceEmotion);
    fields.Call("CheckSisterReaction", &EmotionController::CheckSisterReaction);
}

// Turns false as soon as HideUI starts, up to 0.3 seconds before IsVisible does.
bool EmotionController::IsUIOpen() {
    return wheel && wheel->isVisible;
}

bool EmotionController::IsEmotionActive() {
    return wheel && wheel->isEmotionPlaying;
}

void EmotionController::OnCreate() {
    wheel = this;
    isVisible = IsVisible();
}

bool EmotionController::IsVisible() const {
    return emotionGroup->alpha > 0;
}

void EmotionController::ShowUI() {
    // Alpha stays above zero during a fade, so a call in that time does nothing.
    if (IsVisible() || isEmotionPlaying) return;
    Tween::KillAll(emotionGroup);
    isVisible = emotionGroup->interactable = emotionGroup->blocksTouches = true;
    emotionGroup->alpha = 1;

    // Each button starts showDelay after the one before: at 0.125 and 0.75 the fifth waits 0.5
    // seconds and reaches full size at 1.25.
    float delay = 0;
    for (const auto& button : buttons) {
        Tween::KillAll(button->Object());
        button->Object().SetLocalScale(Vec3{0});
        Tweens::Scale(button->Object(), 1, showDuration).SetEase(Ease::OutBack).SetDelay(delay);
        delay += showDelay;
    }
}

void EmotionController::HideUI() {
    if (!IsVisible()) return;
    Tweens::To(emotionGroup, emotionGroup->alpha, 0.f, 0.3f);
    isVisible = emotionGroup->interactable = emotionGroup->blocksTouches = false;
}

void EmotionController::OnHappyEmotion() {
    PlayEmotion(kHappyClip);
}

void EmotionController::OnHeartEmotion() {
    PlayEmotion(kHeartClip);
}

void EmotionController::OnCryEmotion() {
    PlayEmotion(kHeartClip);
}

void EmotionController::OnBadEmotion() {
    PlayEmotion(kBadClip);
}

void EmotionController::OnDanceEmotion() {
    PlayEmotion(kDanceClip);
}

void EmotionController::PlayEmotion(std::string_view animationName) {
    Log::Info("Play Emotion: {}", animationName);
    HideUI();
}

// The name is taken by value because the routine still compares it after its waits, when a view of
// the caller's string could dangle. With seconds at 2, a heart stops the sound at 2 and clears the
// flag at 4.3; a dance does both at 3.5.
Routine EmotionController::PlayAndReset(std::string animationName, float seconds) {
    isEmotionPlaying = true;
    characterAnimator->Play(animationName);
    co_await Seconds{seconds};
    if (animationName == kDanceClip) co_await Seconds{1.5};

    AudioSource& audioSource = Object().GetOrAdd<AudioSource>();
    audioSource.Stop();
    audioSource.loop = false;
    audioSource.SetClip({});
    if (animationName == kHeartClip) co_await Seconds{ClipLengthOffset};
    isEmotionPlaying = false;
}

void EmotionController::SpawnEffect(float seconds, const Asset<Template>& effect) const {
    if (!effect || !fxAnchor) return;
    SceneObject& shown = effect->Instantiate(fxAnchor->Position() + kUp * 1.8f,
                                             isKitchen ? FromEuler({180, 300, 0}) : kNoRotation);
    // At this speed one second of animation takes about 1.67, and the effect goes after `seconds`
    // even if it has not finished.
    if (const auto animator = shown.Get<Animator>()) animator->speed = 0.6f;
    shown.Destroy(seconds);
}

void EmotionController::CheckSisterReaction(float clipSeconds) {
    if (!pemiEmotionController) return;
    const Vec3 heart = pemiEmotionController->heartAnchor->Position();
    const SceneObject& view = Camera::Main()->Object();
    const bool isNear = glm::distance(fxAnchor->Position(), heart) <= pemiReactionRange;
    // A dot product of 0.5 is 60 degrees, so the heart may lie that far off the camera's line of
    // sight.
    const bool isInView = glm::dot(Normalized(heart - view.Position()), view.Forward()) >= 0.5f;
    if (isNear && isInView) pemiEmotionController->ShowHerat(clipSeconds);
}

// The first clip of that name wins. The 0 for an unknown name, passed on to CheckSisterReaction,
// ends up as the two seconds of ShowHerat.
float EmotionController::GetClipLength(std::string_view animationName) const {
    for (const auto& clip : emotionClips) {
        if (clip->Name() == animationName) return clip->seconds;
    }
    return 0;
}

}  // namespace mibbo::characters
