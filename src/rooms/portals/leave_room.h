#pragma once

// The ways out of a room. While a scene change is under way they do nothing at all, so that a late tap cannot
// alter where it leads.

#include <string>

namespace mibbo::rooms {

bool IsLeaving();
void LeaveFor(const std::string& sceneName);
/// For a game that the shared game scene hosts. An empty key leaves the last one standing.
void LeaveForGame(const std::string& dataKey);

}  // namespace mibbo::rooms
