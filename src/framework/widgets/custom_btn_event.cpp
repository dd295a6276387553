/*
 * Turns a button's click into a message on the bus. Excute waits out the base routine's frame,
 * then SendEvent lays optionList over the stored options and sends them with the name. The option
 * map is made when first needed.
 */
#include "framework/widgets/custom_btn_event.h"

#include "framework/messages/msg.h"

namespace mibbo::framework {

void EventKeyValue::Describe(Fields<EventKeyValue>& fields) {
    fields("key", &EventKeyValue::key);
    fields("value", &EventKeyValue::value);
}

void CustomBtn_Event::Describe(Fields<CustomBtn_Event>& fields) {
    fields.Inherit<CustomBtn>();
    fields("eventName", &CustomBtn_Event::eventName);
    fields("optionList", &CustomBtn_Event::optionList);
}

Routine CustomBtn_Event::Excute() {
    co_await CustomBtn::Excute();
    SendEvent(eventName);
}

void CustomBtn_Event::SendEvent(const std::string& name) {
    if (name.empty()) return;
    // An entry of optionList wins over an option that was added under the same key.
    for (const EventKeyValue& option : optionList) AddEventOption(option.key, option.value);
    // Held, because a handler may clear the options.
    if (const std::shared_ptr<EventOptions> options = eventOptionDict) {
        Msg::Send(name, *options);
    } else {
        Msg::Send(name);
    }
}

void CustomBtn_Event::SetEvent(std::string name, std::optional<EventOptions> optionDict) {
    eventName = std::move(name);
    if (optionDict) SetEventOption(std::move(optionDict));
}

void CustomBtn_Event::SetEventOption(std::optional<EventOptions> optionDict) {
    // Makes a new map and leaves the old one unchanged, so a send under way keeps the options it
    // holds.
    eventOptionDict = optionDict ? std::make_shared<EventOptions>(std::move(*optionDict)) : nullptr;
}

void CustomBtn_Event::AddEventOption(const std::string& key, std::string value) {
    if (!eventOptionDict) eventOptionDict = std::make_shared<EventOptions>();
    (*eventOptionDict)[key] = std::move(value);
}

void CustomBtn_Event::RemoveEventOption(const std::string& key) {
    // A key that optionList also holds comes back at the next send.
    if (eventOptionDict) eventOptionDict->erase(key);
}

MIBBO_REGISTER(CustomBtn_Event);

}  // namespace mibbo::framework
