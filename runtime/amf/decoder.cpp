// Reads one AMF 3 value. Every length and count is checked against the bytes left before
// anything is allocated for it, so no input can make the reader hang, crash or balloon.
//
// The whole value goes into one arena: a copy of the bytes (member names and strings view it),
// every node and every container, each container sized once from what was actually read.
#include <algorithm>
#include <cstring>
#include <new>

#include "runtime/amf/codec.h"
#include "runtime/amf/markers.h"
#include "runtime/amf/nodes.h"

namespace wm::rt::amf {

namespace {

using detail::Access;
using detail::Arena;
using detail::ArenaHold;

struct Failure {
    Error error;
};

// Room for the bytes and the nodes of a typical stream in the first buffer, up to a point; more
// comes by doubling when a stream is denser or larger than that.
size_t firstArenaBytes(size_t input) { return 512 + std::min<size_t>(input, 2u << 20) * 8; }

// The tables and the stacks elements are gathered on: kept per thread, so a decode allocates
// nothing but its arena once they are warm. Emptied before and after every document.
struct Scratch {
    struct StringEntry {
        StringEntry(std::string_view t, detail::Node* n) : text(t), node(n) {}
        std::string_view text;
        detail::Node* node;  // the string value made of it, once one is; held by the tree
    };
    struct Slot {
        Slot(detail::Node* n, Type t, bool d) : node(n), type(t), done(d) {}
        detail::Node* node;  // held by the tree being built
        Type type;
        bool done;  // false while its members are still being read
    };
    std::vector<StringEntry> strings;
    std::vector<Slot> objects;
    std::vector<const Traits*> traits;  // in the arena
    std::vector<Value> values;
    std::vector<Member> members;

    void clear() {
        strings.clear();
        objects.clear();
        traits.clear();
        values.clear();
        members.clear();
    }
};

class Decoder {
public:
    Decoder(std::span<const uint8_t> in, Scratch& scratch)
        : in_(in),
          textBudget_((16u << 20) + 64 * in.size()),
          hold_(Arena::make(firstArenaBytes(in.size()))),
          arena_(hold_.get()),
          s_(scratch) {
        if (!in.empty()) {
            auto* copy = static_cast<uint8_t*>(arena_->allocate(in.size(), 1));
            std::memcpy(copy, in.data(), in.size());
            base_ = copy;
        }
    }

    Value document() {
        Value v = value();
        if (pos_ != in_.size())
            fail(pos_, std::to_string(in_.size() - pos_) + " bytes left over after the value");
        return v;
    }

private:
    [[noreturn, gnu::noinline, gnu::cold]] void fail(size_t at, std::string reason) {
        throw Failure{Error{at, std::move(reason)}};
    }

    [[noreturn, gnu::noinline, gnu::cold]] void cutShort(uint64_t bytes, const char* what) {
        fail(pos_, std::string(what) + " needs " + std::to_string(bytes) + " bytes, only " +
                       std::to_string(left()) + " left");
    }

    size_t left() const { return in_.size() - pos_; }

    void need(uint64_t bytes, const char* what) {
        if (bytes > left()) [[unlikely]]
            cutShort(bytes, what);
    }

    uint8_t byte(const char* what) {
        need(1, what);
        return base_[pos_++];
    }

    uint32_t be32() {  // the caller checked the bytes are there
        const uint8_t* p = base_ + pos_;
        pos_ += 4;
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    }

