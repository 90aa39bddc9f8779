/*
 * Builds, reads, edits and compares AMF values, and manages the arenas that hold their nodes. A
 * value made by hand gets an arena of its own; releasing a node runs its destructor at once, but
 * the memory goes back only when the arena's live count drops to zero. Access to compound data
 * passes through one checked cast that throws TypeError on a mismatch, while the lenient lookups
 * answer with a default Value, false or zero. Equality walks two graphs side by side and remembers
 * the pairs it has entered.
 */
#include "runtime/amf/value.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_set>

#include "runtime/amf/nodes.h"

namespace wm::rt::amf {

namespace detail {

// Header and first buffer share one allocation, so destroy() frees both with a single delete. The
// size is rounded up to a multiple of 16: 300 becomes 304. The live count is left to whoever
// places a node, as Access::make does.
Arena* Arena::make(size_t bytes) {
    bytes = (bytes + 15) & ~size_t(15);
    void* block = ::operator new(sizeof(Arena) + bytes);
    auto* arena = new (block) Arena();
    arena->next = static_cast<char*>(block) + sizeof(Arena);
    arena->end = arena->next + bytes;
    // grow() doubles this before using it, so even a tiny arena gets at least 2048 bytes in its
    // second block.
    arena->growBytes = std::max<size_t>(bytes, 1024);
    return arena;
}

// Cleanups must run before any block is freed, because the objects they destroy and their links
// lie in those blocks. The list is newest first, so objects go in reverse order of creation.
void Arena::destroy(Arena* arena) noexcept {
    for (Cleanup* c = arena->cleanups; c;) {
        // Read before run(), which destroys the object this link is part of.
        Cleanup* next = c->next;
        c->run(c);
        c = next;
    }
    // The first word of each extra block points to the block obtained before it, so that word is
    // read before the block is deleted. The first buffer is not in this chain; it goes with the
    // Arena itself.
    for (void* block = arena->more; block;) {
        void* previous = *static_cast<void**>(block);
        ::operator delete(block);
        block = previous;
    }
    arena->~Arena();
    ::operator delete(arena);
}

// Takes a new block when the current one can't serve the request, then retries there. Whatever was
// left in the old block stays unused until the arena goes.
void* Arena::grow(size_t bytes, size_t align) {
    // Each block twice the last, and at least big enough for this request.
    growBytes *= 2;
    const size_t header = std::max(sizeof(void*), align);
    // Keeps the sum below from wrapping round to a small size that would pass for a big enough
    // block.
    if (bytes > SIZE_MAX / 2 - header) throw std::bad_alloc();
    // Room for the link word, the worst alignment padding and the request, so the retry in
    // allocate() fits. With growBytes at 2048, a request for 5000 bytes aligned to 8 gets 5000 + 8
    // + 8 = 5016.
    const size_t size = std::max(growBytes, bytes + header + align);
    char* block = static_cast<char*>(::operator new(size));
    *reinterpret_cast<void**>(block) = more;
    more = block;
    // Only the link word is skipped here; allocate() does the aligning.
    next = block + sizeof(void*);
    end = block + size;
    return allocate(bytes, align);
}

// Copies text into the arena so a view of it can outlive the caller's buffer. The copy has no
// terminating zero, and empty text takes no memory.
std::string_view Arena::keep(std::string_view text) {
    if (text.empty()) return {};
    char* p = static_cast<char*>(allocate(text.size(), 1));
    std::memcpy(p, text.data(), text.size());
    return {p, text.size()};
}

namespace {

// Ends the node's life without freeing its memory. D has to match the node's type tag, since the
// cast checks nothing.
template <class D>
void destroyNode(Node* n) {
    static_cast<NodeOf<D>*>(n)->~NodeOf<D>();
}

}  // namespace

// Destroys a node that nobody refers to any more; n is dead afterwards, and its arena may be too.
// The arena pointer is fetched first because the node can't be read once destroyed. The live count
// drops only after the destructor: members released along the way may sit in the same arena, and
// this node must still count then, or the arena would vanish under a running destructor.
void release(Node* n) noexcept {
    Arena* arena = n->arena;
    switch (n->type) {
    case Type::String: static_cast<StringNode*>(n)->~StringNode(); break;
    case Type::XmlDocument: destroyNode<XmlDocumentData>(n); break;
    case Type::Date: destroyNode<DateData>(n); break;
    case Type::Array: destroyNode<ArrayData>(n); break;
    case Type::Object: destroyNode<ObjectData>(n); break;
    case Type::Xml: destroyNode<XmlData>(n); break;
    case Type::ByteArray: destroyNode<ByteArrayData>(n); break;
    case Type::VectorInt: destroyNode<VectorIntData>(n); break;
    case Type::VectorUInt: destroyNode<VectorUIntData>(n); break;
    case Type::VectorDouble: destroyNode<VectorDoubleData>(n); break;
    case Type::VectorObject: destroyNode<VectorObjectData>(n); break;
    case Type::Dictionary: destroyNode<DictionaryData>(n); break;
    default: break;
    }
    // The node's memory is the arena's: it goes with the last node.
    if (--arena->live == 0) Arena::destroy(arena);
}

}  // namespace detail

namespace {

using detail::Access;
using detail::Arena;

// Indexed by the numeric value of Type, so the order here has to follow the enum.
constexpr const char* kTypeNames[] = {
    "undefined",     "null",           "boolean",         "integer",        "double",
    "string",        "XMLDocument",    "date",            "array",          "object",
    "XML",           "ByteArray",      "Vector.<int>",    "Vector.<uint>",  "Vector.<Number>",
    "Vector.<Object>", "Dictionary",
};
// Catches a missing or surplus name as long as Dictionary is the last type; two names swapped
// would still pass.
static_assert(std::size(kTypeNames) == static_cast<size_t>(Type::Dictionary) + 1);

// A value made by hand gets an arena of its own, its first buffer in the same allocation.
constexpr size_t kOwnArenaBytes = 256;

// Gives a new node its own arena and points data at its contents, which stay valid while the node
// lives. extraBytes is only a size hint for what the caller is about to store: if it falls short,
// the arena grows.
template <class D>
Value fresh(D*& data, size_t extraBytes = 0) {
    return Access::make(Arena::make(kOwnArenaBytes + extraBytes), data);
}

// Being noreturn lets the accessors below end in this call without a return value.
[[noreturn]] void wrongType(const char* wanted, Type found) {
    throw TypeError(std::string("AMF value is ") + typeName(found) + ", not " + wanted);
}

// Linear search that stops at the first match. The pointer is good only until the list changes.
Member* findMember(List<Member>& members, std::string_view key) {
    auto it = std::find_if(members.begin(), members.end(),
                           [&](const Member& m) { return m.name == key; });
    return it == members.end() ? nullptr : &*it;
}

// The position found in sealedNames is also the position in ObjectData::sealed, so both lists must
// keep the same length and order. An object without traits has no sealed members.
std::optional<size_t> sealedIndex(const ObjectData& o, std::string_view key) {
    if (!o.traits) return std::nullopt;
    const auto& names = o.traits->sealedNames;
    auto it = std::find(names.begin(), names.end(), key);
    if (it == names.end()) return std::nullopt;
    return static_cast<size_t>(it - names.begin());
}

// Compares representation, not numeric value: a NaN equals a NaN with the same bits, which ==
// would deny, and 0.0 differs from -0.0.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Deep comparison. Each pair of compound nodes is compared once: a graph that shares its
// sub-values (a node held twice at every level) is walked in linear time, not exponential.
// A pair met again is either equal or still open (a hand-made cycle), and either way the answer
// comes from its first comparison. The depth guard keeps a deep hand-made chain off the stack.
class Equality {
public:
    bool equal(const Value& a, const Value& b, int depth);

private:
    // The factor makes (a, b) and (b, a) hash differently in general, as they are separate pairs
    // to the set.
    struct PairHash {
        size_t operator()(const std::pair<const void*, const void*>& p) const {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };

