#pragma once

#include "engine/core/future.h"
#include "engine/scene/component.h"

namespace mibbo::services {

/// A screen of the account kit, on the top object of its template. It ends once, and then destroys itself.
class AccountScreen : public Component {
public:
    static void Describe(Fields<AccountScreen>& fields);

    /// True while any screen is up: cheap enough to ask every frame.
    static bool AnyShown();

    /// True when the parent went through with it.
    const Future<bool>& Outcome() const { return outcome.GetFuture(); }
    void Finish(bool done);

protected:
    /// A screen that overrides this must call it too.
    void OnCreate() override;

private:
    void OnEnable() final;
    void OnDisable() final;

    Promise<bool> outcome;
};

}  // namespace mibbo::services
