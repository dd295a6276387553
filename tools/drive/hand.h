#pragma once

#include <map>
#include <vector>

#include "engine/core/math.h"

namespace mibbo::drive {

/// Runs the game for that long, to the nearest frame. While the app is paused, only the wall clock moves.
void RunFor(double seconds);
void RunFrame();

/// Fingers on the screen. Every gesture goes through real input, and runs the frames that it takes.
/// Positions are the engine's: pixels from the bottom left.
class Hand final {
public:
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, double seconds, int finger = 0);
    void Up(int finger = 0);
    bool IsDown(int finger) const { return fingers.contains(finger); }

    void Tap(Vec2 position);
    /// Spends the same time on each leg.
    void Drag(const std::vector<Vec2>& points, double seconds);
    /// As when the window loses the focus.
    void LetGo();

private:
    Vec2& PositionOf(int finger);
    int FreeFinger() const;

    std::map<int, Vec2> fingers;
};

}  // namespace mibbo::drive
