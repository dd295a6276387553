#pragma once

// What a game hears, in one place: its effects, its voices in the content language, delays, the loop of a
// running tool and the music. After `Silence` it starts nothing, and what it started stops with its owner.
//
// A name that its tables lack is missing content, and so a fault: the tables report it.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/sound/audio_source_container.h"
#include "framework/sound/loc_sound_data.h"
#include "framework/sound/sound_data.h"

namespace mibbo::shell {

class GameSounds {
public:
    static void Describe(Fields<GameSounds>& fields);

    /// Delayed starts run as routines of `owner`, and a loop plays on its object's AudioSource.
    explicit GameSounds(Component& owner) : owner(owner) {}
    GameSounds(const GameSounds&) = delete;
    GameSounds& operator=(const GameSounds&) = delete;

    /// Plays an effect after `delaySeconds`, and answers with its length; 0 without a clip.
    float Play(std::string_view name, float delaySeconds = 0);
    /// The same for a spoken line, in the content language.
    float Voice(std::string_view name, float delaySeconds = 0);
    /// Stops the first sounding copy of the effect, and every start of it that is still waiting.
    void Stop(std::string_view name);
    void StopVoice(std::string_view name);
    /// For a tool that keeps rubbing: plays only once the last sound of that name played this way has ended,
    /// so that a tool may keep two going at once.
    void KeepPlaying(std::string_view name);
    /// One at a time, on the owner's AudioSource, which the scene sets to loop.
    void StartLoop(std::string_view name);
    void StopLoop();
    /// The loop's loudness, from 0 to 1; a loop turned down to 0 runs on silently, so that it takes up where
    /// it was. It holds for the loops that follow until it is set again.
    void SetLoopVolume(float volume);
    /// The loop started under this name still runs, however softly: nothing has stopped it.
    bool IsLooping(std::string_view name) const;
    void PlayMusic(std::string_view name);
    /// Waits until nothing that it started under this name sounds, nor is about to.
    Until Ended(std::string_view name) const;

    /// For Home: stops the music and the loop, and starts nothing more, whether asked now or already waiting.
    void Silence();
    bool IsSilenced() const { return silenced; }
    /// Stops all that it started. The owner calls it as it goes.
    void StopAll();

    Asset<framework::SoundData> soundData;
    Asset<framework::LocSoundData> locSoundData;

private:
    struct Waiting {
        Asset<Sound> clip;
        RoutineHandle wait;
    };

    float Start(const Asset<Sound>& clip, float delaySeconds);
    void StopClip(const Asset<Sound>& clip);
    void Forget();

    Component& owner;
    std::vector<Waiting> waiting;
    /// A clip may be sounding twice at once.
    std::vector<framework::PlayingSound> started;
    struct Kept {
        double since = 0;
        float seconds = 0;
    };
    std::map<std::string, Kept, std::less<>> kept;
    bool silenced = false;
};

}  // namespace mibbo::shell
