/*
 * Plays 16-bit stereo samples through OpenAL, on one device at a time. The device owns the
 * streams; a channel holds only an id and looks its stream up on each call, so its calls do
 * nothing once the device is closed. A stream can outlive its channel: the channel sets a
 * countdown, and DropFinishedStreams removes the stream at the end of a later frame.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <map>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace mibbo {
namespace {

constexpr int kFadeOutFrames = 6;
constexpr int kSincResampler = 3;

/// An OpenAL source and the buffers queued on it.
class Stream final {
public:
    Stream() {
        alGenSources(1, &source);
        // Sends left and right straight to their outputs, with no virtual speakers in between.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The default resampler is linear, which makes speech at 24 kHz rasp.
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, kSincResampler);
    }
    // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
    ~Stream() {
        alDeleteSources(1, &source);
        for (const Buffer& buffer : buffers) alDeleteBuffers(1, &buffer.name);
    }
    // A copy would delete the same OpenAL names a second time.
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void Queue(std::span<const std::int16_t> samples, int rateHz) {
        // If the stream runs dry between these steps, playing starts over at its first buffer.
        const bool ranDry = Get(AL_SOURCE_STATE) != AL_PLAYING;
        DropHeardBuffers();
        // Left and right alternate, so two samples make a frame: 480 samples are 240 frames, or 10
        // ms at 24 kHz.
        Buffer& buffer = buffers.emplace_back(Buffer{0, int(samples.size() / 2)});
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, AL_FORMAT_STEREO16, samples.data(), ALsizei(samples.size_bytes()), rateHz);
        alSourceQueueBuffers(source, 1, &buffer.name);
        // Also starts a new stream, whose state is not AL_PLAYING either.
        if (ranDry) alSourcePlay(source);
    }

    int QueuedFrames() const {
        // The offset counts from the first buffer still queued, heard or not, so heard ones cancel
        // out: two buffers of 240 frames at offset 300 leave 180.
        int frames = -Get(AL_SAMPLE_OFFSET);
        for (const Buffer& buffer : buffers) frames += buffer.frames;
        // A source that has stopped reports offset 0, and its heard buffers would look unheard.
        return Get(AL_SOURCE_STATE) == AL_PLAYING ? frames : 0;
    }

    void Set(ALenum property, float value) { alSourcef(source, property, value); }

    /// Set once no channel owns the stream: it goes after this many frames, or when it runs dry.
    std::optional<int> framesToLive;

private:
    struct Buffer {
        ALuint name;
        int frames;
    };

    int Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void DropHeardBuffers() {
        // OpenAL finishes buffers in the order they were queued, so the heard ones are at the
        // front. Each must be unqueued before it can be deleted.
        for (int heard = Get(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
            alSourceUnqueueBuffers(source, 1, &buffers.front().name);
            alDeleteBuffers(1, &buffers.front().name);
            buffers.pop_front();
        }
    }

    ALuint source = 0;
    std::deque<Buffer> buffers;
};

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Stays 0 for the loopback device, which does not follow the app's pauses.
    ConnectionId pauseConnection = 0;
    std::map<int, Stream> streams;
};

// A plain pointer, so that no OpenAL call is made while the process takes its statics apart.
Device* current = nullptr;
// Counts on when a device is closed and another opened, so a channel of the old one cannot reach a
// stream of the new. The first id given out is 1, which leaves 0 to mean no stream.
int lastStreamId = 0;

Stream* FindStream(int id) {
    if (!current) return nullptr;
    const auto found = current->streams.find(id);
    return found == current->streams.end() ? nullptr : &found->second;
}

/// Where there is no sound card, the libraries beneath OpenAL write a screenful of complaints, and OpenAL
/// offers no way to stop them.
ALCdevice* OpenDefaultDeviceQuietly() {
    const int errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Silences only if there is a copy of stderr to restore it from.
    const bool silenced = errors >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (silenced) dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

// Takes over the device: it is closed here if it gets no context. `current` is set only once both
// exist.
bool Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    current = new Device{device, context};
    return true;
}

void DropFinishedStreams() {
    if (!current) return;
    // Counts down before testing, so a stream set to 6 goes in the sixth pass, or sooner if it
    // runs dry.
    for (auto& [id, stream] : current->streams) {
        if (stream.framesToLive) --*stream.framesToLive;
    }
    std::erase_if(current->streams, [](const auto& entry) {
        const Stream& stream = entry.second;
        return stream.framesToLive && (*stream.framesToLive <= 0 || stream.QueuedFrames() == 0);
    });
}

const FrameHook kTidy{Phase::EndOfFrame, DropFinishedStreams};
const FrameHook kClose{Phase::Shutdown, AudioDevice::Close, 100};

}  // namespace

bool AudioDevice::Open() {
    // Channels of an earlier device lose their streams here and are not joined to the new one.
    Close();
    if (!Adopt(OpenDefaultDeviceQuietly(), nullptr)) {
        Log::Info("[Audio] No sound device; playing silently");
        return false;
    }
    // A paused app may run no frames, and what is queued would play on without it.
    current->pauseConnection = Application::PauseChanged().Connect([](bool paused) {
        if (current) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(current->device);
    });
    return true;
}

// Nothing is heard from this device: it mixes only when Render asks, in the 16-bit stereo that
// Render's buffer holds.
void AudioDevice::OpenLoopback() {
    Close();
    // clang-format off
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, kRateHz, 0};
    // clang-format on
    if (!Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes))
        throw std::runtime_error("cannot open OpenAL's loopback device");
}

void AudioDevice::Close() {
    // Cleared first, so that FindStream finds nothing during the teardown. The Device itself is
    // freed on return.
    const std::unique_ptr<Device> closing(std::exchange(current, nullptr));
    if (!closing) return;
    Application::PauseChanged().Disconnect(closing->pauseConnection);
    // The streams' destructors call OpenAL and need the context to be current still. After them
    // the context is released and destroyed, and only then is the device closed.
    closing->streams.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(closing->context);
    alcCloseDevice(closing->device);
}

bool AudioDevice::IsOpen() {
    return current != nullptr;
}

Samples AudioDevice::Render(int frames) {
    // Starts as zeros, so without a device the result is silence of the length asked for.
    Samples samples(std::size_t(frames) * 2);
    if (current) alcRenderSamplesSOFT(current->device, samples.data(), frames);
    return samples;
}

AudioChannel::AudioChannel(int rateHz) : rateHz(rateHz) {
    // Without a device no stream is made, and the channel stays mute even if one is opened later.
    if (current) current->streams.try_emplace(id = ++lastStreamId);
}

AudioChannel::~AudioChannel() {
    // Cutting a sounding source short would click. It is muted first and kept for a few frames, in
    // which the mixer can bring the gain down.
    SetGain(0);
    if (Stream* stream = FindStream(id)) stream->framesToLive = kFadeOutFrames;
}

bool AudioChannel::IsConnected() const {
    return FindStream(id) != nullptr;
}

void AudioChannel::Queue(std::span<const std::int16_t> samples) {
    if (Stream* stream = FindStream(id); stream && !samples.empty()) stream->Queue(samples, rateHz);
}

double AudioChannel::QueuedSeconds() const {
    const Stream* stream = FindStream(id);
    return stream ? double(stream->QueuedFrames()) / rateHz : 0;
}

void AudioChannel::SetGain(float gain) {
    if (Stream* stream = FindStream(id)) stream->Set(AL_GAIN, gain);
}

void AudioChannel::SetPitch(float pitch) {
    if (Stream* stream = FindStream(id)) stream->Set(AL_PITCH, pitch);
}

// Lets what is queued play to its end. With the id given up, the destructor finds no stream to
// mute, and the huge countdown leaves running dry as the way it ends. Later calls on the channel
// do nothing.
void AudioChannel::RingOut() {
    if (Stream* stream = FindStream(std::exchange(id, 0)))
        stream->framesToLive = std::numeric_limits<int>::max();
}

}  // namespace mibbo
