// Where sound comes out. Nothing that the game can observe depends on it: sources and videos keep
// their own time, and without a device they are merely silent. Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mibbo {

/// Sound on its way to the device is always 16-bit stereo, left first.
using Samples = std::vector<std::int16_t>;

namespace AudioDevice {

inline constexpr int kRateHz = 44100;

/// Opens the machine's sound card. Having none is no error: it is logged, and gives false.
bool Open();
/// Opens a device that plays only into `Render`, the same on every run. Throws if it cannot.
void OpenLoopback();
/// Shutdown closes it too.
void Close();
bool IsOpen();

/// Plays the loopback device for that many stereo frames at `kRateHz`, and returns them.
Samples Render(int frames);

}  // namespace AudioDevice

/// One stream of samples to the device. When the device closes, it falls silent for good.
class AudioChannel final {
public:
    explicit AudioChannel(int rateHz);
    /// Fades out within a moment, since a wave that is cut off clicks.
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// False when it was made without a device, or has lost it.
    bool IsConnected() const;
    /// Plays these after what is already queued.
    void Queue(std::span<const std::int16_t> samples);
    /// How much of the queue is yet to be heard.
    double QueuedSeconds() const;
    void SetGain(float gain);
    void SetPitch(float pitch);
    /// Lets what is queued play to its end by itself, and disconnects.
    void RingOut();

private:
    int rateHz;
    int id = 0;
};

}  // namespace mibbo
