/*
 * Reads a film's cues and carries them out on the scene that is being filmed. The constructor
 * checks the cues, loads what they need and sorts them by time; Perform then runs those that fall
 * within a window of time. A cue changes some things at once and leaves others to tweens and to
 * the Speech component, which go on as the engine steps. Objects, states and fields are looked up
 * only when a cue is performed, so a wrong name is refused at that moment and not on reading.
 */
#include "bake/film/timeline.h"

#include "bake/staging.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/audio/sound.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "studio/subject.h"

namespace mibbo::bake {
namespace {

// These act on the cue's `object`, so they require one. `show` and `hide` name their own objects,
// and `sound` and `say` can do without.
constexpr std::array<std::string_view, 8> kKeysOfAnObject{"play", "move",  "jump", "turn",
                                                          "spin", "scale", "set",  "effect"};

// Reads the values under `set`. Colours go through the job, references to assets are refused, and
// errors are thrown so that they stop the film.
class CueReader final : public FieldReader {
public:
    explicit CueReader(Job& job) : job(job) {}

    std::shared_ptr<const AssetData> ReadAsset(const AssetKind&, const Json& reference) override {
        throw Refusal(reference, "a film cannot swap assets: show and hide objects instead");
    }
    Color ReadColor(const Json& text) override { return job.ReadColor(text); }
    void Refuse(const DataError& error) override { throw error; }

private:
    Job& job;
};

SceneObject& Find(const Json& name) {
    // Inactive objects are included, or `show` could not find what it is to show.
    const Ref<SceneObject> object = Scenes::Find(name.AsString(), Inactive::Include);
    if (!object) throw Refusal(name, fmt::format("the scene has no object '{}'", name.AsString()));
    return *object;
}

void Play(SceneObject& object, const Json& state) {
    constexpr float kFadeSeconds = 0.2f;
    const Ref<Animator> animator = object.GetInChildren<Animator>(Inactive::Include);
    if (!animator || !animator->HasState(state.AsString())) {
        throw Refusal(state, fmt::format("{} has no state '{}'", object.Name(), state.AsString()));
    }
    // Before the first step there is no earlier pose to fade from, and a state that is already
    // current starts over instead of fading into itself.
    if (Time::FrameCount() == 0 || animator->CurrentState().IsName(state.AsString())) {
        animator->PlayFromStart(state.AsString());
    } else {
        animator->CrossFadeSeconds(state.AsString(), kFadeSeconds);
    }
}

/// Numbers, vectors and colours glide to their new values; all else changes at once.
void SetField(Component& component, const std::string& name, const Json& value, float seconds, Ease ease,
              FieldReader& reader) {
    const FieldInfo* field = component.Type().FindField(name);
    if (!field) throw Refusal(value, fmt::format("{} has no field '{}'", component.Type().name, name));
    void* place = field->locate(component.Whole());
    const std::span floats(static_cast<float*>(place), static_cast<std::size_t>(field->type->floatCount));
    const std::vector<float> before(floats.begin(), floats.end());
    // The field's own type parses the value straight into place, overwriting the old one; hence
    // the copy in `before`. Types without floats have a `floatCount` of 0, so they skip the loop
    // and keep the new value at once.
    field->type->read(place, value, reader);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        // The exchange puts the old number back and yields the new one as the goal. For a field
        // going from 2 to 5, the read leaves 5, the exchange restores 2, and the tween runs from 2
        // to 5.
        Tweens::To(component, floats[i], std::exchange(floats[i], before[i]), seconds).SetEase(ease);
    }
}

void SetFields(SceneObject& object, const Json& components, float seconds, Ease ease, FieldReader& reader) {
    // Tells the reader whose fields it is about to read, so it must come before the first of them.
    reader.owner = &object;
    for (const auto& [type, fields] : components.Members()) {
        Component* component =
            object.FindComponent([&](Component& each) { return each.Type().name == type; });
        if (!component) throw Refusal(fields, fmt::format("{} has no {}", object.Name(), type));
        for (const auto& [name, value] : fields.Members())
            SetField(*component, name, value, seconds, ease, reader);
    }
}

void StartMotions(SceneObject& object, const Json& cue, float seconds, Ease ease) {
    const auto vector = [&](std::string_view key) { return ReadOr(cue[key], Vec3{0}); };
    // A jump takes over `move` as its landing point, since two tweens would otherwise drive the
    // position at once. Without `move` the object lands where it stands.
    if (cue.Has("jump")) {
        Tweens::Jump(object, ReadOr(cue["move"], object.Position()), cue["jump"].AsFloat(),
                     ReadOr(cue["hops"], 1), seconds);
    } else if (cue.Has("move")) {
        Tweens::Move(object, vector("move"), seconds).SetEase(ease);
    }
    if (cue.Has("turn")) Tweens::Rotate(object, vector("turn"), seconds).SetEase(ease);
    if (cue.Has("spin")) Tweens::Spin(object, vector("spin"), seconds).SetEase(ease);
    if (cue.Has("scale")) Tweens::Scale(object, vector("scale"), seconds).SetEase(ease);
}

/// Opens and shuts a mouth, on top of whatever clip is playing.
class Speech final : public Component {
public:
    float secondsLeft = 0;

private:
    void OnLateUpdate() override {
        constexpr float kSyllablesPerSecond = 4;
        // Stopping at exactly 0 makes the comparison at the end reliable.
        secondsLeft = std::max(secondsLeft - Time::Delta(), 0.f);
        // The sine makes 2 full turns a second. Squared, it is never negative and peaks 4 times a
        // second.
        const float wave = std::sin(kPi * kSyllablesPerSecond * secondsLeft);
        // The peaks vary between 40 and 100 so that the mouth does not look mechanical. With 0.125
        // s left the wave is 1 and the weight about 88; with 0 s left it is 0, so the mouth is
        // shut before the component goes.
        studio::SetBlendShape(Object(), "open", wave * wave * (70 + 30 * std::sin(5 * secondsLeft)));
        if (secondsLeft == 0) Destroy();
    }
};

}  // namespace

