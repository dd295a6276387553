#pragma once

// A signal that content can bind calls to. As a field, it is one call or a list of them:
//
//     onClick: TitleManager.OnPlay                          # the nearest TitleManager
//     onClick: {call: Animator.Play, on: duck, with: bob}   # with a target and an argument
//     onClick: {call: SetActive, on: panel, with: false}    # the one call that objects have
//
// Every component also has `SetEnabled`. Without `with`, a call that takes an argument gets the event's own.

#include <memory>
#include <tuple>
#include <vector>

#include "engine/scene/component.h"

namespace mibbo {

class BoundCall {
public:
    /// `passed` is the type of the argument that the event has to offer, if any.
    static BoundCall Read(const Json& data, FieldReader& reader, const std::type_info* passed = nullptr);
    BoundCall Cloned(const CloneMap& clones) const;
    Json ToJson() const;

    /// Does nothing when the target is gone. An exception ends only this call.
    void Invoke(const void* passed = nullptr) const;

private:
    Ref<Referable> target;
    const CallInfo* call = nullptr;
    std::shared_ptr<void> argument;
};

/// Calls a described method by name, for callers that cannot bind beforehand. False if there is none.
bool CallByName(Component& component, std::string_view name, const Json& argument = {});

template <class... Args>
class Event final : public Signal<Args...> {
public:
    /// The bound calls run first, then the listeners.
    void Emit(Args... args) const {
        const void* passed = nullptr;
        if constexpr (sizeof...(Args) == 1) passed = (&args, ...);
        for (const BoundCall& call : std::vector(calls)) call.Invoke(passed);
        Signal<Args...>::Emit(args...);
    }

    bool HasListeners() const { return !calls.empty() || Signal<Args...>::HasListeners(); }

    std::vector<BoundCall> calls;
};

template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& event, const Json& data, FieldReader& reader) {
        const std::type_info* passed = nullptr;
        if constexpr (sizeof...(Args) == 1) passed = (&typeid(Args), ...);
        event.calls.clear();
        for (const Json& call : codec::AsList(data))
            event.calls.push_back(BoundCall::Read(call, reader, passed));
    }
    static Json Write(const Event<Args...>& event) {
        Json::Array calls;
        for (const BoundCall& call : event.calls) calls.push_back(call.ToJson());
        return calls;
    }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CloneMap& clones) {
        to.calls.clear();
        for (const BoundCall& call : from.calls) to.calls.push_back(call.Cloned(clones));
    }
};

}  // namespace mibbo
