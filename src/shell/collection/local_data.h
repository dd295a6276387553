#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mibbo::shell {

struct UserGambleCollectionData {
    int id = 0;
    std::string nameKey;
};

/// What the child has collected, as it is stored.
struct LocalData {
    /// Text that is not such a record gives an empty collection.
    static LocalData Parse(std::string_view text);
    std::string Dump() const;

    /// In the order collected, one entry for each id.
    std::vector<UserGambleCollectionData> listGambleCollection;
    bool firstCollection = true;
    bool lastRewardWasDuplicate = false;
    /// Local, as yyyy-MM-dd.
    std::string lastRewardDate;
};

}  // namespace mibbo::shell
