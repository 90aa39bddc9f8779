// libFuzzer target for the feed's XML reader: every input gives a tree or an error, never both;
// an accepted tree keeps within the nesting limit, and the document it came from had no DOCTYPE
// and no entity beyond the predefined ones and character references (pugixml, asked to keep
// everything raw, is the judge).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/net/xml_feed.h"

namespace {

constexpr int kMaxDepth = 64;  // as the reader promises

bool withinDepth(const wm::rt::XmlElement& e, int depth) {
    if (depth > kMaxDepth || e.name.empty()) return false;
    for (const auto& c : e.children)
        if (!withinDepth(c, depth + 1)) return false;
    return true;
}

bool knownReferencesOnly(std::string_view raw) {
    for (size_t at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
        size_t semi = raw.find(';', at);
        if (semi == std::string_view::npos) return false;
        std::string_view name = raw.substr(at + 1, semi - at - 1);
        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos") continue;
        if (name.empty() || name[0] != '#') return false;
        bool hex = name.size() > 1 && name[1] == 'x';
        std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        for (char c : digits)
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
                return false;
    }
    return true;
}

bool noDoctypeNorUnknownEntity(const pugi::xml_node& node) {
    if (node.type() == pugi::node_doctype) return false;
    if (node.type() == pugi::node_pcdata && !knownReferencesOnly(node.value())) return false;
    if (node.type() == pugi::node_element)  // a declaration's attributes are never expanded
        for (const auto& a : node.attributes())
            if (!knownReferencesOnly(a.value())) return false;
    for (const auto& c : node.children())
        if (!noDoctypeNorUnknownEntity(c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto r = wm::rt::parseXml(text, "fuzz.xml");
    if (r.ok() != r.error.empty()) __builtin_trap();
    if (!r.ok()) return 0;
    if (!withinDepth(*r.root, 1)) __builtin_trap();
    // The lookups the feed reader makes.
    for (const auto& c : r.root->children) {
        if (r.root->child(c.name) == nullptr) __builtin_trap();
        for (const auto& [key, value] : c.attributes)
            if (!c.attribute(key)) __builtin_trap();
        (void)r.root->childText(c.name);
    }
    pugi::xml_document raw;
    unsigned keepAll = pugi::parse_full & ~pugi::parse_escapes;
    if (raw.load_buffer(text.data(), text.size(), keepAll, pugi::encoding_utf8) &&
        !noDoctypeNorUnknownEntity(raw))
        __builtin_trap();
    return 0;
}
