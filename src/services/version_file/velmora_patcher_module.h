#pragma once

#include <filesystem>

#include "engine/core/routine.h"

/// Brings in the remote version file, or the copy from an earlier run, and notes the day's first opening.
namespace mibbo::services::VelmoraPatcherModule {

inline constexpr char LastOpenDateKey[] = "LastOpenDate";

/// Ends with the VelmoraPatchDataContainer filled, if there was anything to fill it from.
Routine SetupPatcherModule();
Routine SetupPath();

void CheckFirstOpenToday();
bool IsFirstTimeOpenToday();
void SetFirstTimeOpenToday(bool first);

bool IsEnableInternet();
/// Whether there is anywhere to get the file from.
bool CheckVersionFileWhenFirstOpen(const std::filesystem::path& cacheFile);

}  // namespace mibbo::services::VelmoraPatcherModule
