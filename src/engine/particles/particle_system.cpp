/*
 * Runs an effect on a scene object: a frame hook advances the enabled systems, which give off
 * particles into one cloud per emitter, age them, and later pass them on to be drawn as quads. The
 * public controls walk a whole branch of the scene tree, while PlayAlone and ClearAlone touch a
 * single system. Clouds hold positions either in the world or in the object's own space, and the
 * two matrix helpers go by the space the clouds were built for. FollowSettings therefore has to
 * run before particles are given off.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/particles/particle_quads.h"
#include "engine/scene/running_set.h"
#include "engine/ui/canvas.h"

namespace mibbo {
namespace {

RunningSet<ParticleSystem> systems;

}  // namespace

const FrameHook ParticleSystem::kAdvance{Phase::Present, AdvanceAll, 20};

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields("effect", &ParticleSystem::effect);
    fields("playOnEnable", &ParticleSystem::playOnEnable);
    fields("duration", &ParticleSystem::duration);
    fields("loop", &ParticleSystem::loop);
    fields("worldSpace", &ParticleSystem::worldSpace);
    fields("startColor", &ParticleSystem::startColor);
    fields("tint", &ParticleSystem::tint);
    fields("unscaledTime", &ParticleSystem::unscaledTime);
    fields("onTop", &ParticleSystem::onTop);
    fields("queue", &ParticleSystem::queue);
    fields("order", &ParticleSystem::order);
    fields.Call("Play", &ParticleSystem::Play);
    fields.Call("Stop", &ParticleSystem::Stop);
    fields.Call("StopAndClear", &ParticleSystem::StopAndClear);
    fields.Call("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    systems.Add(this);
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    systems.Remove(this);
    // A system that is enabled again starts from nothing instead of resuming. Systems below the
    // object keep their particles here, because only the clouds of this one are cleared.
    playing = paused = false;
    ClearAlone();
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::PlayAlone() {
    // Not IsRunning: a neighbour's OnCreate may ask before this one's OnEnable.
    if (!IsEnabled() || !Object().IsActive()) return;
    const bool resumes = std::exchange(paused, false);
    // A paused run goes on where it was. A run that is still playing and does not loop falls
    // through and starts over. So does a system that was paused with only leftover particles,
    // since it was no longer playing.
    if (playing && (resumes || Loops())) return;
    playing = true;
    runSeconds = 0;
    // Forgetting the old place keeps the way travelled between two runs from being filled with
    // particles.
    lastPosition.reset();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>())
        system->playing = system->paused = false;
}

void ParticleSystem::Pause() {
    // IsLive also looks below each system, so a parent with nothing of its own is paused along
    // with a live child. A system with nothing live is not marked as paused.
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->paused = system->IsLive();
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetAllInChildren<ParticleSystem>()) system->ClearAlone();
}

void ParticleSystem::ClearAlone() {
    for (ParticleCloud& cloud : clouds) cloud.Clear();
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsEnabled() || !Object().IsActive()) return;
    // The clouds may not exist yet, or may still follow an older effect, when this is called
    // before the next advance.
    FollowSettings();
    for (ParticleCloud& cloud : clouds) cloud.Emit(count, EffectToCloud(), startColor);
}

void ParticleSystem::RemoveParticles(const std::function<bool(Vec3)>& test) {
    const Mat4 toWorld = CloudToWorld();
    for (ParticleCloud& cloud : clouds) {
        cloud.RemoveIf(
            [&](const Particle& particle) { return test(TransformPoint(toWorld, particle.position)); });
    }
}

bool ParticleSystem::IsLive() const {
    return std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(), [](const auto& system) {
        return system->playing || system->ParticleCount() > 0;
    });
}

int ParticleSystem::ParticleCount() const {
    std::size_t count = 0;
    for (const ParticleCloud& cloud : clouds) count += cloud.Particles().size();
    return static_cast<int>(count);
}

float ParticleSystem::Duration() const {
    return duration.value_or(effect ? effect->durationSeconds : 0);
}

float ParticleSystem::LongestLifeSeconds() const {
    return effect ? effect->LongestLifeSeconds() : 0;
}

bool ParticleSystem::Loops() const {
    // An override of false beats an effect that loops; the effect is asked only when no override
    // is set.
    return loop.value_or(effect && effect->loops);
}

Mat4 ParticleSystem::EffectToCloud() const {
    // This and CloudToWorld are complements: one is the object's matrix and the other the
    // identity, so one after the other they always lead from the effect to the world.
    return cloudsInWorld ? Object().WorldMatrix() : Mat4{1};
}

Mat4 ParticleSystem::CloudToWorld() const {
    return cloudsInWorld ? Mat4{1} : Object().WorldMatrix();
}

void ParticleSystem::FollowSettings() {
    const bool inWorld = worldSpace.value_or(effect && effect->worldSpace);
    // A change of effect or of space drops the living particles, as their positions would mean
    // nothing in the new clouds.
    if (effect == cloudsEffect && inWorld == cloudsInWorld) return;
    clouds.clear();
    cloudsEffect = effect;
    cloudsInWorld = inWorld;
    if (!effect) return;
    for (const Emitter& emitter : effect->emitters) clouds.emplace_back(emitter);
}

void ParticleSystem::AdvanceAll() {
    for (ParticleSystem* system : systems.Members()) {
        const float seconds = system->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
        // A stopped system still advances while it has particles, so that they can live out their
        // time. With time standing still nothing is done.
        if (seconds > 0 && !system->paused && (system->playing || system->ParticleCount() > 0))
            system->Advance(seconds);
    }
}

void ParticleSystem::Advance(float seconds) {
    FollowSettings();
    if (playing) EmitFor(seconds);

    // World clouds need the object's scale put into the downward vector. Local clouds get their
    // scale when drawn, so there the world's down is only turned into the object's axes.
    const Mat4 effectToCloud = EffectToCloud();
    const Vec3 down =
        cloudsInWorld ? -kUp * PictureScale(effectToCloud) : glm::inverse(Object().Rotation()) * -kUp;
    for (ParticleCloud& cloud : clouds) cloud.Advance(seconds, effectToCloud, down);
    // The run has to be over and the last particle gone; until then IsPlaying stays true.
    if (!Loops() && runSeconds >= Duration() && ParticleCount() == 0) playing = false;
}

void ParticleSystem::EmitFor(float seconds) {
    // A duration of zero still gets one frame's length, so that the run covers some time in which
    // to give off particles.
    const float runLength = std::max(Duration(), Time::kFrameSeconds);
    const bool emits = Loops() || runSeconds < runLength;
    const float from = std::exchange(runSeconds, runSeconds + seconds);
    const Vec3 position = Object().Position();
    // The position is noted even when nothing is given off. The first call of a run has no earlier
    // place, so the way moved is zero.
    const Vec3 moved = position - std::exchange(lastPosition, position).value_or(position);
    if (!emits) return;

    const Mat4 effectToCloud = EffectToCloud();
    for (ParticleCloud& cloud : clouds) {
        // The span is cut at the end of the run: with a length of 2, a step from 1.99 to 2.01
        // gives off only what is due from 1.99 to 2.
        cloud.EmitDue(from, std::min(runSeconds, runLength), effectToCloud, startColor);
        // Local clouds travel with the object, so its movement leaves no trail in them.
        if (cloudsInWorld) cloud.EmitAlong(moved, effectToCloud, startColor);
    }
    if (Loops() && runSeconds >= runLength) runSeconds = 0;
}

bool ParticleSystem::ShowsIn(const View& view) const {
    // Under a canvas the system does not draw itself; the quads are asked for through AddQuadsTo
    // instead, with the canvas's batch and tint.
    return ParticleCount() > 0 && Drawable::ShowsIn(view) && !Object().GetInParents<Canvas>();
}

void ParticleSystem::Submit(DrawList& list) {
    list.Begin(queue, order, Object().Position());
    AddQuadsTo(list, {}, kWhite);
}

void ParticleSystem::AddQuadsTo(DrawList& list, const Batch& batch, Color canvasTint) const {
    Batch own = batch;
    // This can switch the depth test off but never on, so a batch that came without one stays that
    // way.
    own.depthTest &= !onTop;
    for (const ParticleCloud& cloud : clouds)
        AddParticleQuads(list, own, cloud, CloudToWorld(), tint * canvasTint);
}

MIBBO_REGISTER(ParticleSystem);

}  // namespace mibbo
