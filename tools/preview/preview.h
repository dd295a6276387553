#pragma once

#include "preview/options.h"

namespace mibbo::preview {

/// Writes the contact sheet. What cannot be shown is told on standard error and left out; returns
/// whether there was nothing of the sort. Throws when a name means nothing.
bool WriteSheet(const Options& options);

}  // namespace mibbo::preview
