/*
 * Runs a controller's states on an object: in the animation phase of a frame, Advance takes a
 * waiting request or a transition that holds, moves the time, poses the rig and fires the clip's
 * events. Play and its kin only leave a request, so a new state shows at the next Advance. Time is
 * counted in passes of the clip, so 1 is its end whatever its length, and for a looping clip it
 * goes on growing.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/core/frame.h"
#include "engine/scene/running_set.h"

namespace mibbo {
namespace {

RunningSet<Animator>& Running() {
    static RunningSet<Animator> animators;
    return animators;
}

void AdvanceAll() {
    Running().ForEach([](Animator& animator) {
        Faults::Guard("an animator",
                      [&] { animator.Advance(animator.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    });
}

const FrameHook kAnimate{Phase::Animation, AdvanceAll, 10};

/// Frames add up to a hair less than a clip's length, which must not cost a further frame.
double Snapped(double time) {
    // Zero is left out, or a tiny first step would be rounded back to the start.
    const double whole = std::round(time);
    return whole != 0 && std::abs(time - whole) < 1e-5 ? whole : time;
}

// For a clip of 4 seconds, a time of 2.25 is second 1 when it loops and second 4 when it does not.
// Looping also works backwards: -0.25 is second 3.
float SecondsInto(const Clip& clip, double time) {
    return static_cast<float>(clip.loops ? time - std::floor(time) : std::clamp(time, 0.0, 1.0)) *
           clip.seconds;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields("controller", &Animator::controller);
    fields("start", &Animator::start);
    fields("speed", &Animator::speed);
    fields("unscaled", &Animator::unscaled);
    fields.Call("Play", &Animator::PlayFromStart);
    fields.Call("SetTrigger", &Animator::SetTrigger);
}
MIBBO_REGISTER(Animator);

// Defined here because deleting the rig needs its complete type.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Check() const {
    if (!controller) return;
    if (!start.empty() && !HasState(start)) throw DataError(fmt::format("there is no state '{}'", start));
    for (const Asset<Clip>& clip : controller->clips) {
        // Binding is itself the test: it throws when the object lacks what the track names, and
        // the bound value is dropped at once.
        for (const Track& track : clip->tracks) const AnimatedValue bound(Object(), track);
        for (const ClipEvent& event : clip->events) event.Check(Object());
    }
}

void Animator::OnEnable() {
    Running().Add(this);
}

void Animator::OnDisable() {
    Running().Remove(this);
    // Disabling the component alone keeps its state and parameters for when it is enabled again;
    // only an inactive object starts over.
    if (!Object().IsActive()) ResetMachine();
}

void Animator::Play(std::string_view state) {
    Ask(state, std::nullopt, std::nullopt);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Ask(state, normalizedTime, std::nullopt);
}

void Animator::Restart() {
    // A state already asked for wins over the current one, so Restart after Play still changes the
    // state.
    if (controller) request = Request{request ? request->state : StateIndex(), 0.f};
}

Until Animator::PlayToEnd(std::string_view state) {
    Play(state, 0);
    if (!HasState(state)) return {[] { return true; }};
    // Until the entry count moves, the request is waiting, and the wait ends only if it was
    // dropped or replaced. After that, a further entry, even into the same state, ends it, as does
    // the end of the first pass.
    return {[self = Ref<Animator>(this), asked = request->state, before = entryCount] {
        if (!self || !self->IsRunning()) return true;
        if (self->entryCount == before) return !self->request || self->request->state != asked;
        return self->entryCount > before + 1 || self->entered != asked || self->time >= 1;
    }};
}

void Animator::CrossFade(std::string_view state, float normalizedDuration) {
    // The duration is a share of the current state's length, not the next one's: 0.25 of a 2
    // second state fades for half a second.
    CrossFadeSeconds(state, controller ? normalizedDuration * LengthSeconds() : 0);
}

void Animator::CrossFadeSeconds(std::string_view state, float seconds) {
    Ask(state, std::nullopt, seconds);
}

void Animator::Ask(std::string_view state, std::optional<float> normalizedTime, std::optional<float> fade) {
    if (!HasState(state))
        return Faults::Report(fmt::format("{}: no animator state '{}'", Object().Path(), state));
    const int index = *controller->FindState(state);
    // A time within the current state is scrubbing, which must show at once; a restart is softened.
    const bool scrubs = index == StateIndex() && (normalizedTime.value_or(0) != 0 || speed == 0);
    // Overwrites a request still waiting, so the last one before Advance counts.
    request = Request{index, normalizedTime, fade.value_or(scrubs ? 0 : controller->fadeSeconds)};
}

void Animator::ResetTrigger(std::string_view name) {
    if (HasParameter(name)) SetFloat(name, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<int> index = controller ? controller->FindParameter(name) : std::nullopt;
    if (!index) return Faults::Report(fmt::format("{}: no animator parameter '{}'", Object().Path(), name));
    parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    return HasParameter(name) ? Parameter(*controller->FindParameter(name)) : 0;
}

// The map holds only values that were set, so clearing it puts the controller's starting values
// back.
float Animator::Parameter(int index) const {
    const auto set = parameters.find(index);
    return set != parameters.end() ? set->second : controller->parameters[index].start;
}

int Animator::StateIndex() const {
    return entered ? *entered : controller->FindState(start).value_or(controller->startState);
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!controller) return {};
    const Asset<Clip>& clip = CurrentMix().Main();
    return {controller->states[StateIndex()].name, clip, LengthSeconds(), static_cast<float>(time),
            clip->loops};
}

void Animator::SetController(Asset<AnimatorController> newController) {
    const bool wasShowing = entered.has_value();
    controller = std::move(newController);
    clipsBound = false;
    ResetMachine();
    if (!rig) return;
    if (!controller) return rig->Show();
    rig->BeginFade();
    // Enter sets up no fade after a reset, since no state is entered then, so the fade from the
    // old controller's pose is prepared here.
    if (wasShowing) fadeSeconds = controller->fadeSeconds;
}

void Animator::OverrideClip(std::string_view name, Asset<Clip> clip) {
    overrides.erase(std::string(name));
    if (clip) overrides.emplace(name, std::move(clip));
    poseIsStale = true;
}

void Animator::ResetMachine() {
    parameters.clear();
    request.reset();
    entered.reset();
    time = 0;
    fadeSeconds = fadeElapsedSeconds = 0;
}

void Animator::Rebind() {
    ResetMachine();
    clipsBound = false;
    if (!rig) return;
    // The parts must be at rest before they are unbound, because the next binding takes whatever
    // they hold for their rest.
    rig->Show();
    rig->Unbind();
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    // A request goes before transitions, whose triggers then stay set for a later frame. It is
    // cleared before posing and events, so one made by their code survives until the next Advance.
    const std::optional<Request> asked = request ? std::exchange(request, std::nullopt) : TakeTransition();
    const bool begins = (asked || !entered) && Enter(asked.value_or(Request{StateIndex()}));

    // Taken after Enter, so that a jump to another time does not count as time played and fires no
    // events.
    const double before = time;
    const float stepSeconds = seconds * speed;
    if (!begins) {
        // The blend moves first, because the length that divides the step depends on it. Speed may
        // be negative, but the blend still needs a positive duration.
        MoveBlend(std::abs(stepSeconds));
        time = Snapped(time + static_cast<double>(stepSeconds) / LengthSeconds());
    }
    // A fade takes its time even at speed 0, or a frozen animator would never show the state it is given.
    poseIsStale = poseIsStale || IsFading();
    // Raised only after the pose was marked stale, so the frame that completes the fade is still
    // shown.
    fadeElapsedSeconds = std::min(fadeElapsedSeconds + seconds, fadeSeconds);

    const Asset<Clip>& clip = CurrentMix().Main();
    const bool moves = !clip->tracks.empty() && SecondsInto(*clip, before) != SecondsInto(*clip, time);
    const double after = time;
    const bool fires = after > before && !clip->events.empty();
    // Posing and events run other components' code, which may change anything here.
    Asset<Clip> firing = fires ? clip : nullptr;
    if (moves || poseIsStale) ShowState();
    if (fires) FireEvents(std::move(firing), before, after);
}

std::optional<Animator::Request> Animator::TakeTransition() {
    const int state = StateIndex();
    const auto isTrigger = [this](const auto& condition) {
        return controller->parameters[condition.parameter].isTrigger;
    };
    const auto holds = [this](const auto& condition) {
        return condition.Holds(Parameter(condition.parameter));
    };

    // The first transition in the controller's order that passes all its tests is taken.
    for (const AnimatorController::Transition& transition : controller->transitions) {
        if (transition.from != state && transition.from != kAnyState) continue;
        // Exit times count passes too: 0.9 waits for nine tenths of the first pass, and later
        // passes of a loop meet it throughout.
        if (transition.exitTime > 0 && time < transition.exitTime) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        // A condition that stays true would restart its state in every frame.
        const bool repeats = transition.from == kAnyState && transition.to == state;
        if (repeats && std::ranges::none_of(transition.conditions, isTrigger)) continue;

        // Only the chosen transition's triggers are used up; others stay set until something takes
        // or resets them.
        for (const auto& condition : transition.conditions) {
            if (isTrigger(condition)) parameters[condition.parameter] = 0;
        }
        return Request{transition.to, 0.f, transition.fadeSeconds};
    }
    return std::nullopt;
}

bool Animator::Enter(const Request& next) {
    // Asking for the current state without a time changes nothing, so Play may be called in every
    // frame without restarting it.
    if (entered == next.state && !next.normalizedTime) return false;
    if (entered) {
        BoundRig().BeginFade();
        fadeSeconds = next.fadeSeconds;
        fadeElapsedSeconds = 0;
    }
    entered = next.state;
    ++entryCount;
    time = next.normalizedTime.value_or(0);
    // Jumps straight to the wanted blend, as smoothing from another state's value would mean
    // nothing. The new state must already be entered.
    MoveBlend(kInfinity);
    poseIsStale = true;
    return true;
}

void Animator::MoveBlend(float seconds) {
    const AnimatorController::State& state = controller->states[StateIndex()];
    if (!state.blendParameter) return;
    const float lowest = state.clips.front().value, highest = state.clips.back().value;
    const float wanted = std::clamp(Parameter(*state.blendParameter), lowest, highest);
    if (wanted == blendValue) return;
    // Smoothing is the time to cross the whole range: from 0 to 4 in 0.5 seconds, a step of 0.1
    // seconds moves 0.8. Zero smoothing takes the first branch, which avoids dividing by it.
    blendValue = seconds >= state.smoothSeconds
                     ? wanted
                     : MoveTowards(blendValue, wanted, (highest - lowest) * seconds / state.smoothSeconds);
    poseIsStale = true;
}

const Asset<Clip>& Animator::ClipAt(int index) const {
    const Asset<Clip>& clip = controller->clips[index];
    if (overrides.empty()) return clip;
    const auto found = overrides.find(clip->Name());
    return found != overrides.end() ? found->second : clip;
}

// The search starts at the second point so that there is one before it. With points at 0, 2 and 4,
// a blend of 3 mixes the last two half and half; at 4 only the last clip plays.
Animator::Mix Animator::CurrentMix() const {
    const auto& points = controller->states[StateIndex()].clips;
    const auto next = std::ranges::upper_bound(points.begin() + 1, points.end(), blendValue, {},
                                               &AnimatorController::BlendPoint::value);
    const Asset<Clip>& first = ClipAt((next - 1)->clip);
    if (next == points.end()) return {first, first, 0};
    return {first, ClipAt(next->clip), InverseLerp((next - 1)->value, next->value, blendValue)};
}

float Animator::LengthSeconds() const {
    const Mix mix = CurrentMix();
    // Blending the paces, not the lengths, keeps a quick walk from crawling beside a long idle.
    const float seconds = mix.share == 0
                              ? mix.first->seconds
                              : 1 / Lerp(1 / mix.first->seconds, 1 / mix.second->seconds, mix.share);
    return seconds / controller->states[StateIndex()].speed;
}

Rig& Animator::BoundRig() {
    if (!rig) rig = std::make_unique<Rig>(Object());
    // All at once, so that every part's rest is noted before play has disturbed it.
    if (controller && !std::exchange(clipsBound, true)) {
        for (const Asset<Clip>& clip : controller->clips) rig->Bind(clip);
    }
    return *rig;
}

void Animator::ShowState() {
    // Cleared before posing, so that code run by the pose can mark it stale again.
    poseIsStale = false;
    const Mix mix = CurrentMix();
    Rig& parts = BoundRig();
    // Both clips are sampled at the same share of their own length, which keeps their steps
    // together, and the weights come to 1.
    parts.Add(mix.first, SecondsInto(*mix.first, time), 1 - mix.share);
    parts.Add(mix.second, SecondsInto(*mix.second, time), mix.share);
    parts.Show(IsFading() ? SmoothStep(0, 1, fadeElapsedSeconds / fadeSeconds) : 1);
}

void Animator::ShowClip(const Asset<Clip>& clip, float seconds) {
    BoundRig().Add(clip, SecondsInto(*clip, seconds / clip->seconds), 1);
    rig->Show();
    // Makes the next Advance put the state's own pose back, even when its time stands still.
    poseIsStale = true;
}

// In a looping 2 second clip, an event at 0.5 seconds is due at 0.25, 1.25 and so on, so a step
// from 0.9 to 1.3 fires it once. A step across several passes fires it in each.
void Animator::FireEvents(Asset<Clip> clip, double fromTime, double toTime) {
    const double lastPass = clip->loops ? std::floor(toTime) : 0;
    for (double pass = clip->loops ? std::floor(fromTime) : 0; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip->events) {
            // One at the very start fires as time leaves it, and any other as time reaches it.
            const double at = pass + static_cast<double>(event.seconds) / clip->seconds;
            const bool due =
                event.seconds == 0 ? fromTime <= at && at < toTime : fromTime < at && at <= toTime;
            // An event may destroy the animator, so this is asked before each one.
            if (due && IsAlive()) Faults::Guard(clip->key, [&] { event.Fire(Object()); });
        }
    }
}

}  // namespace mibbo
