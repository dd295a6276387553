// One function for each kind of asset. Each takes a full key, and throws when it cannot show it.
#pragma once

#include <string>

#include "engine/assets/asset_name.h"
#include "preview/options.h"
#include "preview/sheet.h"

namespace mibbo::preview {

/// A model, template or scene: from several sides, or as the screen shows it if it brings a camera
/// or belongs to the interface.
Panel ShowObjects(const AssetName& asset, const Options& options);
/// Models or templates in a row, at their true sizes.
Panel ShowTogether(const std::vector<AssetName>& assets, const Options& options);
/// A model or template cut in the ways that `Options::cuts` names, each from both sides.
Panel ShowCuts(const AssetName& asset, const Options& options);
/// Strips of frames, all from one standpoint.
Panel ShowClip(const std::string& key, const AssetName& actor, const Options& options);
Panel ShowEffect(const std::string& key, const Options& options);
Panel ShowPicture(const std::string& key, const Options& options);
Panel ShowSound(const std::string& key);

}  // namespace mibbo::preview
