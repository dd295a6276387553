#include "engine/scene/instance_ids.h"

#include <unordered_map>

namespace mibbo::InstanceIds {

namespace {

struct Entry {
    /// Weak, so that an address that a new object takes again is seen to be another's.
    Ref<const SceneObject> object;
    std::int32_t id;
};

struct Table {
    std::unordered_map<const SceneObject*, Entry> entries;
    std::int32_t next = 1;
    std::size_t pruneAt = 64;
};

Table& Ids() {
    static Table table;
    return table;
}

void ForgetDestroyed(Table& table) {
    std::erase_if(table.entries, [](const auto& entry) { return !entry.second.object; });
    table.pruneAt = std::max<std::size_t>(64, table.entries.size() * 2);
}

}  // namespace

std::int32_t Of(const SceneObject& object) {
    Table& table = Ids();
    if (const auto found = table.entries.find(&object); found != table.entries.end() && found->second.object)
        return found->second.id;
    if (table.entries.size() >= table.pruneAt) ForgetDestroyed(table);
    const std::int32_t id = table.next;
    // Past the largest id the count starts again at 1 rather than reach 0 or below.
    table.next = table.next == INT32_MAX ? 1 : table.next + 1;
    table.entries.insert_or_assign(&object, Entry{&object, id});
    return id;
}

void Reset() {
    Ids() = Table{};
}

}  // namespace mibbo::InstanceIds
