/*
 * Sorts the members of a JSON object into fixed slots once, then serves typed reads from those
 * slots. Each read finds its slot by key, returns the caller's fallback if the key is absent, and
 * otherwise checks type and range before converting. Faults leave as exceptions carrying the
 * symbol and a path, which is put together only at that moment from linked FieldPath parts. A
 * thread-local flag records skipped notes for the loader.
 */
#include "runtime/package/object_reader.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {

thread_local bool tNotesSeen = false;

const char* typeName(Json v) {
    switch (v.type()) {
        case JsonType::NULL_VALUE: return "null";
        case JsonType::OBJECT: return "an object";
        case JsonType::ARRAY: return "an array";
        case JsonType::STRING: return "a string";
        case JsonType::BOOL: return "true/false";
        // A value written 1.0 lands here, so a field wanting a whole number refuses it as
        // fractional.
        case JsonType::DOUBLE: return "a fractional number";
        case JsonType::INT64:
        case JsonType::UINT64: return "a whole number";
    }
    return "an unknown value";
}

std::string wrongType(Json v, const char* wanted) {
    return std::string("must be ") + wanted + ", not " + typeName(v);
}

// std::to_string gives six decimals: 0.5 becomes "0.500000" and is cut to "0.5". 20000 is cut to
// "20000." and then loses the dot, which also kept its own zeros from being erased.
std::string numberText(double d) {
    std::string s = std::to_string(d);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string rangeText(double lo, double hi) { return numberText(lo) + " to " + numberText(hi); }

}  // namespace

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void resetNotesSeen() { tNotesSeen = false; }
bool notesSeen() { return tNotesSeen; }

// The links run from the field up to the symbol, so they are collected first and written in
// reverse: x, then children with index 2, gives "children[2].x". The parents are plain pointers
// and must still be alive.
std::string FieldPath::str() const {
    std::vector<const FieldPath*> chain;
    for (const FieldPath* p = this; p; p = p->parent) chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const FieldPath& p = **it;
        if (p.key.empty()) continue;
        if (!out.empty()) out += '.';
        out += p.key;
        if (p.index >= 0) out += "[" + std::to_string(p.index) + "]";
    }
    return out;
}

// The symbol string is kept by reference and must outlive the reader, as must any parent that the
// path points to.
ObjectReader::ObjectReader(Json value, const std::string& symbol, FieldPath where,
                           std::initializer_list<std::string_view> known)
    : symbol_(symbol), where_(where) {
    if (value.type() != JsonType::OBJECT)
        pkg::fail(symbol_, where_.str(), wrongType(value, "an object"));
    if (known.size() > kMaxKnown) throw std::logic_error("a package reader knows too many keys");
    for (std::string_view k : known) {
        signatures_[count_] = signature(k);
        known_[count_++].key = k;
    }
    for (auto field : simdjson::dom::object(value)) {
        // Tested before the lookup, so a note is never refused as unknown; a repeated note goes
        // unnoticed here.
        if (!field.key.empty() && field.key[0] == '_') {
            tNotesSeen = true;
            continue;
        }
        const std::size_t i = slotOf(field.key);
        if (i == count_) fail(field.key, "is not a known key here");
        // Bit i is set once slot i is filled; without this test a second value would silently
        // replace the first.
        if (present_ >> i & 1) throw DuplicateKeySeen{};
        values_[i].json = field.value;
        present_ |= uint32_t(1) << i;
    }
}

void ObjectReader::fail(std::string_view key, std::string message) const {
    pkg::fail(symbol_, at(key).str(), std::move(message));
}

// Checks presence only: a null counts as given and is left to the typed read to refuse.
Json ObjectReader::require(std::string_view key) const {
    Json v;
    if (!find(key, v)) fail(key, "is missing");
    return v;
}

int ObjectReader::integerValue(Json v, const std::string& symbol, const FieldPath& where, int lo,
                               int hi) {
    // The parser uses this type only for values past int64's range, so the fault is the size, not
    // the type.
    if (v.type() == JsonType::UINT64)
        pkg::fail(symbol, where.str(), "must be from " + rangeText(lo, hi));
    if (v.type() != JsonType::INT64) pkg::fail(symbol, where.str(), wrongType(v, "a whole number"));
    const int64_t i = int64_t(v);
    // Compared in 64 bits before the cast; narrowed first, 4294967297 would become 1 and pass.
    if (i < lo || i > hi) pkg::fail(symbol, where.str(), "must be from " + rangeText(lo, hi));
    return static_cast<int>(i);
}

// The fallback is returned as it is, without a range check.
int ObjectReader::integer(std::string_view key, int fallback, int lo, int hi) const {
    Json v;
    return find(key, v) ? integerValue(v, symbol_, at(key), lo, hi) : fallback;
}

double ObjectReader::number(std::string_view key, double fallback, double lo, double hi) const {
    Json v;
    if (!find(key, v)) return fallback;
    if (!isNumber(v)) fail(key, wrongType(v, "a number"));
    double d = doubleOf(v);
    // NaN compares false with both bounds and would slip through without the isfinite test.
    if (!std::isfinite(d) || d < lo || d > hi) fail(key, "must be from " + rangeText(lo, hi));
    return d;
}

bool ObjectReader::boolean(std::string_view key, bool fallback) const {
    Json v;
    if (!find(key, v)) return fallback;
    if (v.type() != JsonType::BOOL) fail(key, wrongType(v, "true or false"));
    return bool(v);
}

std::string ObjectReader::string(std::string_view key, std::string fallback) const {
    Json v;
    if (!find(key, v)) return fallback;
    if (v.type() != JsonType::STRING) fail(key, wrongType(v, "a string"));
    // A copy, so the text stays valid after the document is freed.
    return std::string(textOf(v));
}

std::string ObjectReader::requiredString(std::string_view key) const {
    require(key);
    // The empty fallback is never used, since require has already thrown for a missing key.
    return string(key, {});
}

uint32_t ObjectReader::color(std::string_view key, uint32_t fallback) const {
    Json v;
    if (!find(key, v)) return fallback;
    if (v.type() != JsonType::STRING) fail(key, wrongType(v, "a colour string \"#rrggbb\""));
    const std::string_view s = textOf(v);
    uint32_t rgb = 0;
    // The length is settled first, so the loop never reads past a short string.
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i) {
        int d = hexDigit(s[i]);
        ok = d >= 0;
        // "#ff8000" adds the digits 15, 15, 8, 0, 0, 0 and ends as 0xff8000. A bad digit spoils
        // rgb, but ok then ends the loop and the value is not returned.
        rgb = rgb << 4 | static_cast<uint32_t>(d);
    }
    if (!ok) fail(key, "is " + inQuotes(s) + "; colours are written \"#rrggbb\"");
    return rgb;
}

simdjson::dom::array ObjectReader::array(std::string_view key) const {
    Json v;
    if (!find(key, v)) {
        // A default array handle points at no tape; an empty one must come from a document.
        static const JsonDocument empty("[]");
        return simdjson::dom::array(empty.root());
    }
    if (v.type() != JsonType::ARRAY) fail(key, wrongType(v, "an array"));
    return simdjson::dom::array(v);
}

}  // namespace wm::rt::pkg