    // Order counts: the same members listed in another sequence are unequal.
    bool members(const List<Member>& a, const List<Member>& b, int depth) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].name != b[i].name || !equal(a[i].value, b[i].value, depth)) return false;
        return true;
    }

    bool values(const List<Value>& a, const List<Value>& b, int depth) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!equal(a[i], b[i], depth)) return false;
        return true;
    }

    // Pairs are never taken out during a comparison, so one found here may be finished or still
    // open.
    std::unordered_set<std::pair<const void*, const void*>, PairHash> seen_;
};

bool Equality::equal(const Value& a, const Value& b, int depth) {
    // Types must match exactly: integer 1 and double 1.0 are not equal.
    if (a.type() != b.type()) return false;
    if (a.identity() && a.identity() == b.identity()) return true;
    // The pair is entered before its children are visited, which is what ends a cycle. The true
    // returned for a known pair is provisional: had its first comparison found a difference, the
    // && chains and early returns would already be carrying false to the top.
    if (a.identity() && !seen_.emplace(a.identity(), b.identity()).second) return true;
    // The outermost call has depth 0, so distinct values nested more than 10000 levels down count
    // as unequal.
    if (depth > 10000) return false;
    ++depth;
    switch (a.type()) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Bool: return a.asBool() == b.asBool();
    case Type::Integer: return a.asInteger() == b.asInteger();
    case Type::Double: return sameBits(a.asNumber(), b.asNumber());
    case Type::String: return a.stringView() == b.stringView();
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
        // An object without traits compares as if it had default-built ones.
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
        // The sizes have to be compared before std::equal, which reads as many items from y as x
        // holds.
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
        // Entries are matched by position, not looked up by key, so insertion order matters here
        // too.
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

// No range check: type must be one of the enum's values.
const char* typeName(Type type) { return kTypeNames[static_cast<size_t>(type)]; }

Value::Value(std::string_view s) {
    // The text is copied in first and the node placed after it, so the 32 spare bytes leave room
    // for aligning the node.
    Arena* arena = Arena::make(sizeof(detail::StringNode) + s.size() + 32);
    *this = Access::string(arena, arena->keep(s));
}

Value Value::date(double msSinceEpoch) {
    DateData* d;
    Value v = fresh(d);
    d->ms = msSinceEpoch;
    return v;
}

// The result is dynamic and has no sealed names, so set() accepts any key.
Value Value::object() {
    // Anonymous objects all share one traits node, so they are written by traits reference.
    static const Traits anonymous{"", {}, true};
    ObjectData* o;
    Value v = fresh(o);
    o->traits = &anonymous;
    return v;
}

Value Value::object(std::string className, std::vector<std::string> sealedNames, bool dynamic) {
    ObjectData* o;
    Value v = fresh(o, sealedNames.size() * sizeof(Value));
    // Has to come before the move of sealedNames below, which takes the names away. Each sealed
    // member starts as a default Value.
    o->sealed.resize(sealedNames.size());
    // Traits owns std::strings, and the node's destructor doesn't touch what its traits pointer
    // refers to. create() registers a cleanup, so they are freed with the arena.
    Traits* t = detail::create<Traits>(detail::Access::arenaOf(v));
    *t = Traits{std::move(className), std::move(sealedNames), dynamic};
    o->traits = t;
    return v;
}

Value Value::array(std::vector<Value> dense) {
    ArrayData* a;
    Value v = fresh(a, dense.size() * sizeof(Value));
    // Elements are moved, not copied, and keep their nodes in the arenas they came from.
    a->dense.assign(std::make_move_iterator(dense.begin()), std::make_move_iterator(dense.end()));
    return v;
}

Value Value::xml(std::string_view text) {
    XmlData* x;
    Value v = fresh(x, text.size());
    x->text = text;
    return v;
}

Value Value::xmlDocument(std::string_view text) {
    XmlDocumentData* x;
    Value v = fresh(x, text.size());
    x->text = text;
    return v;
}

Value Value::byteArray(std::vector<uint8_t> bytes) {
    ByteArrayData* b;
    Value v = fresh(b, bytes.size());
    b->bytes.assign(bytes.begin(), bytes.end());
    return v;
}

Value Value::vectorInt(std::vector<int32_t> items, bool fixed) {
    VectorIntData* d;
    // Four bytes an item: 100 items ask for 256 + 400 = 656 bytes.
    Value v = fresh(d, items.size() * 4);
    d->fixed = fixed;
    d->items.assign(items.begin(), items.end());
    return v;
}

Value Value::vectorUInt(std::vector<uint32_t> items, bool fixed) {
    VectorUIntData* d;
    Value v = fresh(d, items.size() * 4);
    d->fixed = fixed;
    d->items.assign(items.begin(), items.end());
    return v;
}

Value Value::vectorDouble(std::vector<double> items, bool fixed) {
    VectorDoubleData* d;
    Value v = fresh(d, items.size() * 8);
    d->fixed = fixed;
    d->items.assign(items.begin(), items.end());
    return v;
}

Value Value::vectorObject(std::string_view typeName, std::vector<Value> items, bool fixed) {
    VectorObjectData* d;
    Value v = fresh(d, typeName.size() + items.size() * sizeof(Value));
    d->fixed = fixed;
    d->typeName = typeName;
    d->items.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return v;
}

Value Value::dictionary(bool weakKeys) {
    DictionaryData* d;
    Value v = fresh(d);
    d->weakKeys = weakKeys;
    return v;
}

bool Value::asBool() const {
    if (!isBool()) wrongType("boolean", type());
    return p_.b;
}

// Integers are widened to double, so one beyond 2^53 in magnitude may be rounded.
double Value::asNumber() const {
    if (isInteger()) return static_cast<double>(p_.i);
    if (type() == Type::Double) return p_.d;
    wrongType("a number", type());
}

// Also accepts a double without a fraction: 3.0 gives 3, while 3.5, NaN and the infinities throw.
int64_t Value::asInteger() const {
    if (isInteger()) return p_.i;
    if (type() == Type::Double) {
        double d = p_.d;
        // Range first: casting a double that does not fit (or NaN) is undefined. 2^63 is exact.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 &&
            d == static_cast<double>(static_cast<int64_t>(d)))
            return static_cast<int64_t>(d);
        throw TypeError("AMF double " + std::to_string(d) + " is not a whole number");
    }
    wrongType("an integer", type());
}

