/*
 * Wraps a method and its target so that handlers of different classes can share one list. A sender
 * casts AnyCallback to the Callback of its argument types and calls it; Equals serves removal.
 */
#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/ref.h"

namespace mibbo::framework {

/// A handler of any shape. Two are equal when they name the same method of the same object.
class AnyCallback {
public:
    virtual ~AnyCallback() = default;
    virtual bool Equals(const AnyCallback& other) const = 0;
};

template <class... Args>
class Callback : public AnyCallback {
public:
    virtual void Call(const Args&... args) const = 0;
};

// Stripping const and references lets a handler that takes `const std::string&` and one that takes
// `std::string` share the base Callback<std::string>.
template <class Target, class... Params>
class MethodCallback final : public Callback<std::remove_cvref_t<Params>...> {
public:
    using Method = void (Target::*)(Params...);

    MethodCallback(Target* target, Method method) : target(target), method(method) {}

    void Call(const std::remove_cvref_t<Params>&... args) const override { (target->*method)(args...); }

    bool Equals(const AnyCallback& other) const override {
        // Null when the other handler has a different target class or parameter list.
        const auto* alike = dynamic_cast<const MethodCallback*>(&other);
        return alike && alike->target == target && alike->method == method;
    }

private:
    Target* target;
    Method method;
};

}  // namespace mibbo::framework
