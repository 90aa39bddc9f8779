// One AMF 3 value: the contents of a save file, a member of one, or anything else AMF 3 carries.
//
// Scalars (undefined, null, booleans, numbers, strings) are held by value. Everything else is a
// reference type, as in the scripting world AMF comes from: copying a Value shares the node, so
// a change through one copy shows in all, and the codec keeps that sharing on write and read.
// Build trees or shared graphs, never cycles: the codec refuses them and they would leak.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wm::rt::amf {

// In the order of the variant below; names follow the AMF 3 markers.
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

class Value {
public:
    struct Undefined {
        bool operator==(const Undefined&) const = default;
    };
    struct Null {
        bool operator==(const Null&) const = default;
    };

    Value() = default;  // undefined
    Value(std::nullptr_t) : node_(Null{}) {}
    Value(bool b) : node_(b) {}
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    Value(I i) : node_(static_cast<int64_t>(i)) {}
    Value(double d) : node_(d) {}
    Value(const char* s) : node_(std::string(s)) {}
    Value(std::string s) : node_(std::move(s)) {}

    static Value undefined() { return Value(); }
    static Value null() { return Value(nullptr); }
    // Written as an AMF integer inside the 29-bit range, else as a double.
    static Value integer(int64_t i);
    static Value number(double d) { return Value(d); }
    static Value string(std::string s) { return Value(std::move(s)); }
    static Value date(double msSinceEpoch);
    // An anonymous dynamic object: what every save file holds.
    static Value object();
    // A typed object: values for the sealed names start undefined.
    static Value object(std::string className, std::vector<std::string> sealedNames, bool dynamic);
    static Value array(std::vector<Value> dense = {});
    static Value xml(std::string text);
    static Value xmlDocument(std::string text);
    static Value byteArray(std::vector<uint8_t> bytes);
    static Value vectorInt(std::vector<int32_t> items, bool fixed = false);
    static Value vectorUInt(std::vector<uint32_t> items, bool fixed = false);
    static Value vectorDouble(std::vector<double> items, bool fixed = false);
    static Value vectorObject(std::string typeName, std::vector<Value> items, bool fixed = false);
    static Value dictionary(bool weakKeys = false);

    Type type() const { return static_cast<Type>(node_.index()); }
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isObject() const { return type() == Type::Object; }
    bool isArray() const { return type() == Type::Array; }

    // Checked reads: TypeError when the value is of another type.
    bool asBool() const;
    double asNumber() const;     // integer or double
    int64_t asInteger() const;   // integer, or a double holding a whole number
    const std::string& asString() const;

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
    // Each throws TypeError unless the value is of that type.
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

    // The shared node of a compound value (null for scalars): two Values with the same identity
    // are the same object.
    const void* identity() const;

    // Same type and contents, all the way down (doubles compared bit for bit; shared and
    // unshared copies of equal nodes compare equal).
    bool operator==(const Value& other) const;

private:
    using Node = std::variant<Undefined, Null, bool, int64_t, double, std::string,
                              std::shared_ptr<XmlDocumentData>, std::shared_ptr<DateData>,
                              std::shared_ptr<ArrayData>, std::shared_ptr<ObjectData>,
                              std::shared_ptr<XmlData>, std::shared_ptr<ByteArrayData>,
                              std::shared_ptr<VectorIntData>, std::shared_ptr<VectorUIntData>,
                              std::shared_ptr<VectorDoubleData>, std::shared_ptr<VectorObjectData>,
                              std::shared_ptr<DictionaryData>>;
    template <class T>
    explicit Value(std::shared_ptr<T> node) : node_(std::move(node)) {}
    template <class T>
    T& nodeAs(Type expected) const;

    Node node_;
};

// Class name, sealed member names and dynamic flag of an object; shared by objects of one class.
struct Traits {
    std::string className;  // "" for an anonymous object
    std::vector<std::string> sealedNames;
    bool dynamic = false;

    bool operator==(const Traits&) const = default;
};

struct Member {
    std::string name;
    Value value;
};

struct ObjectData {
    std::shared_ptr<const Traits> traits;
    std::vector<Value> sealed;            // one per traits->sealedNames, in that order
    std::vector<Member> dynamicMembers;  // in the order they were written
};

struct ArrayData {
    std::vector<Member> named;  // the associative part, in order
    std::vector<Value> dense;
};

struct DateData {
    double ms = 0;  // milliseconds since 1970-01-01 UTC
};

struct XmlData {
    std::string text;
};

struct XmlDocumentData {
    std::string text;
};

struct ByteArrayData {
    std::vector<uint8_t> bytes;
};

struct VectorIntData {
    bool fixed = false;
    std::vector<int32_t> items;
};

struct VectorUIntData {
    bool fixed = false;
    std::vector<uint32_t> items;
};

struct VectorDoubleData {
    bool fixed = false;
    std::vector<double> items;
};

struct VectorObjectData {
    bool fixed = false;
    std::string typeName;  // the element class name as written ("" or "*" for untyped)
    std::vector<Value> items;
};

struct DictionaryData {
    bool weakKeys = false;
    std::vector<std::pair<Value, Value>> entries;  // key, value; in order
};

}  // namespace wm::rt::amf
