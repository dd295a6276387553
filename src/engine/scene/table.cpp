/*
 * Builds a data object from JSON: its type name picks a registered factory, and that type's
 * description fills in the fields.
 */
#include "engine/scene/table.h"

namespace mibbo {

std::shared_ptr<Table> Table::Decode(const AssetFile& file) {
    FieldReader reader;
    return Read(Json::Parse(file.bytes), reader);
}

std::shared_ptr<Table> Table::Read(const Json& data, FieldReader& reader) {
    const Json& name = data.At("type");
    const TypeInfo* type = Types::Find(name.AsString());
    if (!type || !type->makeTable) name.Refuse("unknown table type '" + name.AsString() + "'");
    std::shared_ptr<Table> table = type->makeTable();
    // Casting to void* yields the address of the whole derived object, which the field locators
    // start from.
    type->Read(dynamic_cast<void*>(table.get()), data["fields"], reader);
    return table;
}

}  // namespace mibbo
