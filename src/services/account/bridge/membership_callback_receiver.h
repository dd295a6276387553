#pragma once

#include "engine/scene/component.h"

namespace mibbo::services {

/// Where the account kit's answers arrive. The kit knows it only by its object's name and those of its calls.
class MembershipCallbackReceiver final : public Component {
public:
    static void Describe(Fields<MembershipCallbackReceiver>& fields);
    /// Made on first use. It outlasts scene loads.
    static Ref<MembershipCallbackReceiver> Instance();

    void OnVIDCallback(const std::string& message);
    void OnAndroidVIDCallback(const std::string& message);
    void OnBooleanResultCallback(const std::string& message);
    void OnStatusResult(const std::string& message);
    void OnMoreAppsClosedCallback();

private:
    void OnCreate() override;
};

namespace MembershipEventManager {

/// Passes whether to synchronise, and the platform's number.
Signal<bool, int>& onMoreAppsCloseEvent();
void MoreAppsCloseCallback();

}  // namespace MembershipEventManager

}  // namespace mibbo::services
