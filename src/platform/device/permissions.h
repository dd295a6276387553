#pragma once

// What a parent has allowed the app. Answers are kept across runs, and no refusal is final. Main thread only.

#include "engine/core/future.h"
#include "engine/core/signal.h"

namespace mibbo::platform {

enum class Permission { Camera, Microphone, Storage, Notifications };

namespace Permissions {

bool IsGranted(Permission permission);
/// Whether it was ever granted or refused.
bool IsAnswered(Permission permission);

/// Prompts, unless it is granted already or was refused twice, and gives the answer. Requests made while its
/// prompt is up share it.
Future<bool> Request(Permission permission);
/// Stands in for a phone's settings page: offers each refused permission again.
void OpenSettings();

/// As a switch in the settings does: what is switched off here is not requested again.
void Set(Permission permission, bool granted);
/// Raised after each answer. A phone's prompt takes the focus and gives it back; ours does this instead.
Signal<Permission, bool>& Answered();

}  // namespace Permissions

}  // namespace mibbo::platform
