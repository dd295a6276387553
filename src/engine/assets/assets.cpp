#include "engine/assets/assets.h"

namespace mibbo::Assets {

bool Exists(std::string_view, std::string_view) {
    return false;
}

std::shared_ptr<const AssetData> Load(const AssetKind&, std::string_view) {
    return nullptr;
}

Future<std::shared_ptr<const AssetData>> LoadAsync(const AssetKind&, std::string_view) {
    return {};
}

}  // namespace mibbo::Assets
