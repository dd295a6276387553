#pragma once

// The five condiments by the hob. A tap pours one over the vessel: at the moment it pours, its animation
// tells it, it sounds, the use is counted, and a sauce that colours sends its colours to the vessel. Mibbo's
// taste at the end is read from the count.

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/event.h"

namespace mibbo::games::cooking {

enum class CondimentType { Salt, ChiliSauce, Pepper, SoySauce, Cheese };
MIBBO_ENUM(CondimentType, Salt, ChiliSauce, Pepper, SoySauce, Cheese);

struct UseCondimentData {
    CondimentType condimentType = CondimentType::Salt;
    int useCount = 0;

    bool operator==(const UseCondimentData&) const = default;
};

class CondimentMgr final : public Component {
public:
    static void Describe(Fields<CondimentMgr>&) {}

    void AddUseCondimentData(CondimentType type);
    /// Empties the list; the last used of each kind stay.
    void ClearUseCondimentData() { useCondimentDataList.clear(); }

    /// In the order of first use.
    std::vector<UseCondimentData> useCondimentDataList;
    /// The last used of chili sauce, soy sauce and cheese.
    std::optional<CondimentType> lastHighPriorityCondimentType;
    /// The last used of salt and pepper.
    std::optional<CondimentType> lastLowPriorityCondimentType;
};

class Condiment final : public Component {
public:
    static void Describe(Fields<Condiment>& fields);

    void Click();
    /// The moment it pours, as its animation says.
    void PlayAnimationEvent();
    void ClearAudio();

    Color _color = kWhite;
    Color _frying_color = kWhite;
    Color _bubble_color = kWhite;
    bool isChangeColor = false;
    Ref<Animator> _animator;
    CondimentType condimentType = CondimentType::Salt;
    Ref<CondimentMgr> condimentMgr;
    std::string useAnimationName;
    /// Open from the start of cooking until it is done.
    bool isCanClick = false;
    float clickSeconds = 3;
    float cheeseClickSeconds = 2.5f;
    float secondSoundSeconds = 1.5f;

private:
    void OnDestroy() override { ClearAudio(); }
    Routine ClickRoutine();
    Routine AnimationEventRoutine();
    std::string_view SoundName() const;

    RoutineHandle _routine;
    RoutineHandle animationEventRoutine;
};

/// Calls `onButtonClick` when a single finger comes down on its object.
class CondimentButton final : public Component {
public:
    static void Describe(Fields<CondimentButton>& fields);

    Event<> onButtonClick;
    Ref<Camera> targetCamera;

private:
    void OnUpdate() override;
};

/// On the animated object: passes the pour event of the clip to its condiment.
class CondimentAnimationEvent final : public Component {
public:
    static void Describe(Fields<CondimentAnimationEvent>& fields);

    void PlayAnimationEvent();

    Ref<Condiment> condiment;
};

}  // namespace mibbo::games::cooking
