/*
 * Presents a single toy in one of two modes and signals when the player leaves. For a fresh prize,
 * Set stores it and AnimationGetItem then runs the timed show with sound and model; for a toy from
 * the shelf, Set alone shows everything and OnDrag turns the model. Both ways go through
 * AttachModel, which replaces the model under the parent. Leaving goes through Close, which hides
 * the preview and destroys that model before the signal is emitted.
 */
#include "rewards/collection_room/preview_collection_item.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "framework/resources/resources_manager.h"
#include "framework/sound/orv_sound_manager.h"

namespace mibbo::rewards {
namespace {

using framework::AudioType;
using framework::ResourcesManager;

constexpr double kHintAfterSeconds = 8;

/// By prize id less one.
constexpr std::string_view kToyTypes[] = {"teddybear",    "trex",    "pteranodon", "triceratops", "brachio",
                                          "veloceraptor", "unicorn", "mibbo",      "pemi",        "tasko",
                                          "mum",          "dad",     "bus",        "car",         "boat",
                                          "train",        "block",   "airplane"};

void SayName(const shell::CSVSurpriseEggData& prize) {
    ResourcesManager::PlayAudio(PreviewCollectionItem::GetToyAudioPath(prize) + "_en");
}

}  // namespace

void PreviewCollectionItem::Describe(Fields<PreviewCollectionItem>& fields) {
    using Self = PreviewCollectionItem;
    fields("m_toyModelObjects", &Self::m_toyModelObjects).Required();
    fields("m_toyGroup", &Self::m_toyGroup).Required();
    fields("m_toyAnimator", &Self::m_toyAnimator).Required();
    fields("m_parentModel", &Self::m_parentModel).Required();
    fields("m_bgImage", &Self::m_bgImage).Required();
    fields("m_gambleGroup", &Self::m_gambleGroup).Required();
    fields("m_collectionGroup", &Self::m_collectionGroup).Required();
    fields("m_collectionBackButton", &Self::m_collectionBackButton).Required();
    fields("m_hint", &Self::m_hint).Required();
    fields.Call("OnClick_GoToCollection", &Self::OnClick_GoToCollection);
    fields.Call("GoToEgg", &Self::GoToEgg);
}
MIBBO_REGISTER(PreviewCollectionItem);

// Type 2 gives Audio/surprise_egg/voice/en/trex, to which SayName adds _en. A type outside 1 to 18
// has no word in the table, so its number becomes the file name: 19 ends in /19.
std::string PreviewCollectionItem::GetToyAudioPath(const shell::CSVSurpriseEggData& prize) {
    const int type = prize.toyType();
    const bool named = type >= 1 && type <= std::ssize(kToyTypes);
    return "Audio/surprise_egg/voice/en/" + (named ? std::string(kToyTypes[type - 1]) : std::to_string(type));
}

void PreviewCollectionItem::SetMode(bool isGamble) const {
    m_gambleGroup->SetActive(isGamble);
    m_collectionGroup->SetActive(!isGamble);
}

void PreviewCollectionItem::Set(Prize prize, bool isGamble) {
    m_csv = std::move(prize);
    SetMode(isGamble);
    AnimationHintActive(false);
    // Gamble mode stops here, because AnimationGetItem attaches the model and shows the toy. The
    // lines below also bring back parts that an earlier AnimationGetItem may have left hidden.
    if (isGamble) return;

    for (const Ref<SceneObject>& part : {m_collectionBackButton, m_bgImage, m_toyGroup})
        part->SetActive(true);
    m_toyAnimator->Play("SurpriseEgg_Toy_Idle");
    AttachModel(m_csv);
    if (m_csv) SayName(*m_csv);
}

// The gamble group stays hidden until the show is over: 1 + 2.5 = 3.5 seconds for a prize, 3 for
// an empty egg. The prize is not stored here, so GoToEgg relies on an earlier Set for m_csv.
Routine PreviewCollectionItem::AnimationGetItem(Prize prize) {
    m_collectionBackButton->SetActive(false);
    m_bgImage->SetActive(prize.has_value());
    m_gambleGroup->SetActive(false);
    AttachModel(prize);
    m_toyGroup->SetActive(true);
    if (prize) {
        framework::OrvSoundManager::Instance()->StopBGM();
        ResourcesManager::I()->PlayAudio(AudioType::ToyAppear);
        m_toyAnimator->Play("SurpriseEgg_Toy_DropToy");
        co_await Seconds(1);
        SayName(*prize);
        co_await Seconds(2.5);
    } else {
        ResourcesManager::I()->PlayAudio(AudioType::EggFail);
        m_toyAnimator->Play("SurpriseEgg_Toy_DropFailed");
        co_await Seconds(3);
    }
    m_gambleGroup->SetActive(true);
}

Asset<Template> PreviewCollectionItem::GetToyModel(const shell::CSVSurpriseEggData& prize) const {
    // Id 1 takes entry 0, and id 0 wraps to a huge index and falls back to the first model. The
    // list needs at least one entry, or at(0) throws.
    const auto index = static_cast<size_t>(prize.id - 1);
    return index < m_toyModelObjects.size() && m_toyModelObjects[index] ? m_toyModelObjects[index]
                                                                        : m_toyModelObjects.at(0);
}

void PreviewCollectionItem::AttachModel(const Prize& prize) {
    DestroyToyModel();
    m_toyModel = prize ? &GetToyModel(*prize)->Instantiate(m_parentModel.Get()) : nullptr;
}

Routine PreviewCollectionItem::GoToEgg() {
    if (m_csv) {
        m_toyAnimator->Play("SurpriseEgg_Toy_OutScenes");
        co_await Seconds(0.5);
    }
    Close();
    callbackGoToEgg.Emit();
}

void PreviewCollectionItem::OnClick_GoToCollection() {
    Close();
    callbackGoToCollection.Emit();
}

void PreviewCollectionItem::Close() {
    SetActive(false);
    DestroyToyModel();
}

void PreviewCollectionItem::AnimationHintActive(bool on) {
    m_hint->SetActive(on);
    // Hiding the hint also restarts the eight seconds, so each drag of the model puts the hint off
    // again.
    if (!on) m_hitTime = Time::Now();
}

void PreviewCollectionItem::OnUpdate() {
    if (m_collectionGroup->IsActiveSelf() && Time::Now() - m_hitTime > kHintAfterSeconds)
        AnimationHintActive(true);
}

void PreviewCollectionItem::OnDrag(const PointerEvent& event) {
    if (!m_collectionGroup->IsActiveSelf() || !m_toyModel) return;
    AnimationHintActive(false);
    // Multiplying from the left turns the toy about the world's upright axis, whatever its present
    // pose. A drag of 100 pixels to the right gives -0.2 * 100 = -20 degrees.
    m_toyModel->SetRotation(AngleAxis(-TOY_DRAG_ROTATE_WEIGHT * event.delta.x, kUp) * m_toyModel->Rotation());
}

void PreviewCollectionItem::OnDragDelegate(const PointerEvent& event) {
    const Ref<Camera> camera = Camera::Main();
    // The present distance is kept as the depth along the finger's ray, so it has to be measured
    // before the preview moves.
    const float distance = glm::distance(Object().Position(), camera->Object().Position());
    Object().SetPosition(camera->ScreenToRay(event.position).At(distance));
}

}  // namespace mibbo::rewards
