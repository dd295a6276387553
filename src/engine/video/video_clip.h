#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace mibbo {

/// A packaged film: the bytes of an MP4 or MPEG-TS file.
class VideoClip final : public AssetData {
public:
    static constexpr std::string_view kKind = "video";

    static std::shared_ptr<VideoClip> Decode(const AssetFile& file) {
        auto clip = std::make_shared<VideoClip>();
        clip->bytes = file.bytes;
        return clip;
    }

    std::string bytes;
};

}  // namespace mibbo
