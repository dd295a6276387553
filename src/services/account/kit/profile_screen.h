#pragma once

#include "engine/ui/text.h"
#include "services/account/kit/account_screen.h"

namespace mibbo::services {

/// All that the account service knows of the parent.
class ProfileScreen final : public AccountScreen {
public:
    static void Describe(Fields<ProfileScreen>& fields);

private:
    void OnCreate() override;

    Ref<Text> email;
    Ref<Text> number;
    Ref<Text> joined;
};

}  // namespace mibbo::services
