/*
 * Keeps a sound as compressed bytes and turns them into samples piece by piece. Decode opens the
 * bytes once to learn rate and length, and each SoundReader opens a decoder of its own, so
 * playbacks of one sound keep separate places. A silent sound has a length but no bytes, and its
 * reader yields nothing.
 */
#include "engine/audio/sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/core/json.h"

namespace mibbo {
namespace {

constexpr std::string_view kLanguageSuffixes[] = {"_en", "_ko", "_ja", "_es", "_pt", "_zh"};

// The decoder reads the bytes in place, so the string must outlive it. SoundReader sees to that by
// declaring its sound before its decoder.
std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> OpenVorbis(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return {bytes.empty() ? nullptr : stb_vorbis_open_memory(data, int(bytes.size()), nullptr, nullptr),
            stb_vorbis_close};
}

}  // namespace

std::shared_ptr<Sound> Sound::Decode(const AssetFile& file) {
    auto sound = std::make_shared<Sound>();
    if (const auto decoder = OpenVorbis(file.bytes)) {
        sound->rateHz = int(stb_vorbis_get_info(decoder.get()).sample_rate);
        sound->frames = stb_vorbis_stream_length_in_samples(decoder.get());
    }
    // Catches both bytes that did not open and a stream without a known length.
    if (sound->frames == 0) throw DataError(file.key + " is not an Ogg Vorbis sound");
    sound->key = file.key;
    sound->vorbis = file.bytes;
    return sound;
}

std::shared_ptr<Sound> Sound::Silence(std::string key, float seconds) {
    auto sound = std::make_shared<Sound>();
    sound->key = std::move(key);
    // At least one frame, since a looping playback divides by the length.
    sound->frames = std::max(std::llround(seconds * float(sound->rateHz)), 1LL);
    return sound;
}

std::string_view Sound::LineName() const {
    const std::string_view name = Name();
    for (const std::string_view suffix : kLanguageSuffixes) {
        if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

SoundReader::SoundReader(Asset<Sound> from, double fromSeconds)
    : sound(std::move(from)), decoder(OpenVorbis(sound->vorbis)) {
    const auto frame = unsigned(fromSeconds * sound->rateHz);
    // If the seek fails, the reader stays silent rather than play from the wrong place.
    if (decoder && frame > 0 && !stb_vorbis_seek(decoder.get(), frame)) decoder.reset();
}

Samples SoundReader::Read(double seconds, bool loop) {
    if (!decoder) return {};
    // Two values per frame: 0.25 seconds at 44100 Hz is 11025 frames, or 22050 values.
    Samples samples(std::size_t(seconds * sound->rateHz) * 2);
    const auto readFrom = [&](std::size_t start) {
        return 2 * std::size_t(stb_vorbis_get_samples_short_interleaved(
                       decoder.get(), 2, samples.data() + start, int(samples.size() - start)));
    };
    std::size_t filled = readFrom(0);
    // A loop shorter than the piece wraps more than once: 0.1 seconds fills 0.25 in three reads. A
    // rewind that yields nothing ends it, or this would never finish.
    while (loop && filled < samples.size() && stb_vorbis_seek_start(decoder.get())) {
        const std::size_t more = readFrom(filled);
        if (more == 0) break;
        filled += more;
    }
    samples.resize(filled);
    return samples;
}

}  // namespace mibbo
