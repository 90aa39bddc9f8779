// The parsed text of a package: a lean tree of JSON values, objects keeping their keys in file
// order. Built from nlohmann's parser events; far cheaper to build and free than its own tree,
// which matters for level packages of thousands of symbols.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wm::rt::pkg {

struct JsonMember;

struct JsonValue {
    enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    int64_t integer = 0;    // Integer
    uint64_t unsigned_ = 0; // Unsigned: only values past int64's range
    double number = 0;      // Float
    std::string text;       // String
    std::vector<JsonValue> items;     // Array
    std::vector<JsonMember> members;  // Object, in file order, keys unique

    bool isNumber() const { return type == Type::Integer || type == Type::Unsigned || type == Type::Float; }
    double asDouble() const;
    const JsonValue* find(std::string_view key) const;  // objects; null when absent
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

bool sameKey(std::string_view a, std::string_view b);

// Documents nested deeper than this are refused while parsing; a package needs about six levels.
inline constexpr int kMaxJsonDepth = 32;

// Throws PackageFault on bad syntax, on a key given twice in one object, and on deep nesting.
JsonValue parseJsonTree(std::string_view text);

}  // namespace wm::rt::pkg
