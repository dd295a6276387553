/*
 * Queues objects and components for destruction and keeps buried remains in memory until the frame
 * ends. EndFrame alternates between destroying what is due and freeing what was buried, until
 * neither has work left.
 */
#include "engine/scene/graveyard.h"

#include "engine/core/frame.h"
#include "engine/scene/component.h"

namespace mibbo::Graveyard {
namespace {

struct DoomedObject {
    Ref<SceneObject> object;
    double due;
};

std::vector<DoomedObject> doomedObjects;
std::vector<Ref<Component>> doomedComponents;
std::vector<std::unique_ptr<Referable>> buried;

bool DestroyWhatIsDue() {
    bool destroyedAny = !doomedComponents.empty();
    // The queue is taken out first, because destruction hooks may schedule more while the loop
    // runs.
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
        if (component) component->DestroyNow();
    }
    for (const DoomedObject& doomed : std::exchange(doomedObjects, {})) {
        if (!doomed.object) continue;
        // Scheduled at time 10 with a delay of 2, an object is due at 12: at 11.9 it goes back
        // into the queue, at 12 it is destroyed.
        if (doomed.due > Time::Now()) {
            doomedObjects.push_back(doomed);
            continue;
        }
        doomed.object->DestroyNow();
        destroyedAny = true;
    }
    return destroyedAny;
}

void EndFrame() {
    // A destruction hook may doom more.
    while (DestroyWhatIsDue() || !buried.empty()) std::exchange(buried, {}).clear();
}

const FrameHook kEndFrame{Phase::EndOfFrame, EndFrame};
const FrameHook kShutdown{Phase::Shutdown, EndFrame, -40};

}  // namespace

void Schedule(SceneObject& object, float delaySeconds) {
    doomedObjects.push_back({object, Time::Now() + delaySeconds});
}

void Schedule(Component& component) {
    doomedComponents.emplace_back(component);
}

void Bury(std::unique_ptr<Referable> remains) {
    buried.push_back(std::move(remains));
}

}  // namespace mibbo::Graveyard
