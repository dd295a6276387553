#pragma once

// What `Describe` produces (see fields.h): a type's fields and calls with their C++ types erased, for the
// loader, the cloner, the animator, the driver and the baker. A `void*` object is always the whole object.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace mibbo {

class Component;
class FieldReader;
class Table;

/// From each original object and component to its clone.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

struct ValueType {
    const std::type_info* id;
    void (*read)(void* value, const Json& data, FieldReader& reader);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
    /// Above 0 when the value is just that many floats (float, vectors, Color, Rect), which can be blended.
    int floatCount;
};

struct FieldInfo {
    std::string name;
    const ValueType* type;
    std::function<void*(void* object)> locate;
    bool required = false;

    /// Content that leaves this field out is refused.
    FieldInfo& Required() {
        required = true;
        return *this;
    }
};

/// A method that content can bind to a button, an event or a clip.
struct CallInfo {
    std::string name;
    /// Null for a call without an argument, and then so is `makeArgument`.
    const ValueType* argument;
    std::shared_ptr<void> (*makeArgument)();
    std::function<void(void* object, const void* argument)> invoke;
};

struct TypeInfo {
    const FieldInfo* FindField(std::string_view fieldName) const;
    const CallInfo* FindCall(std::string_view callName) const;

    /// Sets the fields that `values` names. Mistakes go to the reader, and the other fields are still set.
    void Read(void* object, const Json& values, FieldReader& reader) const;
    Json Write(const void* object) const;
    void Copy(void* to, const void* from, const CloneMap& clones) const;

    /// Takes over a base class's fields and calls.
    void Inherit(const TypeInfo& base, void* (*toBase)(void*));

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<CallInfo> calls;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;
    std::shared_ptr<Table> (*makeTable)() = nullptr;
};

/// The components and tables that content can name.
namespace Types {

/// Null for an unknown name.
const TypeInfo* Find(std::string_view name);
std::vector<const TypeInfo*> All();
/// Two types of one name end the process at start-up.
bool Register(TypeInfo& type, std::string_view name);
/// The class's name without its namespaces.
std::string ShortName(const std::type_info& type);

}  // namespace Types

}  // namespace mibbo
