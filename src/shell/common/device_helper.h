#pragma once

#include <optional>
#include <string_view>

#include "framework/singletons/persistent_singleton.h"

namespace mibbo::shell {

enum class DeviceFormFactor { Mobile, Tablet };

/// Phone or tablet, for the screens that lay themselves out by it. Answers do not change during a run.
class DeviceHelper final : public framework::PersistentSingleton<DeviceHelper> {
public:
    static constexpr double TabletMinimumDiagonalInches = 7;
    static constexpr double DefaultDpi = 160;

    DeviceFormFactor CurrentFormFactor();
    bool IsTablet() { return CurrentFormFactor() == DeviceFormFactor::Tablet; }
    bool IsMobile() { return CurrentFormFactor() == DeviceFormFactor::Mobile; }

    static DeviceFormFactor ResolveByScreenMetrics(int pixelWidth, int pixelHeight, float dpi);
    static bool IsSamsungGalaxyFold();
    static bool IsFoldableModel(std::string_view model);

private:
    std::optional<DeviceFormFactor> _cachedFormFactor;
};

}  // namespace mibbo::shell
