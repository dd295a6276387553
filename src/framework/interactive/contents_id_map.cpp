/*
 * Finds the name of a content by its id in a table that is loaded on first use. GetContent relies
 * on GetContentsInfo, and that on Instance, so a missing table and an unknown id both come out as
 * an empty optional.
 */
#include "framework/interactive/contents_id_map.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/resources/load_if_present.h"

namespace mibbo::framework::InteractiveCore {
namespace {

RunState<Asset<ContentsIdMap>> instance;

}  // namespace

void ContentsInfo::Describe(Fields<ContentsInfo>& fields) {
    fields("name", &ContentsInfo::name);
    fields("id", &ContentsInfo::id);
}

void ContentsIdMap::Describe(Fields<ContentsIdMap>& fields) {
    fields("list", &ContentsIdMap::list);
}

Asset<ContentsIdMap> ContentsIdMap::Instance() {
    // Only a table that was found is kept. While it is missing, each call tries to load it again
    // and logs again.
    if (!*instance) *instance = LoadIfPresent<ContentsIdMap>("ContentsIdMap");
    if (!*instance) Log::Error("ContentsIdMap을 찾을 수 없습니다.");
    return *instance;
}

std::optional<ContentsInfo> ContentsIdMap::GetContentsInfo(int id) {
    const Asset<ContentsIdMap> map = Instance();
    if (!map) return std::nullopt;
    const auto found = std::ranges::find(map->list, id, &ContentsInfo::id);
    // The entry is copied out, so the caller holds no pointer into the table.
    return found != map->list.end() ? std::optional(*found) : std::nullopt;
}

std::optional<std::string> ContentsIdMap::GetContent(int id) {
    const std::optional<ContentsInfo> info = GetContentsInfo(id);
    // An entry whose name is empty still gives a value, which tells it from an unknown id.
    return info ? std::optional(info->name) : std::nullopt;
}

MIBBO_REGISTER(ContentsIdMap);

}  // namespace mibbo::framework::InteractiveCore
