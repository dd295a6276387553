/*
 * Moves timed changes forward once in each animation phase. StepAll advances each clock through
 * Run; Seek turns the clock into a shown time, Show turns that into a pass and eased progress, and
 * then either a setter gets the progress or SeekSteps hands the time on to the Seek of each step.
 * The list and the sequences own the states, while handles only hold weak pointers. Ending merely
 * marks a state, and StepAll erases the marked ones after its loop, so callbacks may kill or start
 * tweens in the middle of it.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/frame.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace mibbo {

/// A tween is a function of time, so that sequences can run their steps forward, backward and again.
struct TweenState {
    struct Step {
        float startSeconds;
        std::shared_ptr<TweenState> tween;
    };

    // Lies below any time shown, so a first seek to 0 still counts as a move and a tween of no
    // length runs once.
    static constexpr double kUnstarted = -1;

    bool IsActive() const { return !over && target; }
    bool IsAtEnd() const { return shownSeconds >= TotalSeconds() - delaySeconds; }
    float TotalSeconds() const { return loops == kForever ? kInfinity : delaySeconds + seconds * loops; }

    void Seek(double time, bool notify);
    void Show(double time, bool notify);
    void SeekSteps(float time, bool notify);
    void End();

    Ref<const Referable> target;
    float seconds = 0;
    float delaySeconds = 0;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaled = false;
    std::function<float(float)> ease;
    std::function<Tween::Setter()> begin;
    Tween::Setter set;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    std::vector<Step> steps;  // By rising start.
    float lastAppendSeconds = 0;
    float stepsSeconds = 0;

    double elapsedSeconds = 0;
    double shownSeconds = kUnstarted;  // Not counting the delay.
    int pass = 0;
    bool isStep = false;
    bool over = false;
};

namespace {

/// Frames of 1/60 s add up to a hair less than a round duration, which must not cost a further frame.
constexpr double kSlackSeconds = 1e-4;

/// Every tween, the steps of sequences included.
std::vector<std::shared_ptr<TweenState>>& AllTweens() {
    static std::vector<std::shared_ptr<TweenState>> tweens;
    return tweens;
}

// What a step throws while its sequence plays surfaces here, in the run of the sequence, so the
// whole sequence ends.
void Run(TweenState& tween, double toSeconds) {
    try {
        tween.elapsedSeconds = toSeconds;
        tween.Seek(toSeconds, true);
    } catch (...) {
        Faults::ReportCurrentException("a tween");
        tween.End();
    }
}

void StepAll() {
    auto& tweens = AllTweens();
    // By index and count, since callbacks start new tweens, which wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // Refers to the state and not to the list's pointer, since a callback that starts a tween
        // can move the list's storage.
        TweenState& tween = *tweens[i];
        if (!tween.IsActive()) {
            tween.End();
        } else if (!tween.isStep) {
            Run(tween, tween.elapsedSeconds + (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()));
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->over; });
}

// Copies the pointers, so that callbacks may grow the list while the caller walks the result.
std::vector<std::shared_ptr<TweenState>> TweensOf(const Ref<const Referable>& target) {
    std::vector<std::shared_ptr<TweenState>> found;
    std::ranges::copy_if(AllTweens(), std::back_inserter(found),
                         [&](const auto& tween) { return tween->IsActive() && tween->target == target; });
    return found;
}

const FrameHook kStepTweens{Phase::Animation, StepAll, -10};
const FrameHook kDropTweens{Phase::Shutdown, [] { AllTweens().clear(); }};

}  // namespace

void TweenState::Seek(double time, bool notify) {
    if (!IsActive()) return;
    if (time + kSlackSeconds < delaySeconds) {
        // Going back before the start restores the first value silently. A tween that has shown
        // nothing past it has nothing to restore, and does not begin.
        if (shownSeconds > 0) Show(0, false);
        shownSeconds = kUnstarted;
        return;
    }

    const bool finished = time + kSlackSeconds >= TotalSeconds();
    // Finishing snaps to the exact end: 0.29995 of 0.3 seconds becomes 0.3. Just before the delay
    // is over, the slack lets a negative difference through, which becomes 0.
    const double shown = finished ? TotalSeconds() - delaySeconds : std::max(time - delaySeconds, 0.0);
    const bool moved = shown != shownSeconds;
    if (moved) {
        Show(shown, notify);
        if (onUpdate && IsActive()) onUpdate();
    }
    // A sequence keeps seeking its finished steps; without the test for movement they would
    // complete again each time.
    if (!finished || !IsActive() || (isStep && !moved)) return;

    // A step stays, as its sequence may come round again.
    if (!isStep) End();
    if (notify && onComplete) onComplete();
}

void TweenState::Show(double time, bool notify) {
    shownSeconds = time;
    // With an endless step there is no usable progress, as 0 times infinity is not a number, so
    // the steps follow plain time without ease or loops.
    if (std::isinf(seconds)) return SeekSteps(static_cast<float>(time), notify);

    const bool atEnd = IsAtEnd() || seconds <= 0;
    // With 2 seconds and 3 loops, time 5 is pass 2 at progress 0.5. Time 6 would divide into pass
    // 3 at 0, so the end is taken as pass 2 at 1.
    const int nextPass = atEnd ? std::max(loops - 1, 0) : static_cast<int>(time / seconds);
    const float progress = atEnd ? 1 : static_cast<float>(time / seconds - nextPass);
    const auto runsBack = [this](int index) { return loopKind == LoopKind::Yoyo && index % 2 == 1; };
    const float eased = ease(runsBack(nextPass) ? 1 - progress : progress);

    if (begin) {
        // Kept for later loops and rewinds, so the start values are read once. Incremental adds
        // the pass: linear and halfway through pass 2, the setter gets 2.5.
        if (!set) set = begin();
        set(loopKind == LoopKind::Incremental ? eased + static_cast<float>(nextPass) : eased);
        return;
    }
    // A long frame can jump over the end of a pass, so each pass left behind is played out for its
    // steps to finish. Time -1 lies before a start of 0, which marks such steps unstarted and lets
    // them run again.
    for (; pass < nextPass; ++pass) {
        SeekSteps(runsBack(pass) ? -1 : seconds, notify);
        if (loopKind != LoopKind::Yoyo) SeekSteps(-1, false);
    }
    pass = nextPass;
    SeekSteps(eased * seconds, notify);
}

void TweenState::SeekSteps(float time, bool notify) {
    const bool forward = time >= stepsSeconds;
    stepsSeconds = time;
    // Where two steps change one value, the one nearest in time must write last.
    for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) {
        // Copied, so that it outlives a callback that inserts into `steps`.
        const Step step = steps[forward ? i : steps.size() - 1 - i];
        // A finished step may lose its target, but one with work left takes the whole sequence
        // down.
        if (!step.tween->target && !step.tween->IsAtEnd()) return End();
        // Sequence time 0.8 and start 0.5 give the step 0.3; a step still to come gets a negative
        // time and stays unstarted. Completions are told only while time runs forward.
        step.tween->Seek(static_cast<double>(time) - step.startSeconds, notify && forward);
    }
}

void TweenState::End() {
    over = true;
    for (const Step& step : steps) step.tween->End();
}

Tween::Tween(std::shared_ptr<TweenState> state) : state(state) {}

Tween Tween::Start(Ref<const Referable> target, float seconds, std::function<Setter()> begin) {
    auto& tween = AllTweens().emplace_back(std::make_shared<TweenState>());
    tween->target = std::move(target);
    tween->seconds = std::max(seconds, 0.f);
    tween->begin = std::move(begin);
    return Tween(tween).SetEase(Ease::OutQuad);
}

Tween Tween::Sequence(Ref<const Referable> owner) {
    // A missing `begin` is what marks a sequence. Its length grows from 0 as steps go in.
    return Start(std::move(owner), 0, nullptr).SetEase(Ease::Linear);
}

void Tween::KillAll(Ref<const Referable> target) {
    for (const auto& tween : TweensOf(target)) tween->End();
}

void Tween::CompleteAll(Ref<const Referable> target) {
    for (const auto& tween : TweensOf(target)) Tween(tween).Complete();
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto tween = state.lock(); tween && tween->IsActive()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return SetEase([=](float progress) { return Eased(ease, progress, overshoot); });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    return Edit([&](TweenState& tween) { tween.ease = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delaySeconds = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return Edit([&](TweenState& tween) {
        tween.loops = count < 0 ? kForever : std::max(count, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Edit([&](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Edit([&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    return Edit([&](TweenState& sequence) {
        // Noted before Insert lengthens the sequence: a step of 0.3 appended to 0.5 seconds starts
        // at 0.5, where Join puts the next one, and the end moves to 0.8.
        sequence.lastAppendSeconds = sequence.seconds;
        Insert(sequence.seconds, step);
    });
}

Tween Tween::Join(const Tween& step) const {
    return Edit([&](TweenState& sequence) { Insert(sequence.lastAppendSeconds, step); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
    return Edit([&](TweenState& sequence) {
        if (sequence.begin) throw std::logic_error("only a sequence takes steps");
        const auto tween = step.state.lock();
        if (!tween) return;
        tween->isStep = true;
        // Equal starts keep the order of insertion, so the step added last writes last going
        // forward.
        const auto place =
            std::ranges::upper_bound(sequence.steps, atSeconds, {}, &TweenState::Step::startSeconds);
        sequence.steps.insert(place, {atSeconds, tween});
        // The step's length is read once, here, so a delay or loop count set on it later does not
        // lengthen the sequence.
        sequence.seconds = std::max(sequence.seconds, atSeconds + tween->TotalSeconds());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenState& sequence) {
        sequence.lastAppendSeconds = sequence.seconds;
        sequence.seconds += std::max(seconds, 0.f);
    });
}

// An empty sequence of no length completes as soon as time reaches it, once in each forward pass.
Tween Tween::AppendCallback(std::function<void()> callback) const {
    return Edit(
        [&](TweenState& sequence) { Append(Sequence(sequence.target).OnComplete(std::move(callback))); });
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    return Edit([&](TweenState& sequence) {
        Insert(atSeconds, Sequence(sequence.target).OnComplete(std::move(callback)));
    });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

float Tween::TotalSeconds() const {
    return IsActive() ? state.lock()->TotalSeconds() : 0;
}

void Tween::Kill() const {
    Edit([](TweenState& tween) { tween.End(); });
}

void Tween::Complete() const {
    Edit([](TweenState& tween) {
        if (std::isfinite(tween.TotalSeconds())) Run(tween, tween.TotalSeconds());
        // Needed for steps, which Seek leaves alive, and for endless tweens, which skip the run.
        tween.End();
    });
}

Until Tween::operator co_await() const {
    return {[tween = *this] { return !tween.IsActive(); }};
}

}  // namespace mibbo
