#pragma once

// The shape-tracing game: one fruit after another, each an outline of lines whose handles the child pulls
// round to their targets, colour filling behind. It holds what the lines and handles share, and plays the
// game's sounds at their hooks; after the last fruit comes the praise.

#include <vector>

#include "engine/scene/template.h"
#include "shell/games/game_base.h"

namespace mibbo::games::shapes {

class TracingObjectController;

class TracingGameManager final : public shell::Game<TracingGameManager> {
public:
    static void Describe(Fields<TracingGameManager>& fields);

    /// Handles take touches only then.
    bool CheckState() const { return !IsGameEnd && !IsTouchBan; }

    // The sound hooks.
    void PlaySound_Trans();
    void PlaySound_Start();
    void PlaySound_Popup();
    void PlaySound_Appear();
    void PlaySound_ToolAppear();
    void PlaySound_TracingTouch();
    void PlaySound_TracingDone();
    void PlaySound_TracingEnding();
    void PlaySound_TracingOut();
    void PlaySound_End01();
    void PlaySound_End02();
    /// The spoken name of the finished fruit: the line of `targetName` in the voice table.
    void PlaySound_EndWithName(std::string_view targetName);

    Ref<TracingObjectController> tracingObj;
    Ref<SceneObject> fx_trace;
    bool IsHandleTouched = false;
    bool IsGameEnd = false;
    bool IsTouchBan = true;

    /// The fruits, in the order they come, and where they stand.
    std::vector<Asset<Template>> shapeObjects;
    Ref<SceneObject> objectParent;
    /// Of a fruit's first line, before its handle is there to be pulled.
    float appearSeconds = 1.3f;

    void Check() const override;

private:
    Routine PlayGameCore() override;
    Routine PlayOutro() override;
    int shown = 0;
};

}  // namespace mibbo::games::shapes
