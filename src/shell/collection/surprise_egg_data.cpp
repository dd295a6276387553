#include "shell/collection/surprise_egg_data.h"

#include <fmt/format.h>

#include <set>

namespace mibbo::shell {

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
    // The collection knows prizes by id alone, and rows come from many files.
    std::set<int> ids;
    for (const auto* list : {&m_listSurpiseEgg, &m_listLoginReward}) {
        for (const SurpriseEggDataInfo& prize : *list) {
            if (!ids.insert(prize.id).second)
                throw DataError(fmt::format("the id {} of {} is taken", prize.id, prize.nameKey));
        }
    }
}

MIBBO_REGISTER(SurpriseEggDataSO);

}  // namespace mibbo::shell
