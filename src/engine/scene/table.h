#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/fields.h"

namespace mibbo {

/// Base of described data assets, such as a game's settings or a list of sounds. Derive, give it a
/// `Describe`, register it, and load it as `Asset<YourTable>`. Baked: {"type": NAME, "fields": {...}}.
class Table : public AssetData {
public:
    static constexpr std::string_view kKind = "table";

    static std::shared_ptr<Table> Decode(const AssetFile& file);
    static std::shared_ptr<Table> Read(const Json& data, FieldReader& reader);

    /// For the baker: throw DataError if the rows break a rule that field types cannot express.
    virtual void Check() const {}
};

}  // namespace mibbo
