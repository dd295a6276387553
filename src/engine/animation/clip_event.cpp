/*
 * Loads what a clip event needs and sets it off on the object that plays the clip. Sounds share
 * one source, an effect gets a short-lived object of its own, and a call is bound to the object by
 * name. Binding happens anew at every firing, so Check can do the same lookups beforehand without
 * invoking anything.
 */
#include "engine/animation/clip_event.h"

#include "engine/animation/animated_value.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/event.h"

namespace mibbo {
namespace {

/// One for the scene, so that a sound outlasts a prop that vanishes, but not the room.
AudioSource& SharedSource() {
    static Ref<AudioSource> source;
    // Tested on every use rather than set up once, as the static reference can outlive the object
    // it points to.
    if (!source) source = SceneObject::Create("ClipSounds").Add<AudioSource>();
    return *source;
}

/// Beside the animated object rather than under it, so that it neither spins nor vanishes with that.
void Burst(const Asset<Effect>& effect, SceneObject& root, Vec3 position) {
    SceneObject& object = SceneObject::Create(std::string(effect->Name()), root.Parent());
    object.SetLayer(root.Layer());
    object.SetPosition(position);
    const auto& particles = object.Add<ParticleSystem>([&](ParticleSystem& added) {
        added.effect = effect;
        added.loop = false;
    });
    // An effect of 2 s whose particles live up to 1.5 s goes after 3.5 s, when the last of them
    // has ended.
    object.Destroy(particles.Duration() + particles.LongestLifeSeconds());
}

BoundCall Bind(const Json& call, SceneObject& root, SourceLine where) {
    FieldReader reader;
    reader.owner = &root;
    try {
        return BoundCall::Read(call, reader);
    } catch (const DataError& error) {
        // Thrown again with the event's own source line, so that the fault points there.
        throw DataError(error.what(), where);
    }
}

}  // namespace

// `call` keeps the whole event, which is what BoundCall reads; null marks an event without a call.
ClipEvent::ClipEvent(const Json& data)
    : seconds(data.At("seconds").AsFloat()),
      where(data["file"].StringOr(), data["line"].IntOr(0)),
      call(data.Has("call") ? data : Json()),
      volume(data["volume"].FloatOr(1)),
      part(data["part"].StringOr()) {
    if (data.Has("sound")) sound = Assets::Load<Sound>(data["sound"].AsString());
    if (data.Has("effect")) effect = Assets::Load<Effect>(data["effect"].AsString());
}

void ClipEvent::Check(SceneObject& root) const {
    // Looked up just for the error it throws if the part is missing.
    FindPart(root, part, where);
    if (!call.IsNull()) Bind(call, root, where);
}

void ClipEvent::Fire(SceneObject& root) const {
    if (sound) SharedSource().PlayOneShot(sound, volume);
    if (effect) Burst(effect, root, FindPart(root, part, where).Position());
    if (!call.IsNull()) Bind(call, root, where).Invoke();
}

}  // namespace mibbo
