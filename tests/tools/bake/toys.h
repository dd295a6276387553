/*
 * Declares a component and a table whose fields cover many kinds of data: numbers, colours,
 * assets, references, events, lists and maps. Tests can fill them from data files.
 */
#pragma once

#include "engine/render/picture.h"
#include "engine/scene/event.h"
#include "engine/scene/table.h"
#include "engine/scene/template.h"

namespace mibbo::bake {

inline constexpr std::string_view kSquare =
    R"(<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="coral"/></svg>)";

class TestToy final : public Component {
public:
    static void Describe(Fields<TestToy>& fields);
    void Squeak() {}
    // Rejects negative sizes by throwing; 0 and the default of 1 pass.
    void Check() const override {
        if (size < 0) throw DataError("is inside out");
    }

    float size = 1;
    Color paint;
    Asset<Picture> picture;
    Asset<Template> spawns;
    Ref<SceneObject> partner;
    Event<> onTap;
};

class TestToyBox final : public Table {
public:
    static void Describe(Fields<TestToyBox>& fields);

    std::vector<Asset<Picture>> pictures;
    std::map<std::string, int> counts;
    Asset<Template> toy;
    std::string sceneName;
};

}  // namespace mibbo::bake
