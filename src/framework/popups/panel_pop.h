#pragma once

#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/custom_btn.h"

namespace mibbo::framework {

/// Base of the game framework's pop-ups, which are used again and again. An answer first closes it, then
/// calls back, once.
class PanelPop : public Component {
public:
    using Action = std::function<void()>;

    static void Describe(Fields<PanelPop>& fields);

    virtual void Reset();
    /// A button without a text is hidden.
    virtual void Init(std::string titleTxt, std::string bodyTxt, std::string confirmBtnTxt,
                      std::string cancelBtnTxt, Action onSuccess, Action onFail);
    virtual void OnConfirmBtn();
    virtual Routine ConfirmRoutine() { return HideThenCall(successCB); }
    virtual void OnCancelBtn();
    virtual Routine CancelRoutine() { return HideThenCall(failCB); }
    virtual void Show() = 0;
    virtual Routine Hide() = 0;

    static void SetButtonTitle(std::string btnTxt, CustomBtn& btn);
    /// `btns` and every active object below it.
    std::vector<Ref<SceneObject>> GetBtns() const;
    /// It goes with the next `Reset`.
    void AddNodeToFront(SceneObject& node) const { node.SetParent(&*frontLayer); }
    void ClearCB() { successCB = failCB = nullptr; }

protected:
    static constexpr float kDimming = 0.6f;

    /// Ends the one before.
    Tween NewSequence();
    Tween FadeBackground(float alpha, float seconds) const;

    Ref<Image> bg;
    Ref<SceneObject> frame;
    Ref<Text> title;
    Ref<Text> body;
    Ref<CustomBtn> confirmBtn;
    Ref<CustomBtn> cancelBtn;
    Ref<SceneObject> btns;
    Ref<SceneObject> frontLayer;

private:
    Routine HideThenCall(Action callback);

    Action successCB;
    Action failCB;
    Tween sequence;
    RoutineHandle closing;
};

/// A title, a few words and up to two buttons.
class SysPop final : public PanelPop {
public:
    void Reset() override;
    void Show() override;
    Routine Hide() override;
};

}  // namespace mibbo::framework
