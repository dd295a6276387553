/*
 * Shows a pop-up with a list of agreements and keeps its confirm button disabled until each is
 * ticked. Open creates it from a prefab and calls Prepare, which tints the camera and connects the
 * controls; from then on clicks drive Tick and Confirm. kAgreements ties these together: it names
 * the rows to look up, the document behind each link and, by its length, the number of ticks
 * needed.
 */
#include "services/consent/velmora_policy_popup.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "services/account/click_sound.h"
#include "services/account/settings/velmora_vid_wrapper.h"

namespace mibbo::services {
namespace {

struct Agreement {
    std::string_view row;
    void (*openDocument)();
};

// Each entry needs an object of the same name under root/checklist in the prefab, with a link_btn
// and a check_btn; otherwise the lookup throws DataError.
constexpr Agreement kAgreements[] = {
    {"privacy", VelmoraVIDWrapper::OpenPrivacyPolicy},
    {"terms", VelmoraVIDWrapper::OpenTerms},
    {"terms_app", VelmoraVIDWrapper::OpenTermsApp},
};
constexpr int nMaxCheckCount = std::size(kAgreements);
constexpr Color kBackground{253 / 255.f, 244 / 255.f, 179 / 255.f};

Ref<VelmoraPolicyPopup> instance;

template <class T>
T& Part(const SceneObject& popup, const std::string& path) {
    const Ref<SceneObject> object = popup.FindChild("root/" + path);
    if (!object || !object->Find<T>())
        throw DataError(fmt::format("root/{} needs a {}", path, TypeOf<T>().name));
    return *object->Find<T>();
}

template <class T>
T& PartOfRow(const SceneObject& popup, const Agreement& agreement, std::string_view name) {
    return Part<T>(popup, fmt::format("checklist/{}/{}", agreement.row, name));
}

}  // namespace

void VelmoraPolicyPopup::Open(std::function<void(bool)> callback) {
    instance =
        Assets::Load<Template>("PolicyScene/Prefabs/PolicyCanvas")->Instantiate().Get<VelmoraPolicyPopup>();
    instance->result = std::move(callback);
    instance->Prepare();
}

Ref<VelmoraPolicyPopup> VelmoraPolicyPopup::Instance() {
    return instance;
}

// Looks up the parts that Prepare will need and drops the results, so that a missing one surfaces
// as the DataError from Part.
void VelmoraPolicyPopup::Check() const {
    Part<Button>(Object(), "ok_btn");
    for (const Agreement& agreement : kAgreements) {
        PartOfRow<Button>(Object(), agreement, "link_btn");
        PartOfRow<Toggle>(Object(), agreement, "check_btn");
    }
}

void VelmoraPolicyPopup::Prepare() {
    if (const Ref<Camera> camera = Camera::Main()) {
        // std::exchange hands back the old value while setting the new one. With no main camera
        // the optional stays empty, and Confirm then leaves the camera alone.
        previousCameraLook = {std::exchange(camera->clear, Camera::Clear::Color),
                              std::exchange(camera->background, kBackground)};
    }
    confirmButton = Part<Button>(Object(), "ok_btn");
    confirmButton->interactable = false;
    confirmButton->onClick.Connect(this, &VelmoraPolicyPopup::Confirm);
    for (const Agreement& agreement : kAgreements) {
        PartOfRow<Button>(Object(), agreement, "link_btn").onClick.Connect(this, agreement.openDocument);
        PartOfRow<Toggle>(Object(), agreement, "check_btn")
            .onValueChanged.Connect(this, &VelmoraPolicyPopup::Tick);
    }
}

void VelmoraPolicyPopup::Tick(bool on) {
    PlayClickSound();
    // The count starts at 0, so the toggles must start unticked in the prefab. The third tick
    // enables the button; unticking one gives 2, below 3, and disables it again.
    nCheckCount += on ? 1 : -1;
    confirmButton->interactable = nCheckCount >= nMaxCheckCount;
}

void VelmoraPolicyPopup::Confirm() {
    PlayClickSound();
    // Calling an empty std::function would throw, so an absent callback is skipped.
    if (result) result(true);
    StoredSettings::SetInt(kAgreedKey, 1);
    StoredSettings::Save();
    if (const Ref<Camera> camera = Camera::Main(); camera && previousCameraLook) {
        camera->clear = previousCameraLook->clear;
        camera->background = previousCameraLook->background;
    }
    Object().Destroy();
}

MIBBO_REGISTER(VelmoraPolicyPopup);

}  // namespace mibbo::services
