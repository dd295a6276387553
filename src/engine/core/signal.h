#pragma once

// Observer events, for the main thread. Listeners run in the order of connecting. One connected during an
// emit waits for the next; one disconnected during an emit is not called; one that throws ends only itself.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/ref.h"

namespace mibbo {

using ConnectionId = std::uint64_t;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// The listener is dropped when its owner is destroyed.
    ConnectionId Connect(const Referable* owner, Listener listener) {
        std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
        slots.push_back(std::make_shared<Slot>(Slot{++lastId, owner, std::move(listener)}));
        return lastId;
    }

    template <class Owner, class Base, class Result, class... Params>
    ConnectionId Connect(Owner* owner, Result (Base::*method)(Params...)) {
        static_assert(!requires { typename Result::promise_type; }, "Start the routine from a lambda");
        return Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// With no owner, the listener stays until it is disconnected.
    ConnectionId Connect(Listener listener) { return Connect(nullptr, std::move(listener)); }

    void Disconnect(ConnectionId id) {
        DisconnectIf([&](const Slot& slot) { return slot.id == id; });
    }

    /// Drops all of this owner's listeners.
    void Disconnect(const Referable* owner) {
        DisconnectIf([&](const Slot& slot) { return slot.owner == owner; });
    }

    void DisconnectAll() {
        DisconnectIf([](const Slot&) { return true; });
    }

    bool HasListeners() const {
        return std::ranges::any_of(slots, [](const auto& slot) { return slot->IsLive(); });
    }

    void Emit(Args... args) const {
        // A copy, because a listener may connect, disconnect or even destroy this signal.
        for (const auto& slot : std::vector(slots)) {
            if (!slot->IsLive()) continue;
            Faults::Guard(
                [&slot] {
                    const std::string owner = slot->owner ? slot->owner->Whereabouts() : "";
                    return owner.empty() ? std::string("a listener") : "a listener on " + owner;
                },
                [&] { slot->listener(args...); });
        }
    }

private:
    struct Slot {
        ConnectionId id;
        Ref<const Referable> owner;
        Listener listener;
        bool connected = true;

        bool IsLive() const { return connected && (owner || !owner.WasSet()); }
    };

    template <class Test>
    void DisconnectIf(Test test) {
        for (const auto& slot : slots) slot->connected = !test(*slot);
        std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
    }

    std::vector<std::shared_ptr<Slot>> slots;
    ConnectionId lastId = 0;
};

}  // namespace mibbo