// The string is cached in the node and deleted by its destructor, so the reference lasts as long
// as the node. The first call writes to the node although the method is const.
const std::string& Value::asString() const {
    if (!isString()) wrongType("string", type());
    auto* n = static_cast<detail::StringNode*>(p_.node);
    if (!n->text) n->text = new std::string(n->view);
    return *n->text;
}

// Makes no copy; the view points at the node's text and must not outlive it.
std::string_view Value::stringView() const {
    if (!isString()) wrongType("string", type());
    return static_cast<const detail::StringNode*>(p_.node)->view;
}

bool Value::boolOr(bool fallback) const { return isBool() ? p_.b : fallback; }

double Value::numberOr(double fallback) const { return isNumber() ? asNumber() : fallback; }

// Goes through the view so that no cached std::string is left behind in the node.
std::string Value::stringOr(std::string fallback) const {
    return isString() ? std::string(stringView()) : std::move(fallback);
}

// Sealed names win over dynamic ones. A missing key and a type without members both give a default
// Value; has() tells a missing key from a stored default.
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

// A sealed name counts as present even if nothing was ever assigned to it.
bool Value::has(std::string_view key) const {
    if (isObject()) {
        ObjectData& o = objectData();
        return sealedIndex(o, key) || findMember(o.dynamicMembers, key);
    }
    if (isArray()) return findMember(arrayData().named, key) != nullptr;
    return false;
}

