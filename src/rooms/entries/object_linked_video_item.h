#pragma once

#include "engine/scene/component.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

/// A prop that plays the film which the catalogue links to its key.
class ObjectLinkedVideoItem final : public Component, public ITouchable {
public:
    static void Describe(Fields<ObjectLinkedVideoItem>& fields);

    void OnTouch(Vec3 point) override;
    bool TryPlayObjectLinkedVideo() const;
    void TestPlayVideo() { OnTouch(Object().Position()); }

    void SetObjectKey(std::string key) { objectKey = std::move(key); }
    const std::string& GetObjectKey() const { return objectKey; }

private:
    std::string objectKey;
    bool useGlobalVideoManager = true;
};

}  // namespace mibbo::rooms
