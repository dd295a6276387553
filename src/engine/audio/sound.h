#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_device.h"

struct stb_vorbis;

namespace mibbo {

/// Music, an effect or a spoken line. It stays Ogg Vorbis in memory, and is decoded as it is heard.
class Sound final : public AssetData {
public:
    static constexpr std::string_view kKind = "sound";

    static std::shared_ptr<Sound> Decode(const AssetFile& file);
    /// A sound that only takes time.
    static std::shared_ptr<Sound> Silence(std::string key, float seconds);

    float Length() const { return float(double(frames) / rateHz); }
    int RateHz() const { return rateHz; }
    /// The name that a spoken line has in every language: "hello" for "hello_ko". Otherwise `Name`.
    std::string_view LineName() const;

private:
    friend class SoundReader;

    std::string vorbis;
    int rateHz = AudioDevice::kRateHz;
    std::int64_t frames = 0;
};

/// Decodes a sound piece by piece.
class SoundReader final {
public:
    SoundReader(Asset<Sound> sound, double fromSeconds);

    /// Fewer than asked for at the end, unless it is to `loop`.
    Samples Read(double seconds, bool loop);

private:
    Asset<Sound> sound;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
};

}  // namespace mibbo
