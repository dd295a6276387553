/*
 * Gives each term key a constant, which the settings pop-up passes to Translate to get the text it
 * shows. The values are what the terms are looked up by, so changing one here means changing it in
 * the term data too, while a constant's own name may differ from its value.
 */
#pragma once

/// The terms of the settings and consent pop-ups.
namespace mibbo::services::VelmoraVIDPopupTextKey {

inline constexpr const char* settingPopupKey = "setting_popup";
inline constexpr const char* loginKey = "sign_in";
inline constexpr const char* signupKey = "create_account";
// Labels a button that is shown only when IsAuthorized is true, so it is hidden offline as well.
inline constexpr const char* logoutKey = "sign_out";
// Shares one label with descLoginKey: this one while IsAuthorized is true, the other one
// otherwise.
inline constexpr const char* myaccountKey = "my_account";
inline constexpr const char* accountDetailsKey = "account_details";
inline constexpr const char* descLoginKey = "desc_sign_in";
inline constexpr const char* descContentLangKey = "desc_content_language";
inline constexpr const char* policyKey = "policy";
inline constexpr const char* termsKey = "terms_service";
inline constexpr const char* oslKey = "open_source_license";
inline constexpr const char* loginFreeVedioKey = "sign_in_free_video";
inline constexpr const char* loginFreeVedioCheckKey = "sign_in_free_video_check";
inline constexpr const char* freeVideoCheckKey = "free_video_check";
inline constexpr const char* temrsPolicyKey = "terms_and_policy";
inline constexpr const char* termsPolicyAppKey = "terms_and_policy_app";
inline constexpr const char* agreeTermsAppKey = "agree_terms_app";
inline constexpr const char* agreeTermsKey = "agree_terms";
inline constexpr const char* agreePolicy = "agree_policy";
inline constexpr const char* readMoreKey = "read_more";
inline constexpr const char* checkKey = "check";

}  // namespace mibbo::services::VelmoraVIDPopupTextKey
