/*
 * Fills its texts once from the current session, as the screen is created, so a later change of
 * the session shows only when the screen is opened anew.
 */
#include "services/account/kit/profile_screen.h"

#include "engine/core/date_time.h"
#include "engine/text/terms.h"
#include "services/account/kit/account_session.h"

namespace mibbo::services {

MIBBO_REGISTER(ProfileScreen);

void ProfileScreen::Describe(Fields<ProfileScreen>& fields) {
    fields.Inherit<AccountScreen>();
    fields("email", &ProfileScreen::email).Required();
    fields("number", &ProfileScreen::number).Required();
    fields("joined", &ProfileScreen::joined).Required();
}

void ProfileScreen::OnCreate() {
    // Keeps the click sounds that the base connects to the buttons.
    AccountScreen::OnCreate();
    const AccountSession& session = AccountSession::Current();
    email->text = session.email;
    number->text = std::to_string(session.userId);
    // The stored time counts seconds in UTC. It is turned into local time before formatting, so an
    // account made late in the evening shows that day and not the next.
    const DateTime created = DateTime::FromUnixSeconds(static_cast<double>(session.createdUnixSeconds));
    joined->text = created.ToLocal().Format(Terms::Translate("account_date_pattern"), Terms::Language());
}

}  // namespace mibbo::services
