#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ref.h"

namespace mibbo {

/// The components that a system looks after, in the order of joining. They join in OnEnable and leave in
/// OnDisable, which always runs before a component is destroyed.
template <class T>
class RunningSet {
public:
    void Add(T* member) { members.push_back(member); }
    void Remove(T* member) { std::erase(members, member); }

    /// For loops that run no behaviour.
    const std::vector<T*>& Members() const { return members; }

    /// For loops that may switch or destroy members: those that stop running meanwhile are skipped.
    template <class Action>
    void ForEach(Action&& action) const {
        // Plain pointers will do: nothing is freed before the end of the frame.
        for (T* member : std::vector(members)) {
            if (member->IsRunning()) action(*member);
        }
    }

private:
    std::vector<T*> members;
};

}  // namespace mibbo
