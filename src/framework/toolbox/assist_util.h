#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"

/// Downloads, textures and small conversions. A file that fails to download is left as it was.
namespace mibbo::framework::AssistUtil {

/// By FTP, and blocks until done. Gives the server's status line, or after any failure an empty text.
std::string DownloadFile(const std::string& ftpPath, const std::string& FileNameToDownload,
                         const std::string& userName, const std::string& password,
                         const std::filesystem::path& tempDirPath);

// These two send credentials only when both parts are given, and throw std::invalid_argument for a text that
// is no address.
/// Returns at once. `onProgress` hears of each new percentage.
void Download(const std::string& url, const std::filesystem::path& output,
              std::function<void(int)> onProgress = {}, const std::string& id = {},
              const std::string& pw = {});
/// `onProgress` gets the percentage in every frame, and `onComplete` whether the file arrived.
Routine CoDownload(std::string url, std::filesystem::path output,
                   std::function<void(const HttpCall&, int)> onProgress,
                   std::function<void(const HttpCall&, bool)> onComplete, std::string id = {},
                   std::string pw = {});

/// "3_4". A part that is no number is 0.
IVec2 ParseVector2Int(std::string_view data, IVec2 fallback);
/// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic HTML name; white for anything else.
Color GetColorFromHexColorCode(std::string_view hexColor);
/// The size on a canvas of that reference height of a length in density-independent points.
float DPToPixel(float fFixedResoulutionHeight, float fdpHeight, float screenHeight);

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
/// 1 gives the source itself, and 0 a shared black texture.
std::shared_ptr<const Texture> ScaleTexture(std::shared_ptr<const Texture> source, float scaleFactor);
/// Also reads JPEG. Null for a file that is missing or neither.
std::shared_ptr<Texture> LoadPngToTexture(const std::filesystem::path& path);

void ShuffleList(auto& list) {
    Random::Game().Shuffle(list);
}

void ShuffleArray(auto& array) {
    std::span items(array);
    Random::Game().Shuffle(items);
}

}  // namespace mibbo::framework::AssistUtil
