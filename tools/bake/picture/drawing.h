#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/compiler.h"
#include "bake/picture/xml_element.h"

namespace mibbo::bake {

/// One picture of an SVG source (content/docs/pictures.md).
struct Drawing {
    std::string key;
    Vec2 size{0};  ///< In viewBox units.
    Vec2 pivot{0.5F};
    Vec4 border{0};  ///< Left, bottom, right, top, in viewBox units.
    float scale = 1;
    float pixelsPerUnit = 100;
    bool alone = false;
    /// Drawn only smaller than designed, so that its page need not keep its finest level while nothing reads
    /// it (`Texture::sendsReadLevelsOnly`). The pictures sharing a folder's pages must agree.
    bool drawnSmaller = false;

    /// The picture's own element, with the file's shared definitions among its children.
    XmlElement svg;
    std::map<std::string, std::string> parameters;
    std::vector<std::string> includes;

    glm::ivec2 Texels() const;
    /// A plain SVG document, with includes, parameters and palette colours filled in.
    std::string ToDocument(Content& content) const;
};

std::vector<Drawing> ReadDrawings(const Source& source);

}  // namespace mibbo::bake
