// The feed is read with pugixml, but only after a scan that refuses what pugixml would pass
// through unchecked: a DOCTYPE (the door to entity tricks) and entity references it does not know.
#include "runtime/net/xml_feed.h"

#include <pugixml.hpp>

#include <array>
#include <vector>

namespace wm::rt {
namespace {

constexpr int kMaxDepth = 64;  // a feed is three levels deep; deeper is an attack or a mistake

std::string locate(std::string_view where, std::string_view text, size_t offset, const std::string& what) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::string(where) + ": line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + what;
}

bool isDigits(std::string_view s, bool hex) {
    if (s.empty()) return false;
    for (char c : s) {
        bool ok = (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
        if (!ok) return false;
    }
    return true;
}

bool knownReference(std::string_view name) {
    static constexpr std::array<std::string_view, 5> predefined{"amp", "lt", "gt", "quot", "apos"};
    for (auto p : predefined)
        if (name == p) return true;
    if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x';
        std::string_view digits = name.substr(hex ? 2 : 1);
        if (!isDigits(digits, hex) || digits.size() > 8) return false;
        unsigned long v = std::stoul(std::string(digits), nullptr, hex ? 16 : 10);
        return v != 0 && v <= 0x10FFFF;
    }
    return false;
}

// Offset and reason of the first thing refused, or npos.
size_t scanForRefused(std::string_view text, std::string* what) {
    auto skipTo = [&](size_t from, std::string_view end) {
        size_t at = text.find(end, from);
        return at == std::string_view::npos ? text.size() : at + end.size();
    };
    bool inTag = false;  // between a tag's "<" and its ">"
    char quote = 0;      // inside one of its quoted values: the quote that closes it
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            size_t semi = text.find(';', i);
            std::string_view name =
                semi == std::string_view::npos || semi - i > 12 ? std::string_view{} : text.substr(i + 1, semi - i - 1);
            if (!knownReference(name)) {
                *what = "unknown entity reference";
                return i;
            }
            i = semi + 1;
        } else if (inTag) {
            // An attribute value may hold "<!--" or "<?" as plain characters; taken for markup,
            // they would hide the rest of the document from this scan.
            if (quote) {
                if (text[i] == quote) quote = 0;
            } else if (text[i] == '"' || text[i] == '\'') {
                quote = text[i];
            } else if (text[i] == '>') {
                inTag = false;
            }
            ++i;
        } else if (text.compare(i, 4, "<!--") == 0) {
            i = skipTo(i + 4, "-->");
        } else if (text.compare(i, 9, "<![CDATA[") == 0) {
            i = skipTo(i + 9, "]]>");
        } else if (text.compare(i, 2, "<?") == 0) {
            i = skipTo(i + 2, "?>");
        } else if (text.compare(i, 2, "<!") == 0) {
            *what = "DOCTYPE and other declarations are not accepted";
            return i;
        } else {
            inTag = text[i] == '<';
            ++i;
        }
    }
    return std::string_view::npos;
}

bool convert(const pugi::xml_node& node, XmlElement& out, int depth) {
    if (depth > kMaxDepth) return false;
    out.name = node.name();
    for (const auto& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
    for (const auto& c : node.children()) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
            out.text += c.value();
        } else if (c.type() == pugi::node_element) {
            out.children.emplace_back();
            if (!convert(c, out.children.back(), depth + 1)) return false;
        }
    }
    return true;
}

}  // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

std::optional<std::string> XmlElement::attribute(std::string_view attrName) const {
    for (const auto& [k, v] : attributes)
        if (k == attrName) return v;
    return std::nullopt;
}

std::string XmlElement::childText(std::string_view childName) const {
    const XmlElement* c = child(childName);
    return c ? c->text : std::string{};
}

// The same rule on the tree pugixml itself reads, escapes kept as written: where pugixml parts
// the text differently from the scan (a declaration's quoted values, say), this still holds.
bool onlyKnownReferences(std::string_view raw) {
    for (size_t at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
        size_t semi = raw.find(';', at);
        if (semi == std::string_view::npos || semi - at > 12 || !knownReference(raw.substr(at + 1, semi - at - 1)))
            return false;
    }
    return true;
}

// Walked without recursion: depth is refused later, with its own message.
bool treeIsPlain(const pugi::xml_node& top) {
    std::vector<pugi::xml_node> todo{top};
    while (!todo.empty()) {
        pugi::xml_node node = todo.back();
        todo.pop_back();
        if (node.type() == pugi::node_doctype) return false;
        if (node.type() == pugi::node_pcdata && !onlyKnownReferences(node.value())) return false;
        if (node.type() == pugi::node_element)
            for (const auto& a : node.attributes())
                if (!onlyKnownReferences(a.value())) return false;
        for (const auto& c : node.children()) todo.push_back(c);
    }
    return true;
}

XmlParseResult parseXml(std::string_view text, std::string_view where) {
    XmlParseResult result;
    std::string what;
    if (size_t at = scanForRefused(text, &what); at != std::string_view::npos) {
        result.error = locate(where, text, at, what);
        return result;
    }
    pugi::xml_document raw;
    const unsigned keepAll = pugi::parse_full & ~pugi::parse_escapes;
    if (raw.load_buffer(text.data(), text.size(), keepAll, pugi::encoding_utf8) && !treeIsPlain(raw)) {
        result.error = std::string(where) + ": DOCTYPE or unknown entity reference";
        return result;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = locate(where, text, static_cast<size_t>(parsed.offset), parsed.description());
        return result;
    }
    pugi::xml_node root = doc.document_element();
    if (!root) {
        result.error = std::string(where) + ": no root element";
        return result;
    }
    XmlElement tree;
    if (!convert(root, tree, 1)) {
        result.error = std::string(where) + ": elements nested more than " + std::to_string(kMaxDepth) + " deep";
        return result;
    }
    result.root = std::move(tree);
    return result;
}

}  // namespace wm::rt
