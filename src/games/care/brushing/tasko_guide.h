#pragma once

// Tasko, Mibbo's brother, slides in beside him while the child brushes and cheers now and then; he slides
// back out when the teeth are clean.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"

namespace mibbo::games::brushing {

class TaskoGuide final : public Component {
public:
    static void Describe(Fields<TaskoGuide>& fields);

    void BrushGameManager_BrushingGameStartEvent();
    void BrushGameManager_BrushingGameEndEvent();

    Ref<Animator> taskoGuideAnimator;
    Ref<SceneObject> taskoCharacter;
    float reactionRepeatTime = 6;
    std::vector<std::string> reactionParameterList{"DoReaction_1", "DoReaction_2", "DoReaction_3",
                                                   "DoReaction_5"};
    Vec3 taskoShowTargetPositionPhone{0, 0.03f, 0};
    Vec3 taskoShowTargetPositionTablet{0, 0.03f, 0};
    /// On a tablet he is drawn this much larger, as there is room beside Mibbo.
    float tabletScale = 1.4f;
    float slideSeconds = 0.5f;
    float firstCheerSeconds = 2;

    static constexpr char BrushStartParameter[] = "DoBrushStart";
    static constexpr char FinishParameter[] = "DoFinish";

    void Check() const override;

private:
    void OnCreate() override;
    Routine Cheer();

    Vec3 beginTransform{0};
    Vec3 taskoShowTargetPosition{0};
    RoutineHandle cheering;
};

}  // namespace mibbo::games::brushing
