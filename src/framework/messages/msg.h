#pragma once

// The string-keyed event bus. A send calls each registration of its key at once, in the order of adding, if
// the owner's object is active. It works on a snapshot: what a handler adds misses this send, and what a
// handler removes still gets it. An exception ends the send and reaches the sender.
//
//     Msg::Add("SetBG", this, &Board::SetBackground);
//     Msg::Send("SetBG", 2);

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/messages/callback.h"

namespace mibbo::framework {

/// Text, or an enumeration value, which stands for its name.
struct MsgKey {
    MsgKey(const char* text) : text(text) {}
    MsgKey(std::string text) : text(std::move(text)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    MsgKey(Enum value) : text(EnumName(value)) {}

    std::string text;
};

struct EvtItem {
    std::string evt;
    std::unique_ptr<AnyCallback> cb;
    /// Without a live owner it is never called, and the next send of its key removes it.
    Ref<Component> mono;
};

class Msg {
public:
    /// The target must last as long as its owner.
    template <class Target, class... Params>
    static void Add(MsgKey key, std::type_identity_t<Target>* target, void (Target::*method)(Params...),
                    Component* owner) {
        AddItem({std::move(key.text), std::make_unique<MethodCallback<Target, Params...>>(target, method),
                 owner});
    }

    /// For a component that owns its own registration.
    template <class Target, class... Params>
    static void Add(MsgKey key, std::type_identity_t<Target>* component, void (Target::*method)(Params...)) {
        Add(std::move(key), component, method, component);
    }

    /// Removes all registrations of that handler under the key, whoever owns them.
    template <class Target, class... Params>
    static void Remove(const MsgKey& key, std::type_identity_t<Target>* target,
                       void (Target::*method)(Params...)) {
        RemoveItem(key.text, MethodCallback<Target, Params...>(target, method));
    }

    /// Throws std::logic_error at a handler that takes other types than these. A string literal goes as a
    /// std::string.
    template <class... Args>
    static void Send(const MsgKey& key, const Args&... args) {
        Deliver(key.text, [&](const AnyCallback& handler) {
            const auto* typed = dynamic_cast<const Callback<Sent<Args>...>*>(&handler);
            if (!typed) throw std::logic_error("[Msg] A handler of " + key.text + " takes other arguments");
            typed->Call(args...);
        });
    }

    static void RemoveItem(std::string_view evtStr, const AnyCallback& handler);
    /// Only noted: Cleanup spares nothing.
    static void MarkAsPermanent(std::string eventType);
    static void Cleanup();

private:
    template <class T>
    using Sent = std::conditional_t<std::is_array_v<T>, std::string, T>;

    static void AddItem(EvtItem item);
    static void Deliver(std::string_view key, const std::function<void(const AnyCallback&)>& call);
};

}  // namespace mibbo::framework
