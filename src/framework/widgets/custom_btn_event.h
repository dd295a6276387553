#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/widgets/custom_btn.h"

namespace mibbo::framework {

/// What the handler of a button with options takes.
using EventOptions = std::map<std::string, std::string>;

struct EventKeyValue {
    static void Describe(Fields<EventKeyValue>& fields);

    std::string key;
    std::string value;
};

/// Sends `eventName` on the bus a frame after the click: with its EventOptions if it has any, else bare.
class CustomBtn_Event : public CustomBtn {
public:
    static void Describe(Fields<CustomBtn_Event>& fields);

    Routine Excute() override;
    virtual void SendEvent(const std::string& name);

    /// Without options, it keeps those that it has.
    void SetEvent(std::string name, std::optional<EventOptions> optionDict = {});
    void SetEventOption(std::optional<EventOptions> optionDict);
    void AddEventOption(const std::string& key, std::string value);
    void RemoveEventOption(const std::string& key);
    /// The next send starts again from `optionList`.
    void ClearEventOption() { eventOptionDict.reset(); }

    std::string eventName;
    /// Copied over the options at each send.
    std::vector<EventKeyValue> optionList;

private:
    std::shared_ptr<EventOptions> eventOptionDict;
};

}  // namespace mibbo::framework
