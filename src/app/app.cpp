/*
 * Sets the engine up from the options, opens storage, connects the service and then hands over to
 * StartUp. The constructor works in a fixed order: plain settings first, then CheckStart, which
 * can still refuse the run before the data folder is opened, then the service and the stored
 * settings, which both need storage. Start is a separate step, so the host can open its window in
 * between. At the end ~App closes the application first, then the members go in reverse order: the
 * engine guard, the service, the options.
 */
#include "app/app.h"

#include <random>

#include "app/start_up.h"
#include "backend/local_service.h"
#include "engine/assets/bundles.h"
#include "engine/core/application.h"
#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/secure_random.h"
#include "engine/net/network.h"
#include "engine/net/service_key.h"
#include "engine/storage/storage.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "framework/resources/bundle_address_wrapper.h"
#include "platform/configuration.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"

namespace mibbo::app {
namespace {

/// All are read before any is stored, so that a start refused for one of them leaves the stored settings
/// alone.
void ApplyPrefs(const std::vector<std::string>& assignments) {
    std::vector<std::pair<std::string, Json>> prefs;
    for (const std::string& assignment : assignments) {
        // Only the first = splits, so a value may hold more: name="a=b" stores the text a=b under
        // name. Without any = there is no value, and the check below refuses it as it does bad
        // JSON.
        const std::size_t equals = assignment.find('=');
        std::optional<Json> value =
            equals == std::string::npos ? std::nullopt : Json::TryParse(assignment.substr(equals + 1));
        if (!value || !StoredSettings::CanStore(*value))
            throw std::invalid_argument("--pref " + assignment +
                                        ": expected KEY=JSON, with a number or a text");
        prefs.emplace_back(assignment.substr(0, equals), std::move(*value));
    }
    for (const auto& [key, value] : prefs) StoredSettings::SetFromJson(key, value);
}

}  // namespace

void SetWallClock(const std::string& localTime) {
    const std::optional<DateTime> moment = DateTime::Parse(localTime);
    if (!moment) throw std::invalid_argument("'" + localTime + "' is not a time like 2027-03-10T21:00:00");
    WallClock::Set(WallClock::TimePoint(std::chrono::seconds(std::llround(moment->ToUnixSeconds()))));
}

App::EngineGuard::~EngineGuard() {
    Frame::Shutdown();
}

App::App(Options chosen) : options(std::move(chosen)) {
    // Without a seed each start draws its own; the driver's options preset 1.
    Random::SeedAll(options.seed ? *options.seed : std::random_device()());
    if (!options.now.empty()) SetWallClock(options.now);
    Screen::SetWindowSize(options.size);
    Application::SetDeveloperMode(options.developer);
    platform::Locale::Set(options.locale);
    Terms::SetDeviceLanguage(platform::Locale::Language());
    platform::Device::SetClass(options.phone ? platform::DeviceClass::Phone : platform::DeviceClass::Tablet);

    CheckStart(options);
    Storage::Open(options.dataDir);
    ConnectService();
    ApplyPrefs(options.prefs);
    // Its manifests take a while to read, and the window a while to open.
    if (options.StartsAtTheBeginning()) Bundles::PrepareCache({.cacheFolder = CacheFolder()});
}

App::~App() {
    Application::Close();
}

void App::Start() {
    if (options.StartsAtTheBeginning()) {
        Bundles::UseCache(
            {.cacheFolder = CacheFolder(), .siteUrl = framework::BundleAddressWrapper::remotePath()});
    }
    StartUp(options);
}

std::filesystem::path App::CacheFolder() {
    return Storage::RootFolder() / "bundles";
}

void App::ConnectService() {
    auto& configuration = platform::Configuration::Current();
    // Current() gives a reference, so this replaces the configuration that other code reads,
    // StartUp for one.
    configuration = platform::Configuration::Load(options.service);
    if (!configuration.WantsLocalService()) {
        Network::WatchService(configuration.service);
        return;
    }
    // Only the app knows it, so no other program on the machine can use the family's service.
    std::string key = ToBase64Url(SecureRandomBytes(32));
    // The service gets a copy of the key. The key is moved away only at the end, once the service
    // exists and its origin is known.
    service = std::make_unique<backend::LocalService>(
        backend::ServiceOptions{.dataFolder = Storage::RootFolder() / "service",
                                .siteFolder = Application::RootFolder() / "site",
                                .key = key});
    configuration.UseService(service->Origin());
    ServiceKey::Use(service->Origin(), std::move(key));
}

}  // namespace mibbo::app
