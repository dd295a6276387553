#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/table.h"

namespace mibbo::framework::InteractiveCore {

struct ContentsInfo {
    static void Describe(Fields<ContentsInfo>& fields);

    std::string name;
    int id = 0;
};

/// The names of contents by id.
class ContentsIdMap final : public Table {
public:
    static void Describe(Fields<ContentsIdMap>& fields);

    /// Empty, with an error logged, when the table is missing.
    static Asset<ContentsIdMap> Instance();
    /// The first of that id.
    static std::optional<ContentsInfo> GetContentsInfo(int id);
    static std::optional<std::string> GetContent(int id);

private:
    std::vector<ContentsInfo> list;
};

}  // namespace mibbo::framework::InteractiveCore
