#pragma once

// One line of a fruit's outline, with the handle that is pulled along it and the target at its end. Its look,
// its collider and where its handle and target stand are laid out from its path, in the fruit's pixels.

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/json.h"
#include "engine/scene/template.h"

namespace mibbo::games::shapes {

class TracingObjectController;

class TracingLineController final : public Component {
public:
    static void Describe(Fields<TracingLineController>& fields);
    void Check() const override;

    void ActiveAnim(bool on);
    void DisableTracingLine(std::function<void()> completed);
    void ClearFillImage();

    Ref<TracingObjectController> tracingObj;
    Ref<Animator> lineAnim;
    /// 0 while it is traced, 1 once it is done.
    std::vector<Ref<SceneObject>> listTracingLineImage;
    Ref<SceneObject> lineCollider;
    Ref<SceneObject> handle;
    Ref<Animator> handleAnim;
    Ref<SceneObject> target;
    Ref<Animator> targetAnim;

    /// Points `[x, y]` and arcs `{arc: [...]}`, from the handle's start to the target.
    Json path;
    /// Of the band about the path over which the handle may be pulled, and of the drawn line.
    float bandWidth = 110;
    float lineWidth = 26;
    float dotSpacing = 46;
    Color lineColor{1, 1, 1, 1};
    Asset<Template> dotTemplate;

private:
    void OnCreate() override;
    void OnEnable() override;
    void LayOut();
    Routine CorDiableLineAnim();
    Routine CorDisableTracingLine(std::function<void()> completed);

    bool laidOut = false;
};

}  // namespace mibbo::games::shapes
