#pragma once

// Weak handles. A handle to something destroyed tests as absent, and using an absent one throws.
// Keep a Ref for anything that outlives the current call; a plain pointer or reference is for now only.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace mibbo {

class AbsentReference : public std::logic_error {
public:
    AbsentReference() : std::logic_error("used a reference that is absent or destroyed") {}
};

/// Base of whatever a Ref can point to.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable() { Expire(); }

    /// False once destroyed. The memory of scene objects and components lasts to the end of that frame.
    bool IsAlive() const { return *alive; }
    /// Where a fault in something that it owns is reported to be, such as an object's path. May be empty.
    virtual std::string Whereabouts() const { return {}; }

protected:
    void Expire() { *alive = false; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* pointer) : target(pointer), alive(pointer ? OwnerOf(pointer).alive : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& reference) : Ref(&reference) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when absent.
    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) throw AbsentReference();
        return *target;
    }

    /// Tells a handle whose target has died from one that was never set.
    bool WasSet() const { return alive != nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    // T may be an interface, such as a listener, that a component implements beside Referable.
    template <class U>
    static const Referable& OwnerOf(U* pointer) {
        if constexpr (std::is_convertible_v<U*, const Referable*>) {
            return *pointer;
        } else {
            return dynamic_cast<const Referable&>(*pointer);
        }
    }

    T* target = nullptr;
    std::shared_ptr<bool> alive;
};

/// Where a fault in it is reported to be, asked only once there is a fault: by then the call that faulted
/// may have destroyed it.
template <class T>
std::string WhereaboutsOf(const Ref<T>& ref) {
    return ref ? ref->Whereabouts() : std::string("a destroyed object");
}

}  // namespace mibbo
