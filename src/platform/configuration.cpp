/*
 * Builds a Configuration from its defaults, then the settings files in turn, then a forced
 * service. An address may begin with the mark `{service}`, which stays in the text until
 * UseService puts the origin in its place. Read calls UseService itself when the service is known;
 * for a local one it is left to the caller, who must do it before the addresses are used. Reading,
 * forcing and filling in addresses all go through `kAddresses`.
 */
#include "platform/configuration.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/storage/storage.h"

namespace mibbo::platform {
namespace {

constexpr std::string_view kFileName = "mibbo.conf";
constexpr std::string_view kServiceMark = "{service}";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Address {
    std::string_view key;
    std::string Configuration::* field;
};

// An address field without an entry here could neither be set from a file nor be pointed at the
// service.
constexpr Address kAddresses[] = {
    {"event_log", &Configuration::eventLog},
    {"version_file", &Configuration::versionFile},
    {"game_backend", &Configuration::gameBackend},
    {"account", &Configuration::account},
    {"account_test", &Configuration::accountTest},
    {"content_api", &Configuration::contentApi},
    {"content_api_test", &Configuration::contentApiTest},
    {"streams", &Configuration::streams},
    {"content_delivery", &Configuration::contentDelivery},
    {"content_delivery_test", &Configuration::contentDeliveryTest},
    {"privacy_page", &Configuration::privacyPage},
    {"terms_page", &Configuration::termsPage},
    {"app_terms_page", &Configuration::appTermsPage},
    {"licences_page", &Configuration::licencesPage},
};

// Text of blanks alone comes out empty: the first search is capped at the size, and the second
// finds nothing, where npos + 1 is 0. The carriage return is for files with Windows line ends, as
// getline removes only the newline.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r"), text.size()));
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
}

std::string_view CheckedAddress(std::string_view text, SourceLine where = {}) {
    const std::optional<Url> url = Url::Parse(text);
    if (url && (url->scheme == "https" || (url->scheme == "http" && url->IsLoopback()))) return text;
    throw DataError(fmt::format("'{}' is not an https address, nor an http one on this machine", text),
                    where);
}

void ReadSetting(Configuration& configuration, std::string_view line, SourceLine where) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw DataError("expected KEY = VALUE", where);
    // The split is at the first equals sign, so a value may contain more of them.
    const std::string_view key = Trimmed(line.substr(0, equals));
    const std::string_view value = Trimmed(line.substr(equals + 1));

    if (key == "service") {
        // "local" is stored as the empty text that WantsLocalService looks for.
        configuration.service = value == "local" ? "" : CheckedAddress(value, where);
    } else if (key == "interstitials" || key == "account_kit") {
        if (value != "on" && value != "off") throw DataError("expected on or off", where);
        (key == "interstitials" ? configuration.interstitials : configuration.accountKit) = value == "on";
    } else if (key == "face_model") {
        configuration.faceModel = value;
    } else if (const auto* address = std::ranges::find(kAddresses, key, &Address::key);
               address != std::end(kAddresses)) {
        // A marked address is not checked, being no whole URL until the origin is filled in.
        configuration.*address->field =
            value.starts_with(kServiceMark) ? value : CheckedAddress(value, where);
    } else {
        throw DataError(fmt::format("there is no setting '{}'", key), where);
    }
}

void PointAtService(std::string& address) {
    // Replaces scheme and host, up to the first slash after "://", and keeps the path. With no
    // such slash the whole text becomes the mark. Text that does not parse as a URL is left alone.
    if (Url::Parse(address)) address.replace(0, address.find('/', address.find("://") + 3), kServiceMark);
}

const FrameHook kShutdown{Phase::Shutdown, [] { Configuration::Current() = {}; }};

}  // namespace

Configuration Configuration::Load(std::string_view forcedService) {
    return Read({Application::RootFolder() / kFileName, Storage::RootFolder() / kFileName}, forcedService);
}

Configuration Configuration::Read(const std::vector<std::filesystem::path>& files,
                                  std::string_view forcedService) {
    Configuration configuration;
    for (const std::filesystem::path& file : files) {
        std::string whole = ReadWholeFile(file).value_or("");
        // Some editors begin a file with a byte-order mark.
        if (whole.starts_with(kByteOrderMark)) whole.erase(0, kByteOrderMark.size());
        std::istringstream lines(whole);
        std::string text;
        for (int number = 1; std::getline(lines, text); ++number) {
            const std::string_view line = Trimmed(text);
            // A # counts only at the start of a line; after a value it is part of the value.
            if (line.empty() || line.starts_with('#')) continue;
            // A family that starts the app from the menu would never see an error, so a line that cannot
            // be read leaves its setting as it was, and the app starts.
            try {
                ReadSetting(configuration, line, {file.string(), number});
            } catch (const DataError& error) {
                Log::Warning("[Configuration] Ignored: {}", error.what());
            }
        }
    }
    if (!forcedService.empty()) {
        // This stands outside the try, so a bad forced service reaches the caller. Whole addresses
        // get the mark here, for UseService to fill in below.
        configuration.service = CheckedAddress(forcedService);
        for (const Address& address : kAddresses) PointAtService(configuration.*address.field);
    }
    if (!configuration.WantsLocalService()) configuration.UseService(configuration.service);
    return configuration;
}

Configuration& Configuration::Current() {
    static Configuration current;
    return current;
}

void Configuration::UseService(std::string_view origin) {
    // Slashes at the end are dropped, so that a path after the mark does not begin with two. Read
    // passes `service` itself, so the text is copied before it is overwritten.
    service = std::string(origin.substr(0, origin.find_last_not_of('/') + 1));
    for (const Address& address : kAddresses) {
        std::string& text = this->*address.field;
        // The mark is used up here, so a later call changes `service` but not the addresses
        // already filled in.
        if (text.starts_with(kServiceMark)) text.replace(0, kServiceMark.size(), service);
    }
}

bool Configuration::IsOnService(std::string_view address) const {
    const std::optional<Url> url = Url::Parse(address);
    const std::optional<Url> origin = Url::Parse(service);
    // Origins are compared, not the beginnings of the texts, so a longer host name that starts
    // alike does not match. If either side does not parse, the answer is false.
    return url && origin && url->Origin() == origin->Origin();
}

}  // namespace mibbo::platform
