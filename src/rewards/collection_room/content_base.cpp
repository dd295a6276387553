/*
 * Describes the fields that pages share, and gives the default behaviour for enabling a page and
 * preparing its entrance.
 */
#include "rewards/collection_room/content_base.h"

#include "engine/audio/sound.h"
#include "engine/ui/canvas.h"

namespace mibbo::rewards {

void ContentBase::Describe(Fields<ContentBase>& fields) {
    fields("m_canvasGroup", &ContentBase::m_canvasGroup).Required();
    fields("m_animationCanvasGroups", &ContentBase::m_animationCanvasGroups);
    fields("m_bgmClip", &ContentBase::m_bgmClip);
}

void ContentBase::OnEnabled() {
    // An override of OnEnabled has to call this one if these groups are still to be hidden.
    for (const Ref<UiGroup>& group : m_animationCanvasGroups) group->Object().SetActive(false);
}

// Sets the starting state and no more: fading in and growing are left to the caller.
void ContentBase::InitEnter(Vec3 target) {
    constexpr Vec2 kTileSize{466.5f, 468};
    m_canvasGroup->alpha = 0;
    GetRect().SetAnchor(Anchor::At(Vec2(0.5f)));
    GetRect().SetSizeDelta(kTileSize);
    Object().SetPosition(target);
}

}  // namespace mibbo::rewards
