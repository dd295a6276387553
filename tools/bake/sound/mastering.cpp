/*
 * Levels a wave, compresses it to Ogg Vorbis, and reads sound files back. Master normalises the
 * wave, measures it, turns it down to the standard of its kind and encodes it. It then decodes its
 * own result to see the peaks that a listener would get, and tries again more quietly while they
 * are too high. DecodeWave works on bytes in memory, which MemoryFile presents to libsndfile as a
 * file.
 */
#include "bake/sound/mastering.h"

#include <ebur128.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace mibbo::bake {
namespace {

/// Low enough that a voice, an effect and the music can peak together.
constexpr float kCeiling = 0.7f;
// The limit after compression. It is above kCeiling, which leaves room for some overshoot before
// Master has to encode again.
constexpr float kDecodedCeiling = 0.95f;
/// Loudness is measured in windows of 0.4 s, so a click is measured with the silence after it.
constexpr double kShortestMeasuredSeconds = 0.4;

struct Standard {
    // A target that is only ever approached from above, since Master does not amplify to reach it.
    double loudnessLufs;
    float vorbisQuality;
};

Standard StandardOf(SoundKind kind) {
    switch (kind) {
        case SoundKind::Music: return {-24, 0.3f};
        case SoundKind::Effect: return {-20, 0.4f};
        case SoundKind::Voice: return {-18, 0.3f};
    }
    // Reached only by a value outside the enumeration.
    throw std::logic_error("unknown kind of sound");
}

void AppendPage(std::string& bytes, const ogg_page& page) {
    // The page points into memory of the stream, which the next call may reuse, so both parts are
    // copied at once.
    bytes.append(reinterpret_cast<const char*>(page.header), size_t(page.header_len));
    bytes.append(reinterpret_cast<const char*>(page.body), size_t(page.body_len));
}

// libsndfile could do this in three lines, but gives each stream a random serial number.
std::string EncodeVorbis(const Wave& wave, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, wave.channels, wave.rateHz, quality) != 0)
        throw std::runtime_error("Vorbis cannot hold a sound of this sample rate");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state encoder;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block block;
    vorbis_block_init(&encoder, &block);
    ogg_stream_state stream;
    // The fixed serial number is what makes equal waves give equal bytes.
    ogg_stream_init(&stream, 1);

    std::string bytes;
    ogg_page page;
    ogg_packet headers[3];
    // Vorbis needs its three headers first, in this order. They are flushed instead of paged out
    // so that the sound begins on a fresh page.
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    while (ogg_stream_flush(&stream, &page)) AppendPage(bytes, page);

    const auto channels = size_t(wave.channels);
    // `count` starts at 1 only to enter the loop. 5000 frames take passes of 4096, 904 and 0, and
    // the last one is needed to tell the encoder that the sound is over.
    for (size_t done = 0, count = 1; count > 0; done += count) {
        count = std::min<size_t>(4096, wave.Frames() - done);
        float** planes = vorbis_analysis_buffer(&encoder, int(count));
        // The wave holds its channels interleaved, while Vorbis wants one array for each. In
        // stereo, i = 5 is frame 2 of channel 1.
        for (size_t i = 0; i < count * channels; ++i)
            planes[i % channels][i / channels] = wave.samples[done * channels + i];
        vorbis_analysis_wrote(&encoder, int(count));  // A count of 0 ends the stream.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            // The last packet carries the mark for the end of the stream, which makes libogg hand
            // out the final page even if it is not full.
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) AppendPage(bytes, page);
        }
    }

    // Taken down in the reverse order of setting up, because the block refers to the encoder and
    // the encoder to `info`.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

