/*
 * Decides whether a slot shows its prize's icon or the toy itself, and runs the toy's short
 * performances. The animator's enabled flag is the state shared by the parts: it is on while a
 * clip runs, so a tap and the idle loop start PlayOnce only when it is off. Nothing can play until
 * Set has made a toy for a collected prize.
 */
#include "rewards/collection_room/gamble_collection_item.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "shell/collection/data_manager.h"

namespace mibbo::rewards {

void GambleCollectionItem::Describe(Fields<GambleCollectionItem>& fields) {
    fields("m_animators", &GambleCollectionItem::m_animators);
    fields("m_group", &GambleCollectionItem::m_group).Required();
    fields("m_button", &GambleCollectionItem::m_button).Required();
    fields("m_iconImage", &GambleCollectionItem::m_iconImage).Required();
    fields("m_shadowImage", &GambleCollectionItem::m_shadowImage).Required();
}
MIBBO_REGISTER(GambleCollectionItem);

void GambleCollectionItem::OnCreate() {
    m_button->onClick.Connect(this, [this] {
        if (m_animator && !m_animator->IsEnabled()) StartRoutine(PlayOnce());
    });
}

void GambleCollectionItem::OnEnable() {
    m_coAni.Stop();
    m_coAni = StartRoutine(Idle());
}

void GambleCollectionItem::Set(std::optional<shell::CSVSurpriseEggData> prize) {
    m_csv = std::move(prize);
    m_collected = m_csv && shell::DataManager::Instance()->IsExistCollection(m_csv->id);
    m_iconImage->Object().SetActive(m_csv.has_value());
    m_iconImage->SetNativeSize();
    m_iconImage->color = m_collected ? kClear : kWhite;
    m_shadowImage->Object().SetActive(m_collected);

    if (m_collected && !m_animator) {
        // Id 1 takes entry 0. Id 0 would give -1, which the cast turns into a huge index, so it
        // fails the bounds check and no toy is made.
        const auto index = static_cast<size_t>(m_csv->id - 1);
        if (index < m_animators.size() && m_animators[index])
            m_animator = m_animators[index]->Instantiate(m_group.Get()).GetInChildren<Animator>();
    }
    if (!m_animator) return;
    m_animator->Object().SetActive(m_collected);
    // Rewinding before the animator goes off leaves the toy frozen in the first pose of its clip.
    Rewind();
    m_animator->SetEnabled(false);
}

void GambleCollectionItem::Rewind() const {
    m_animator->SetEnabled(true);
    m_animator->Rebind();
    m_animator->Advance(0);
}

Routine GambleCollectionItem::PlayOnce() {
    Rewind();
    // The wait also ends when other code switches the animator off, as
    // SurpriseEggCollection::SetRandomAnimation does; otherwise a frozen clip would never reach 1.
    co_await While{
        [this] { return m_animator->IsEnabled() && m_animator->CurrentState().normalizedTime < 1; }};
    m_animator->SetEnabled(false);
}

Routine GambleCollectionItem::Idle() {
    constexpr float kLongestRestSeconds = 10;
    while (true) {
        co_await Seconds(Random::Cosmetic().Range(0.f, kLongestRestSeconds));
        if (m_animator && m_animator->Object().IsActive() && !m_animator->IsEnabled()) co_await PlayOnce();
    }
}

}  // namespace mibbo::rewards
