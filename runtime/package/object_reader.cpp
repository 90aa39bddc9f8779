#include "runtime/package/object_reader.h"

#include <cmath>
#include <vector>

#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {

using Type = JsonValue::Type;

const char* typeName(const JsonValue& v) {
    switch (v.type) {
        case Type::Null: return "null";
        case Type::Object: return "an object";
        case Type::Array: return "an array";
        case Type::String: return "a string";
        case Type::Boolean: return "true/false";
        case Type::Float: return "a fractional number";
        case Type::Integer:
        case Type::Unsigned: return "a whole number";
    }
    return "an unknown value";
}

std::string wrongType(const JsonValue& v, const char* wanted) {
    return std::string("must be ") + wanted + ", not " + typeName(v);
}

std::string numberText(double d) {
    std::string s = std::to_string(d);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string rangeText(double lo, double hi) { return numberText(lo) + " to " + numberText(hi); }

}  // namespace

bool sameKey(std::string_view a, std::string_view b) {
    // Keys differ mostly in length or first letter; check those before comparing bytes.
    return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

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

ObjectReader::ObjectReader(const JsonValue& value, const std::string& symbol, FieldPath where,
                           std::initializer_list<std::string_view> known)
    : object_(value), symbol_(symbol), where_(where) {
    if (value.type != Type::Object) pkg::fail(symbol_, where_.str(), wrongType(value, "an object"));
    for (const auto& m : value.members) {
        if (!m.key.empty() && m.key[0] == '_') continue;
        bool ok = false;
        for (auto k : known) ok = ok || sameKey(k, m.key);
        if (!ok) fail(m.key, "is not a known key here");
    }
}

void ObjectReader::fail(std::string_view key, std::string message) const {
    pkg::fail(symbol_, at(key).str(), std::move(message));
}

const JsonValue& ObjectReader::require(std::string_view key) const {
    const JsonValue* v = find(key);
    if (!v) fail(key, "is missing");
    return *v;
}

int ObjectReader::integerValue(const JsonValue& v, const std::string& symbol,
                               const FieldPath& where, int lo, int hi) {
    if (v.type == Type::Unsigned) pkg::fail(symbol, where.str(), "must be from " + rangeText(lo, hi));
    if (v.type != Type::Integer) pkg::fail(symbol, where.str(), wrongType(v, "a whole number"));
    if (v.integer < lo || v.integer > hi)
        pkg::fail(symbol, where.str(), "must be from " + rangeText(lo, hi));
    return static_cast<int>(v.integer);
}

int ObjectReader::integer(std::string_view key, int fallback, int lo, int hi) const {
    const JsonValue* v = find(key);
    return v ? integerValue(*v, symbol_, at(key), lo, hi) : fallback;
}

double ObjectReader::number(std::string_view key, double fallback, double lo, double hi) const {
    const JsonValue* v = find(key);
    if (!v) return fallback;
    if (!v->isNumber()) fail(key, wrongType(*v, "a number"));
    double d = v->asDouble();
    if (!std::isfinite(d) || d < lo || d > hi) fail(key, "must be from " + rangeText(lo, hi));
    return d;
}

bool ObjectReader::boolean(std::string_view key, bool fallback) const {
    const JsonValue* v = find(key);
    if (!v) return fallback;
    if (v->type != Type::Boolean) fail(key, wrongType(*v, "true or false"));
    return v->boolean;
}

std::string ObjectReader::string(std::string_view key, std::string fallback) const {
    const JsonValue* v = find(key);
    if (!v) return fallback;
    if (v->type != Type::String) fail(key, wrongType(*v, "a string"));
    return v->text;
}

std::string ObjectReader::requiredString(std::string_view key) const {
    require(key);
    return string(key, {});
}

uint32_t ObjectReader::color(std::string_view key, uint32_t fallback) const {
    const JsonValue* v = find(key);
    if (!v) return fallback;
    if (v->type != Type::String) fail(key, wrongType(*v, "a colour string \"#rrggbb\""));
    const std::string& s = v->text;
    uint32_t rgb = 0;
    bool ok = s.size() == 7 && s[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i) {
        int d = hexDigit(s[i]);
        ok = d >= 0;
        rgb = rgb << 4 | static_cast<uint32_t>(d);
    }
    if (!ok) fail(key, "is " + inQuotes(s) + "; colours are written \"#rrggbb\"");
    return rgb;
}

const std::vector<JsonValue>& ObjectReader::array(std::string_view key) const {
    static const std::vector<JsonValue> none;
    const JsonValue* v = find(key);
    if (!v) return none;
    if (v->type != Type::Array) fail(key, wrongType(*v, "an array"));
    return v->items;
}

}  // namespace wm::rt::pkg