Json LineIn(const Json& line, const std::string& language) {
    // "hello" in "en" becomes "hello_en". The reference keeps the place of the written line, so a
    // refusal points into the film's file.
    Json reference = line.AsString() + "_" + language;
    reference.SetWhere(line.Where());
    return reference;
}

// Keeps the job by reference and pointers to the written cues, so both must outlive the timeline.
Timeline::Timeline(const Json& written, float filmSeconds, const std::string& language, Job& job) : job(job) {
    for (const Json& node : written.Items()) {
        CheckKeys(node, {"at", "object", "seconds", "ease", "play", "move", "jump", "hops", "turn", "spin",
                         "scale", "set", "show", "hide", "effect", "sound", "say", "volume"});
        Cue& cue = cues.emplace_back(Cue{&node, Require(node, "at").AsFloat()});
        // A cue at exactly the film's length is refused too, as the last frame comes before it.
        if (cue.atSeconds < 0 || cue.atSeconds >= filmSeconds)
            throw Refusal(node["at"], "this lies outside the film");
        if (std::ranges::any_of(kKeysOfAnObject, [&](auto key) { return node.Has(key); })) {
            Require(node, "object");
        }
        if (node.Has("effect")) cue.effect = LoadForEngine<Effect>(job, node["effect"]);
        // Only a line with an object moves a mouth, and for that the length of the recording is
        // enough. The sound itself is mixed elsewhere.
        if (node.Has("say") && node.Has("object")) {
            cue.speechSeconds = LoadForEngine<Sound>(job, LineIn(node["say"], language))->Length();
        }
    }
    // Stable, so cues at the same time are performed in the order they were written.
    std::ranges::stable_sort(cues, {}, &Cue::atSeconds);
}

void Timeline::Perform(double fromSeconds, double toSeconds) const {
    for (const Cue& cue : cues) {
        // The start is excluded and the end included, so windows that touch neither repeat nor
        // drop the cue on their border.
        if (cue.atSeconds > fromSeconds && cue.atSeconds <= toSeconds) Perform(cue);
    }
}

void Timeline::Perform(const Cue& cue) const {
    const Json& node = *cue.written;
    // Hiding comes first, so an object named in both lists ends up shown. Both come before the
    // rest, so an object shown by this cue is active when its motions start.
    for (const Json& name : codec::AsList(node["hide"])) Find(name).SetActive(false);
    for (const Json& name : codec::AsList(node["show"])) Find(name).SetActive(true);
    if (!node.Has("object")) return;

    SceneObject& object = Find(node["object"]);
    const float seconds = ReadOr(node["seconds"], 0.f);
    const Ease ease = ReadOr(node["ease"], Ease::InOutSine);
    CueReader reader(job);
    if (node.Has("play")) Play(object, node["play"]);
    StartMotions(object, node, seconds, ease);
    SetFields(object, node["set"], seconds, ease, reader);
    // A new line during an old one replaces the time left on the same component, so two never
    // fight over one mouth.
    if (cue.speechSeconds > 0) object.GetOrAdd<Speech>().secondsLeft = cue.speechSeconds;
    if (cue.effect) {
        // The burst is an object of its own, placed where the cue's object is now; it does not
        // follow that object afterwards.
        SceneObject& burst = SceneObject::Create("effect");
        burst.SetPosition(object.Position());
        burst.Add<ParticleSystem>([&](ParticleSystem& particles) { particles.effect = cue.effect; });
    }
}

}  // namespace mibbo::bake
