// One AMF 3 value: the contents of a save file, a member of one, or anything else AMF 3 carries.
//
// Undefined, null, booleans and numbers are held by value. Everything else is a reference type,
// as in the scripting world AMF comes from: copying a Value shares the node, so a change through
// one copy shows in all, and the codec keeps that sharing on write and read. (Strings are nodes
// too, but they never change, so they behave as plain values.) Build trees or shared graphs,
// never cycles: the codec refuses them and they would leak.
//
// Storage: nodes live in an arena with their containers and texts, one arena per decoded stream
// (its keys and strings are views into the arena's copy of the bytes) and one per value built
// by hand. A node counts its own references, without atomics: a value and its copies belong to
// one thread at a time. An arena goes when the last node in it does.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wm::rt::amf {

// Named and ordered after the AMF 3 markers (false and true are one type); String and every type
// after it is held in a node.
enum class Type : uint8_t {
    Undefined,
    Null,
    Bool,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    VectorInt,
    VectorUInt,
    VectorDouble,
    VectorObject,
    Dictionary,
};

const char* typeName(Type type);  // "integer", "object", ...

// Thrown by the checked accessors (asBool, set on a non-object, ...): a programming error or a
// save file of the wrong shape, which callers that read files test for with isX() first.
class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Traits;
struct ObjectData;
struct ArrayData;
struct DateData;
struct XmlData;
struct XmlDocumentData;
struct ByteArrayData;
struct VectorIntData;
struct VectorUIntData;
struct VectorDoubleData;
struct VectorObjectData;
struct DictionaryData;

namespace detail {

// Memory for a group of nodes (one decoded stream, or one value built by hand) and everything
// they hold: handed out by bumping a pointer, given back all at once when the last node goes.
struct Arena {
    // Run when the arena goes, for what it holds that owns memory of its own (see create()).
    struct Cleanup {
        Cleanup* next;
        void (*run)(Cleanup*) noexcept;
    };

    uint32_t live = 0;  // nodes in it, and holds on it while one is being filled
    Cleanup* cleanups = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    void* more = nullptr;  // blocks taken after the first, each starting with a link to the last
    size_t growBytes = 0;

    void* allocate(size_t bytes, size_t align) {
        const uintptr_t at = (reinterpret_cast<uintptr_t>(next) + align - 1) & ~uintptr_t(align - 1);
        if (at > reinterpret_cast<uintptr_t>(end) || bytes > reinterpret_cast<uintptr_t>(end) - at)
            return grow(bytes, align);
        next = reinterpret_cast<char*>(at + bytes);
        return reinterpret_cast<void*>(at);
    }
    std::string_view keep(std::string_view text);  // a copy that lasts as long as the arena

    // A fresh arena whose first block of `bytes` comes in the same allocation.
    static Arena* make(size_t bytes);
    static void destroy(Arena* arena) noexcept;

private:
    void* grow(size_t bytes, size_t align);
};

// Containers of a node draw on its arena; giving memory back waits for the whole arena.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    Arena* arena;
    ArenaAllocator(Arena* a) noexcept : arena(a) {}  // implicit: containers take the arena
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena(other.arena) {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T*, size_t) noexcept {}
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return arena == other.arena;
    }
};

struct Node {
    uint32_t refs = 1;
    Type type;
    Arena* arena;
};
void release(Node* node) noexcept;  // the last reference went
struct Access;                      // the codec's way in
}  // namespace detail

