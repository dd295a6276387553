/*
 * Parses XML with libxml2 and copies the tree into XmlElement values that own their strings, so
 * nothing refers to the libxml2 document once ParseXml returns. Convert walks the tree recursively
 * and gives each element the path and line that Refuse reports. ToXml turns an element back into
 * text.
 */
#include "bake/picture/xml_element.h"

#include <libxml/parser.h>

#include <memory>

namespace mibbo::bake {
namespace {

std::string ToString(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

XmlElement Convert(const xmlNode& node, const std::string& path) {
    XmlElement element;
    element.path = path;
    element.line = static_cast<int>(xmlGetLineNo(&node));
    // A text run keeps an empty name, by which ToXml tells it from an element.
    if (node.type != XML_ELEMENT_NODE) {
        element.text = ToString(node.content);
        return element;
    }
    element.name = ToString(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        // libxml2 keeps the value in a child node, and an empty value has none. The name comes
        // without its prefix, so xlink:href is stored as href.
        element.attributes[ToString(attribute->name)] =
            attribute->children ? ToString(attribute->children->content) : "";
    }
    for (const xmlNode* child = node.children; child; child = child->next) {
        // Drops comments and the blank text that only indents tags.
        if (child->type == XML_ELEMENT_NODE || (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child))) {
            element.children.push_back(Convert(*child, path));
        }
    }
    return element;
}

// Apostrophes can stay as they are, because ToXml puts values in double quotes.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace

// The pointer leads into the map, so it lasts only as long as that entry.
const std::string* XmlElement::Attribute(const std::string& attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

void XmlElement::Refuse(std::string_view message) const {
    throw Refusal(path, line, message);
}

std::string XmlElement::ToXml() const {
    if (name.empty()) return Escaped(text);
    std::string xml = "<" + name;
    // The map yields attributes sorted by name, so their order in the source does not affect the
    // output.
    for (const auto& [attribute, value] : attributes) xml += " " + attribute + "=\"" + Escaped(value) + "\"";
    xml += ">";
    for (const auto& child : children) xml += child.ToXml();
    return xml + "</" + name + ">";
}

XmlElement ParseXml(const Source& source) {
    // A local static is initialised once, and other threads wait for it, so no thread parses
    // before libxml2 is set up.
    [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(),
                                                                              xmlFreeParserCtxt);
    const std::string& bytes = source.Bytes();
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOCDATA),
        xmlFreeDoc);
    if (!document) {
        // The parser prints nothing itself, so its error is fetched here. Only the first line of
        // the message is kept; without an error record, the line is 0.
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        const std::string message = error && error->message ? error->message : "not XML";
        throw Refusal(source.path, error ? error->line : 0, message.substr(0, message.find('\n')));
    }
    return Convert(*xmlDocGetRootElement(document.get()), source.path);
}

}  // namespace mibbo::bake
