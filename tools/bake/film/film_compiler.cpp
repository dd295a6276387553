/*
 * Plans and makes the prints of a film: clips, streams and posters. For each print, Shoot plays
 * the scene step by step with its timeline and feeds the pictures to the encoder. The pictures are
 * shared by all languages, while each language gets its own sound track, which Deliver joins to
 * them and writes out. The steps hand their results on as files in the job's scratch folder, so
 * pictures and track must be finished before Deliver runs.
 */
#include <future>

#include "bake/files.h"
#include "bake/film/encoding.h"
#include "bake/film/film.h"
#include "bake/film/timeline.h"
#include "bake/staging.h"
#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "studio/subject.h"

namespace mibbo::bake {
namespace {

constexpr int kThumbnailWidth = 640;
// Shoot writes this file and Deliver reads it, both in the scratch folder.
constexpr const char* kPicturesFile = "pictures.mp4";

/// Draws with the cameras zoomed out by `widening`, and leaves them as they were.
Bitmap DrawWidened(float widening) {
    const std::vector<Camera*> cameras = Camera::All();
    std::vector<Vec2> lenses;
    for (Camera* camera : cameras) {
        lenses.emplace_back(camera->fieldOfView, camera->orthographicSize);
        // What a lens sees at a given distance grows with the tangent of half its angle, not with
        // the angle. Widening 60 degrees by 2 gives about 98 degrees, not 120.
        camera->fieldOfView =
            glm::degrees(2 * std::atan(widening * std::tan(glm::radians(camera->fieldOfView) / 2)));
        camera->orthographicSize *= widening;
    }
    Graphics::DrawFrameToRead(Edges::Smooth);
    // The saved values go back before the next step. Otherwise the widening would build up from
    // frame to frame, and cues that change a lens would start from the wrong value.
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        cameras[i]->fieldOfView = lenses[i].x;
        cameras[i]->orthographicSize = lenses[i].y;
    }
    return Graphics::ReadFrame();
}

/// Returns the frame chosen as the thumbnail.
Bitmap Shoot(const Film& film, IVec2 size, Job& job) {
    const Json& node = *film.written;
    const Asset<SceneData> scene = LoadForEngine<SceneData>(job, Require(node, "scene"));
    const Timeline timeline(node["timeline"], film.seconds, film.languages.front(), job);
    // Even the shortest film, 0.1 s, has 3 frames, so the clamp below has a valid range.
    const int frameCount = static_cast<int>(std::lround(film.seconds * kFilmFramesPerSecond));
    // A 10 s film takes frame 150 by default. A `thumbnailAt` of 10 would give frame 300 and is
    // pulled back to 299, the last one.
    const int thumbnailFrame =
        std::clamp(static_cast<int>(ReadOr(node["thumbnailAt"], film.seconds / 2) * kFilmFramesPerSecond), 0,
                   frameCount - 1);

    const Staging staging;
    Screen::SetWindowSize(size);
    // The window size is set first, as the aspect is that of the print. A `keepAspect` of 1.6 on
    // an aspect of 0.8 widens by 2. Without the key the quotient is 0 and the factor stays 1, so
    // the view is never narrowed.
    const float widening = std::max(ReadOr(node["keepAspect"], 0.f) / Screen::Aspect(), 1.f);
    studio::PlaceScenery(scene->data);
    if (Camera::All().empty()) throw Refusal(node["scene"], "this scene has no camera");

    Bitmap thumbnail;
    int step = 0;
    EncodePictures(job.ScratchFolder(), kPicturesFile, size, frameCount, [&](int frame) {
        // The engine steps at its own rate, and `step` lives on between calls, so frames must be
        // asked for in order. If the engine made 60 steps a second, frame 0 would run step 0, and
        // frame 1 steps 1 and 2.
        for (; step <= frame * Time::kFramesPerSecond / kFilmFramesPerSecond; ++step) {
            // Each window reaches half a step to either side. The first begins below 0 and so
            // catches cues at 0, and neighbours share a border, so no cue is performed twice. Cues
            // come before the step, which then already shows their effect.
            timeline.Perform((step - 0.5) / Time::kFramesPerSecond, (step + 0.5) / Time::kFramesPerSecond);
            Frame::Step();
        }
        Bitmap picture = DrawWidened(widening);
        staging.RefuseFaults(node);
        // Copied, as the picture itself goes on to the encoder.
        if (frame == thumbnailFrame) thumbnail = picture;
        return picture;
    });
    return thumbnail;
}

/// Puts the sounds of one language's track into the scratch folder.
std::vector<SoundEvent> GatherSounds(const Film& film, const std::string& language, Job& job) {
    const Json& node = *film.written;
    std::vector<SoundEvent> events;
    const auto add = [&](const Json& reference, float atSeconds, float volume, bool loops) {
        // The language keeps the tracks of one job apart in their shared folder, and the running
        // count keeps the sounds of one track apart: "en_0.ogg", "en_1.ogg".
        const std::string file = fmt::format("{}_{}.ogg", language, events.size());
        WriteOutputFile(job.ScratchFolder() / file, job.Read({"sound", job.Locate("sound", reference)}));
        events.push_back({file, atSeconds, volume, loops});
    };
    if (node.Has("music")) add(node["music"], 0, ReadOr(node["musicVolume"], 0.7f), true);
    // A cue may have both a sound and a line; both then start together at the same volume. Whether
    // the time lies within the film is checked later, by the Timeline that Shoot makes.
    for (const Json& cue : node["timeline"].Items()) {
        const float atSeconds = Require(cue, "at").AsFloat();
        const float volume = ReadOr(cue["volume"], 1.f);
        if (cue.Has("sound")) add(cue["sound"], atSeconds, volume, false);
        if (cue.Has("say")) add(LineIn(cue["say"], language), atSeconds, volume, false);
    }
    return events;
}

// Needs the pictures and this language's track in the scratch folder. A clip becomes one video
// asset, a stream a folder of site files for each language.
void Deliver(const Film::Print& print, const std::string& language, const std::string& soundTrack, Job& job) {
    const std::filesystem::path folder = job.ScratchFolder();
    if (print.kind == Film::Print::Kind::Clip) {
        JoinAsClip(folder, kPicturesFile, soundTrack, language + ".mp4");
        job.Write({"video", print.ClipKey(language)}, ReadWholeFile(folder / (language + ".mp4")).value());
        return;
    }
    JoinAsStream(folder, kPicturesFile, soundTrack, language);
    // The set sorts the files by path, because a directory is listed in no particular order.
    for (const auto& file : std::set(std::filesystem::directory_iterator(folder / language), {})) {
        job.WriteSiteFile(fmt::format("{}/{}/{}", print.target, language, file.path().filename().string()),
                          ReadWholeFile(file).value());
    }
}

void WriteThumbnail(const Bitmap& frame, IVec2 size, const std::string& path, Job& job) {
    // Multiplying before the whole-number division keeps the proportions: 960x540 gives 640 * 540
    // / 960 = 360.
    job.WriteSiteFile(path, frame.Resized(kThumbnailWidth, kThumbnailWidth * size.y / size.x).EncodeJpeg());
}

void MakePrint(const Film& film, const Film::Print& print, Job& job) {
    // A poster is just the chosen frame, so no sound is gathered or mixed for it.
    if (print.kind == Film::Print::Kind::Poster) {
        WriteThumbnail(Shoot(film, print.size, job), print.size, print.target, job);
        return;
    }
    // The sounds come first, so that a missing line is refused before the long wait for the pictures.
    std::vector<std::vector<SoundEvent>> sounds;
    for (const std::string& language : film.languages) sounds.push_back(GatherSounds(film, language, job));

    const Bitmap thumbnail = Shoot(film, print.size, job);
    if (print.kind == Film::Print::Kind::Stream)
        WriteThumbnail(thumbnail, print.size, print.target + "/thumbnail.jpg", job);
    const auto trackOf = [&](std::size_t i) { return film.languages[i] + ".m4a"; };
    std::vector<std::future<void>> mixes;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        // Each mix runs on a thread of its own with copies of its arguments. The job itself is
        // used only from this thread.
        mixes.push_back(std::async(std::launch::async, MixSoundTrack, job.ScratchFolder(), trackOf(i),
                                   sounds[i], film.seconds));
    }
    for (std::size_t i = 0; i < mixes.size(); ++i) {
        // Waits for this track and rethrows whatever its mix threw. Leaving early still waits for
        // the other mixes, as the futures of std::async block when destroyed.
        mixes[i].get();
        Deliver(print, film.languages[i], trackOf(i), job);
    }
}

