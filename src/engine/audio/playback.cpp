#include "engine/audio/playback.h"

#include <cmath>

namespace mibbo {
namespace {

/// Enough to play through a frame that stalls.
constexpr double kQueueSeconds = 1;
constexpr double kPieceSeconds = 0.25;
/// Frames are summed in floating point, and a sound of whole frames must not take one more.
constexpr double kRoundingSeconds = 1e-5;

}  // namespace

Playback::Playback(Asset<Sound> sound, double fromSeconds, float volume)
    : sound(std::move(sound)), seconds(fromSeconds), volume(volume) {}

bool Playback::Advance(double bySeconds, bool loop) {
    const double length = sound->Length();
    seconds += bySeconds;
    if (loop) {
        seconds = std::fmod(seconds, length);
        // As a float, a position just short of the end would read as the end itself.
        if (seconds + kRoundingSeconds >= length) seconds = 0;
        return true;
    }
    if (seconds + kRoundingSeconds < length) return true;
    // The device is a little behind, and must not lose the last of the sound.
    if (output && !output->looped) output->channel.RingOut();
    return false;
}

void Playback::Sing(float gain, float pitch, bool loop) {
    // What was queued for a loop may already run past the end.
    if (output && (!output->channel.IsConnected() || (output->looped && !loop))) Hush();
    if (!AudioDevice::IsOpen()) return;
    if (!output) output = std::make_unique<Output>(sound, seconds);
    output->looped = loop;
    output->channel.SetGain(gain * volume);
    output->channel.SetPitch(pitch);
    for (double queued = output->channel.QueuedSeconds(); queued < kQueueSeconds; queued += kPieceSeconds)
        output->channel.Queue(output->reader.Read(kPieceSeconds, loop));
}

void Playback::Hush() {
    output.reset();
}

}  // namespace mibbo