// With the sealed name "x" in a class that isn't dynamic, set("x") overwrites its slot and
// set("y") throws.
void Value::set(std::string_view key, Value value) {
    List<Member>* members = nullptr;
    if (isObject()) {
        ObjectData& o = objectData();
        if (auto i = sealedIndex(o, key)) {
            o.sealed[*i] = std::move(value);
            return;
        }
        // An object without traits takes new members as a dynamic one does.
        if (o.traits && !o.traits->dynamic)
            throw TypeError("cannot add member \"" + std::string(key) + "\" to sealed class \"" +
                            o.traits->className + "\"");
        members = &o.dynamicMembers;
    } else if (isArray()) {
        members = &arrayData().named;
    } else {
        wrongType("an object or array", type());
    }
    // Replacing a value leaves the stored name alone. A new name is copied into this value's
    // arena, so key may point to a temporary.
    if (Member* m = findMember(*members, key))
        m->value = std::move(value);
    else
        members->push_back(Member{p_.node->arena->keep(key), std::move(value)});
}

// Sealed members can't be removed: their names give false, as an unknown key does.
bool Value::erase(std::string_view key) {
    List<Member>* members = nullptr;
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

// Sealed names come first, in class order, then the dynamic ones. For an array only the named part
// is listed, not the dense indices.
std::vector<std::string> Value::keys() const {
    std::vector<std::string> out;
    if (isObject()) {
        const ObjectData& o = objectData();
        if (o.traits) out = o.traits->sealedNames;
        for (const Member& m : o.dynamicMembers) out.emplace_back(m.name);
    } else if (isArray()) {
        for (const Member& m : arrayData().named) out.emplace_back(m.name);
    }
    return out;
}

// Counts only what at() can reach: the dense part of an array or the items of an object vector.
// Number vectors give 0 and are read through their own data accessors.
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

// Unlike at(), which gives a default Value for other types, this throws.
void Value::push(Value value) {
    if (isArray())
        arrayData().dense.push_back(std::move(value));
    else if (type() == Type::VectorObject)
        vectorObjectData().items.push_back(std::move(value));
    else
        wrongType("an array", type());
}

// The tag is checked before the cast because nothing else tells which NodeOf the pointer leads to.
// A const Value still yields mutable data: it belongs to the node, so a change shows through each
// Value sharing it.
template <class T>
T& Value::nodeAs(Type expected) const {
    if (type() != expected) wrongType(typeName(expected), type());
    return static_cast<detail::NodeOf<T>*>(p_.node)->data;
}

// In each of these accessors the data type and the tag must pair up as in TypeOf, by which the
// nodes were made.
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

// Each comparison starts with an empty set of pairs, since answers remembered from an earlier one
// would no longer hold after an edit.
bool Value::operator==(const Value& other) const { return Equality().equal(*this, other, 0); }

}  // namespace wm::rt::amf
