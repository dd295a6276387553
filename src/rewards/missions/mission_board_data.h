#pragma once

#include "engine/render/picture.h"
#include "engine/scene/table.h"

namespace mibbo::rewards {

struct MissionBoardItem {
    static void Describe(Fields<MissionBoardItem>& fields);

    /// Whether an event advances it. Letter case does not matter.
    bool Matches(std::string_view eventId, std::string_view targetId) const;

    /// Whether it may be drawn.
    bool missionVisable = true;
    /// Also how the ids of the events that advance it begin.
    std::string missionId;
    Asset<Picture> missionIcon;
    /// Where a tap on it leads: a scene, or "gameplayer_" and a data key. Empty for nowhere.
    std::string mssionSceneName;
    int targetCount = 1;
    /// Unless empty, how an event's target must begin.
    std::string targetParameter;
};

/// Every mission there is. Each game adds its own row.
class MissionBoardData final : public Table {
public:
    static void Describe(Fields<MissionBoardData>& fields);

    const std::vector<MissionBoardItem>& GetMissionBoardItem() const { return m_listMissionBoardItem; }

    std::vector<MissionBoardItem> m_listMissionBoardItem;
};

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace mibbo::rewards
