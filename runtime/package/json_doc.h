// The parsed text of a package: simdjson's document, read in place. Elements are small handles
// into the parser's tape; they stay valid while the JsonDocument that made them lives.
#pragma once

#include <memory>
#include <string_view>

#include <simdjson.h>

namespace wm::rt::pkg {

using Json = simdjson::dom::element;
using JsonType = simdjson::dom::element_type;

// Documents nested deeper than this are refused while parsing; a package needs about six levels.
inline constexpr int kMaxJsonDepth = 32;

class JsonDocument {
public:
    // Throws PackageFault on bad syntax or text and on deep nesting.
    explicit JsonDocument(std::string_view text);
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    Json root() const { return root_; }

    // Throws PackageFault naming the first key given twice in one object (inner objects before
    // the one holding them), by its path. The readers notice a repeated key as they go, so the
    // whole walk is needed only to name one, or where no reader looks (notes, faulty places).
    void refuseDuplicateKeys() const;

private:
    // Holds the thread's kept parser while this document lives (or its constructor fails).
    struct KeptLease {
        bool held = false;
        KeptLease() = default;
        KeptLease(const KeptLease&) = delete;
        ~KeptLease();
    };

    KeptLease lease_;
    std::unique_ptr<simdjson::dom::parser> own_;  // when the thread's kept parser will not do
    simdjson::dom::parser* parser_ = nullptr;
    Json root_;
};

// Keys are short and differ mostly in length or first letter: a plain loop beats a call.
inline bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// The member of an object under key, or false when absent. Objects of a package are small, so
// a scan in file order.
inline bool findKey(simdjson::dom::object object, std::string_view key, Json& out) {
    for (auto field : object)
        if (sameKey(field.key, key)) {
            out = field.value;
            return true;
        }
    return false;
}

inline bool isNumber(Json v) {
    JsonType t = v.type();
    return t == JsonType::INT64 || t == JsonType::UINT64 || t == JsonType::DOUBLE;
}

// Unchecked reads: the caller has looked at the type first.
inline std::string_view textOf(Json v) { return std::string_view(v); }
inline double doubleOf(Json v) {
    switch (v.type()) {
        case JsonType::INT64: return static_cast<double>(int64_t(v));
        case JsonType::UINT64: return static_cast<double>(uint64_t(v));
        case JsonType::DOUBLE: return double(v);
        default: return 0;
    }
}

}  // namespace wm::rt::pkg
