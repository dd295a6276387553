#pragma once

// The rooms' HUD, and the maker and keeper of their pop-up panels. The first scene carries it, and it lasts
// for the run. The HUD shows only in rooms. A hidden panel is pooled once, and reused.

#include <set>
#include <typeinfo>

#include "engine/core/future.h"
#include "shell/hud/ui_panel.h"

namespace mibbo {
class Text;
}

namespace mibbo::shell {

class UIRootCanvas final : public Component {
public:
    static constexpr int kSpeechBubbleRoutineCount = 7;

    static void Describe(Fields<UIRootCanvas>& fields);
    static Ref<UIRootCanvas> Instance();

    /// A pooled panel, or else a new one from the template; an absent one on failure. A request for a panel
    /// that is still loading is dropped, and not called back. The callback may outlive its caller.
    template <class T = UIPanel>
    void GetPanelAsync(const std::string& contentKey,
                       std::type_identity_t<std::function<void(Ref<T>)>> onComplete = {},
                       bool autoShow = true) {
        const auto find = [](SceneObject& object) -> UIPanel* { return object.Find<T>(); };
        Acquire({contentKey, &typeid(T), find, autoShow}, [onComplete](UIPanel* panel) {
            if (onComplete) onComplete(static_cast<T*>(panel));
        });
    }

    template <class T>
    Ref<T> GetPanelFromPool(bool autoShow = true) {
        return static_cast<T*>(TakeOrWarn(typeid(T), autoShow));
    }
    template <class T>
    int GetPoolCount() const {
        return CountPooled(typeid(T));
    }
    template <class T>
    void ClearPoolByType() {
        DestroyPooled(&typeid(T));
    }
    void ClearPool();

    /// Hides the current pop-up first, unless that is a video panel.
    void ShowPanel(UIPanel& panel);
    void ReturnToPool(Ref<UIPanel> panel);
    void DestroyPanel(Ref<UIPanel> panel);
    void CloseCurrentPopup();
    Ref<UIPanel> CurrentPopup() const { return currentPopup; }
    bool HasOpenPopup() const { return currentPopup && currentPopup->IsActive(); }
    bool IsLoadingPanel() const { return !loadingPanels.empty(); }

    void SetTopMenuInteractable(bool value);
    void InitSpeechBubbleData();

    /// Which of the speech bubble's routines this run follows, and how far it has come.
    int speechBubbleRoutineIndex = -1;
    int speechBubbleGameIndex = -1;

private:
    struct Request {
        std::string contentKey;
        const std::type_info* type;
        UIPanel* (*find)(SceneObject& object);
        bool autoShow;
    };
    using OnPanel = std::function<void(UIPanel*)>;

    void OnCreate() override;
    void OnDestroy() override { ClearPool(); }
    void OnSceneLoaded(const std::string& sceneName);
    void ShowAdsCount();

    void Acquire(Request request, OnPanel onComplete);
    UIPanel* Receive(const Request& request, const Future<Ref<SceneObject>>& load);
    UIPanel* Take(const std::type_info& type, std::string_view contentKey);
    UIPanel* TakeOrWarn(const std::type_info& type, bool autoShow);
    int CountPooled(const std::type_info& type) const;
    /// Of every type when given none.
    void DestroyPooled(const std::type_info* type);

    Ref<SceneObject> rootCanvas;
    Ref<SceneObject> fixedUI;
    Ref<SceneObject> btnMoodUI;
    Ref<Text> m_adsCountText;

    /// The oldest first.
    std::vector<Ref<UIPanel>> pool;
    Ref<UIPanel> currentPopup;
    std::set<std::string> loadingPanels;
};

}  // namespace mibbo::shell
