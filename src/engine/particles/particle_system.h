// Plays an effect at its object, scaled and turned with it. Under a canvas it is drawn in its place in the
// tree.
//
// Particles advance at the end of every frame whether or not anything is drawn, and draw only on the cosmetic
// generator. Play, Stop, Pause and Clear reach the systems below the object too. Switching the object or the
// component off stops and clears it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/frame.h"
#include "engine/particles/particle_cloud.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_painter.h"

namespace mibbo {

class ParticleSystem final : public Drawable, public ICanvasGuest {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Resumes a paused effect, and leaves a loop that is playing alone. Otherwise it begins a new run, and
    /// particles of the last one live on. Nothing happens on an inactive object.
    void Play();
    /// Gives off no more; the living live out their time.
    void Stop();
    void Pause();
    void Clear();
    void StopAndClear();
    /// Gives off this many from each emitter now, playing or not.
    void Emit(int count);
    /// Removes the particles whose position in the world passes the test.
    void RemoveParticles(const std::function<bool(Vec3)>& test);

    /// From Play until it is stopped or paused, or its run is over and the last particle gone.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    /// Whether it, or a system below it, has particles or more to give off.
    bool IsLive() const;
    int ParticleCount() const;

    /// How long one run gives off particles.
    float Duration() const;
    float LongestLifeSeconds() const;

    Asset<Effect> effect;
    bool playOnEnable = true;
    // These three replace the effect's own values.
    std::optional<float> duration;
    std::optional<bool> loop;
    std::optional<bool> worldSpace;
    Color startColor;  ///< Multiplies the particles that are given off from now on.
    Color tint;        ///< Multiplies them all.
    bool unscaledTime = false;
    bool onTop = false;  ///< Not hidden by meshes in front of it.
    int queue = kTransparentQueue;
    int order = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool ShowsIn(const View& view) const override;
    void Submit(DrawList& list) override;
    void AddQuadsTo(DrawList& list, const Batch& batch, Color canvasTint) const override;

    static void AdvanceAll();
    void Advance(float seconds);
    void EmitFor(float seconds);
    void PlayAlone();
    void ClearAlone();
    void FollowSettings();
    bool Loops() const;
    Mat4 EffectToCloud() const;
    Mat4 CloudToWorld() const;

    static const FrameHook kAdvance;

    Asset<Effect> cloudsEffect;
    std::vector<ParticleCloud> clouds;
    bool playing = false;
    bool paused = false;
    bool cloudsInWorld = false;
    float runSeconds = 0;
    std::optional<Vec3> lastPosition;
};

}  // namespace mibbo
