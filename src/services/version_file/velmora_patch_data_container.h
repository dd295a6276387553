#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace mibbo::services {

/// What the remote version file said. Each parse overwrites what its file carries, and leaves the rest.
struct VelmoraPatchDataContainer final {
    /// Lasts for the run.
    static VelmoraPatchDataContainer& Current();

    bool isValidPatchData() const { return joAppInfo && joCdnListData && joEventListData; }

    std::optional<Json> joAppInfo;
    std::optional<Json> joCdnListData;
    /// As the file has them: their reader judges each, so that one bad event costs no other.
    std::optional<Json::Array> joEventListData;
    std::string strAppNotice;
    int nAppVersion = 1;
};

}  // namespace mibbo::services
