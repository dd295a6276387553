#include "framework/sound/orv_sound_manager.h"
#include "games/care/bath/bath_game_manager.h"

namespace mibbo::games::bath {

using framework::OrvSoundManager;

float BathGameManager::PlaySound(std::string_view soundName, float delay, bool loc, bool stop) {
    const Asset<Sound> clip =
        loc ? locSoundData->GetLocAudioClip(soundName) : soundData->GetSFXClip(soundName);
    if (!clip) {
        Log::Warning("[BathGame] sound clip is null");
        return 0;
    }

    std::erase_if(delayedSounds, [](const DelayedSound& sound) { return !sound.wait.IsRunning(); });
    if (stop) {
        for (const DelayedSound& sound : delayedSounds) {
            if (sound.clip == clip) sound.wait.Stop();
        }
        OrvSoundManager::Instance()->StopSound(clip);
        return 0;
    }

    const auto play = [this, clip] {
        if (homeButton) return;
        std::erase_if(ownSounds, [](const framework::PlayingSound& sound) { return !sound.IsPlaying(); });
        ownSounds.push_back(OrvSoundManager::Instance()->PlaySound(clip));
    };
    delayedSounds.push_back({clip, StartAfter(delay, play)});
    return clip->Length();
}

void BathGameManager::StayRepeatSound(std::string_view repeatSoundName) {
    if (Time::Now() <= repeatSoundTime + repeatDelay) return;
    repeatSoundTime = Time::Now();
    repeatDelay = PlaySound(repeatSoundName);
}

void BathGameManager::EnableRepeatSound(std::string_view repeatSoundName, bool start) {
    if (!repeatSound) return;
    if (start) {
        repeatSound->SetClip(soundData->GetSFXClip(repeatSoundName));
        repeatSound->Play();
    } else {
        repeatSound->Stop();
        repeatSound->SetClip({});
    }
}

void BathGameManager::PlayMusic(std::string_view name) const {
    if (!homeButton) OrvSoundManager::Instance()->PlayBGM(soundData->GetBGMClip(name));
}

void BathGameManager::StopOwnSounds() const {
    for (const framework::PlayingSound& sound : ownSounds) sound.Stop();
}

}  // namespace mibbo::games::bath
