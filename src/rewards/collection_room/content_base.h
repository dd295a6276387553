#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/ui_rect.h"

namespace mibbo {
class Sound;
class UiGroup;
}  // namespace mibbo

namespace mibbo::rewards {

/// A full-screen page, with the hooks by which a host would bring it on and take it off.
class ContentBase : public UiComponent {
public:
    static void Describe(Fields<ContentBase>& fields);

    virtual void Init() {}
    virtual void OnReset() {}
    virtual void OnExit() {}
    virtual void OnEnter() {}
    virtual void OnEnabled();
    virtual void OnDisabled() {}
    virtual void OnEnterComplete() {}
    /// Shrinks it, unseen, to the tile at `target` from which it is to grow.
    virtual void InitEnter(Vec3 target);
    virtual void OnSync() {}

    bool isExistBGM() const { return static_cast<bool>(m_bgmClip); }

protected:
    void OnEnable() override { OnEnabled(); }
    void OnDisable() override { OnDisabled(); }

    Ref<UiGroup> m_canvasGroup;
    /// Hidden whenever the page is enabled.
    std::vector<Ref<UiGroup>> m_animationCanvasGroups;
    Asset<Sound> m_bgmClip;
};

class ContentMiniGameBase : public ContentBase {};

}  // namespace mibbo::rewards
