#pragma once

#include "framework/widgets/custom_btn_event.h"

namespace mibbo::framework {

/// A button that can be the selected one of a group, whose `eventName` it shares.
class CustomBtn_Tab : public CustomBtn_Event {
public:
    static void Describe(Fields<CustomBtn_Tab>& fields);

    virtual void SetTabActive(bool isActive);

    /// Both show only while it is selected.
    Ref<SceneObject> selectedFrame;
    Ref<SceneObject> panel;
    bool isSelected = false;
    Event<> selectedEvent;
    Event<> deselectedEvent;
    /// Set by its group.
    int index = 0;

protected:
    void OnStart() override;
};

enum class TabGroupListType { CHILD, CUSTOM };
MIBBO_ENUM(TabGroupListType, CHILD, CUSTOM);

/// Keeps at most one of its tabs selected, by listening to their message.
class CustomBtn_Tab_Group : public Component {
public:
    using Tabs = std::vector<Ref<CustomBtn_Tab>>;

    static void Describe(Fields<CustomBtn_Tab_Group>& fields);

    virtual void Init();
    virtual void OnTab(const EventOptions& options);
    /// An index outside the list leaves none selected.
    void SwitchToTab(int index);
    const std::string& GetEvtName() const { return eventName; }

    // These choose the selected tab anew.
    void Reset();
    void SetTabs(Tabs newTabs);
    void AddTabs(const Tabs& more);
    void AddTab(const Ref<CustomBtn_Tab>& tab) { AddTabs({tab}); }
    void RemoveTab(const Ref<CustomBtn_Tab>& tab);
    void RemoveTabWithIndex(int index) { RemoveTab(GetTab(index)); }

    void ClearTabs() { tabs.clear(); }
    /// Throws std::out_of_range.
    Ref<CustomBtn_Tab> GetTab(int index) const { return tabs.at(index); }
    const Tabs& GetTabs() const { return tabs; }
    Ref<CustomBtn_Tab> GetCurrTab() const;

    std::string eventName;
    /// With CHILD, an empty list is filled with the active tabs below.
    TabGroupListType listType = TabGroupListType::CHILD;
    /// -1 when none is selected.
    int currIndex = -1;
    bool forceFirstSelect = false;

protected:
    void OnCreate() override { Init(); }

private:
    void InitEvent();

    Tabs tabs;
    bool isEventInited = false;
};

}  // namespace mibbo::framework
