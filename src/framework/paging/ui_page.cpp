/*
 * Matches raycast hits against a page's own list for ScrollPageHandler; children of a listed
 * object don't count, and an empty list matches nothing.
 */
#include "framework/paging/ui_page.h"

namespace mibbo::framework {

void UIPageBase::Describe(Fields<UIPageBase>& fields) {
    fields("m_raycastObjects", &UIPageBase::m_raycastObjects);
}

bool UIPageBase::IsRaycastTarget(const Ref<SceneObject>& target) const {
    return std::ranges::find(m_raycastObjects, target) != m_raycastObjects.end();
}

MIBBO_REGISTER(UIPageBase);
MIBBO_REGISTER(UIPageContent);
MIBBO_REGISTER(UIPageMain);

}  // namespace mibbo::framework
