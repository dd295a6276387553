/*
 * Builds a notice from two sets of permission flags, one row for each flag that is set, and fits
 * the layout to the rows. Creation either confirms at once, gives up because there is nothing to
 * list, or freezes time and waits for the button. The two final classes differ in where flags and
 * pictures come from; one of them also goes on to a further step after confirmation.
 */
#include "services/consent/velmora_permission_notice.h"

#include "engine/assets/assets.h"
#include "engine/core/screen.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/orv_resource_loader.h"
#include "services/account/membership_manager.h"

namespace mibbo::services {
namespace {

// Each is also the term of its caption.
constexpr std::string_view kPictureNames[] = {"orvpermission_internet", "orvpermission_network_state",
                                              "orvpermission_camera", "orvpermission_record",
                                              "orvpermission_write_external"};
// The height of a list before its first entry, so an empty list keeps this much.
constexpr float kEmptyListHeight = 30;
constexpr float kEntryHeight = 221;
constexpr float kPortraitMatch = 0.38f;

}  // namespace

void PermissionNoticeBase::Describe(Fields<PermissionNoticeBase>& fields) {
    fields("contents", &PermissionNoticeBase::contents).Required();
    fields("requiredList", &PermissionNoticeBase::requiredList).Required();
    fields("optionalList", &PermissionNoticeBase::optionalList).Required();
    fields("noticeImage", &PermissionNoticeBase::noticeImage).Required();
    fields("noticeText", &PermissionNoticeBase::noticeText).Required();
    fields("button", &PermissionNoticeBase::button).Required();
    fields("caption", &PermissionNoticeBase::caption).Required();
    // These two are not required, so FitViewToContents checks for them before use.
    fields("view", &PermissionNoticeBase::view);
    fields("sheet", &PermissionNoticeBase::sheet);
}

void PermissionNoticeBase::OnCreate() {
    // An earlier confirmation takes the same path as the button, so OnConfirmed runs again each
    // time that such a notice is created.
    if (StoredSettings::GetInt(kConfirmedKey) != 0) return Confirm();

    // A square screen counts as portrait.
    Object().Get<Canvas>()->match = Screen::Width() > Screen::Height() ? 1 : kPortraitMatch;
    button->onClick.Connect(this, &PermissionNoticeBase::Confirm);

    const PermissionFlags flags = Flags();
    // The order must match kPictureNames, since the position alone ties a flag to its picture and
    // caption.
    const Selection required{flags.RequireInternet, flags.RequireNetworkState, flags.RequireCamera,
                             flags.RequireRecord, flags.RequireWriteExternal};
    const Selection optional{flags.OptionalInternet, flags.OptionalNetworkState, flags.OptionalCamera,
                             flags.OptionalRecord, flags.OptionalWriteExternal};
    if (optional == Selection{}) {
        // With nothing to list, the object goes without being confirmed: no setting is stored and
        // OnConfirmed does not run.
        if (required == Selection{}) return Object().Destroy();
        for (const std::string_view name : {"Optional_title", "Optional_desc", "Optional_offset"}) {
            const Ref<SceneObject> part = Object().FindDescendant(name);
            if (!part) continue;
            part->SetActive(false);
            // Hiding a part does not shrink `contents`, so its height is taken off by hand.
            if (const Ref<UiRect> rect = part->Get<UiRect>())
                contents->SetSizeDelta(contents->SizeDelta() - Vec2{0, rect->Size().y});
        }
    }

    // Comes after the early returns, so that time stands still only for a notice that stays up to
    // be confirmed.
    Time::SetScale(0);
    PlacePictures(*requiredList, required);
    PlacePictures(*optionalList, optional);
    // Needs the final height of `contents`, so it follows both lists.
    FitViewToContents();
    noticeImage->SetActive(true);
    noticeText->SetActive(false);
}

void PermissionNoticeBase::PlacePictures(UiRect& list, const Selection& selection) {
    // Two chosen entries give 30 + 2 * 221 = 472, which becomes the list's height and is also
    // added to `contents`.
    float height = kEmptyListHeight;
    for (std::size_t entry = 0; entry < selection.size(); ++entry) {
        if (!selection[entry]) continue;
        SceneObject& row =
            SceneObject::Create(fmt::format("Permission_{}", kPictureNames[entry]), &list.Object());
        Image& image = row.Add<Image>();
        image.picture = PictureOf(entry);
        // Without a picture the row is still made and still gets its caption.
        if (image.picture) image.SetNativeSize();

        SceneObject& words = caption->Clone(&row);
        words.Get<Text>()->text = Terms::Translate(kPictureNames[entry]);
        // Switches the copy on even if the caption it was cloned from is inactive.
        words.SetActive(true);
        height += kEntryHeight;
    }
    list.SetSizeDelta({list.SizeDelta().x, height});
    contents->SetSizeDelta(contents->SizeDelta() + Vec2{0, height});
}

// Two short lists would otherwise end in a blank as tall as a third.
void PermissionNoticeBase::FitViewToContents() {
    if (!view) return;
    // A view of 900 over contents of 700 has 200 to spare, and both view and sheet lose that much.
    // Contents taller than the view give 0, so nothing grows.
    const Vec2 spare{0, std::max(view->Size().y - contents->Size().y, 0.f)};
    view->SetSizeDelta(view->SizeDelta() - spare);
    if (sheet) sheet->SetSizeDelta(sheet->SizeDelta() - spare);
}

void PermissionNoticeBase::Confirm() {
    Time::SetScale(1);
    // Saved before OnConfirmed, so the confirmation is already stored when the next step begins.
    StoredSettings::SetInt(kConfirmedKey, 1);
    StoredSettings::Save();
    OnConfirmed();
    Object().Destroy();
}

void Util::VelmoraPermissionNotice::Describe(Fields<VelmoraPermissionNotice>& fields) {
    fields.Inherit<PermissionNoticeBase>();
    fields.Inline(&VelmoraPermissionNotice::flags);
    fields("permissionImages", &VelmoraPermissionNotice::permissionImages);
}
MIBBO_REGISTER(Util::VelmoraPermissionNotice);

Asset<Picture> Util::VelmoraPermissionNotice::PictureOf(std::size_t entry) const {
    // A list with fewer pictures than entries gives null for the rest, which PlacePictures
    // accepts.
    return entry < permissionImages.size() ? permissionImages[entry] : nullptr;
}

Asset<Picture> Permission::VelmoraPermissionNotice::PictureOf(std::size_t entry) const {
    // Entry 2, for example, loads "PermissionNotice/Images/orvpermission_camera".
    return Assets::Load<Picture>(fmt::format("PermissionNotice/Images/{}", kPictureNames[entry]));
}

void Permission::VelmoraPermissionNotice::OnConfirmed() {
    // The callback captures nothing of the notice, because Confirm destroys the object right after
    // this call. A gate that is not passed opens no pop-up.
    MembershipManager::ShowKidsLock([](const BooleanResultData& gate) {
        if (gate.Result())
            framework::OrvResourceLoader::Load<Template>("Prefabs/PopupLoginInfo_portrait")->Instantiate();
    });
}
// Both classes have the same unqualified name, so this one is registered under a name of its own.
MIBBO_REGISTER_AS(Permission::VelmoraPermissionNotice, "VelmoraPermissionNoticeWithAccount");

}  // namespace mibbo::services