    double float64Unchecked() {
        const uint8_t* p = base_ + pos_;
        // Written out whole, so the compiler makes one load and a byte swap of it.
        const uint64_t bits = uint64_t(p[0]) << 56 | uint64_t(p[1]) << 48 | uint64_t(p[2]) << 40 |
                              uint64_t(p[3]) << 32 | uint64_t(p[4]) << 24 | uint64_t(p[5]) << 16 |
                              uint64_t(p[6]) << 8 | uint64_t(p[7]);
        pos_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    double float64() {
        need(8, "a double");
        return float64Unchecked();
    }

    // Writers always use the shortest form; a longer one is a corrupt or hostile stream.
    uint32_t u29() {
        if (left() >= 1 && base_[pos_] < 0x80) return base_[pos_++];  // most counts and flags
        const size_t at = pos_;
        uint32_t v = 0;
        int len = 0;
        while (true) {
            uint8_t b = byte("a variable-length integer");
            ++len;
            if (len == 4) {
                v = v << 8 | b;
                break;
            }
            v = v << 7 | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        static constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x4000, 0x200000};
        if (v < kShortest[len]) [[unlikely]]
            overlong(at, v, len);
        return v;
    }

    static std::string plural(const char* what) {
        return std::string(what) == "traits" ? what : std::string(what) + "s";
    }

    // The error paths, out of the way of the reading code.
    [[noreturn, gnu::noinline, gnu::cold]] void overlong(size_t at, uint32_t v, int len) {
        fail(at, "overlong variable-length integer (" + std::to_string(v) + " in " +
                     std::to_string(len) + " bytes)");
    }
    [[noreturn, gnu::noinline, gnu::cold]] void outOfRange(size_t at, const char* what,
                                                           uint32_t index, size_t count) {
        fail(at, std::string(what) + " reference " + std::to_string(index) + " out of range (" +
                     std::to_string(count) + " " + plural(what) + " so far)");
    }

    void spendText(size_t bytes, size_t at) {
        if (bytes > textBudget_) [[unlikely]]
            fail(at, "strings repeated by reference grow past the limit");
        textBudget_ -= bytes;
    }

    // A string in the stream: a member name, class name or the text of a string value, given
    // inline (and entered in the string table unless empty, which is never referenced) or by its
    // index in the table.
    static constexpr uint8_t kEmptyString = 0x01;  // an inline string of length 0

    [[gnu::always_inline]] std::string_view readString() {
        const size_t at = pos_;
        const uint32_t h = u29();
        return h & 1 ? inlineText(h >> 1, at) : referencedText(h >> 1, at);
    }

    std::string_view string() { return readString(); }

    // The text of a string given inline, len bytes long; entered in the table unless empty.
    [[gnu::always_inline]] std::string_view inlineText(uint32_t len, size_t at) {
        need(len, "a string");
        const std::string_view text(reinterpret_cast<const char*>(base_ + pos_), len);
        pos_ += len;
        spendText(len, at);
        if (len) s_.strings.emplace_back(text, nullptr);
        return text;
    }

    // The text of the string at index in the table, checked.
    [[gnu::always_inline]] std::string_view referencedText(uint32_t index, size_t at) {
        if (index >= s_.strings.size()) [[unlikely]]
            outOfRange(at, "string", index, s_.strings.size());
        const std::string_view text = s_.strings[index].text;
        spendText(text.size(), at);
        return text;
    }

    // A string value; the same text met again by reference is the same node. (Read here rather
    // than through readString(): the table entry is at hand on both paths.)
    Value stringValue() {
        const size_t at = pos_;
        const uint32_t h = u29();
        if (h & 1) {
            const std::string_view text = inlineText(h >> 1, at);
            if (text.empty()) return Access::string(arena_, {});
            return stringNode(s_.strings.back());
        }
        const uint32_t index = h >> 1;
        referencedText(index, at);
        Scratch::StringEntry& entry = s_.strings[index];
        if (entry.node) return Access::share(Type::String, entry.node);
        return stringNode(entry);
    }

    // The string value of a table entry met for the first time as a value.
    Value stringNode(Scratch::StringEntry& entry) {
        Value v = Access::string(arena_, entry.text);
        entry.node = Access::node(v);
        return v;
    }

    // For a header whose low bit says "reference": the earlier value, checked.
    Value reference(uint32_t h, size_t at, Type expected) {
        uint32_t index = h >> 1;
        if (index >= s_.objects.size()) [[unlikely]]
            outOfRange(at, "object", index, s_.objects.size());
        const Scratch::Slot& slot = s_.objects[index];
        if (!slot.done || slot.type != expected) [[unlikely]]
            badReference(at, index, slot.done, slot.type, expected);
        return Access::share(slot.type, slot.node);
    }

    [[noreturn, gnu::noinline, gnu::cold]] void badReference(size_t at, uint32_t index, bool done,
                                                             Type type, Type expected) {
        if (!done)
            fail(at, "object reference " + std::to_string(index) +
                         " is cyclic: the value refers to itself or to a value containing it");
        fail(at, "object reference " + std::to_string(index) + " is of type " + typeName(type) +
                     ", not " + typeName(expected) + " as marked");
    }

    size_t enter(const Value& v, size_t at) {
        if (++depth_ > kMaxDepth) [[unlikely]]
            tooDeep(at);
        s_.objects.emplace_back(Access::node(v), v.type(), false);
        return s_.objects.size() - 1;
    }

    [[noreturn, gnu::noinline, gnu::cold]] void tooDeep(size_t at) {
        fail(at, "values nested deeper than " + std::to_string(kMaxDepth));
    }

    void leave(size_t slot) {
        s_.objects[slot].done = true;
        --depth_;
    }

    void keep(const Value& v) { s_.objects.emplace_back(Access::node(v), v.type(), true); }

    // Elements are gathered on the scratch stacks and moved into a container of exactly their
    // number at the end: a count taken from the input never reserves anything.
    void takeValues(size_t from, List<Value>& into) {
        auto first = s_.values.begin() + std::ptrdiff_t(from);
        into.assign(std::make_move_iterator(first), std::make_move_iterator(s_.values.end()));
        s_.values.erase(first, s_.values.end());
    }

    void takeMembers(size_t from, List<Member>& into) {
        auto first = s_.members.begin() + std::ptrdiff_t(from);
        into.assign(std::make_move_iterator(first), std::make_move_iterator(s_.members.end()));
        s_.members.erase(first, s_.members.end());
    }

    // Named members up to the empty name that ends them, into a container of their number.
    void readMembersInto(List<Member>& into) {
        if (left() >= 1 && base_[pos_] == kEmptyString) {  // none: most arrays, some objects
            ++pos_;
            return;
        }
        const size_t from = s_.members.size();
        readMembers();
        takeMembers(from, into);
    }

    void readMembers() {
        while (true) {
            const std::string_view key = readString();  // inline here: one per member
            if (key.empty()) break;
            s_.members.emplace_back(key, value());
        }
    }

    void readValues(uint32_t count) {
        for (uint32_t i = 0; i < count; ++i) {
            Value item = value();
            s_.values.push_back(std::move(item));
        }
    }

    // Up to this many elements go straight into a container of their count: a hostile count
    // can claim no more than this per nesting level. More are gathered first, as they arrive.
    static constexpr uint32_t kDirectCount = 64;

    void readValuesInto(uint32_t count, List<Value>& into) {
        if (count <= kDirectCount) {
            into.reserve(count);
            for (uint32_t i = 0; i < count; ++i) into.push_back(value());
            return;
        }
        const size_t from = s_.values.size();
        readValues(count);
        takeValues(from, into);
    }

    // Scalars are read here, in a function small enough to go inline into the loops that read
    // elements and members; everything that makes a node goes through nodeValue().
    [[gnu::always_inline]] Value value() {
        const uint8_t marker = byte("a value");
        switch (marker) {
        case wire::kUndefined: return Value();
        case wire::kNull: return Value(nullptr);
        case wire::kFalse: return Value(false);
        case wire::kTrue: return Value(true);
        case wire::kInteger: {
            uint32_t v = u29();
            return Value::integer(v & 0x10000000 ? int64_t(v) - 0x20000000 : int64_t(v));
        }
        case wire::kDouble: return Value(float64());
        default: return nodeValue(marker, pos_ - 1);
        }
    }

    [[gnu::noinline]] Value nodeValue(uint8_t marker, size_t at) {
        switch (marker) {
        case wire::kString: return stringValue();
        case wire::kXmlDocument:
        case wire::kXml:
        case wire::kByteArray: return blob(marker, at);
        case wire::kDate: {
            uint32_t h = u29();
            if (!(h & 1)) return reference(h, at, Type::Date);
            const double ms = float64();
            DateData* d;
            Value v = Access::make(arena_, d);
            d->ms = ms;
            keep(v);
            return v;
        }
        case wire::kArray: return array(at);
        case wire::kObject: return object(at);
        case wire::kVectorInt:
        case wire::kVectorUInt:
        case wire::kVectorDouble: return numberVector(marker, at);
        case wire::kVectorObject: return objectVector(at);
        case wire::kDictionary: return dictionary(at);
        }
        unknownMarker(at, marker);
    }

    [[noreturn, gnu::noinline, gnu::cold]] void unknownMarker(size_t at, uint8_t marker) {
        fail(at, "unknown type marker 0x" + hex(marker));
    }

    static std::string hex(uint8_t b) {
        static constexpr char kDigits[] = "0123456789abcdef";
        return {kDigits[b >> 4], kDigits[b & 15]};
    }

    Value blob(uint8_t marker, size_t at) {
        const Type type = marker == wire::kXml           ? Type::Xml
                          : marker == wire::kXmlDocument ? Type::XmlDocument
                                                         : Type::ByteArray;
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, type);
        uint32_t len = h >> 1;
        need(len, type == Type::ByteArray ? "a ByteArray" : "an XML text");
        const uint8_t* p = base_ + pos_;
        pos_ += len;
        Value v;
        if (type == Type::ByteArray) {
            ByteArrayData* b;
            v = Access::make(arena_, b);
            b->bytes.resize(len);  // then one copy: assign() would go byte by byte
            if (len) std::memcpy(b->bytes.data(), p, len);
        } else if (type == Type::Xml) {
            XmlData* x;
            v = Access::make(arena_, x);
            x->text.assign(reinterpret_cast<const char*>(p), len);
        } else {
            XmlDocumentData* x;
            v = Access::make(arena_, x);
            x->text.assign(reinterpret_cast<const char*>(p), len);
        }
        keep(v);
        return v;
    }

