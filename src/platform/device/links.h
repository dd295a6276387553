#pragma once

#include <string_view>

#include "engine/core/future.h"

/// Hands links to the browser or to the app that owns their scheme. Links may come from a server, so they
/// never meet a shell, and anything that could name a local file or pass for an option is refused.
namespace mibbo::platform::Links {

/// False when the link is refused or the opener cannot be started. Without a desktop it is only traced.
bool Open(std::string_view url);

/// The same, and later whether anything took the link: a computer may have no browser to show a page with.
Future<bool> OpenAndConfirm(std::string_view url);

/// Whether some app would take the link. Without a desktop, only web links count. It never fails.
Future<bool> CanOpen(std::string_view url);

}  // namespace mibbo::platform::Links
