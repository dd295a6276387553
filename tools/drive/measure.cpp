#include "drive/measure.h"

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "drive/command.h"
#include "engine/scene/scenes.h"

namespace mibbo::drive {
namespace {

FrameMeter* running = nullptr;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : Rounded(values[values.size() / 2]);
}

double Worst(const std::vector<double>& values) {
    return values.empty() ? 0 : Rounded(std::ranges::max(values));
}

double Total(const std::vector<double>& values) {
    return Rounded(std::accumulate(values.begin(), values.end(), 0.0));
}

double Megabytes(double bytes) {
    return std::round(bytes / (1 << 20) * 10) / 10;
}

double ResidentMegabytes() {
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return Megabytes(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)));
}

/// What the program and its libraries hold from the allocator, the GL driver's textures among them. The
/// resident figure also counts what was freed but not yet given back, which moves by megabytes from one
/// reading to the next as the heap's free spaces come and go.
double HeldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return Megabytes(static_cast<double>(heap.uordblks + heap.hblkhd));
}

}  // namespace

FrameMeter::FrameMeter() {
    if (running) throw CommandError("frames are already being measured");
    // The window does this at start.
    static std::once_flag warmed;
    std::call_once(warmed, Graphics::WarmUp, Edges::Plain);
    running = this;
}

FrameMeter::~FrameMeter() {
    running = nullptr;
}

FrameMeter* FrameMeter::Running() {
    return running;
}

void FrameMeter::Measure(void (*step)()) {
    const double cpuStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double start = Milliseconds(CLOCK_MONOTONIC);
    step();
    updateMs.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
    drawn = Graphics::DrawFrame(Edges::Plain);
    Graphics::Finish();
    frameMs.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
    cpuMs.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuStart);
}

Json::Object FrameMeter::Report() const {
    int objects = 0;
    Scenes::Visit(Inactive::Include, [&](SceneObject&) { ++objects; });
    return {{"frame_ms", Median(frameMs)},
            {"update_ms", Median(updateMs)},
            {"worst_ms", Worst(frameMs)},
            {"draw_calls", drawn.drawCalls},
            {"triangles", drawn.triangles},
            {"objects", objects},
            {"rss_mb", ResidentMegabytes()},
            {"held_mb", HeldMegabytes()},
            {"frames", static_cast<int>(frameMs.size())},
            {"total_ms", Total(frameMs)},
            {"worst_cpu_ms", Worst(cpuMs)},
            {"total_cpu_ms", Total(cpuMs)}};
}

}  // namespace mibbo::drive