class FilmCompiler final : public Compiler {
    std::vector<std::string> Suffixes() const override { return {".film.yaml"}; }
    // Films are slow to draw, so of the engine only what decides the look counts as their code.
    std::vector<std::string> Code() const override {
        return {"tools/bake/film", "src/engine/render/gl/painter.cpp", "src/engine/render/gl/programs.cpp"};
    }

    void PlanSource(const Source& source, Plan& plan) const override {
        const Film film(source.Yaml());
        for (const Film::Print& print : film.prints) {
            // The hash covers the whole film, so changing any part of it remakes all its prints;
            // the target tells them apart. The Film copied into `run` still points at the source's
            // Json, which must live until the job has run. Drawing uses the engine's one scene,
            // screen and set of cameras, hence the main thread.
            Item item{.source = &source,
                      .hash = Hash().Add(source.Yaml()).Add(print.target),
                      .onMainThread = true,
                      .draws = true,
                      .run = [film, print](Job& job) { MakePrint(film, print, job); }};
            for (const std::string& language : film.languages) {
                // Only clips are assets. Streams and posters are written as site files.
                if (print.kind == Film::Print::Kind::Clip)
                    item.assets.push_back({"video", print.ClipKey(language)});
            }
            plan.Add(std::move(item));
        }
    }
};

MIBBO_REGISTER_COMPILER(FilmCompiler);

}  // namespace
}  // namespace mibbo::bake
