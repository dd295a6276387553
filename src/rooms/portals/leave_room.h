#pragma once

// The ways out of a room. While a scene change is under way they do nothing at all, so that a late tap cannot
// alter where it leads. Nor do they lead to a scene or game that this build does not have: with no wipe and
// no lock, what the thing does in the room is all it does, and the child plays on.

#include <string>

namespace mibbo::rooms {

bool IsLeaving();
/// False for a scene that this build does not have.
bool CanLeaveFor(const std::string& sceneName);
/// The same for a game of the shared game scene; an empty key asks about the last one.
bool CanLeaveForGame(const std::string& dataKey);

/// True when the scene change has begun. What is to go with it may follow then, in the same frame: the scene
/// is left a frame later at the earliest.
bool LeaveFor(const std::string& sceneName);
/// For a game that the shared game scene hosts. An empty key leaves the last one standing.
bool LeaveForGame(const std::string& dataKey);
/// To the face camera, which keeps the mask closed until it has turned the screen.
bool LeaveForCamera();

}  // namespace mibbo::rooms
