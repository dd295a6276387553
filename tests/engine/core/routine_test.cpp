/*
 * Runs coroutines on the engine's frame loop and checks when waits end, what stopping does, and
 * how results and exceptions of jobs come back. StartTask runs a routine at once up to its first
 * wait, and Step then carries it on frame by frame.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using RoutineTest = EngineTest;

Routine NoteFrames(std::vector<std::int64_t>* frames) {
    frames->push_back(Time::FrameCount());
    // Even a wait of no time lasts until the next frame.
    co_await Seconds{0};
    frames->push_back(Time::FrameCount());
    co_await Seconds{0.5f};
    frames->push_back(Time::FrameCount());
    co_await EndOfFrame{};
    frames->push_back(Time::FrameCount());
    // The first EndOfFrame ends within the same frame, 31. Waiting again from there reaches the
    // end of frame 32.
    co_await EndOfFrame{};
    frames->push_back(Time::FrameCount());
    Time::SetScale(0);
    // Real time goes on at scale 0, so 0.1 seconds are 6 frames, from 32 to 38. The scaled wait
    // after it never ends, so -1 is never noted.
    co_await RealSeconds{0.1f};
    frames->push_back(Time::FrameCount());
    co_await Seconds{0.1f};
    frames->push_back(-1);
}

TEST_F(RoutineTest, WaitsLastExactlyAsLongAsPromised) {
    std::vector<std::int64_t> frames;
    StartTask(NoteFrames(&frames));
    Step(100);
    EXPECT_THAT(frames, ElementsAre(0, 1, 31, 31, 32, 38));
}

Routine HoldForever(std::shared_ptr<int> token) {
    for (;; ++*token) co_await NextFrame{};
}

Routine Nest(Routine inner) {
    co_await inner;
}

TEST_F(RoutineTest, StoppingReachesWhatIsNested) {
    const auto token = std::make_shared<int>();
    const RoutineHandle outer = StartTask(Nest(HoldForever(token)));
    Step(3);
    outer.Stop();
    Step(3);
    EXPECT_EQ(*token, 3);
    // Stopping the outer routine also destroys the inner one's frame, which held the other
    // reference to the token.
    EXPECT_EQ(token.use_count(), 1);
}

Routine StopSelf(const RoutineHandle* self, int* reached) {
    // This wait lets StartTask return and fill in the handle before it is used through the
    // pointer.
    co_await NextFrame{};
    self->Stop();
    *reached = 1;
    co_await NextFrame{};
    *reached = 2;
}

TEST_F(RoutineTest, OneStoppedInItsOwnStepRunsToItsNextWait) {
    int reached = 0;
    RoutineHandle handle;
    handle = StartTask(StopSelf(&handle, &reached));
    Step(5);
    EXPECT_EQ(reached, 1);
}

Task<int> Work(bool fail) {
    co_return co_await Jobs::Run([fail] { return fail ? throw std::runtime_error("no luck") : 42; });
}

Routine UseResults(int* sum) {
    *sum += co_await Work(false);
    *sum += co_await Work(true);
    *sum = -1;
}

TEST_F(RoutineTest, ResultsAndFailuresOfJobsReachTheAwaitingRoutine) {
    int sum = 0;
    const RoutineHandle handle = StartTask(UseResults(&sum));
    Step(2);
    // The second job throws into the routine, which ends there as one fault: the sum keeps the 42
    // and never becomes -1.
    EXPECT_EQ(sum, 42);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace mibbo
