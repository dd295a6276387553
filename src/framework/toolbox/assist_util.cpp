#include "framework/toolbox/assist_util.h"

#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/net/transfer.h"
#include "engine/storage/files.h"
#include "framework/text/string_utils.h"
#include "framework/toolbox/texture_utils.h"

namespace mibbo::framework::AssistUtil {
namespace {

constexpr std::uint64_t kLargestDownloadBytes = 2ULL << 30;

HttpRequest RequestFor(const std::string& url, const std::filesystem::path& output, const std::string& user,
                       const std::string& password) {
    HttpRequest request{.url = url, .saveTo = output, .maxBytes = kLargestDownloadBytes, .allowFtp = true};
    request.user = user;
    request.password = password;
    return request;
}

HttpCall Begin(const std::string& url, const std::filesystem::path& output, const std::string& id,
               const std::string& pw) {
    if (!Url::Parse(url)) throw std::invalid_argument("'" + url + "' is not an address");
    const bool signsIn = !id.empty() && !pw.empty();
    return Http::Send(signsIn ? RequestFor(url, output, id, pw) : RequestFor(url, output, {}, {}));
}

int PercentOf(const HttpCall& call) {
    return static_cast<int>(call.Progress() * 100);
}

Routine ReportProgress(HttpCall call, std::function<void(int)> onProgress) {
    int reported = 0;
    while (!call.IsDone()) {
        if (PercentOf(call) != reported) onProgress(reported = PercentOf(call));
        co_await NextFrame{};
    }
    if (call.Response().Ok() && reported != 100) onProgress(100);
}

}  // namespace

std::string DownloadFile(const std::string& ftpPath, const std::string& FileNameToDownload,
                         const std::string& userName, const std::string& password,
                         const std::filesystem::path& tempDirPath) {
    const std::filesystem::path output = tempDirPath / std::filesystem::path(FileNameToDownload).filename();
    TransferControl control;
    const HttpResponse reply =
        Transfer(RequestFor(ftpPath + '/' + FileNameToDownload, output, userName, password), control);
    if (reply.Ok()) return reply.statusText;
    Log::Info("[AssistUtil] {}", reply.error);
    return {};
}

void Download(const std::string& url, const std::filesystem::path& output,
              std::function<void(int)> onProgress, const std::string& id, const std::string& pw) {
    const HttpCall call = Begin(url, output, id, pw);
    if (onProgress) StartTask(ReportProgress(call, std::move(onProgress)));
}

Routine CoDownload(std::string url, std::filesystem::path output,
                   std::function<void(const HttpCall&, int)> onProgress,
                   std::function<void(const HttpCall&, bool)> onComplete, std::string id, std::string pw) {
    const HttpCall call = Begin(url, output, id, pw);
    while (!call.IsDone()) {
        if (onProgress) onProgress(call, PercentOf(call));
        co_await NextFrame{};
    }
    if (onComplete) onComplete(call, call.Response().Ok());
}

IVec2 ParseVector2Int(std::string_view data, IVec2 fallback) {
    const std::vector<std::string> parts = StringUtils::Split(data, '_');
    if (parts.size() != 2) return fallback;
    return {StringUtils::ParseInt(parts[0]).value_or(0), StringUtils::ParseInt(parts[1]).value_or(0)};
}

Color GetColorFromHexColorCode(std::string_view hexColor) {
    static const std::map<std::string, std::string_view> kNames{
        {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
        {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
        {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
        {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"}};
    std::string text = StringUtils::ToLower(hexColor);
    if (const auto named = kNames.find(text); named != kNames.end()) text = named->second;
    if (text.size() == 5)
        text = fmt::format("{0}{1}{1}{2}{2}{3}{3}{4}{4}", text[0], text[1], text[2], text[3], text[4]);
    return Color::FromHex(text).value_or(kWhite);
}

float DPToPixel(float fFixedResoulutionHeight, float fdpHeight, float screenHeight) {
    constexpr float kPointsPerInch = 160;
    return Screen::Dpi() * fFixedResoulutionHeight / screenHeight / kPointsPerInch * fdpHeight;
}

std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    return TextureUtils::ScaleTexture(source, targetWidth, targetHeight);
}

std::shared_ptr<const Texture> ScaleTexture(std::shared_ptr<const Texture> source, float scaleFactor) {
    static const std::shared_ptr<const Texture> kBlackTexture = Texture::Create(4, 4, TextureFormat::Opaque);
    if (scaleFactor == 1) return source;
    if (scaleFactor == 0) return kBlackTexture;
    const auto scaled = [&](int length) {
        return std::max(1, static_cast<int>(std::lrint(static_cast<float>(length) * scaleFactor)));
    };
    const std::shared_ptr<Texture> result =
        ScaleTexture(*source, scaled(source->Width()), scaled(source->Height()));
    result->mipmapped = false;
    return result;
}

std::shared_ptr<Texture> LoadPngToTexture(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return nullptr;
    return Texture::Decode({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
}

}  // namespace mibbo::framework::AssistUtil
