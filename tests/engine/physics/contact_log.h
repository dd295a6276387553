/*
 * Gives the physics tests a component that writes contact callbacks down as short lines such as
 * "enter wall", and helpers that place a named collider and list the names of found ones. The
 * callbacks overridden here, 3D and 2D, go through Note, which stores the line and then runs
 * onEach. Take hands the lines over and leaves the log empty, so a check sees only what came since
 * the last one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/flat/collider_2d.h"

namespace mibbo {

class ContactLog final : public Component,
                         public ITriggerListener,
                         public ICollisionListener,
                         public ITriggerListener2D,
                         public ICollisionListener2D {
public:
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::function<void()> onEach = [] {};

private:
    void Note(std::string_view what, const Component& other) {
        // The name is copied into the line before onEach runs, so the hook may destroy objects or
        // throw without losing the line.
        lines.push_back(fmt::format("{} {}", what, other.Object().Name()));
        onEach();
    }

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& hit) override {
        // Above 0.9 the normal leans less than about 26 degrees from upright.
        Note(hit.normal.y > 0.9f ? "land" : "bump", hit.other);
    }
    void OnCollisionExit(const Collision& hit) override { Note("leave", hit.other); }
    // The 2D side notes no stay.
    void OnTriggerEnter2D(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter2D(const Collision2D& hit) override {
        Note(hit.normal.y > 0.9f ? "land" : "bump", hit.other);
    }

    std::vector<std::string> lines;
};

template <class Shape>
Shape& Put(std::string name, Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = SceneObject::Create(std::move(name), parent);
    object.SetPosition(position);
    return object.Add<Shape>();
}

template <class Found>
std::vector<std::string> NamesOf(const std::vector<Ref<Found>>& colliders) {
    std::vector<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->Object().Name());
    return names;
}

}  // namespace mibbo