    Value array(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::Array);
        const uint32_t count = h >> 1;
        ArrayData* a;
        Value v = Access::make(arena_, a);
        size_t slot = enter(v, at);
        readMembersInto(a->named);
        need(count, "the dense part of an array");
        readValuesInto(count, a->dense);
        leave(slot);
        return v;
    }

    Value object(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::Object);
        const Traits* traits = nullptr;
        if (!(h & 2)) {
            uint32_t index = h >> 2;
            if (index >= s_.traits.size()) [[unlikely]]
                outOfRange(at, "traits", index, s_.traits.size());
            traits = s_.traits[index];
        } else {
            if (h & 4) {
                std::string cls(string());
                fail(at, "externalizable object of class \"" + cls +
                             "\": its bytes are the class's own, so it cannot be read");
            }
            const uint32_t count = h >> 4;
            Traits* t = detail::create<Traits>(arena_);
            t->dynamic = (h & 8) != 0;
            t->className = std::string(string());
            need(uint64_t(count) * 2, "the member names of a class");
            t->sealedNames.reserve(count);
            for (uint32_t i = 0; i < count; ++i) t->sealedNames.emplace_back(string());
            traits = t;
            s_.traits.push_back(traits);
        }
        ObjectData* o;
        Value v = Access::make(arena_, o);
        const Traits& t = *traits;
        o->traits = traits;
        size_t slot = enter(v, at);
        need(t.sealedNames.size(), "the members of an object");
        readValuesInto(uint32_t(t.sealedNames.size()), o->sealed);
        if (t.dynamic) readMembersInto(o->dynamicMembers);
        leave(slot);
        return v;
    }

