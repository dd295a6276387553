/*
 * Decides whether an event pop-up may be shown to the present user. The constructor looks up the
 * history of the event once, and the period and exposure checks share it. IsValidShow runs the
 * checks, passes each result through Logged and combines them, so one refusal is enough to hide
 * the pop-up.
 */
#include "services/events/event_popup_condition_checker.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"

namespace mibbo::services {
namespace {

constexpr double kQuietHoursAfterFirstOpen = 2;

/// A text that cannot be read counts as the earliest time there is.
DateTime TimeOf(std::string_view text) {
    return DateTime::ParseExact(text, kEventTimePattern).value_or(DateTime());
}

// Compares whole texts exactly, so a country code must match in case as well.
bool Lists(const Json& list, const std::string& text) {
    return std::ranges::find(list.Items(), Json(text)) != list.Items().end();
}

bool Logged(std::string_view check, std::string_view inputs, bool state) {
    Log::Info("[EventPopupDebug] :: {} ({}) : {}", check, inputs, state);
    return state;
}

}  // namespace

EventPopupConditionChecker::EventPopupConditionChecker(const EventPopupInfo& info,
                                                       const EventPopupUserData& user)
    : info(info), user(user), history(EventPopupHistoryFileManager::Find(info.Id())) {}

bool EventPopupConditionChecker::IsValidShow() const {
    // Every check runs, so that the log gives all the reasons.
    bool valid = Logged("CheckConditionPeriod", user.presentDateTime.Format(kEventTimePattern),
                        CheckConditionPeriod());
    // Unlike &&, &= evaluates its right side even when valid is already false.
    valid &= Logged("CheckConditionLanguage", user.languageCode, CheckConditionLanguage());
    valid &= Logged("CheckConditionExpose", info.Expose().Dump(), CheckConditionExpose());
    valid &= Logged("CheckConditionFirstOpenTime", StoredSettings::GetString("isFirstOpenAppTime"),
                    CheckConditionFirstOpenTime());
    valid &= Logged("CheckConditionLoginUser", user.isAuthorized ? "signed in" : "signed out",
                    CheckConditionLoginUser());
    // An event without a condition object is limited neither by country nor by installed app.
    if (info.Condition().IsObject()) {
        valid &= Logged("CheckConditionCountry", user.countryCode, CheckConditionCountry());
        valid &= Logged("CheckConditionAppInstalled", info.isDetectAppInstalled ? "found" : "not found",
                        CheckConditionAppInstalled());
    }
    Log::Info("[EventPopupDebug] isValdShow State : {}", valid);
    return valid;
}

bool EventPopupConditionChecker::CheckConditionPeriod() const {
    const Json& start = info.GetToken("start_date");
    const Json& end = info.GetToken("end_date");
    if (start.IsNull() || end.IsNull()) return false;
    // The start is included and the end is not. Once there is a history, its nextTime replaces the
    // start date. An unreadable start therefore opens the period from the beginning, while an
    // unreadable end closes it for good.
    return TimeOf(history ? history->nextTime : TextOf(start)) <= user.presentDateTime &&
           user.presentDateTime < TimeOf(TextOf(end));
}

bool EventPopupConditionChecker::CheckConditionLanguage() const {
    const auto forEveryone = [](std::string_view why) {
        Log::Warning("[EventPopup] {}", why);
        return true;
    };
    if (!info.Language().IsArray()) return forEveryone("The event has no list of languages");
    for (const Json& entry : info.Language().Items()) {
        // Two letters are compared, so "ko-KR" counts as "ko" and matches a user code of "ko" or,
        // after the upper-casing below, "KO". An empty list matches nobody.
        std::string code = TextOf(entry).substr(0, 2);
        // One short code opens the event to every language, whatever the other entries say.
        if (code.size() < 2) return forEveryone("A language code is too short");
        if (code == user.languageCode) return true;
        for (char& letter : code)
            letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        if (code == user.languageCode) return true;
    }
    return false;
}

bool EventPopupConditionChecker::CheckConditionExpose() const {
    if (!history) return true;
    const std::string type = TextOf(info.Expose().At("type"));
    // An event of type "times" or "until_ok" passes with an exposeValue of 1 and fails with 0;
    // other types are not limited by it.
    return (type != "times" && type != "until_ok") || history->exposeValue > 0;
}

bool EventPopupConditionChecker::CheckConditionFirstOpenTime() const {
    const DateTime firstOpen = TimeOf(StoredSettings::GetString("isFirstOpenAppTime"));
    // A first open at 10:00 lets events through from 12:00 on. Without a readable first-open time
    // the wait counts as long past.
    return user.presentDateTime >= firstOpen.AddHours(kQuietHoursAfterFirstOpen);
}

bool EventPopupConditionChecker::CheckConditionLoginUser() const {
    const std::string url = info.Url();
    const bool asksToSignIn = url.find("action=loginpopup") != std::string::npos ||
                              url.find("action=signuppopup") != std::string::npos;
    // Refuses when three things hold together: the user is signed in, the link is the app's own,
    // and it leads to signing in or up. A signed-out user still gets the same event.
    return !(user.isAuthorized && user.IsOwnLink(url) && asksToSignIn);
}

bool EventPopupConditionChecker::CheckConditionCountry() const {
    // A list of allowed countries decides alone; the restricted ones are then not looked at.
    if (const Json* allowed = info.Condition().Find("allowed_country"))
        return Lists(*allowed, user.countryCode);
    return !Lists(info.Condition()["restricted_country"], user.countryCode);
}

bool EventPopupConditionChecker::CheckConditionAppInstalled() const {
    if (!info.Condition().Has("check_scheme")) return true;
    const std::string wanted = info.Condition()["installed"].StringOr();
    if (wanted == "intalled") return info.isDetectAppInstalled;  // Spelt as the version file spells it.
    // "not" requires that the app was not found. Any other text that reaches this line sets no
    // demand.
    return wanted != "not" || !info.isDetectAppInstalled;
}

}  // namespace mibbo::services
