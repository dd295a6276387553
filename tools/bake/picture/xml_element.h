#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/compiler.h"

namespace mibbo::bake {

/// An element of an SVG source, without namespaces. A run of text is an element with no name.
struct XmlElement {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<XmlElement> children;
    std::string text;
    std::string path;
    int line = 0;

    /// Null when absent.
    const std::string* Attribute(const std::string& attribute) const;
    [[noreturn]] void Refuse(std::string_view message) const;
    std::string ToXml() const;
};

/// The root element. Refuses what is not well-formed.
XmlElement ParseXml(const Source& source);

}  // namespace mibbo::bake
