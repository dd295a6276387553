#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mibbo::games::tidyup {

/// One hint: what it points at, the object that shows it, its own line and the phase that it is for.
struct PointGuideData {
    static void Describe(Fields<PointGuideData>& fields);

    Ref<SceneObject> point;
    std::string guideSoundName;
    Ref<SceneObject> guideObj;
    int PhaseGuidanceIndex = 0;
};

/// What shows when the child waits: a finger over a piece still to be placed, a tip at a free slot, or one
/// general hint.
class OrganizationGuide final : public Component {
public:
    enum class OrganizingGuideType { None, FingerPoint, SlotTip, Normal };

    static void Describe(Fields<OrganizationGuide>& fields);

    /// Shows a hint of the phase, and answers with its own line if it has one.
    std::optional<std::string> ShowGuide(int phaseIndex, const std::string& audioName);
    void HideGuide();

    OrganizingGuideType guideType = OrganizingGuideType::None;
    std::vector<PointGuideData> pointGuideDatas;
    /// The hint that shows now; for the general hint, the one set in the scene.
    Ref<SceneObject> guideObj;

private:
    std::optional<std::string> ShowFrame3DFingerGuide(int phase);
    std::optional<std::string> ShowSlotGuide(const std::string& audioName);
    void ShowNormalGuide();
    std::optional<std::string> Show(const PointGuideData& data);
};
MIBBO_ENUM(OrganizationGuide::OrganizingGuideType, None, FingerPoint, SlotTip, Normal);

}  // namespace mibbo::games::tidyup
