#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace mibbo::framework {

/// One page of a ScrollPageHandler.
class UIPageBase : public UiComponent {
public:
    static void Describe(Fields<UIPageBase>& fields);

    UiRect& rectTransfrom() const { return GetRect(); }
    bool IsRaycastTarget(const Ref<SceneObject>& target) const;

    /// A swipe counts only if it passes over one of these.
    std::vector<Ref<SceneObject>> m_raycastObjects;
};

class UIPageContent : public UIPageBase {};
class UIPageMain : public UIPageBase {};

}  // namespace mibbo::framework
