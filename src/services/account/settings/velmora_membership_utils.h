#pragma once

namespace mibbo::services::VelmoraMembershipUtils {

bool CheckNetworkState();
/// The same, but offline it also tells the parent so.
bool IsEnableInternet();

/// False while offline, even if a parent is signed in.
bool IsAuthorized();
bool IsFirstLogin();
/// The account kit calls it after a first sign-in; this app has nothing to do then.
inline void ActionFirstLogin() {}

void SetGeoIP(bool state);
bool isAvailableCountry();

}  // namespace mibbo::services::VelmoraMembershipUtils
