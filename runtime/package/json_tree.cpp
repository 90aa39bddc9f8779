#include "runtime/package/json_tree.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

double JsonValue::asDouble() const {
    switch (type) {
        case Type::Integer: return static_cast<double>(integer);
        case Type::Unsigned: return static_cast<double>(unsigned_);
        case Type::Float: return number;
        default: return 0;
    }
}

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& m : members)
        if (sameKey(m.key, key)) return &m.value;
    return nullptr;
}

namespace {

using json = nlohmann::json;

// Turns parser events into a JsonValue tree. The open values are each the last element of their
// parent, and a parent only grows after its open child closes, so the pointers stay valid.
class TreeBuilder {
public:
    JsonValue document;

    bool null() {
        place();
        return true;
    }
    bool boolean(bool v) {
        JsonValue& j = place();
        j.type = JsonValue::Type::Boolean;
        j.boolean = v;
        return true;
    }
    bool number_integer(json::number_integer_t v) {
        JsonValue& j = place();
        j.type = JsonValue::Type::Integer;
        j.integer = v;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t v) {
        JsonValue& j = place();
        if (v <= static_cast<uint64_t>(INT64_MAX)) {
            j.type = JsonValue::Type::Integer;
            j.integer = static_cast<int64_t>(v);
        } else {
            j.type = JsonValue::Type::Unsigned;
            j.unsigned_ = v;
        }
        return true;
    }
    bool number_float(json::number_float_t v, const std::string&) {
        JsonValue& j = place();
        j.type = JsonValue::Type::Float;
        j.number = v;
        return true;
    }
    bool string(std::string& v) {
        JsonValue& j = place();
        j.type = JsonValue::Type::String;
        j.text = std::move(v);
        return true;
    }
    bool binary(json::binary_t&) { return false; }  // JSON text holds none
    bool start_object(std::size_t) { return open(JsonValue::Type::Object); }
    bool start_array(std::size_t) { return open(JsonValue::Type::Array); }
    bool end_object() {
        checkUniqueKeys(*open_.back());
        open_.pop_back();
        return true;
    }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool key(std::string& k) {
        open_.back()->members.emplace_back().key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        fail("", "", "is not valid JSON: " + plainParseMessage(e.what()));
    }

private:
    std::vector<JsonValue*> open_;  // objects and arrays being filled, outermost first

    // The slot for the next value: the document, an array's new element or the last key's value.
    JsonValue& place() {
        if (open_.empty()) return document;
        JsonValue& parent = *open_.back();
        if (parent.type == JsonValue::Type::Array) return parent.items.emplace_back();
        return parent.members.back().value;
    }
    bool open(JsonValue::Type type) {
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth))
            fail("", "", "nests JSON values more than " + std::to_string(kMaxJsonDepth) +
                             " deep; no package needs that");
        JsonValue& v = place();
        v.type = type;
        open_.push_back(&v);
        return true;
    }

    void checkUniqueKeys(const JsonValue& object) const {
        const auto& m = object.members;
        if (m.size() < 2) return;
        if (m.size() <= 16) {
            for (std::size_t i = 1; i < m.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (m[i].key == m[j].key) duplicateKey(m[i].key);
            return;
        }
        std::vector<std::string_view> keys;
        keys.reserve(m.size());
        for (const auto& member : m) keys.push_back(member.key);
        std::sort(keys.begin(), keys.end());
        auto twice = std::adjacent_find(keys.begin(), keys.end());
        if (twice != keys.end()) duplicateKey(std::string(*twice));
    }

    // Names the key by its path, e.g. "children[1].x"; the level under "symbols" or "sounds" is
    // the owner's name and goes into the fault's symbol instead.
    [[noreturn]] void duplicateKey(const std::string& key) const {
        // The key being read in an open object; arrays (the top level may be one) have none.
        auto keyOf = [this](std::size_t level) -> std::string {
            const JsonValue& v = *open_[level];
            return v.type == JsonValue::Type::Object && !v.members.empty() ? v.members.back().key
                                                                           : std::string();
        };
        std::size_t from = 1;  // open_[i] is named by its place in open_[i - 1]
        std::string symbol;
        bool inLibrary = open_.size() >= 2 && open_[1]->type == JsonValue::Type::Object &&
                         (keyOf(0) == "symbols" || keyOf(0) == "sounds");
        if (inLibrary) {
            if (open_.size() == 2) fail(key, "", "is defined twice in " + keyOf(0));
            symbol = keyOf(1);
            from = 3;
        }
        std::string field;
        for (std::size_t i = from; i < open_.size(); ++i) {
            const JsonValue& parent = *open_[i - 1];
            if (parent.type == JsonValue::Type::Array) {
                field += "[" + std::to_string(parent.items.size() - 1) + "]";
            } else {
                if (!field.empty()) field += '.';
                field += keyOf(i - 1);
            }
        }
        if (!field.empty()) field += '.';
        fail(symbol, field + key, "key appears twice in one object");
    }

    // nlohmann's messages begin with "[json.exception.parse_error.101] "; the rest is what matters.
    static std::string plainParseMessage(const std::string& what) {
        auto close = what.find("] ");
        std::string m = close == std::string::npos ? what : what.substr(close + 2);
        std::string out;
        for (unsigned char c : m) out += (c < 0x20 || c >= 0x7f) ? '?' : static_cast<char>(c);
        if (out.size() > 200) out = out.substr(0, 200) + "...";
        return out;
    }
};

}  // namespace

JsonValue parseJsonTree(std::string_view text) {
    TreeBuilder builder;
    json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.document);
}

}  // namespace wm::rt::pkg
