#pragma once

#include "engine/assets/asset.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace mibbo {
class Image;
class Picture;
class Text;
}  // namespace mibbo

namespace mibbo::rewards {

/// Over a spent egg: a gauge lights for every two hours of the day that have begun. It only ever fills.
class EggTimeBubble final : public Component {
public:
    static constexpr int kGaugeCount = 12;

    static void Describe(Fields<EggTimeBubble>& fields);
    void OnRemainingTimeUpdated(TimeSpan remaining);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> m_textNumber;
    std::vector<Ref<Image>> m_Guages;
    /// Empty, and full.
    std::vector<Asset<Picture>> m_GuageSprites;
    int currentGauge = 0;
};

}  // namespace mibbo::rewards
