#pragma once

#include "drive/command.h"
#include "engine/core/json.h"

namespace mibbo::drive {

/// `face ...`: scripts the face that the camera's tracker reports, so that the camera's games play without
/// a camera. Answers with what a tracker now reads.
Json::Object ScriptFace(Command& command);

}  // namespace mibbo::drive
