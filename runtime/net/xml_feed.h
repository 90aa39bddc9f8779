// Small XML documents (the more-games feed) read into a plain tree. No DTD is accepted and no
// entity other than the five predefined ones and character references is known, so a hostile
// document can neither expand nor fetch anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wm::rt {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // in document order
    std::string text;  // character data directly inside, CDATA included
    std::vector<XmlElement> children;

    const XmlElement* child(std::string_view childName) const;  // first of that name, or null
    std::optional<std::string> attribute(std::string_view attrName) const;
    std::string childText(std::string_view childName) const;  // empty when absent
};

struct XmlParseResult {
    std::optional<XmlElement> root;
    std::string error;  // "<where>: line L, column C: what", empty on success
    bool ok() const { return root.has_value(); }
};

// where names the document in errors (an address or a file).
XmlParseResult parseXml(std::string_view text, std::string_view where = "document");

}  // namespace wm::rt
