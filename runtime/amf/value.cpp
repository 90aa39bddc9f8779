#include "runtime/amf/value.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

namespace wm::rt::amf {

namespace {

constexpr const char* kTypeNames[] = {
    "undefined",     "null",           "boolean",         "integer",        "double",
    "string",        "XMLDocument",    "date",            "array",          "object",
    "XML",           "ByteArray",      "Vector.<int>",    "Vector.<uint>",  "Vector.<Number>",
    "Vector.<Object>", "Dictionary",
};
static_assert(std::size(kTypeNames) == static_cast<size_t>(Type::Dictionary) + 1);

[[noreturn]] void wrongType(const char* wanted, Type found) {
    throw TypeError(std::string("AMF value is ") + typeName(found) + ", not " + wanted);
}

Member* findMember(std::vector<Member>& members, std::string_view key) {
    auto it = std::find_if(members.begin(), members.end(),
                           [&](const Member& m) { return m.name == key; });
    return it == members.end() ? nullptr : &*it;
}

std::optional<size_t> sealedIndex(const ObjectData& o, std::string_view key) {
    if (!o.traits) return std::nullopt;
    const auto& names = o.traits->sealedNames;
    auto it = std::find(names.begin(), names.end(), key);
    if (it == names.end()) return std::nullopt;
    return static_cast<size_t>(it - names.begin());
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Deep comparison. Each pair of compound nodes is compared once: a graph that shares its
// sub-values (a node held twice at every level) is walked in linear time, not exponential.
// A pair met again is either equal or still open (a hand-made cycle), and either way the answer
// comes from its first comparison. The depth guard keeps a deep hand-made chain off the stack.
class Equality {
public:
    bool equal(const Value& a, const Value& b, int depth);

private:
    struct PairHash {
        size_t operator()(const std::pair<const void*, const void*>& p) const {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };

    bool members(const std::vector<Member>& a, const std::vector<Member>& b, int depth) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || !equal(a[i].value, b[i].value, depth)) return false;
        return true;
    }

    bool values(const std::vector<Value>& a, const std::vector<Value>& b, int depth) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!equal(a[i], b[i], depth)) return false;
        return true;
    }

    std::unordered_set<std::pair<const void*, const void*>, PairHash> seen_;
};

bool Equality::equal(const Value& a, const Value& b, int depth) {
    if (a.type() != b.type()) return false;
    if (a.identity() && a.identity() == b.identity()) return true;
    if (a.identity() && !seen_.emplace(a.identity(), b.identity()).second) return true;
    if (depth > 10000) return false;
    ++depth;
    switch (a.type()) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Bool: return a.asBool() == b.asBool();
    case Type::Integer: return a.asInteger() == b.asInteger();
    case Type::Double: return sameBits(a.asNumber(), b.asNumber());
    case Type::String: return a.asString() == b.asString();
    case Type::XmlDocument: return a.xmlDocumentData().text == b.xmlDocumentData().text;
    case Type::Xml: return a.xmlData().text == b.xmlData().text;
    case Type::Date: return sameBits(a.dateData().ms, b.dateData().ms);
    case Type::ByteArray: return a.byteArrayData().bytes == b.byteArrayData().bytes;
    case Type::Array:
        return members(a.arrayData().named, b.arrayData().named, depth) &&
               values(a.arrayData().dense, b.arrayData().dense, depth);
    case Type::Object: {
        const ObjectData& x = a.objectData();
        const ObjectData& y = b.objectData();
        const Traits none;
        const Traits& tx = x.traits ? *x.traits : none;
        const Traits& ty = y.traits ? *y.traits : none;
        return tx == ty && values(x.sealed, y.sealed, depth) &&
               members(x.dynamicMembers, y.dynamicMembers, depth);
    }
    case Type::VectorInt:
        return a.vectorIntData().fixed == b.vectorIntData().fixed &&
               a.vectorIntData().items == b.vectorIntData().items;
    case Type::VectorUInt:
        return a.vectorUIntData().fixed == b.vectorUIntData().fixed &&
               a.vectorUIntData().items == b.vectorUIntData().items;
    case Type::VectorDouble: {
        const auto& x = a.vectorDoubleData();
        const auto& y = b.vectorDoubleData();
        return x.fixed == y.fixed && x.items.size() == y.items.size() &&
               std::equal(x.items.begin(), x.items.end(), y.items.begin(), sameBits);
    }
    case Type::VectorObject: {
        const auto& x = a.vectorObjectData();
        const auto& y = b.vectorObjectData();
        return x.fixed == y.fixed && x.typeName == y.typeName && values(x.items, y.items, depth);
    }
    case Type::Dictionary: {
        const auto& x = a.dictionaryData();
        const auto& y = b.dictionaryData();
        if (x.weakKeys != y.weakKeys || x.entries.size() != y.entries.size()) return false;
        for (size_t i = 0; i < x.entries.size(); ++i)
            if (!equal(x.entries[i].first, y.entries[i].first, depth) ||
                !equal(x.entries[i].second, y.entries[i].second, depth))
                return false;
        return true;
    }
    }
    return false;
}

}  // namespace

