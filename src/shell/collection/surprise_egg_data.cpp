#include "shell/collection/surprise_egg_data.h"

#include <fmt/format.h>

#include <set>
#include "shell/common/common_utilities.h"

namespace mibbo::shell {
namespace {

/// By room index. The inventory has no tab for the yard or the hallway.
constexpr std::string_view kRoomWords[] = {"livingroom", "kitchen", "bathroom", "babyroom"};
constexpr int kWardrobeRoom = 3;

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsCostume(const SurpriseEggDataInfo& prize) {
    return prize.type == "costume";
}

/// The collection knows prizes by id alone, and the spoken names are listed in their order.
void CheckIds(const std::vector<SurpriseEggDataInfo>& prizes) {
    std::set<int> ids;
    for (const SurpriseEggDataInfo& prize : prizes) {
        if (!ids.insert(prize.id).second)
            throw DataError(fmt::format("the id {} of {} is taken", prize.id, prize.nameKey));
    }
    for (int id = 1; id <= std::ssize(prizes); ++id) {
        if (!ids.contains(id)) throw DataError(fmt::format("the prizes' ids skip {}", id));
    }
}

/// The key alone decides to which room the child is taken, and under which tab the prize is listed.
void CheckRoomWord(const SurpriseEggDataInfo& prize) {
    const int room = CommonUtilities::GetSpaceIndex(prize.nameKey);
    if (IsCostume(prize) != Holds(prize.nameKey, "costume"))
        throw DataError(
            fmt::format("{} must say costume in both its key and its type, or in neither", prize.nameKey));
    const auto words =
        std::ranges::count_if(kRoomWords, [&](auto word) { return Holds(prize.nameKey, word); });
    const bool leadsHome = IsCostume(prize) ? room == kWardrobeRoom
                                            : words == 1 && room < std::ssize(kRoomWords) &&
                                                  Holds(prize.nameKey, kRoomWords[room]);
    if (!leadsHome)
        throw DataError(fmt::format("the key {} must name its own room, and no other", prize.nameKey));
}

/// Rooms find a prize's object by part of its name.
void CheckKeyIsNoPartOfAnother(const SurpriseEggDataInfo& prize,
                               const std::vector<SurpriseEggDataInfo>& prizes) {
    for (const SurpriseEggDataInfo& other : prizes) {
        if (other.id != prize.id && Holds(other.nameKey, prize.nameKey))
            throw DataError(fmt::format("the key {} is part of {}", prize.nameKey, other.nameKey));
    }
}

}  // namespace

void PreviewOffsetInfo::Describe(Fields<PreviewOffsetInfo>& fields) {
    fields("m_offsetPos", &PreviewOffsetInfo::m_offsetPos);
    fields("m_offsetRot", &PreviewOffsetInfo::m_offsetRot);
    fields("m_localScale", &PreviewOffsetInfo::m_localScale);
}

void SurpriseEggDataInfo::Describe(Fields<SurpriseEggDataInfo>& fields) {
    using Self = SurpriseEggDataInfo;
    fields("id", &Self::id).Required();
    fields("nameKey", &Self::nameKey).Required();
    fields("type", &Self::type);
    fields("isAttachedToWall", &Self::isAttachedToWall);
    fields("cameraMovingOffset", &Self::cameraMovingOffset);
    fields("cameraRotationOffset", &Self::cameraRotationOffset);
    fields("m_eggPreviewOffsetInfo", &Self::m_eggPreviewOffsetInfo);
    fields("m_previewCameraOffsetInfo", &Self::m_previewCameraOffsetInfo);
    fields("hasParticle", &Self::hasParticle);
    fields("hasRewardClip", &Self::hasRewardClip);
    fields("visible", &Self::visible);
}

void SurpriseEggDataSO::Describe(Fields<SurpriseEggDataSO>& fields) {
    fields("m_listLoginReward", &SurpriseEggDataSO::m_listLoginReward);
    fields("m_listSurpiseEgg", &SurpriseEggDataSO::m_listSurpiseEgg);
}

void SurpriseEggDataSO::Check() const {
    std::vector<SurpriseEggDataInfo> prizes = m_listLoginReward;
    prizes.insert(prizes.end(), m_listSurpiseEgg.begin(), m_listSurpiseEgg.end());
    CheckIds(prizes);
    for (const SurpriseEggDataInfo& prize : prizes) {
        CheckRoomWord(prize);
        CheckKeyIsNoPartOfAnother(prize, prizes);
    }
    for (const SurpriseEggDataInfo& gift : m_listLoginReward) {
        // It is presented where it is claimed, and the first room of a run is the living room.
        if (!IsCostume(gift) && CommonUtilities::GetSpaceIndex(gift.nameKey) != 0)
            throw DataError(
                fmt::format("the login gift {} is neither of the living room nor a costume", gift.nameKey));
    }
}

MIBBO_REGISTER(SurpriseEggDataSO);

}  // namespace mibbo::shell
