#pragma once

#include <string_view>

#include "engine/core/future.h"

/// Hands web links to the browser. Links may come from a server, so they never meet a shell, and only http
/// and https leave the app: any other scheme could run a script, reach another machine or name a local file.
namespace mibbo::platform::Links {

/// False when the link is refused, which is logged, or the opener cannot be started. Without a desktop it is
/// only traced.
bool Open(std::string_view url);

/// The same, and later whether anything took the link: a computer may have no browser to show a page with.
/// It fails at once when the link is refused.
Future<bool> OpenAndConfirm(std::string_view url);

/// Whether some app would take the link, which Open may still refuse. Without a desktop, only web links
/// count. It never fails.
Future<bool> CanOpen(std::string_view url);

}  // namespace mibbo::platform::Links
