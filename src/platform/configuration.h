#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mibbo::platform {

/// The hosts and switches of mibbo.conf, which explains each. Main thread only.
struct Configuration final {
    /// Reads the file that ships with the app, then the one in the storage's root folder if there is one.
    /// A line that cannot be read is logged, with file and line, and leaves its setting as it was. A
    /// `forcedService` becomes the origin of every address; one that is no good throws DataError.
    static Configuration Load(std::string_view forcedService = {});
    /// The same from any files, later ones overriding earlier ones. Absent files are skipped.
    static Configuration Read(const std::vector<std::filesystem::path>& files,
                              std::string_view forcedService);

    /// What the app goes by. Empty until start-up assigns it, and again after shutdown.
    static Configuration& Current();

    /// The addresses are not whole until UseService has been given the local service's origin.
    bool WantsLocalService() const { return service.empty(); }
    void UseService(std::string_view origin);
    /// Whether the address lies on the service's origin. Pictures that a catalogue or the version file
    /// names are fetched from there alone, so that a list cannot send the app to any other host.
    bool IsOnService(std::string_view address) const;

    std::string service;
    bool interstitials = true;
    bool accountKit = true;
    /// The face tracker's 68-point landmark model. Empty, or a file that is not there: faces are found by
    /// their box alone.
    std::string faceModel;

    std::string eventLog;
    std::string versionFile;
    std::string gameBackend;
    std::string account;
    std::string accountTest;
    std::string contentApi;
    std::string contentApiTest;
    std::string streams;
    std::string contentDelivery;
    std::string contentDeliveryTest;
    std::string privacyPage;
    std::string termsPage;
    std::string appTermsPage;
    std::string licencesPage;
};

}  // namespace mibbo::platform
