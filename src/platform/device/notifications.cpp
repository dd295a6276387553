/*
 * Keeps a list of notifications in memory and in a device file, and shows them as they fall due.
 * Schedule puts one in its place by time, and a hook in each frame's Deliver phase takes the first
 * off the list once its time has come. It is then shown only if the permission is granted, and
 * listeners of Arrived are told. The list must stay sorted, since only its front is looked at.
 */
#include "platform/device/notifications.h"

#include <algorithm>
#include <optional>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/storage/storage.h"
#include "platform/desktop/desktop.h"
#include "platform/device/device_file.h"
#include "platform/device/permissions.h"
#include "platform/overlay/toasts.h"

namespace mibbo::platform::Notifications {
namespace {

constexpr std::string_view kFile = "notifications.json";
/// Local time without an offset: ten in the morning stays ten in the morning in another zone.
constexpr std::string_view kDuePattern = "yyyy-MM-ddTHH:mm:ss";

// Empty until first needed, then sorted by due time. Shutdown empties it, so that a later use
// loads the file again.
std::optional<std::vector<Notification>> waiting;

std::vector<Notification> Load() {
    std::vector<Notification> loaded;
    const Json stored = ReadDeviceFile(kFile);
    if (!stored.IsArray()) return loaded;
    for (const Json& entry : stored.Items()) {
        if (const auto due = DateTime::ParseExact(entry["due"].StringOr(), kDuePattern)) {
            loaded.push_back({entry["id"].IntOr(0), entry["title"].StringOr(), entry["text"].StringOr(), *due,
                              entry["data"].StringOr()});
        } else {
            Log::Warning("[Notifications] Skipped a damaged entry");
        }
    }
    std::ranges::stable_sort(loaded, {}, &Notification::due);
    const auto firstToCome = std::ranges::upper_bound(loaded, DateTime::Now(), {}, &Notification::due);
    // Drops the lapsed ones but the latest. At ten o'clock, with entries due at 8, 9 and 11,
    // firstToCome points at 11, so 8 goes and 9 stays at the front for the next frame. When
    // nothing has lapsed there is no entry before firstToCome, hence the check. The file itself
    // keeps the dropped ones until the next Store.
    if (firstToCome != loaded.begin()) loaded.erase(loaded.begin(), firstToCome - 1);
    return loaded;
}

bool Store(const std::vector<Notification>& notifications) {
    Json::Array entries;
    for (const Notification& each : notifications) {
        entries.push_back(Json::Object{{"id", each.id},
                                       {"title", each.title},
                                       {"text", each.text},
                                       {"due", each.due.Format(kDuePattern)},
                                       {"data", each.data}});
    }
    return WriteDeviceFile(kFile, entries);
}

void Show(const Notification& notification) {
    Desktop* desktop = Desktop::Connected();
    const Future<> shown = desktop ? desktop->Notify(notification.title, notification.text) : Future<>();
    // The callback has its own copy of the text, since the service may answer after the
    // notification is gone.
    shown.Then([text = notification.text](const Future<>& result) {
        if (result.Failed()) Toasts::Show(text, ToastLength::Long);
    });
    // Listeners hear of it without waiting for the service's answer.
    Arrived().Emit(notification);
}

void ShowWhatIsDue() {
    // Loading before the data folder is open would settle on an empty list, and the stored ones
    // would then not be read.
    if (!waiting && !Storage::IsOpen()) return;
    // At most one is shown in a frame, so several that are due together take successive frames.
    if (Waiting().empty() || waiting->front().due > DateTime::Now()) return;
    // Copied and taken off the list before it is shown, because a listener may call Schedule,
    // which replaces the list. Without the permission it is gone all the same.
    const Notification due = waiting->front();
    waiting->erase(waiting->begin());
    Store(*waiting);
    if (Permissions::IsGranted(Permission::Notifications)) Show(due);
}

void Shutdown() {
    waiting.reset();
    Arrived().DisconnectAll();
}

const FrameHook kShow{Phase::Deliver, ShowWhatIsDue};
const FrameHook kShutdown{Phase::Shutdown, Shutdown};

}  // namespace

bool Schedule(Notification notification) {
    if (notification.text.empty()) return false;
    // Made local first, because the list is ordered by this time and the stored form carries no
    // offset.
    notification.due = notification.due.ToLocal();
    // The changes are made to a copy that replaces the list only once it is stored, so a failed
    // write leaves the waiting ones as they were.
    std::vector<Notification> changed = Waiting();
    std::erase_if(changed, [&](const Notification& other) { return other.id == notification.id; });
    // Goes in after any others with the same due time, so those show in the order they were
    // scheduled.
    changed.insert(std::ranges::upper_bound(changed, notification.due, {}, &Notification::due), notification);
    if (!Store(changed)) return false;

    waiting = std::move(changed);
    Trace::Record("notification", notification.text,
                  {{"id", notification.id},
                   {"due", notification.due.Format(kDuePattern)},
                   {"title", notification.title}});
    return true;
}

const std::vector<Notification>& Waiting() {
    if (!waiting) waiting = Load();
    return *waiting;
}

Signal<const Notification&>& Arrived() {
    static Signal<const Notification&> arrived;
    return arrived;
}

}  // namespace mibbo::platform::Notifications
