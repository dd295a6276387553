/*
 * Keeps started routines in a list and resumes each in the frame phase that its last wait named.
 * An awaited wait calls Wait on RunningRoutine::Current(), which records the innermost coroutine,
 * a phase and perhaps a condition; StepAll, run by the frame hooks, later steps those that are
 * due. Current() is set only during a step, so these waits must be awaited from inside a routine.
 * The list owns the routines, while a RoutineHandle merely observes one.
 */
#include "engine/core/routine.h"

#include <vector>

#include "engine/core/faults.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace mibbo {

/// A started routine with all that it nests, and what the innermost of them is waiting for.
class RunningRoutine {
public:
    // `root` must stay declared before `next`, whose initialiser uses it. When the outermost
    // coroutine ends it passes control to the no-op caller, which returns from `next.resume()` to
    // Resume.
    RunningRoutine(Routine routine, std::function<std::string()> describe)
        : root(std::move(routine)),
          next(root->await_suspend(std::noop_coroutine())),
          describe(std::move(describe)) {}

    static RunningRoutine& Current() { return *current; }

    bool IsRunning() const { return root && !stopped; }

    void Wait(std::coroutine_handle<> step, Phase resumeIn, std::function<bool()> resumeWhen = {}) {
        next = step;
        phase = resumeIn;
        condition = std::move(resumeWhen);
        waitingSinceFrame = Time::FrameCount();
    }

    void StepIfDue(Phase now) {
        if (!IsRunning() || phase != now) return;
        // A wait begun earlier in this frame, say in physics, must not end in it, so even a wait
        // of zero seconds lasts until the next frame.
        if (now == Phase::Routines && waitingSinceFrame == Time::FrameCount()) return;
        Step();
    }

    bool IsWaitingFor(Phase wanted) const { return IsRunning() && phase == wanted; }

    void Step() {
        // A step may start another routine, whose first step runs inside this one, so the outer
        // routine is put back afterwards.
        RunningRoutine* const outer = std::exchange(current, this);
        stepping = true;
        try {
            if (!condition || condition()) Resume();
        } catch (...) {
            Faults::ReportCurrentException(describe());
            stopped = true;
        }
        stepping = false;
        current = outer;
        // Does the clean-up that Stop put off during the step.
        if (stopped) Stop();
    }

    void Stop() {
        stopped = true;
        // A coroutine must not be destroyed while it runs, nor a condition while it is being
        // called.
        if (stepping) return;
        condition = nullptr;
        // Moved out first: the destructors of the routine's locals may come back here.
        [[maybe_unused]] const auto frames = std::exchange(root, std::nullopt);
    }

private:
    void Resume() {
        // The condition itself may have stopped the routine.
        if (stopped) return;
        // Cleared before resuming, since the next Wait stores its own condition during `resume()`.
        condition = nullptr;
        next.resume();
        if (!root->await_ready()) return;
        stopped = true;
        // Rethrows the exception that ended the routine, if there was one, for Step to report.
        root->await_resume();
    }

    static inline RunningRoutine* current = nullptr;

    std::optional<Routine> root;
    std::coroutine_handle<> next;
    std::function<std::string()> describe;
    std::function<bool()> condition;
    Phase phase = Phase::Routines;
    std::int64_t waitingSinceFrame = 0;
    bool stepping = false;
    bool stopped = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

void StepAll(Phase phase) {
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
    // Chosen beforehand, so that a wait begun during this phase lasts until the phase comes round again.
    std::vector<std::shared_ptr<RunningRoutine>> waiting;
    for (const auto& routine : routines) {
        if (routine->IsWaitingFor(phase)) waiting.push_back(routine);
    }
    // The copied pointers keep each routine alive while it steps and leave `routines` free to
    // grow. StepIfDue checks again, as one routine may have stopped a later one.
    for (const auto& routine : waiting) routine->StepIfDue(phase);
}

// Loops because destructors run by Stop may start more routines, which land in the emptied list.
void StopAll() {
    while (!routines.empty()) {
        for (const auto& routine : std::exchange(routines, {})) routine->Stop();
    }
}

void WaitForClock(std::coroutine_handle<> step, double (*clock)(), double seconds) {
    // Without the allowance, rounding would make a wait of exactly N frames last N + 1.
    const double due = clock() + seconds - 1e-5;
    RunningRoutine::Current().Wait(step, Phase::Routines, [clock, due] { return clock() >= due; });
}

const FrameHook kAfterPhysics{Phase::Physics, [] { StepAll(Phase::Physics); }, 100};
const FrameHook kAfterUpdate{Phase::Routines, [] { StepAll(Phase::Routines); }};
const FrameHook kAtEndOfFrame{Phase::EndOfFrame, [] { StepAll(Phase::EndOfFrame); }, -10};
const FrameHook kShutdown{Phase::Shutdown, StopAll, -50};

}  // namespace

void Until::await_suspend(std::coroutine_handle<> step) const {
    RunningRoutine::Current().Wait(step, Phase::Routines, condition);
}

void Seconds::await_suspend(std::coroutine_handle<> step) const {
    WaitForClock(step, Time::Now, seconds);
}

void RealSeconds::await_suspend(std::coroutine_handle<> step) const {
    WaitForClock(step, Time::UnscaledNow, seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<> step) const {
    RunningRoutine::Current().Wait(step, Phase::Routines);
}

// The frame check covers only the Routines phase, so this wait can end in the frame it began in.
void EndOfFrame::await_suspend(std::coroutine_handle<> step) const {
    RunningRoutine::Current().Wait(step, Phase::EndOfFrame);
}

void FixedStep::await_suspend(std::coroutine_handle<> step) const {
    RunningRoutine::Current().Wait(step, Phase::Physics);
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

RoutineHandle StartTask(Routine routine) {
    const RoutineHandle handle = PrepareRoutine(std::move(routine), [] { return "a task"; });
    RunFirstStep(handle);
    return handle;
}

RoutineHandle PrepareRoutine(Routine routine, std::function<std::string()> describe) {
    routines.push_back(std::make_shared<RunningRoutine>(std::move(routine), std::move(describe)));
    return RoutineHandle(routines.back());
}

// Call it once, straight after PrepareRoutine: it steps without asking whether a wait is due. The
// locked pointer keeps the routine alive throughout.
void RunFirstStep(const RoutineHandle& prepared) {
    if (const auto running = prepared.routine.lock()) running->Step();
}

}  // namespace mibbo
