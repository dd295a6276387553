/*
 * Keeps a set of tab buttons in step with one selected index. The group writes each tab's place
 * into its "index" option; a click sends that option with the message, OnTab reads it back, and
 * SwitchToTab turns the old tab off and the new one on. Adding or removing tabs shifts the places,
 * so those methods run Init again through Reset.
 */
#include "framework/widgets/custom_btn_tab.h"

#include "framework/messages/msg.h"
#include "framework/text/string_utils.h"

namespace mibbo::framework {

void CustomBtn_Tab::Describe(Fields<CustomBtn_Tab>& fields) {
    fields.Inherit<CustomBtn_Event>();
    fields("selectedFrame", &CustomBtn_Tab::selectedFrame);
    fields("panel", &CustomBtn_Tab::panel);
    fields("isSelected", &CustomBtn_Tab::isSelected);
    fields("selectedEvent", &CustomBtn_Tab::selectedEvent);
    fields("deselectedEvent", &CustomBtn_Tab::deselectedEvent);
}

void CustomBtn_Tab::OnStart() {
    Init();
    // Applies the flag as it stands, so one of the two events is emitted at the start too.
    SetTabActive(isSelected);
}

void CustomBtn_Tab::SetTabActive(bool isActive) {
    isSelected = isActive;
    if (selectedFrame) selectedFrame->SetActive(isActive);
    if (panel) panel->SetActive(isActive);
    (isActive ? selectedEvent : deselectedEvent).Emit();
}

void CustomBtn_Tab_Group::Describe(Fields<CustomBtn_Tab_Group>& fields) {
    fields("eventName", &CustomBtn_Tab_Group::eventName);
    fields("listType", &CustomBtn_Tab_Group::listType);
    fields("tabs", &CustomBtn_Tab_Group::tabs);
    fields("forceFirstSelect", &CustomBtn_Tab_Group::forceFirstSelect);
    fields.Call("SwitchToTab", &CustomBtn_Tab_Group::SwitchToTab);
}

void CustomBtn_Tab_Group::Init() {
    if (listType == TabGroupListType::CHILD && tabs.empty())
        tabs = Object().GetAllInChildren<CustomBtn_Tab>();
    // An empty group does not listen yet. A later SetTabs or AddTabs comes back here and connects
    // it.
    if (tabs.empty()) return;
    InitEvent();

    int selectedCount = 0;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->index = i;
        tabs[i]->AddEventOption("index", std::to_string(i));
        if (!tabs[i]->isSelected) continue;
        ++selectedCount;
        if (currIndex < 0) currIndex = i;
    }
    if (selectedCount == 0 && forceFirstSelect) currIndex = 0;
    if (selectedCount > 1) {
        // With tabs 1 and 3 marked, currIndex is 1 and the count 2, so tabs 2 and 3 are switched
        // off. Those before currIndex were not marked.
        for (int i = currIndex + 1; i < std::ssize(tabs); ++i) tabs[i]->SetTabActive(false);
    }
    if (const Ref<CustomBtn_Tab> current = GetCurrTab()) current->SetTabActive(true);
}

void CustomBtn_Tab_Group::InitEvent() {
    // Init runs at each Reset, but the listener is added once, under the eventName of that time.
    if (!std::exchange(isEventInited, true)) Msg::Add(eventName, this, &CustomBtn_Tab_Group::OnTab);
}

void CustomBtn_Tab_Group::OnTab(const EventOptions& options) {
    const auto option = options.find("index");
    const std::optional<int> index =
        option != options.end() ? StringUtils::ParseInt(option->second) : std::nullopt;
    // A message without an index is ignored, and so is a click on the selected tab, which would
    // otherwise emit its events again.
    if (index && *index != currIndex) SwitchToTab(*index);
}

void CustomBtn_Tab_Group::SwitchToTab(int index) {
    // The old tab's deselectedEvent comes before the new one's selectedEvent, and listeners to
    // either still see the old currIndex.
    if (const Ref<CustomBtn_Tab> previous = GetCurrTab()) previous->SetTabActive(false);
    if (index >= 0 && index < std::ssize(tabs)) tabs[index]->SetTabActive(true);
    currIndex = index;
}

void CustomBtn_Tab_Group::Reset() {
    // Init keeps an index that is not negative, so the old one must be forgotten first.
    currIndex = -1;
    Init();
}

void CustomBtn_Tab_Group::SetTabs(Tabs newTabs) {
    tabs = std::move(newTabs);
    Reset();
}

void CustomBtn_Tab_Group::AddTabs(const Tabs& more) {
    tabs.insert(tabs.end(), more.begin(), more.end());
    Reset();
}

void CustomBtn_Tab_Group::RemoveTab(const Ref<CustomBtn_Tab>& tab) {
    if (const auto listed = std::ranges::find(tabs, tab); listed != tabs.end()) tabs.erase(listed);
    Reset();
}

Ref<CustomBtn_Tab> CustomBtn_Tab_Group::GetCurrTab() const {
    return currIndex >= 0 && currIndex < std::ssize(tabs) ? tabs[currIndex] : nullptr;
}

MIBBO_REGISTER(CustomBtn_Tab);
MIBBO_REGISTER(CustomBtn_Tab_Group);

}  // namespace mibbo::framework
