/*
 * Binds the rows of the mission table to their field names and decides, by prefixes compared in
 * lower case, which events advance a mission.
 */
#include "rewards/missions/mission_board_data.h"

#include "framework/text/string_utils.h"

namespace mibbo::rewards {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return framework::StringUtils::ToLower(text).starts_with(framework::StringUtils::ToLower(prefix));
}

void MissionBoardItem::Describe(Fields<MissionBoardItem>& fields) {
    fields("missionVisable", &MissionBoardItem::missionVisable);
    fields("missionId", &MissionBoardItem::missionId).Required();
    fields("missionIcon", &MissionBoardItem::missionIcon).Required();
    fields("mssionSceneName", &MissionBoardItem::mssionSceneName);
    fields("targetCount", &MissionBoardItem::targetCount);
    fields("targetParameter", &MissionBoardItem::targetParameter);
}

// Both prefixes must fit. A mission "emotion_sad" is advanced by "Emotion_Sad" and also by
// "emotion_sadness"; an empty targetParameter begins every target, so it lets any through, even an
// empty one.
bool MissionBoardItem::Matches(std::string_view eventId, std::string_view targetId) const {
    return StartsWithIgnoringCase(eventId, missionId) && StartsWithIgnoringCase(targetId, targetParameter);
}

void MissionBoardData::Describe(Fields<MissionBoardData>& fields) {
    fields("m_listMissionBoardItem", &MissionBoardData::m_listMissionBoardItem);
}

MIBBO_REGISTER(MissionBoardData);

}  // namespace mibbo::rewards