const char* typeName(Type type) { return kTypeNames[static_cast<size_t>(type)]; }

Value Value::integer(int64_t i) { return Value(i); }

Value Value::date(double msSinceEpoch) {
    auto d = std::make_shared<DateData>();
    d->ms = msSinceEpoch;
    return Value(std::move(d));
}

Value Value::object() {
    // Anonymous objects all share one traits node, so they are written by traits reference.
    static const auto anonymous = std::make_shared<const Traits>(Traits{"", {}, true});
    auto o = std::make_shared<ObjectData>();
    o->traits = anonymous;
    return Value(std::move(o));
}

Value Value::object(std::string className, std::vector<std::string> sealedNames, bool dynamic) {
    auto o = std::make_shared<ObjectData>();
    o->sealed.resize(sealedNames.size());
    o->traits = std::make_shared<const Traits>(
        Traits{std::move(className), std::move(sealedNames), dynamic});
    return Value(std::move(o));
}

Value Value::array(std::vector<Value> dense) {
    auto a = std::make_shared<ArrayData>();
    a->dense = std::move(dense);
    return Value(std::move(a));
}

Value Value::xml(std::string text) {
    return Value(std::make_shared<XmlData>(XmlData{std::move(text)}));
}

Value Value::xmlDocument(std::string text) {
    return Value(std::make_shared<XmlDocumentData>(XmlDocumentData{std::move(text)}));
}

Value Value::byteArray(std::vector<uint8_t> bytes) {
    return Value(std::make_shared<ByteArrayData>(ByteArrayData{std::move(bytes)}));
}

Value Value::vectorInt(std::vector<int32_t> items, bool fixed) {
    return Value(std::make_shared<VectorIntData>(VectorIntData{fixed, std::move(items)}));
}

Value Value::vectorUInt(std::vector<uint32_t> items, bool fixed) {
    return Value(std::make_shared<VectorUIntData>(VectorUIntData{fixed, std::move(items)}));
}

Value Value::vectorDouble(std::vector<double> items, bool fixed) {
    return Value(std::make_shared<VectorDoubleData>(VectorDoubleData{fixed, std::move(items)}));
}

Value Value::vectorObject(std::string typeName, std::vector<Value> items, bool fixed) {
    return Value(std::make_shared<VectorObjectData>(
        VectorObjectData{fixed, std::move(typeName), std::move(items)}));
}

Value Value::dictionary(bool weakKeys) {
    auto d = std::make_shared<DictionaryData>();
    d->weakKeys = weakKeys;
    return Value(std::move(d));
}

bool Value::asBool() const {
    if (!isBool()) wrongType("boolean", type());
    return std::get<bool>(node_);
}

double Value::asNumber() const {
    if (isInteger()) return static_cast<double>(std::get<int64_t>(node_));
    if (type() == Type::Double) return std::get<double>(node_);
    wrongType("a number", type());
}

int64_t Value::asInteger() const {
    if (isInteger()) return std::get<int64_t>(node_);
    if (type() == Type::Double) {
        double d = std::get<double>(node_);
        // Range first: casting a double that does not fit (or NaN) is undefined. 2^63 is exact.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 &&
            d == static_cast<double>(static_cast<int64_t>(d)))
            return static_cast<int64_t>(d);
        throw TypeError("AMF double " + std::to_string(d) + " is not a whole number");
    }
    wrongType("an integer", type());
}

const std::string& Value::asString() const {
    if (!isString()) wrongType("string", type());
    return std::get<std::string>(node_);
}

bool Value::boolOr(bool fallback) const { return isBool() ? std::get<bool>(node_) : fallback; }

double Value::numberOr(double fallback) const { return isNumber() ? asNumber() : fallback; }

std::string Value::stringOr(std::string fallback) const {
    return isString() ? std::get<std::string>(node_) : std::move(fallback);
}

