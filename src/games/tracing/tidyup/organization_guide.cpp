/*
 * Decides which hint a waiting child sees and switches it on. ShowGuide branches on guideType: the
 * two pointing kinds gather the entries that still apply, draw one at random and hand it to Show,
 * while the general kind reuses the object set in the scene. What they share is guideObj, since
 * Show stores the drawn entry's object there and HideGuide later switches off whatever it holds.
 */
#include "games/tracing/tidyup/organization_guide.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(OrganizationGuide);

void PointGuideData::Describe(Fields<PointGuideData>& fields) {
    fields("point", &PointGuideData::point);
    fields("guideSoundName", &PointGuideData::guideSoundName);
    fields("guideObj", &PointGuideData::guideObj);
    fields("PhaseGuidanceIndex", &PointGuideData::PhaseGuidanceIndex);
}

void OrganizationGuide::Describe(Fields<OrganizationGuide>& fields) {
    fields("guideType", &OrganizationGuide::guideType);
    fields("pointGuideDatas", &OrganizationGuide::pointGuideDatas);
    fields("guideObj", &OrganizationGuide::guideObj);
}

std::optional<std::string> OrganizationGuide::ShowGuide(int phaseIndex, const std::string& audioName) {
    switch (guideType) {
        case OrganizingGuideType::FingerPoint: return ShowFrame3DFingerGuide(phaseIndex);
        case OrganizingGuideType::SlotTip: return ShowSlotGuide(audioName);
        case OrganizingGuideType::Normal: ShowNormalGuide(); return {};
        case OrganizingGuideType::None: return {};
    }
    return {};
}

void OrganizationGuide::HideGuide() {
    if (guideObj) guideObj->SetActive(false);
}

// An entry without an object of its own leaves guideObj as it was, and its sound name is still
// returned.
std::optional<std::string> OrganizationGuide::Show(const PointGuideData& data) {
    if (data.guideObj) {
        guideObj = data.guideObj;
        guideObj->SetActive(true);
    }
    return data.guideSoundName;
}

// A piece that is already in its slot is never pointed at.
std::optional<std::string> OrganizationGuide::ShowFrame3DFingerGuide(int phase) {
    std::vector<const PointGuideData*> waiting;
    for (const PointGuideData& data : pointGuideDatas) {
        if (data.PhaseGuidanceIndex != phase || !data.point || !data.point->IsActive()) continue;
        const Ref<Frame3D> piece = data.point->Get<Frame3D>();
        // A point with no Frame3D has no slot to check, so it counts as waiting.
        if (!piece || !piece->slot3D) waiting.push_back(&data);
    }
    if (waiting.empty()) return {};
    return Show(*Random::Game().Pick(waiting));
}

std::optional<std::string> OrganizationGuide::ShowSlotGuide(const std::string& audioName) {
    std::vector<const PointGuideData*> free;
    for (const PointGuideData& data : pointGuideDatas) {
        // Skips entries whose line is audioName: with free slots voiced "a" and "b" and audioName
        // "a", just "b" can be drawn.
        if (data.guideSoundName == audioName || !data.point) continue;
        const Ref<Slot3D> slot = data.point->Get<Slot3D>();
        if (slot && !slot->occupied) free.push_back(&data);
    }
    if (free.empty()) return {};
    return Show(*Random::Game().Pick(free));
}

void OrganizationGuide::ShowNormalGuide() {
    if (!guideObj) return;
    const auto slots = Scenes::FindAll<Slot3D>();
    // With no slots in the scene any_of is false, so nothing shows.
    if (std::ranges::any_of(slots, [](const Ref<Slot3D>& slot) { return !slot->occupied; }))
        guideObj->SetActive(true);
}

}  // namespace mibbo::games::tidyup
