#pragma once

#include "engine/core/jobs.h"
#include "platform/desktop/desktop.h"

namespace mibbo {

/// A desktop whose opener starts, and then finds a browser or does not.
class Computer final : public platform::Desktop {
public:
    explicit Computer(bool hasBrowser) : hasBrowser(hasBrowser) {}

    Future<bool> Open(const std::string&) override {
        return Jobs::Run([shows = hasBrowser] { return shows; });
    }
    Future<bool> HasHandlerFor(const std::string&) override {
        return Jobs::Run([] { return true; });
    }
    Future<> Notify(const std::string&, const std::string&) override {
        return Jobs::Run([] {});
    }
    void KeepAwake(bool) override {}

private:
    bool hasBrowser;
};

}  // namespace mibbo