class Value {
public:
    Value() noexcept = default;  // undefined
    Value(std::nullptr_t) noexcept : type_(Type::Null) {}
    Value(bool b) noexcept : type_(Type::Bool) { p_.b = b; }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I i) noexcept : type_(Type::Integer) {
        p_.i = static_cast<int64_t>(i);
    }
    Value(double d) noexcept : type_(Type::Double) { p_.d = d; }
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    Value(std::string_view s);

    Value(const Value& other) noexcept : type_(other.type_), p_(other.p_) {
        if (holdsNode()) ++p_.node->refs;
    }
    Value(Value&& other) noexcept : type_(other.type_), p_(other.p_) {
        other.type_ = Type::Undefined;
    }
    Value& operator=(const Value& other) noexcept {
        Value(other).swap(*this);
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        Value(std::move(other)).swap(*this);
        return *this;
    }
    ~Value() {
        if (holdsNode() && --p_.node->refs == 0) detail::release(p_.node);
    }
    void swap(Value& other) noexcept {
        std::swap(type_, other.type_);
        std::swap(p_, other.p_);
    }

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }
    // Written as an AMF integer inside the 29-bit range, else as a double.
    static Value integer(int64_t i) { return Value(i); }
    static Value number(double d) { return Value(d); }
    static Value string(std::string_view s) { return Value(s); }
    static Value date(double msSinceEpoch);
    // An anonymous dynamic object: what every save file holds.
    static Value object();
    // A typed object: values for the sealed names start undefined.
    static Value object(std::string className, std::vector<std::string> sealedNames, bool dynamic);
    static Value array(std::vector<Value> dense = {});
    static Value xml(std::string_view text);
    static Value xmlDocument(std::string_view text);
    static Value byteArray(std::vector<uint8_t> bytes);
    static Value vectorInt(std::vector<int32_t> items, bool fixed = false);
    static Value vectorUInt(std::vector<uint32_t> items, bool fixed = false);
    static Value vectorDouble(std::vector<double> items, bool fixed = false);
    static Value vectorObject(std::string_view typeName, std::vector<Value> items, bool fixed = false);
    static Value dictionary(bool weakKeys = false);

    Type type() const { return type_; }
    bool isUndefined() const { return type_ == Type::Undefined; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isInteger() const { return type_ == Type::Integer; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Double; }
    bool isString() const { return type_ == Type::String; }
    bool isObject() const { return type_ == Type::Object; }
    bool isArray() const { return type_ == Type::Array; }

    // Checked reads: TypeError when the value is of another type.
    bool asBool() const;
    double asNumber() const;     // integer or double
    int64_t asInteger() const;   // integer, or a double holding a whole number
    const std::string& asString() const;
    std::string_view stringView() const;  // the same text, without making a std::string of it

    // Forgiving reads for save files: the fallback when the type is not the one asked for.
    bool boolOr(bool fallback) const;
    double numberOr(double fallback) const;
    std::string stringOr(std::string fallback) const;

    // Members by name: of an object (sealed, then dynamic) or the named part of an array.
    // get gives undefined when absent or when this is neither; set replaces a member in place
    // or appends it, keeping the order keys were first set in; erase removes a dynamic one.
    Value get(std::string_view key) const;
    bool has(std::string_view key) const;
    void set(std::string_view key, Value value);  // TypeError: not an object/array, or sealed class
    bool erase(std::string_view key);             // true when something was removed
    std::vector<std::string> keys() const;        // sealed names, then dynamic/named keys in order

    // Dense part of an array (also the items of a Vector.<Object>).
    size_t size() const;
    Value at(size_t index) const;  // undefined past the end
    void push(Value value);        // TypeError: not an array or Vector.<Object>

    // Direct access to compound nodes, for the codec and for code that needs every detail.
    // Each throws TypeError unless the value is of that type. Member names put in directly must
    // outlive the node: set() copies them into the node's arena.
    ObjectData& objectData() const;
    ArrayData& arrayData() const;
    DateData& dateData() const;
    XmlData& xmlData() const;
    XmlDocumentData& xmlDocumentData() const;
    ByteArrayData& byteArrayData() const;
    VectorIntData& vectorIntData() const;
    VectorUIntData& vectorUIntData() const;
    VectorDoubleData& vectorDoubleData() const;
    VectorObjectData& vectorObjectData() const;
    DictionaryData& dictionaryData() const;

    // The node of a compound value (null for scalars and strings): two Values with the same
    // identity are the same object.
    const void* identity() const {
        return holdsNode() && type_ != Type::String ? p_.node : nullptr;
    }

    // Same type and contents, all the way down (doubles compared bit for bit; shared and
    // unshared copies of equal nodes compare equal).
    bool operator==(const Value& other) const;

private:
    friend struct detail::Access;

    // Takes over a reference the caller holds.
    Value(Type type, detail::Node* node) noexcept : type_(type) { p_.node = node; }
    bool holdsNode() const { return type_ >= Type::String; }
    template <class T>
    T& nodeAs(Type expected) const;

    Type type_ = Type::Undefined;
    union Payload {
        bool b;
        int64_t i;
        double d;
        detail::Node* node;
        uint64_t bits = 0;
    } p_;
};

template <class T>
using List = std::vector<T, detail::ArenaAllocator<T>>;
using Text = std::basic_string<char, std::char_traits<char>, detail::ArenaAllocator<char>>;

// Class name, sealed member names and dynamic flag of an object; shared by objects of one class.
struct Traits {
    std::string className;  // "" for an anonymous object
    std::vector<std::string> sealedNames;
    bool dynamic = false;

    bool operator==(const Traits&) const = default;
};

struct Member {
    Member() = default;
    Member(std::string_view n, Value v) noexcept : name(n), value(std::move(v)) {}
    std::string_view name;  // text in the arena of the node that holds the member
    Value value;
};

// Each node's containers draw on its arena.
using Resource = detail::Arena*;

struct ObjectData {
    explicit ObjectData(Resource r) : sealed(r), dynamicMembers(r) {}
    const Traits* traits = nullptr;  // kept by the node's arena (the anonymous one for ever)
    List<Value> sealed;            // one per traits->sealedNames, in that order
    List<Member> dynamicMembers;  // in the order they were written
};

struct ArrayData {
    explicit ArrayData(Resource r) : named(r), dense(r) {}
    List<Member> named;  // the associative part, in order
    List<Value> dense;
};

struct DateData {
    explicit DateData(Resource) {}
    double ms = 0;  // milliseconds since 1970-01-01 UTC
};

struct XmlData {
    explicit XmlData(Resource r) : text(r) {}
    Text text;
};

struct XmlDocumentData {
    explicit XmlDocumentData(Resource r) : text(r) {}
    Text text;
};

struct ByteArrayData {
    explicit ByteArrayData(Resource r) : bytes(r) {}
    List<uint8_t> bytes;
};

struct VectorIntData {
    explicit VectorIntData(Resource r) : items(r) {}
    bool fixed = false;
    List<int32_t> items;
};

struct VectorUIntData {
    explicit VectorUIntData(Resource r) : items(r) {}
    bool fixed = false;
    List<uint32_t> items;
};

struct VectorDoubleData {
    explicit VectorDoubleData(Resource r) : items(r) {}
    bool fixed = false;
    List<double> items;
};

struct VectorObjectData {
    explicit VectorObjectData(Resource r) : typeName(r), items(r) {}
    bool fixed = false;
    Text typeName;  // the element class name as written ("" or "*" for untyped)
    List<Value> items;
};

struct DictionaryData {
    explicit DictionaryData(Resource r) : entries(r) {}
    bool weakKeys = false;
    List<std::pair<Value, Value>> entries;  // key, value; in order
};

}  // namespace wm::rt::amf
