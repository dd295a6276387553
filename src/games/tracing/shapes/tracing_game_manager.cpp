/*
 * Runs the game as one routine that makes a fruit from each template in turn, waits until that
 * object is gone, and marks the game as ended after the last. Touches depend on two flags, which
 * CheckState combines: IsTouchBan, lifted during the first fruit, and IsGameEnd, set after the
 * last. The sound hooks tie each moment to its clip, so that their callers need no clip names.
 */
#include "games/tracing/shapes/tracing_game_manager.h"

#include "games/tracing/shapes/shapes_names.h"
#include "games/tracing/shapes/tracing_object_controller.h"

namespace mibbo::games::shapes {

MIBBO_REGISTER(TracingGameManager);

void TracingGameManager::Describe(Fields<TracingGameManager>& fields) {
    fields.Inherit<GameBase>();
    fields("fx_trace", &TracingGameManager::fx_trace);
    fields("shapeObjects", &TracingGameManager::shapeObjects);
    fields("objectParent", &TracingGameManager::objectParent).Required();
    fields("appearSeconds", &TracingGameManager::appearSeconds);
}

// With an empty list, PlayGameCore would run straight to its end without showing anything.
void TracingGameManager::Check() const {
    if (shapeObjects.empty()) throw DataError("the shape game needs at least one fruit");
}

// Each fruit finishes itself and goes; the next comes when it has gone.
Routine TracingGameManager::PlayGameCore() {
    PlaySound_Start();
    for (const Asset<Template>& next : shapeObjects) {
        SceneObject& made = next->Instantiate(objectParent.Get());
        tracingObj = made.Get<TracingObjectController>();
        ++shown;
        // Only the first fruit is waited for here. The routine doesn't set the ban again, so it
        // doesn't hold back touches on later fruits.
        if (shown == 1) {
            co_await Seconds{appearSeconds};
            IsTouchBan = false;
        }
        // The reference turns empty when the fruit is destroyed, and that is the only sign this
        // wait looks for. Whatever finishes a fruit must destroy its object, or the game stays
        // here.
        const Ref<SceneObject> standing = &made;
        co_await Until{[standing] { return !standing; }};
        // Also played after the last fruit: three fruits give three of these sounds.
        PlaySound_Trans();
    }
    IsGameEnd = true;
}

// Lasts a single frame and doesn't wait for the clip to end.
Routine TracingGameManager::PlayOutro() {
    PlaySound_Popup();
    co_await NextFrame{};
}

void TracingGameManager::PlaySound_Trans() {
    sounds.Play(ShapeSounds::Trans);
}
// The game's tune, from its start.
void TracingGameManager::PlaySound_Start() {
    sounds.PlayMusic(ShapeSounds::Start);
}
void TracingGameManager::PlaySound_Popup() {
    sounds.Play(ShapeSounds::Popup);
}
void TracingGameManager::PlaySound_Appear() {
    sounds.Play(ShapeSounds::Appear);
}
void TracingGameManager::PlaySound_ToolAppear() {
    sounds.Play(ShapeSounds::ToolAppear);
}
void TracingGameManager::PlaySound_TracingTouch() {
    sounds.Play(ShapeSounds::TracingTouch);
}
void TracingGameManager::PlaySound_TracingDone() {
    sounds.Play(ShapeSounds::TracingDone);
}
void TracingGameManager::PlaySound_TracingEnding() {
    sounds.Play(ShapeSounds::TracingEnding);
}
void TracingGameManager::PlaySound_TracingOut() {
    sounds.Play(ShapeSounds::TracingOut);
}
void TracingGameManager::PlaySound_End01() {
    sounds.Play(ShapeSounds::End01);
}
void TracingGameManager::PlaySound_End02() {
    sounds.Play(ShapeSounds::End02);
}
// Uses Voice instead of Play, as the name comes from the caller and not from ShapeSounds.
void TracingGameManager::PlaySound_EndWithName(std::string_view targetName) {
    sounds.Voice(targetName);
}

}  // namespace mibbo::games::shapes
