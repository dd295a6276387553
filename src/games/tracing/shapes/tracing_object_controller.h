#pragma once

// A fruit whose outline is traced line by line. Its first child carries the finishing animation, its second
// the effect's; after them come its lines, shown one after another, and its last child is the pale picture
// that the finished fruit takes the place of.

#include <vector>

#include "engine/animation/animator.h"

namespace mibbo::games::shapes {

class TracingLineController;

class TracingObjectController final : public Component {
public:
    static void Describe(Fields<TracingObjectController>& fields);

    /// From the line's handle, once it has reached its target.
    void CheckTracingEnd();
    void DisableCurrentTracingLine();
    void ChangeTracingLine();

    std::vector<Ref<SceneObject>> listTracingLines;
    Ref<TracingLineController> curLineController;
    Ref<Animator> anim;
    Ref<Animator> animObj;
    Ref<Animator> animFx;
    int curDotIndex = 0;
    int matIndex = 0;
    int tracingLineIndex = 0;

private:
    void OnStart() override;
    Routine CorResumeGame();
};

}  // namespace mibbo::games::shapes
