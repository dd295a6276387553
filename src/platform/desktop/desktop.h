#pragma once

#include <memory>
#include <string>

#include "engine/core/future.h"

namespace mibbo::platform {

/// The only road from the app to the user's desktop. There is none until a host connects one, so nothing
/// that the driver or a test does can open a browser or raise a notification.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Until the frame loop shuts down.
    static void Connect(std::unique_ptr<Desktop> desktop);
    /// Null when none is connected.
    static Desktop* Connected();

    /// Both take only what Links has checked. Whether something took the link: false at once when no opener
    /// starts, and soon after when it finds nothing to show the link with.
    virtual Future<bool> Open(const std::string& url) = 0;
    virtual Future<bool> HasHandlerFor(const std::string& scheme) = 0;
    /// Fails when there is no notification service.
    virtual Future<> Notify(const std::string& title, const std::string& text) = 0;
    virtual void KeepAwake(bool awake) = 0;
};

/// The desktop of this session, for the window's host.
std::unique_ptr<Desktop> MakeSystemDesktop();

}  // namespace mibbo::platform
