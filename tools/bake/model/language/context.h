// Where in a model the interpreter stands, and the steps that need to know nothing else.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/model/design.h"
#include "bake/model/language/arguments.h"

namespace mibbo::bake::shapes {

/// A lump whose block is being run.
struct OpenLump {
    Lump lump;
    std::vector<Lump> decals;
};

/// What a statement takes over from those it is indented under.
struct Context {
    Mat4 frame{1};  ///< To the model's space; inside a lump, to the lump's.
    Style style;
    int node = 0;
    int figure = 0;
    int shadeGroup = 0;
    int depth = 0;
    bool merging = false;  ///< In a placement without a name, whose nodes are not kept.
    bool otherSide = false;
    const Statement* placement = nullptr;

    OpenLump* open = nullptr;
    Field* field = nullptr;  ///< What shapes are added to.
    float blend = 0;
    std::vector<Mat4> reflections{Mat4(1)};  ///< Each shape is added once for each of these.
};

/// Swaps the endings "_l" and "_r".
std::string OtherSideOf(std::string name);

/// The identity, and one more matrix for each image that `mirror` and `mirror_z` ask for.
std::vector<Mat4> ReadMirrors(Arguments& in);

/// Takes `blend` and `mirror` into the context, and `grow` and `hollow` into an empty field.
Field ReadJoining(Arguments& in, Context& context);

/// Adds what `body` makes as one member, so that its cuts stay its own.
void Gather(Field group, Context context, const std::function<void(const Context&)>& body);

/// A lump with its place and style, and no shape yet.
Lump StartLump(Arguments& in, const Context& context);

void AddShape(const std::string& verb, Arguments& in, Context context);
void AddDecal(Arguments in, Context context);

}  // namespace mibbo::bake::shapes