    Value numberVector(uint8_t marker, size_t at) {
        const Type type = marker == wire::kVectorInt    ? Type::VectorInt
                          : marker == wire::kVectorUInt ? Type::VectorUInt
                                                        : Type::VectorDouble;
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, type);
        const uint32_t count = h >> 1;
        const bool fixed = byte("a vector's fixed flag") != 0;
        need(uint64_t(count) * (type == Type::VectorDouble ? 8 : 4), "a vector");
        Value v;
        if (type == Type::VectorInt) {
            VectorIntData* d;
            v = Access::make(arena_, d);
            d->fixed = fixed;
            d->items.resize(count);
            for (auto& i : d->items) i = static_cast<int32_t>(be32());
        } else if (type == Type::VectorUInt) {
            VectorUIntData* d;
            v = Access::make(arena_, d);
            d->fixed = fixed;
            d->items.resize(count);
            for (auto& i : d->items) i = be32();
        } else {
            VectorDoubleData* d;
            v = Access::make(arena_, d);
            d->fixed = fixed;
            d->items.resize(count);
            for (auto& i : d->items) i = float64Unchecked();
        }
        keep(v);
        return v;
    }

    Value objectVector(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::VectorObject);
        const uint32_t count = h >> 1;
        const bool fixed = byte("a vector's fixed flag") != 0;
        const std::string_view typeName = string();
        VectorObjectData* d;
        Value v = Access::make(arena_, d);
        d->fixed = fixed;
        d->typeName = typeName;
        size_t slot = enter(v, at);
        need(count, "a vector");
        readValuesInto(count, d->items);
        leave(slot);
        return v;
    }

    Value dictionary(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::Dictionary);
        const uint32_t count = h >> 1;
        const bool weak = byte("a dictionary's weak-keys flag") != 0;
        DictionaryData* d;
        Value v = Access::make(arena_, d);
        d->weakKeys = weak;
        size_t slot = enter(v, at);
        need(uint64_t(count) * 2, "a dictionary");
        const size_t from = s_.values.size();
        readValues(count * 2);
        d->entries.reserve(count);
        for (size_t i = from; i < s_.values.size(); i += 2)
            d->entries.emplace_back(std::move(s_.values[i]), std::move(s_.values[i + 1]));
        s_.values.resize(from);
        leave(slot);
        return v;
    }

    std::span<const uint8_t> in_;
    const uint8_t* base_ = nullptr;  // the arena's copy of in_
    size_t pos_ = 0;
    // Strings read by reference used to be fresh copies, and callers may still make one of
    // each: this caps what two-byte references to one long string could make of a small stream.
    size_t textBudget_;
    int depth_ = 0;
    ArenaHold hold_;  // the arena stays while decoding, even before its first node
    Arena* arena_;
    Scratch& s_;
};

}  // namespace

Result<Value> decode(std::span<const uint8_t> bytes) {
    thread_local Scratch scratch;
    struct Cleared {
        Scratch& s;
        ~Cleared() { s.clear(); }
    } cleared{scratch};
    scratch.clear();
    try {
        Decoder d(bytes, scratch);
        return d.document();
    } catch (Failure& f) {
        return std::move(f.error);
    } catch (const std::bad_alloc&) {
        return Error{0, "out of memory"};
    }
}

}  // namespace wm::rt::amf
