/*
 * Shows one suggested activity over the character and leaves for its scene when tapped.
 * UpdateImages must come first, because the sound, the animation name and the tap all work from
 * the activity that it stores. SpeechBubbleManager decides when the bubble appears and closes.
 */
#include "characters/speech/speech_bubble.h"

#include "characters/speech/speech_bubble_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "rooms/portals/leave_room.h"
#include "shell/hud/ui_root_canvas.h"

namespace mibbo::characters {

MIBBO_REGISTER(SpeechBubble);

void SpeechBubble::Describe(Fields<SpeechBubble>& fields) {
    fields("images", &SpeechBubble::images).Required();
    fields("audioFXs", &SpeechBubble::audioFXs);
    fields("speechBubbleFx", &SpeechBubble::speechBubbleFx);
    fields.Call("SpeechBubbleDidTap", &SpeechBubble::SpeechBubbleDidTap);
}

void SpeechBubble::UpdateImages(const SpeechBubbleActivity& activity) {
    todayGame = activity;
    Object().Get<Image>()->picture = images.at(activity.IconIndex);
}

void SpeechBubble::ShowAt(float screenX) {
    Object().SetActive(true);
    isShowing = true;

    const Ref<UiRect> rect = Object().Get<UiRect>();
    rect->Place();
    // The size is scaled to screen units before it is halved. A width of 200 under a scale of 1.5
    // gives 150, so on a screen 1080 wide x stays within 150 to 930, and a character at 40 gets
    // its bubble at 150.
    const float halfWidth = rect->Size().x * Object().Parent()->WorldScale().x / 2;
    Vec3 position = Object().Position();
    position.x = glm::clamp(screenX, halfWidth, Screen::Width() - halfWidth);
    Object().SetPosition(position);
}

Routine SpeechBubble::PopAndSpeak() {
    const Ref<AudioSource> audioSource = Object().GetOrAdd<AudioSource>();
    audioSource->SetClip(speechBubbleFx);
    audioSource->Play();
    // Gives the pop time to sound before the same audio source takes the spoken line.
    co_await Seconds{0.5};

    // An index past the last line means that the activity has no speech, only the pop.
    if (todayGame.AudioIndex >= std::ssize(audioFXs)) co_return;
    audioSource->SetClip(audioFXs.at(todayGame.AudioIndex).InContentLanguage());
    audioSource->Play();
}

void SpeechBubble::PlayCloseAnimation() const {
    if (const auto animator = Object().Get<Animator>()) animator->Play("ani_speechbubble_disappear");
}

void SpeechBubble::SpeechBubbleDidTap() {
    // Also keeps a second tap during the load from moving the suggestions on twice.
    if (rooms::IsLeaving()) return;

    // Counted before leaving, so that the next suggestion starts at the following activity. It may
    // run past the routine's end, where DueActivity wraps it to 0.
    ++shell::UIRootCanvas::Instance()->speechBubbleGameIndex;
    const bool leaving = todayGame.Type == SpeechBubbleActivityType::Normal
                             ? rooms::LeaveFor(todayGame.GameSceneName)
                             : rooms::LeaveForGame(todayGame.GameSceneName);
    // An idea that leads nowhere makes way for the next, as one whose load fails does.
    if (!leaving) {
        if (const auto manager = SpeechBubbleManager::Instance()) manager->HideSpeechBubble();
    }
}

}  // namespace mibbo::characters