Value Value::get(std::string_view key) const {
    if (isObject()) {
        const ObjectData& o = objectData();
        if (auto i = sealedIndex(o, key)) return o.sealed[*i];
        for (const Member& m : o.dynamicMembers)
            if (m.name == key) return m.value;
    } else if (isArray()) {
        for (const Member& m : arrayData().named)
            if (m.name == key) return m.value;
    }
    return Value();
}

bool Value::has(std::string_view key) const {
    if (isObject()) {
        ObjectData& o = objectData();
        return sealedIndex(o, key) || findMember(o.dynamicMembers, key);
    }
    if (isArray()) return findMember(arrayData().named, key) != nullptr;
    return false;
}

void Value::set(std::string_view key, Value value) {
    std::vector<Member>* members = nullptr;
    if (isObject()) {
        ObjectData& o = objectData();
        if (auto i = sealedIndex(o, key)) {
            o.sealed[*i] = std::move(value);
            return;
        }
        if (o.traits && !o.traits->dynamic)
            throw TypeError("cannot add member \"" + std::string(key) + "\" to sealed class \"" +
                            o.traits->className + "\"");
        members = &o.dynamicMembers;
    } else if (isArray()) {
        members = &arrayData().named;
    } else {
        wrongType("an object or array", type());
    }
    if (Member* m = findMember(*members, key))
        m->value = std::move(value);
    else
        members->push_back(Member{std::string(key), std::move(value)});
}

bool Value::erase(std::string_view key) {
    std::vector<Member>* members = nullptr;
    if (isObject())
        members = &objectData().dynamicMembers;
    else if (isArray())
        members = &arrayData().named;
    else
        return false;
    auto it = std::find_if(members->begin(), members->end(),
                           [&](const Member& m) { return m.name == key; });
    if (it == members->end()) return false;
    members->erase(it);
    return true;
}

std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (isObject()) {
        const ObjectData& o = objectData();
        if (o.traits) out = o.traits->sealedNames;
        for (const Member& m : o.dynamicMembers) out.push_back(m.name);
    } else if (isArray()) {
        for (const Member& m : arrayData().named) out.push_back(m.name);
    }
    return out;
}

size_t Value::size() const {
    if (isArray()) return arrayData().dense.size();
    if (type() == Type::VectorObject) return vectorObjectData().items.size();
    return 0;
}

Value Value::at(size_t index) const {
    if (isArray()) {
        const auto& d = arrayData().dense;
        return index < d.size() ? d[index] : Value();
    }
    if (type() == Type::VectorObject) {
        const auto& d = vectorObjectData().items;
        return index < d.size() ? d[index] : Value();
    }
    return Value();
}

void Value::push(Value value) {
    if (isArray())
        arrayData().dense.push_back(std::move(value));
    else if (type() == Type::VectorObject)
        vectorObjectData().items.push_back(std::move(value));
    else
        wrongType("an array", type());
}

template <class T>
T& Value::nodeAs(Type expected) const {
    if (type() != expected) wrongType(typeName(expected), type());
    return *std::get<std::shared_ptr<T>>(node_);
}

ObjectData& Value::objectData() const { return nodeAs<ObjectData>(Type::Object); }
ArrayData& Value::arrayData() const { return nodeAs<ArrayData>(Type::Array); }
DateData& Value::dateData() const { return nodeAs<DateData>(Type::Date); }
XmlData& Value::xmlData() const { return nodeAs<XmlData>(Type::Xml); }
XmlDocumentData& Value::xmlDocumentData() const {
    return nodeAs<XmlDocumentData>(Type::XmlDocument);
}
ByteArrayData& Value::byteArrayData() const { return nodeAs<ByteArrayData>(Type::ByteArray); }
VectorIntData& Value::vectorIntData() const { return nodeAs<VectorIntData>(Type::VectorInt); }
VectorUIntData& Value::vectorUIntData() const { return nodeAs<VectorUIntData>(Type::VectorUInt); }
VectorDoubleData& Value::vectorDoubleData() const {
    return nodeAs<VectorDoubleData>(Type::VectorDouble);
}
VectorObjectData& Value::vectorObjectData() const {
    return nodeAs<VectorObjectData>(Type::VectorObject);
}
DictionaryData& Value::dictionaryData() const {
    return nodeAs<DictionaryData>(Type::Dictionary);
}

const void* Value::identity() const {
    return std::visit(
        [](const auto& n) -> const void* {
            if constexpr (requires { n.get(); })
                return n.get();
            else
                return nullptr;
        },
        node_);
}

bool Value::operator==(const Value& other) const { return Equality().equal(*this, other, 0); }

}  // namespace wm::rt::amf
