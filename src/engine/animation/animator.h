#pragma once

// Plays clips on its object and the parts under it, as a controller's state machine directs.
//
// - Playing applies at the next animation update, which shows the state at its starting time.
// - During a fade the current state is the one faded to. Normalised time counts passes, and runs past 1;
//   a state that ends is seen at 1 or more for a frame before any transition leaves it.
// - An unknown state or parameter changes nothing, and counts as a fault.
// - What the playing clip does not mention goes back to how it rested, and is then left alone. The object's
//   own pose may be set by code at any time: that becomes its rest.
// - Disabling the animator freezes it. Deactivating the object takes it back to its start.
// - Events fire as time passes them, after the pose is shown; those of a state that is left do not.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/scene/component.h"

namespace mibbo {

class Rig;

struct AnimatorStateInfo {
    bool IsName(std::string_view other) const { return name == other; }

    std::string name;
    /// The clip that plays, or plays most; empty only without a controller.
    Asset<Clip> clip;
    /// Of one pass, with the state's own speed but not the animator's.
    float lengthSeconds = 0;
    float normalizedTime = 0;
    bool loops = false;
};

class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);
    Animator();
    ~Animator() override;

    /// Playing the current state without a time does not restart it.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    void PlayFromStart(std::string_view state) { Play(state, 0); }
    /// The current state, from its start.
    void Restart();
    /// Plays it from its start, at once. The wait ends with its first pass, or when it is cut short.
    Until PlayToEnd(std::string_view state);
    /// Over a share of the present state's length.
    void CrossFade(std::string_view state, float normalizedDuration);
    void CrossFadeSeconds(std::string_view state, float seconds);

    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    /// Harmless for an unknown name.
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    // An unknown name reads as 0.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo CurrentState() const;
    bool IsFading() const { return fadeElapsedSeconds < fadeSeconds; }
    bool HasState(std::string_view name) const { return controller && controller->FindState(name); }
    bool HasParameter(std::string_view name) const { return controller && controller->FindParameter(name); }

    const Asset<AnimatorController>& Controller() const { return controller; }
    /// Begins at the new one's start state. Overrides stay.
    void SetController(Asset<AnimatorController> newController);
    /// Wherever a controller has the clip of this name, `clip` plays instead. An empty one undoes that.
    void OverrideClip(std::string_view name, Asset<Clip> clip);

    /// Back to the start state and the parameters' first values, and at once to the rest pose.
    void Rebind();
    /// An animation update now, even while disabled. With 0 it applies what has been played, and poses.
    void Advance(float seconds);
    /// Poses the object by any clip, without events. A running controller takes over again afterwards.
    void ShowClip(const Asset<Clip>& clip, float seconds);

    void Check() const override;

    float speed = 1;
    /// Runs whatever the time scale.
    bool unscaled = false;

private:
    struct Request {
        int state = 0;
        std::optional<float> normalizedTime;
        float fadeSeconds = 0;
    };

    /// The clips of the current state: `share` of the second, and the rest of the first.
    struct Mix {
        const Asset<Clip>& Main() const { return share > 0.5f ? second : first; }

        const Asset<Clip>& first;
        const Asset<Clip>& second;
        float share = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Ask(std::string_view state, std::optional<float> normalizedTime, std::optional<float> fade);
    void ResetMachine();
    std::optional<Request> TakeTransition();
    bool Enter(const Request& request);
    void MoveBlend(float seconds);
    int StateIndex() const;
    float Parameter(int index) const;
    const Asset<Clip>& ClipAt(int index) const;
    Mix CurrentMix() const;
    float LengthSeconds() const;
    Rig& BoundRig();
    void ShowState();
    void FireEvents(Asset<Clip> clip, double fromTime, double toTime);

    Asset<AnimatorController> controller;
    /// In place of the controller's start state.
    std::string start;
    std::map<std::string, Asset<Clip>, std::less<>> overrides;

    std::unique_ptr<Rig> rig;
    bool clipsBound = false;
    std::map<int, float> parameters;  ///< Those that have been set.
    std::optional<Request> request;
    std::optional<int> entered;  ///< Nothing before the first update.
    int entryCount = 0;
    double time = 0;  ///< Normalised.
    float blendValue = 0;
    float fadeSeconds = 0;
    float fadeElapsedSeconds = 0;
    bool poseIsStale = true;
};

}  // namespace mibbo
