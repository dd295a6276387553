#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mibbo::rewards {

struct ActiveMissionData {
    /// True if it is completed afterwards.
    bool AddProgress(int amount);

    std::string missionId;
    int currentProgress = 0;
    int targetCount = 1;
    bool isCompleted = false;
};

/// One day's missions, as they are stored.
struct DailyMissionSaveData {
    /// The local date, "yyyy-MM-dd".
    static std::string GetTodayDateString();
    /// Nothing for a text that is not such a record.
    static std::optional<DailyMissionSaveData> Parse(std::string_view text);

    std::string ToText() const;
    bool ShouldReset() const { return lastResetDate != GetTodayDateString(); }

    std::vector<ActiveMissionData> activeMissions;
    std::string lastResetDate = GetTodayDateString();
    bool allMissionsCompleted = false;
    bool rewardClaimed = false;
};

}  // namespace mibbo::rewards
