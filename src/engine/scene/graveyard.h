#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace mibbo {

class Component;
class SceneObject;

/// Deferred destruction, for the engine's own use.
namespace Graveyard {

/// Destroys it at the end of this frame, or of the first frame after the delay.
void Schedule(SceneObject& object, float delaySeconds = 0);
void Schedule(Component& component);
/// Keeps the memory of something destroyed until no hook or routine can still be running in it.
void Bury(std::unique_ptr<Referable> remains);

}  // namespace Graveyard

}  // namespace mibbo
