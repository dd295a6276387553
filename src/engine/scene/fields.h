#pragma once

// One description of a type serves loading, cloning, animation, inspection and the baker's checks:
//
//     void BathDuck::Describe(Fields<BathDuck>& fields) {
//         fields.Inherit<Toy>();
//         fields("animator", &BathDuck::animator).Required();
//         fields.Call("Squeak", &BathDuck::Squeak);
//     }
//     MIBBO_REGISTER(BathDuck);
//
// Define it in the .cpp: the types of the fields must be complete there. A class without a `Describe` of its
// own has that of its base. Registering lets content name the class; adding it from code needs none.

#include <memory>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/scene/codec.h"
#include "engine/scene/type_info.h"

namespace mibbo {

template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& type) : type(type) {}

    template <class Value, class Owner>
    FieldInfo& operator()(const char* name, Value Owner::* member) {
        return type.fields.emplace_back(
            FieldInfo{name, &ValueTypeOf<Value>(),
                      [member](void* object) -> void* { return &(Self(object).*member); }});
    }

    /// Describes the fields of a record member as if they were T's own.
    template <class Record, class Owner>
    void Inline(Record Owner::* member) {
        for (const FieldInfo& field : TypeOf<Record>().fields) {
            type.fields.emplace_back(field).locate = [&field, member](void* object) {
                return field.locate(&(Self(object).*member));
            };
        }
    }

    /// A method that returns a Routine is started as one.
    template <class Result, class Owner>
    void Call(const char* name, Result (Owner::*method)()) {
        type.calls.push_back(
            {name, nullptr, nullptr, [method](void* object, const void*) { Invoke(object, method); }});
    }

    template <class Result, class Owner, class Parameter>
    void Call(const char* name, Result (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        using Argument = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;
        type.calls.push_back({name, &ValueTypeOf<Argument>(),
                              []() -> std::shared_ptr<void> { return std::make_shared<Argument>(); },
                              [method](void* object, const void* argument) {
                                  Invoke(object, method, *static_cast<const Argument*>(argument));
                              }});
    }

    template <class Base>
    void Inherit() {
        type.Inherit(TypeOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(&Self(object)); });
    }

    /// Runs T's own `Describe`, or takes over the one that it inherits.
    template <class Described>
    void DescribeWith(void (*describe)(Fields<Described>&)) {
        if constexpr (std::is_same_v<Described, T>) {
            describe(*this);
        } else {
            Inherit<Described>();
        }
    }

private:
    static T& Self(void* object) { return *static_cast<T*>(object); }

    template <class Method, class... Arguments>
    static void Invoke(void* object, Method method, const Arguments&... arguments) {
        T& self = Self(object);
        if constexpr (std::is_same_v<decltype((self.*method)(arguments...)), Routine>) {
            self.StartRoutine((self.*method)(arguments...));
        } else {
            static_cast<void>((self.*method)(arguments...));
        }
    }

    TypeInfo& type;
};

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo type = [] {
        TypeInfo described{Types::ShortName(typeid(T))};
        if constexpr (requires { &T::Describe; }) Fields<T>(described).DescribeWith(&T::Describe);
        if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Component, T>) {
            described.makeComponent = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        } else if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Table, T>) {
            described.makeTable = []() -> std::shared_ptr<Table> { return std::make_shared<T>(); };
        }
        return described;
    }();
    return type;
}

}  // namespace mibbo

#define MIBBO_JOIN_TOKENS(a, b) a##b
#define MIBBO_JOIN(a, b) MIBBO_JOIN_TOKENS(a, b)

/// For a class whose own name is taken by one in another namespace.
#define MIBBO_REGISTER_AS(Type, name)                                      \
    [[maybe_unused]] static const bool MIBBO_JOIN(kRegistered, __LINE__) = \
        ::mibbo::Types::Register(::mibbo::TypeOf<Type>(), name)

#define MIBBO_REGISTER(Type) MIBBO_REGISTER_AS(Type, "")
