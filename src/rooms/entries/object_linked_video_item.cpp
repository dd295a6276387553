/*
 * A touch on the prop stores where Mibbo is to return, then asks the shared catalogue lookup to
 * leave for the film linked to `objectKey`. Without a key, or with `useGlobalVideoManager` off,
 * the lookup is not tried.
 */
#include "rooms/entries/object_linked_video_item.h"

#include "rooms/entries/object_linked_video.h"
#include "rooms/portals/player_return_position.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

void ObjectLinkedVideoItem::Describe(Fields<ObjectLinkedVideoItem>& fields) {
    fields("objectKey", &ObjectLinkedVideoItem::objectKey);
    fields("useGlobalVideoManager", &ObjectLinkedVideoItem::useGlobalVideoManager);
    fields.Call("SetObjectKey", &ObjectLinkedVideoItem::SetObjectKey);
    fields.Call("TestPlayVideo", &ObjectLinkedVideoItem::TestPlayVideo);
}
MIBBO_REGISTER(ObjectLinkedVideoItem);

void ObjectLinkedVideoItem::OnTouch(Vec3) {
    if (!shell::CommonUtilities::CheckTouchable()) return;
    PlayerReturnPosition::StoreFor(Object());
    if (Object().Name() == "pr_fruitbowl" || Object().Name() == "pr_cookie_Grp")
        ITouchableExtensions::PlayItemButtonSound();
    if (useGlobalVideoManager && !objectKey.empty() && TryPlayObjectLinkedVideo())
        ITouchableExtensions::PlayItemButtonSound();
}

bool ObjectLinkedVideoItem::TryPlayObjectLinkedVideo() const {
    // The `rooms::` is needed, because this method's own name hides the free function. `Optional`
    // lets an entry that has only an address play.
    return rooms::TryPlayObjectLinkedVideo(objectKey, "ObjectLinkedVideoItem", FileRecord::Optional);
}

}  // namespace mibbo::rooms
