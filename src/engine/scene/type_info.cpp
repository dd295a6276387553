/*
 * Reads, writes and copies objects through lists of type-erased fields, and keeps the process-wide
 * map from names to types. Each operation walks the field list, asks `locate` for the value's
 * address inside the object and passes that to the value type's function.
 */
#include "engine/scene/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/field_reader.h"

namespace mibbo {
namespace {

// Built on first use, so static initialisers in other files can register types whatever order they
// run in.
std::map<std::string, const TypeInfo*, std::less<>>& Registered() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

// Searched from the back, so that a class can redefine what it inherits.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found != entries.rend() ? &*found : nullptr;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const CallInfo* TypeInfo::FindCall(std::string_view callName) const {
    return FindNamed(calls, callName);
}

void TypeInfo::Read(void* object, const Json& values, FieldReader& reader) const {
    for (const auto& [fieldName, value] : values.Members()) {
        try {
            const FieldInfo* field = FindField(fieldName);
            if (!field) {
                std::vector<std::string_view> known;
                for (const FieldInfo& other : fields) known.push_back(other.name);
                value.Refuse(fmt::format("{} has no field '{}' (it has: {})", name, fieldName,
                                         fmt::join(known, ", ")));
            }
            field->type->read(field->locate(object), value, reader);
        } catch (const DataError& error) {
            reader.Refuse(error);
        }
    }
    for (const FieldInfo& field : fields) {
        // A required field that is present but null is refused just like one left out.
        if (field.required && values[field.name].IsNull()) {
            reader.Refuse(DataError(fmt::format("{} needs '{}'", name, field.name), values.Where()));
        }
    }
}

Json TypeInfo::Write(const void* object) const {
    Json values = Json::Object{};
    for (const FieldInfo& field : fields) {
        values.Set(field.name, field.type->write(field.locate(const_cast<void*>(object))));
    }
    return values;
}

void TypeInfo::Copy(void* to, const void* from, const CloneMap& clones) const {
    for (const FieldInfo& field : fields) {
        field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)), clones);
    }
}

// Entries are appended and lookups search from the back, so a base must be inherited before the
// class adds its own fields and calls, or the base's would win.
void TypeInfo::Inherit(const TypeInfo& base, void* (*toBase)(void*)) {
    for (const FieldInfo& field : base.fields) {
        // The lambda refers to the base's own entry, so the base must outlive this type and its
        // lists must not change afterwards. `toBase` adjusts the pointer, since a base need not
        // start at the object's own address.
        fields.emplace_back(field).locate = [&field, toBase](void* object) {
            return field.locate(toBase(object));
        };
    }
    for (const CallInfo& call : base.calls) {
        calls.emplace_back(call).invoke = [&call, toBase](void* object, const void* argument) {
            call.invoke(toBase(object), argument);
        };
    }
}

const TypeInfo* Types::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found != Registered().end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Registered()) types.push_back(type);
    return types;
}

bool Types::Register(TypeInfo& type, std::string_view name) {
    if (!name.empty()) type.name = name;
    // The map keeps the address, so the TypeInfo must live as long as it can be looked up.
    if (!Registered().emplace(type.name, &type).second) {
        Log::Error("[Types] Two types are registered as {}; give one MIBBO_REGISTER_AS", type.name);
        std::abort();
    }
    return true;
}

std::string Types::ShortName(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence `free`. If it fails, the mangled name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = demangled ? demangled.get() : type.name();
    // Searching back from the first '<' ignores colons inside template arguments:
    // "a::List<b::Item>" gives "List<b::Item>". Without any colon, npos + 1 wraps to 0 and the
    // whole name stays.
    return std::string(full.substr(full.rfind(':', full.find('<')) + 1));
}

}  // namespace mibbo
