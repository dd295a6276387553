// The lines that make one shape, panel or decal.
#pragma once

#include <string_view>

#include "bake/model/design.h"
#include "bake/model/language/arguments.h"

namespace mibbo::bake::shapes {

struct PlacedForm {
    Form form;
    Mat4 frame{1};
};

bool IsShapeWord(std::string_view word);
PlacedForm ReadShape(std::string_view word, Arguments& arguments);

/// Reads what follows a panel's centre.
Panel ReadPanel(Arguments& arguments, std::vector<Vec4> colors);
/// Reads what follows a decal's colour.
Decal ReadDecal(Arguments& arguments, bool hasPicture);

/// Takes the options that lumps inherit.
void ReadStyle(Arguments& arguments, Style& style);
/// `toShape` leads from the lump's space to that of the shape the picture is aligned with.
std::optional<Picture> ReadPicture(Arguments& arguments, const Mat4& toShape);

}  // namespace mibbo::bake::shapes
