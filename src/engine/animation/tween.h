#pragma once

// A tween changes something over time, starting by itself in the next animation phase.
//
// - `Tween` is a handle: copy it, keep it or drop it. Every call is harmless on one that is empty or over.
// - A tween dies with its target, silently. It goes on while the target is merely inactive.
// - It reads the value it starts from when it begins, after its delay or at its turn in a sequence.
// - Its last step sets exactly the end value, then calls OnComplete. Killing calls nothing.
// - A setter or callback that throws ends only that tween.
//
// tweens.h has the ready-made ones:
//
//     co_await Tweens::Scale(duck, 1.2f, 0.3f).SetEase(Ease::OutBack).SetLoops(2, LoopKind::Yoyo);

#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/ref.h"
#include "engine/core/waits.h"

namespace mibbo {

enum class LoopKind {
    Restart,      // Jumps back to the start.
    Yoyo,         // Runs back; there and back are two loops.
    Incremental,  // Goes as far again from where it ended. A sequence restarts instead.
};

inline constexpr int kForever = -1;

struct TweenState;

class Tween {
public:
    /// Takes eased progress: 0 at the start, 1 at the end, and beyond for overshoot or incremental loops.
    using Setter = std::function<void(float progress)>;

    Tween() = default;

    /// The general form. `begin` is called once, reads the start values and gives the setter.
    static Tween Start(Ref<const Referable> target, float seconds, std::function<Setter()> begin);
    /// An empty sequence, to be filled at once. It dies with `owner`, or with the target of a step that has
    /// yet to finish.
    static Tween Sequence(Ref<const Referable> owner);

    /// Every tween of this target, whether on its own or a step in a sequence.
    static void KillAll(Ref<const Referable> target);
    static void CompleteAll(Ref<const Referable> target);

    /// A tween eases with OutQuad unless told otherwise; a sequence is linear.
    Tween SetEase(Ease ease, float overshoot = kUsualOvershoot) const;
    Tween SetEase(std::function<float(float)> curve) const;
    /// Waited once, not in each loop.
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or kForever.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Runs whatever the time scale. The steps of a sequence follow the sequence.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences. A step must be new and fully set up; an endless step makes the sequence endless.
    Tween Append(const Tween& step) const;
    /// Starts together with the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float atSeconds, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    /// With delay and loops; infinite for an endless tween, 0 for one that is over.
    float TotalSeconds() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to the end, calling the callbacks on the way. An endless tween is just killed.
    void Complete() const;

    /// Waits until it has completed or been killed.
    Until operator co_await() const;

private:
    explicit Tween(std::shared_ptr<TweenState> state);

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace mibbo
