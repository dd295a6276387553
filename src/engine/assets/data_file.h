#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace mibbo {

/// A plain file of the content, as it was written; a .data.yaml source arrives as JSON.
class DataFile final : public AssetData {
public:
    static constexpr std::string_view kKind = "data";

    static std::shared_ptr<DataFile> Decode(const AssetFile& file) {
        auto data = std::make_shared<DataFile>();
        data->bytes = file.bytes;
        return data;
    }

    std::string bytes;
};

}  // namespace mibbo
