/*
 * Plays random gestures through the Hand until a span of game time has passed. Each round looks up
 * the targets afresh, picks a gesture, plays it and then waits a random while. Every choice is
 * drawn from the Random passed in, so adding or reordering draws changes what a given seed plays.
 */
#include "drive/monkey.h"

#include "drive/command.h"
#include "drive/targets.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

namespace mibbo::drive {
namespace {

// Far from the fingers that a script might hold down.
constexpr int kRestingFinger = 100;
// Roughly 85 picks in 100 land on a target, the rest anywhere on the screen.
constexpr float kOnTarget = 0.85f;
// Otherwise most of a run goes on seeking in films, which costs far more than any room.
constexpr float kLosesInterest = 0.3f;

class Monkey {
public:
    Monkey(Hand& hand, Random& random) : hand(hand), random(random) {}

    void Gesture() {
        targets = FindTargets();
        const float choice = random.Value();
        // The chance is drawn only when there is a way back. If it fails, `choice` decides: 55 in
        // 100 a tap, 10 drumming, 25 a scribble and 10 a gesture beside a resting finger.
        if (const Target* back = FindWayBack(); back && random.Chance(kLosesInterest)) {
            hand.Tap(back->point);
        } else if (choice < 0.55f) {
            hand.Tap(Somewhere());
        } else if (choice < 0.65f) {
            Drum();
        } else if (choice < 0.9f) {
            Scribble();
        } else {
            hand.Down(Somewhere(), kRestingFinger);
            random.Chance(0.5f) ? hand.Tap(Somewhere()) : Scribble();
            hand.Up(kRestingFinger);
        }
        // Mostly impatient, now and then long enough for the idle hints.
        RunFor(random.Chance(0.05f) ? random.Range(2.f, 8.f) : random.Range(0.f, 0.7f));
    }

private:
    // Points into `targets`, so it holds only until the next gesture looks them up again.
    const Target* FindWayBack() const {
        const auto back = std::ranges::find(targets, "btn_back",
                                            [](const Target& target) { return target.object->Name(); });
        return back == targets.end() ? nullptr : &*back;
    }

    Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Vec2(Screen::Size()); }

    Vec2 Somewhere() {
        return !targets.empty() && random.Chance(kOnTarget) ? random.Pick(targets).point : Anywhere();
    }

    void Drum() {
        const Vec2 point = Somewhere();
        for (int taps = random.Range(2, 7); taps > 0; --taps) hand.Tap(point);
    }

    void Scribble() {
        std::vector<Vec2> points{Somewhere()};
        for (int legs = random.Range(1, 5); legs > 0; --legs)
            points.push_back(random.Chance(0.5f) ? Somewhere() : Anywhere());
        hand.Drag(points, random.Range(0.1f, 2.5f));
    }

    Hand& hand;
    Random& random;
    std::vector<Target> targets;
};

}  // namespace

Json::Object PlayMonkey(Hand& hand, Random& random, double seconds) {
    // Paused frames move only the wall clock, while the loop below waits for game time to pass.
    if (Application::IsPaused()) throw CommandError("the app is paused");
    Monkey monkey(hand, random);
    int gestures = 0;
    Json::Array scenes;
    // The time is checked between gestures, so the last one may run past the end.
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end; ++gestures) {
        monkey.Gesture();
        const Json scene = Scenes::CurrentName();
        if (std::ranges::find(scenes, scene) == scenes.end()) scenes.push_back(scene);
    }
    return {{"gestures", gestures}, {"scenes", std::move(scenes)}};
}

}  // namespace mibbo::drive
