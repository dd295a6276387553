#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace mibbo::framework {

class UIScrollRect final : public ScrollView {};

/// A scroll view inside others, which get the whole of a drag that starts across its own direction.
class InnerScrollView final : public ScrollView {
public:
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// Nearest first.
    void ForEachEnclosing(const std::function<void(IDrag&)>& tell) const;

    bool routeToParent = false;
};

}  // namespace mibbo::framework
