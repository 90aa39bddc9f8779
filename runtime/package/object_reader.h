// Reads the fields of one JSON object of a package with types, ranges and defaults checked; any
// fault names the owning symbol and the field's path (e.g. "children[2].x").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/package/json_tree.h"

namespace wm::rt::pkg {

// Where a value sits below its symbol. Spelled out only when a fault is reported: a level package
// reads a hundred thousand fields, and almost never needs the words.
struct FieldPath {
    const FieldPath* parent = nullptr;
    std::string_view key;  // empty: the symbol itself (or the top level)
    long index = -1;       // >= 0: an element of the array under key
    std::string str() const;
};

class ObjectReader {
public:
    // Refuses a value that is not an object, or that holds a key not in `known` (keys starting
    // with '_' are notes and are skipped).
    ObjectReader(const JsonValue& value, const std::string& symbol, FieldPath where,
                 std::initializer_list<std::string_view> known);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    const JsonValue* find(std::string_view key) const { return object_.find(key); }
    const JsonValue& require(std::string_view key) const;

    int integer(std::string_view key, int fallback, int lo, int hi) const;
    double number(std::string_view key, double fallback, double lo, double hi) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::string string(std::string_view key, std::string fallback) const;
    std::string requiredString(std::string_view key) const;
    uint32_t color(std::string_view key, uint32_t fallback) const;
    // An array field, empty when absent.
    const std::vector<JsonValue>& array(std::string_view key) const;

    // The path of a field or of an element of an array field, for nested readers.
    FieldPath at(std::string_view key) const { return {&where_, key, -1}; }
    FieldPath at(std::string_view key, std::size_t index) const {
        return {&where_, key, static_cast<long>(index)};
    }
    const std::string& symbol() const { return symbol_; }

    [[noreturn]] void fail(std::string_view key, std::string message) const;

    // Checks a value read elsewhere: a whole number within [lo, hi].
    static int integerValue(const JsonValue& v, const std::string& symbol, const FieldPath& where,
                            int lo, int hi);

private:
    const JsonValue& object_;
    const std::string& symbol_;
    FieldPath where_;
};

}  // namespace wm::rt::pkg
