#pragma once

#include <array>

#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "services/core/app_settings.h"

namespace mibbo {
class Button;
class UiRect;
}  // namespace mibbo

namespace mibbo::services {

/// Lists, with a picture each, the permissions that the app needs and those that it may use. It holds the
/// time scale at 0 until it is confirmed, and then destroys its object; confirmed once, it never shows again.
class PermissionNoticeBase : public Component {
public:
    /// The stored setting that is 1 once the notice is confirmed.
    static constexpr char kConfirmedKey[] = "permissionNotice";

    static void Describe(Fields<PermissionNoticeBase>& fields);

protected:
    virtual PermissionFlags Flags() const = 0;
    /// Entries count from 0: internet, network state, camera, recording, storage.
    virtual Asset<Picture> PictureOf(std::size_t entry) const = 0;
    virtual void OnConfirmed() {}

private:
    using Selection = std::array<bool, 5>;

    void OnCreate() final;
    void PlacePictures(UiRect& list, const Selection& selection);
    void FitViewToContents();
    void Confirm();

    Ref<UiRect> contents;
    Ref<UiRect> requiredList;
    Ref<UiRect> optionalList;
    Ref<SceneObject> noticeImage;
    Ref<SceneObject> noticeText;
    Ref<Button> button;
    /// Sits on each picture, and says in words what the permission is for.
    Ref<SceneObject> caption;
    /// What shows of `contents`, and the sheet that holds it: both shrink when the lists are short.
    Ref<UiRect> view;
    Ref<UiRect> sheet;
};

namespace Util {

/// The notice of the template "Permission/Prefabs/PermissionCanvas", with flags and pictures of its own.
class VelmoraPermissionNotice final : public PermissionNoticeBase {
public:
    static void Describe(Fields<VelmoraPermissionNotice>& fields);

private:
    PermissionFlags Flags() const override { return flags; }
    Asset<Picture> PictureOf(std::size_t entry) const override;

    PermissionFlags flags{.OptionalCamera = true, .OptionalRecord = true, .OptionalWriteExternal = true};
    std::vector<Asset<Picture>> permissionImages;
};

}  // namespace Util

namespace Permission {

/// Takes its flags from the app's settings, and leads on through the parental gate to the account pop-up.
class VelmoraPermissionNotice final : public PermissionNoticeBase {
private:
    PermissionFlags Flags() const override { return VelmoraSettingAppInfomation::Instance()->permissions; }
    Asset<Picture> PictureOf(std::size_t entry) const override;
    void OnConfirmed() override;
};

}  // namespace Permission

}  // namespace mibbo::services