/// Lets libsndfile read from memory.
struct MemoryFile {
    // Only a view: the bytes must outlive the reading.
    std::string_view bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return sf_count_t(Of(self).bytes.size()); }
    static sf_count_t Tell(void* self) { return Of(self).position; }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        if (whence == SEEK_CUR) offset += Tell(self);
        if (whence == SEEK_END) offset += Length(self);
        // The position never passes the end, where string_view::copy would throw. Exactly at the
        // end, copy yields 0, which tells libsndfile that the file is over.
        return Of(self).position = std::clamp<sf_count_t>(offset, 0, Length(self));
    }
    static sf_count_t Read(void* into, sf_count_t count, void* self) {
        const auto read =
            sf_count_t(Of(self).bytes.copy(static_cast<char*>(into), size_t(count), size_t(Tell(self))));
        Of(self).position += read;
        return read;
    }
};

}  // namespace

double MeasureLoudness(const Wave& wave) {
    // ebur128_destroy wants the address of the pointer, so it cannot be the deleter itself.
    const auto destroy = [](ebur128_state* state) { ebur128_destroy(&state); };
    const std::unique_ptr<ebur128_state, decltype(destroy)> meter(
        ebur128_init(unsigned(wave.channels), unsigned(wave.rateHz), EBUR128_MODE_I));
    if (!meter) throw std::runtime_error("cannot measure a sound of this sample rate");
    // One channel is played on both speakers.
    if (wave.channels == 1) ebur128_set_channel(meter.get(), 0, EBUR128_DUAL_MONO);
    ebur128_add_frames_float(meter.get(), wave.samples.data(), wave.Frames());
    // A wave of 0.1 s is followed by 0.3 s of silence. The 16 frames on top keep rounding from
    // leaving the window short.
    const size_t missingFrames = wave.FramesIn(kShortestMeasuredSeconds - wave.Seconds()) + 16;
    const std::vector<float> silence(missingFrames * size_t(wave.channels));
    ebur128_add_frames_float(meter.get(), silence.data(), missingFrames);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

std::string Master(Wave wave, SoundKind kind, double offsetDb) {
    const Standard standard = StandardOf(kind);
    // Comes before the measurement, as the gain below is worked out for the normalised wave.
    wave.Normalise(kCeiling);
    const double loudness = MeasureLoudness(wave);
    // Silence measures as minus infinity, from which no meaningful gain follows.
    if (!std::isfinite(loudness)) throw std::runtime_error("the sound is silent");
    // A sharp sound stays under its standard rather than have its peaks bent.
    const double gainDb = std::min(standard.loudnessLufs - loudness, 0.0) + offsetDb;
    // Music measured at -18 LUFS gets -6 dB, and with an offset of 2 it gets -4 dB. At -26 LUFS
    // the same offset would amplify, so it is capped at 0 and the peaks stay where Normalise put
    // them.
    wave.Scale(DecibelsToGain(std::min(gainDb, 0.0)));
    while (true) {
        std::string bytes = EncodeVorbis(wave, standard.vorbisQuality);
        if (DecodeWave(bytes).Peak() <= kDecodedCeiling) return bytes;
        // Each round encodes the uncompressed wave anew, so losses do not add up.
        wave.Scale(0.8f);  // Compression overshoots on steep edges.
    }
}

Wave DecodeWave(std::string_view bytes) {
    MemoryFile memory{bytes};
    // The order is that of libsndfile: length, seek, read, write, tell. Nothing is written, so
    // there is no function for it.
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    // libsndfile expects the format to be zero when it opens a file for reading.
    SF_INFO info{};
    // Declared after `memory`, and therefore closed while that still exists.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open_virtual(&io, SFM_READ, &info, &memory),
                                                             sf_close);
    if (!file || info.channels > 2)
        throw std::runtime_error("not a WAV, FLAC or Ogg file with one or two channels");
    Wave wave{info.samplerate, info.channels, {}};
    float chunk[8192];
    // This counts single samples, not frames, and must be asked for whole frames. 8192 is a
    // multiple of both one and two channels.
    while (const sf_count_t count = sf_read_float(file.get(), chunk, std::ssize(chunk)))
        wave.samples.insert(wave.samples.end(), chunk, chunk + count);
    return wave;
}

}  // namespace mibbo::bake
