#pragma once

// Asks, as its scene starts, for what the photos need: the camera, then the pictures folder.

#include "engine/scene/component.h"

namespace mibbo::ar::photos {

class MobilePermissions final : public Component {
public:
    static void Describe(Fields<MobilePermissions>&) {}

    /// Asks for each that is not granted yet, without waiting for the answers.
    void RequestPermissions();
    /// The camera and the pictures folder are both granted.
    static bool HasStoragePermissions();

private:
    void OnStart() override { RequestPermissions(); }
};

}  // namespace mibbo::ar::photos
