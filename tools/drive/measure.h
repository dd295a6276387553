#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/render/graphics.h"

namespace mibbo::drive {

/// While one lives, every frame that the driver runs is drawn, waited for and timed.
class FrameMeter final {
public:
    /// Throws CommandError if another is running.
    FrameMeter();
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    static FrameMeter* Running();

    void Measure(void (*step)());
    /// What the frames so far have cost.
    Json::Object Report() const;

private:
    std::vector<double> updateMs;
    std::vector<double> frameMs;
    std::vector<double> cpuMs;
    DrawStats drawn;
};

}  // namespace mibbo::drive
