#pragma once

#include <string>
#include <vector>

#include "engine/scene/table.h"

namespace mibbo::shell {

/// A local pose; the rotation is in Euler degrees.
struct PreviewOffsetInfo {
    static void Describe(Fields<PreviewOffsetInfo>& fields);

    Vec3 m_offsetPos{0};
    Vec3 m_offsetRot{0};
    Vec3 m_localScale{0};
};

/// One prize.
struct SurpriseEggDataInfo {
    static void Describe(Fields<SurpriseEggDataInfo>& fields);

    int id = 0;
    /// Also the key of its template, and holds the name of its room.
    std::string nameKey;
    /// "costume" for one that is worn rather than shown in a room.
    std::string type;
    bool isAttachedToWall = false;
    Vec3 cameraMovingOffset{0};
    Vec3 cameraRotationOffset{0};
    PreviewOffsetInfo m_eggPreviewOffsetInfo;
    PreviewOffsetInfo m_previewCameraOffsetInfo;
    bool hasParticle = false;
    bool hasRewardClip = false;
    /// Only visible prizes are listed and drawn.
    bool visible = false;
};

/// A prize as a row of a table file.
struct CSVSurpriseEggData {
    int toyType() const { return id; }

    int id = 0;
    std::string nameKey;
    std::string type;
    int sort = 0;
    bool visible = false;
};

/// The table "SurpriseEggData": every prize there is.
class SurpriseEggDataSO final : public Table {
public:
    static void Describe(Fields<SurpriseEggDataSO>& fields);
    void Check() const override;

    const std::vector<SurpriseEggDataInfo>& GetLoginRewardData() const { return m_listLoginReward; }
    const std::vector<SurpriseEggDataInfo>& GetSurpriseEggData() const { return m_listSurpiseEgg; }

private:
    std::vector<SurpriseEggDataInfo> m_listLoginReward;
    std::vector<SurpriseEggDataInfo> m_listSurpiseEgg;
};

}  // namespace mibbo::shell
