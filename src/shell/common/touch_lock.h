#pragma once

#include <set>
#include <string>
#include <string_view>

namespace mibbo::shell {

/// Whether the world takes touches. Props write it as a plain flag; whatever must not be unlocked by someone
/// else's write holds it by name. It reads as true only while the flag is set and nobody holds it.
///
/// Holding twice is holding once, and releasing what is not held is harmless: callers need not balance them.
class TouchLock {
public:
    /// The one hold that outlasts the unloading of a scene.
    static constexpr std::string_view kTransition = "Transition";

    TouchLock& operator=(bool open) {
        flag = open;
        return *this;
    }
    operator bool() const { return flag && holders.empty(); }

    void Hold(std::string_view name) { holders.emplace(name); }
    void Release(std::string_view name) { holders.erase(std::string(name)); }
    bool IsHeldBy(std::string_view name) const { return holders.contains(name); }
    void DropSceneHolds() {
        std::erase_if(holders, [](const std::string& name) { return name != kTransition; });
    }

private:
    bool flag = true;
    std::set<std::string, std::less<>> holders;
};

}  // namespace mibbo::shell
