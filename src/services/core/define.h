/*
 * Gathers constants and small inline helpers that build download addresses, local paths and
 * digests. The helpers build on one another: the video address starts from CDN_URL, the photo
 * paths from the data folder. Addresses are functions rather than constants because they read the
 * current configuration at each call.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/crypto/digest.h"
#include "engine/storage/storage.h"
#include "platform/configuration.h"

/// Constants, places and digests that the whole app shares.
namespace mibbo::services::Define {

inline constexpr float HOME_APP_ICON_SIZE_WIDTH = 311;
inline constexpr float HOME_APP_ICON_SIZE_HEIGHT = 312;
inline constexpr int SURPRISE_EGG_CRACK_MAX_COUNT = 10;
inline constexpr float SURPRISE_EGG_GAMBLE_SUCCES_PERCENT = 80;
inline constexpr float SURPRISE_HINT_WAIT_TIME_SEC = 8;
inline constexpr float SILHOUETTE_ANSWER_HINT_WAIT_TIME_SEC = 8;
inline constexpr int SILHOUETTE_ANSWER_WRONG_COUNT = 3;
inline constexpr float PROFILE_PHOTO_SIZE = 220;
inline constexpr float TANGRAM_HINT_WAIT_TIME_SEC = 8;

inline constexpr char CDN_PROJECT_FOLDER[] = "mibbo_phone";
inline constexpr char PROJECT_VIDEO_FOLDER[] = "Video";
inline constexpr char PROJECT_AUDIO_FOLDER[] = "Audio";
inline constexpr char PROJECT_PHOTO_FOLDER[] = "Photo";
inline constexpr char PHOTO_NAME[] = "UserPhoto";

inline std::string CDN_URL_PRODUCTION() {
    return platform::Configuration::Current().contentDelivery;
}
inline std::string CDN_URL_TEST() {
    return platform::Configuration::Current().contentDeliveryTest;
}
// Picks between production and test for URL_VIDEO_DOWNLOAD, which follows whatever is returned
// here.
inline std::string CDN_URL() {
    return CDN_URL_PRODUCTION();
}
// Gives the delivery address followed by /mibbo_phone/Video, with no slash at the end.
inline std::string URL_VIDEO_DOWNLOAD() {
    return CDN_URL() + '/' + CDN_PROJECT_FOLDER + '/' + PROJECT_VIDEO_FOLDER;
}

inline std::filesystem::path DEVICE_DOWNLOAD_PATH() {
    return Storage::DataFolder();
}
inline std::filesystem::path PATH_USER_PHOTO() {
    return DEVICE_DOWNLOAD_PATH() / PROJECT_PHOTO_FOLDER / PHOTO_NAME;
}
// concat appends to the file name itself, giving Photo/UserPhoto.png; the / operator would make
// ".png" an entry inside a folder UserPhoto.
inline std::filesystem::path PATH_USER_PHOTO_PNG() {
    return PATH_USER_PHOTO().concat(".png");
}

// The first two give raw bytes, the last the MD5 digest in hexadecimal.
inline std::string GetHashByMD5(std::string_view text) {
    return Md5(text);
}
// The 32 bytes may include zeros, so the result must not be handled as a C string.
inline std::string GetHashBySHA256(std::string_view text) {
    return Sha256(text);
}
// The 16 bytes of the digest become 32 characters.
inline std::string GetHashString(std::string_view text) {
    return ToHex(Md5(text));
}

}  // namespace mibbo::services::Define
