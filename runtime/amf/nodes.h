// How values keep their nodes (codec and value internals): arenas, the node of each type, and
// the way in for the codec to make and read them.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "runtime/amf/value.h"

namespace wm::rt::amf::detail {

// While it lives, an arena stays even if it has no node yet (or none left).
class ArenaHold {
public:
    explicit ArenaHold(Arena* arena) : arena_(arena) { ++arena_->live; }
    ~ArenaHold() {
        if (--arena_->live == 0) Arena::destroy(arena_);
    }
    ArenaHold(const ArenaHold&) = delete;
    ArenaHold& operator=(const ArenaHold&) = delete;
    Arena* get() const { return arena_; }

private:
    Arena* arena_;
};

// An object in the arena whose destructor runs when the arena goes.
template <class T>
T* create(Arena* arena) {
    struct Held {
        Arena::Cleanup link;
        T object;
    };
    auto* held = new (arena->allocate(sizeof(Held), alignof(Held))) Held{{arena->cleanups, nullptr}, T{}};
    held->link.run = [](Arena::Cleanup* c) noexcept { reinterpret_cast<Held*>(c)->~Held(); };
    arena->cleanups = &held->link;
    return &held->object;
}

template <class D>
struct NodeOf : Node {
    explicit NodeOf(Type t, Arena* a) : Node{1, t, a}, data(a) {}
    D data;
};

// A string: a view of text in the arena; the std::string asString() hands out is made on the
// first call only, so strings that are read and written again never become one.
struct StringNode : Node {
    StringNode(Arena* a, std::string_view v) : Node{1, Type::String, a}, view(v) {}
    ~StringNode() { delete text; }
    StringNode(const StringNode&) = delete;
    StringNode& operator=(const StringNode&) = delete;
    std::string_view view;
    std::string* text = nullptr;
};

template <class D> struct TypeOf;
template <> struct TypeOf<ObjectData> { static constexpr Type value = Type::Object; };
template <> struct TypeOf<ArrayData> { static constexpr Type value = Type::Array; };
template <> struct TypeOf<DateData> { static constexpr Type value = Type::Date; };
template <> struct TypeOf<XmlData> { static constexpr Type value = Type::Xml; };
template <> struct TypeOf<XmlDocumentData> { static constexpr Type value = Type::XmlDocument; };
template <> struct TypeOf<ByteArrayData> { static constexpr Type value = Type::ByteArray; };
template <> struct TypeOf<VectorIntData> { static constexpr Type value = Type::VectorInt; };
template <> struct TypeOf<VectorUIntData> { static constexpr Type value = Type::VectorUInt; };
template <> struct TypeOf<VectorDoubleData> { static constexpr Type value = Type::VectorDouble; };
template <> struct TypeOf<VectorObjectData> { static constexpr Type value = Type::VectorObject; };
template <> struct TypeOf<DictionaryData> { static constexpr Type value = Type::Dictionary; };

struct Access {
    // A new node of data type D in the arena, and the Value that holds it.
    template <class D>
    static Value make(Arena* arena, D*& data) {
        auto* n = new (arena->allocate(sizeof(NodeOf<D>), alignof(NodeOf<D>)))
            NodeOf<D>(TypeOf<D>::value, arena);
        ++arena->live;
        data = &n->data;
        return Value(TypeOf<D>::value, n);
    }
    // A string viewing text that lives as long as the arena.
    static Value string(Arena* arena, std::string_view kept) {
        auto* n = new (arena->allocate(sizeof(StringNode), alignof(StringNode)))
            StringNode(arena, kept);
        ++arena->live;
        return Value(Type::String, n);
    }
    static Node* node(const Value& v) { return v.p_.node; }  // only for String and after
    // One more reference to a node met before.
    static Value share(Type type, Node* n) {
        ++n->refs;
        return Value(type, n);
    }
    static Arena* arenaOf(const Value& v) { return v.p_.node->arena; }
    // The scalar held, for a value already known to be of that type (no check, no call).
    static bool boolOf(const Value& v) { return v.p_.b; }
    static int64_t integerOf(const Value& v) { return v.p_.i; }
    static double doubleOf(const Value& v) { return v.p_.d; }
    static std::string_view text(const Value& v) {  // v is a string
        return static_cast<const StringNode*>(v.p_.node)->view;
    }
};

}  // namespace wm::rt::amf::detail
