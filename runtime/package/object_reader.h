// Reads the fields of one JSON object of a package with types, ranges and defaults checked; any
// fault names the owning symbol and the field's path (e.g. "children[2].x").
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/package/json_doc.h"

namespace wm::rt::pkg {

// Where a value sits below its symbol. Spelled out only when a fault is reported: a level package
// reads a hundred thousand fields, and almost never needs the words.
struct FieldPath {
    const FieldPath* parent = nullptr;
    std::string_view key;  // empty: the symbol itself (or the top level)
    long index = -1;       // >= 0: an element of the array under key
    std::string str() const;
};

// Whether a reader on this thread has skipped a note ("_" key) since the last reset: notes are
// not read, so the loader checks the document for repeated keys itself then.
void resetNotesSeen();
bool notesSeen();

class ObjectReader {
public:
    // Refuses a value that is not an object, or that holds a key not in `known` (keys starting
    // with '_' are notes and are skipped). The object's members are sorted into the known keys'
    // places in this one pass, so reading a field later costs no walk through the object; a
    // known key met twice throws DuplicateKeySeen.
    ObjectReader(Json value, const std::string& symbol, FieldPath where,
                 std::initializer_list<std::string_view> known);

    bool has(std::string_view key) const { return slotOf(key) < count_ && (present_ >> slotOf(key) & 1); }
    bool find(std::string_view key, Json& out) const {
        const std::size_t i = slotOf(key);
        if (i >= count_ || !(present_ >> i & 1)) return false;
        out = values_[i].json;
        return true;
    }
    Json require(std::string_view key) const;

    int integer(std::string_view key, int fallback, int lo, int hi) const;
    double number(std::string_view key, double fallback, double lo, double hi) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::string string(std::string_view key, std::string fallback) const;
    std::string requiredString(std::string_view key) const;
    uint32_t color(std::string_view key, uint32_t fallback) const;
    // An array field, empty when absent.
    simdjson::dom::array array(std::string_view key) const;

    // The path of a field or of an element of an array field, for nested readers.
    FieldPath at(std::string_view key) const { return {&where_, key, -1}; }
    FieldPath at(std::string_view key, std::size_t index) const {
        return {&where_, key, static_cast<long>(index)};
    }
    const std::string& symbol() const { return symbol_; }

    [[noreturn]] void fail(std::string_view key, std::string message) const;

    // Checks a value read elsewhere: a whole number within [lo, hi].
    static int integerValue(Json v, const std::string& symbol, const FieldPath& where, int lo,
                            int hi);

    static constexpr std::size_t kMaxKnown = 16;

private:
    // Length, first and last byte: tells almost any two keys apart with one comparison.
    static uint32_t signature(std::string_view key) {
        return key.empty() ? 0
                           : uint32_t(key.size()) << 16 | uint32_t(uint8_t(key.front())) << 8 |
                                 uint8_t(key.back());
    }
    // Keys asked for are among the known ones (a reader asks only for what it declared).
    std::size_t slotOf(std::string_view key) const {
        const uint32_t sig = signature(key);
        std::size_t i = 0;
        while (i < count_ && (signatures_[i] != sig || !sameKey(known_[i].key, key))) ++i;
        return i;
    }

    // Left unset past count_ (and where the key is absent): a reader is made per object of a
    // package, and clearing these would cost more than reading the object.
    union Known {
        Known() {}
        std::string_view key;
    };
    union Found {
        Found() {}
        Json json;
    };
    Known known_[kMaxKnown];
    uint32_t signatures_[kMaxKnown];
    Found values_[kMaxKnown];
    std::size_t count_ = 0;
    uint32_t present_ = 0;  // bit i: known_[i] is in the object
    const std::string& symbol_;
    FieldPath where_;
};

}  // namespace wm::rt::pkg
