#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound.h"

namespace mibbo {

/// One run through a sound. Its position is the game's truth; the device only follows.
class Playback final {
public:
    Playback(Asset<Sound> sound, double fromSeconds, float volume);

    double Seconds() const { return seconds; }

    /// False once it has reached the end.
    bool Advance(double bySeconds, bool loop);
    /// Keeps the device supplied. Call it every frame while the sound should be heard.
    void Sing(float gain, float pitch, bool loop);
    /// Falls silent until the next `Sing`.
    void Hush();

private:
    struct Output {
        Output(const Asset<Sound>& sound, double fromSeconds)
            : reader(sound, fromSeconds), channel(sound->RateHz()) {}

        SoundReader reader;
        AudioChannel channel;
        bool looped = false;
    };

    Asset<Sound> sound;
    double seconds;
    float volume;
    std::unique_ptr<Output> output;
};

}  // namespace mibbo
