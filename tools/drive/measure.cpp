#include "drive/measure.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "drive/hand.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"

namespace mibbo::drive {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::round(std::chrono::duration<double, std::micro>(Clock::now() - start).count()) / 1000;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double ResidentMegabytes() {
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

Json::Object MeasureFrames(int frames) {
    // The window does this at start.
    static std::once_flag warmed;
    std::call_once(warmed, Graphics::WarmUp, Edges::Plain);

    std::vector<double> updateMs;
    std::vector<double> frameMs;
    DrawStats drawn;
    for (int frame = 0; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        RunFrame();
        updateMs.push_back(MillisecondsSince(start));
        drawn = Graphics::DrawFrame(Edges::Plain);
        Graphics::Finish();
        frameMs.push_back(MillisecondsSince(start));
    }
    int objects = 0;
    Scenes::Visit(Inactive::Include, [&](SceneObject&) { ++objects; });
    return {{"frame_ms", Median(frameMs)},           {"update_ms", Median(updateMs)},
            {"worst_ms", std::ranges::max(frameMs)}, {"draw_calls", drawn.drawCalls},
            {"triangles", drawn.triangles},          {"objects", objects},
            {"rss_mb", ResidentMegabytes()}};
}

}  // namespace mibbo::drive
