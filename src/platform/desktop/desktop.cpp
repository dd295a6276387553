/*
 * Holds the one connected desktop, owned here until the shutdown phase destroys it. Connecting
 * another replaces and destroys the former.
 */
#include "platform/desktop/desktop.h"

#include "engine/core/frame.h"

namespace mibbo::platform {
namespace {

std::unique_ptr<Desktop> connected;

const FrameHook kShutdown{Phase::Shutdown, [] { connected.reset(); }};

}  // namespace

void Desktop::Connect(std::unique_ptr<Desktop> desktop) {
    connected = std::move(desktop);
}

Desktop* Desktop::Connected() {
    return connected.get();
}

}  // namespace mibbo::platform
