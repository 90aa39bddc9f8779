// Writes one AMF 3 value, by reference wherever AMF 3 allows, so the bytes are canonical.
//
// The reference tables are flat open-addressing tables and the output a plain buffer, all kept
// per thread and reused from one document to the next: writing a save allocates nothing but the
// bytes handed back.
#include <cstring>
#include <deque>
#include <new>
#include <optional>

#include "runtime/amf/codec.h"
#include "runtime/amf/flat_table.h"
#include "runtime/amf/markers.h"
#include "runtime/amf/nodes.h"

namespace wm::rt::amf {

namespace {

using detail::FlatTable;

struct Failure {
    Error error;
};

// Grows by doubling; never shrinks below what the largest document so far needed, up to a cap.
class Output {
public:
    void reset() {
        if (capacity_ > kKeepBytes) {
            delete[] data_;
            data_ = nullptr;
            capacity_ = 0;
        }
        size_ = 0;
    }
    ~Output() { delete[] data_; }

    size_t size() const { return size_; }
    const uint8_t* data() const { return data_; }

    // Room for n more bytes at the end; the caller writes them and calls advance(n).
    uint8_t* room(size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_ + size_;
    }
    void advance(size_t n) { size_ += n; }

    void byte(uint8_t b) {
        *room(1) = b;
        ++size_;
    }
    void bytes(const void* p, size_t n) {
        if (n == 0) return;
        std::memcpy(room(n), p, n);
        size_ += n;
    }

private:
    static constexpr size_t kKeepBytes = 4u << 20;

    void grow(size_t n) {
        size_t cap = capacity_ ? capacity_ * 2 : 4096;
        while (cap - size_ < n) cap *= 2;
        auto* fresh = new uint8_t[cap];
        if (size_) std::memcpy(fresh, data_, size_);
        delete[] data_;
        data_ = fresh;
        capacity_ = cap;
    }

    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

class Encoder {
public:
    // The tables and buffer of the last document are reused; each document starts them empty.
    void begin() {
        out_.reset();
        strings_.reset();
        objects_.reset();
        traitsByNode_.reset();
        traitsByShape_.reset();
        shapes_.clear();
        open_.clear();
        depth_ = 0;
    }

    void document(const Value& v) { value(v); }
    const Output& out() const { return out_; }

private:
    [[noreturn, gnu::noinline, gnu::cold]] void fail(std::string reason) {
        throw Failure{Error{out_.size(), std::move(reason)}};
    }

    void byte(uint8_t b) { out_.byte(b); }

    void be32(uint32_t v) {
        uint8_t* p = out_.room(4);
        p[0] = uint8_t(v >> 24);
        p[1] = uint8_t(v >> 16);
        p[2] = uint8_t(v >> 8);
        p[3] = uint8_t(v);
        out_.advance(4);
    }

    void float64(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        uint8_t* p = out_.room(8);
        for (int i = 0; i < 8; ++i) p[i] = uint8_t(bits >> (56 - 8 * i));
        out_.advance(8);
    }

    // The shortest form of v at p (room for 4 bytes); gives the number of bytes written.
    static size_t putU29(uint8_t* p, uint32_t v) {
        if (v < 0x80) {
            p[0] = uint8_t(v);
            return 1;
        }
        if (v < 0x4000) {
            p[0] = uint8_t(v >> 7 | 0x80);
            p[1] = uint8_t(v & 0x7F);
            return 2;
        }
        if (v < 0x200000) {
            p[0] = uint8_t(v >> 14 | 0x80);
            p[1] = uint8_t((v >> 7 & 0x7F) | 0x80);
            p[2] = uint8_t(v & 0x7F);
            return 3;
        }
        p[0] = uint8_t((v >> 22 & 0x7F) | 0x80);
        p[1] = uint8_t((v >> 15 & 0x7F) | 0x80);
        p[2] = uint8_t((v >> 8 & 0x7F) | 0x80);
        p[3] = uint8_t(v);
        return 4;
    }

    void u29(uint32_t v) { out_.advance(putU29(out_.room(4), v)); }

    // A length or count with the "inline" flag bit.
    void inlineCount(size_t n, const char* what) {
        if (n > wire::kCountMax) [[unlikely]]
            tooLarge(n, what);
        u29(uint32_t(n) << 1 | 1);
    }

    [[noreturn, gnu::noinline, gnu::cold]] void tooLarge(size_t n, const char* what) {
        fail(std::string(what) + " of " + std::to_string(n) + " is too large for AMF 3");
    }

    void string(std::string_view s) {
        if (s.empty()) {
            byte(0x01);
            return;
        }
        const uint64_t h = detail::hashText(s);
        auto& slot = strings_.find(s, h);
        if (!strings_.isEmpty(slot)) {
            referenceIndex(slot.index);
            return;
        }
        if (s.size() > wire::kCountMax) [[unlikely]]
            tooLarge(s.size(), "a string length");
        strings_.fill(slot, s, h, uint32_t(strings_.size()));
        // Length and text in one go: a single check for room.
        uint8_t* p = out_.room(4 + s.size());
        const size_t head = putU29(p, uint32_t(s.size()) << 1 | 1);
        std::memcpy(p + head, s.data(), s.size());
        out_.advance(head + s.size());
    }

    void referenceIndex(uint32_t index) {
        if (index > wire::kCountMax) [[unlikely]]
            fail("more values than AMF 3 references can reach");
        u29(index << 1);
    }

    // Writes the reference and returns true when the node was written before; otherwise
    // gives it the next index. Nodes still being written are open: meeting one is a cycle.
    bool reference(const Value& v) {
        const void* id = v.identity();
        const uint64_t h = detail::PointerKey::hash(id);
        auto& slot = objects_.find(id, h);
        if (!objects_.isEmpty(slot)) {
            if (isOpen(id)) fail(std::string("cycle: a ") + typeName(v.type()) + " contains itself");
            referenceIndex(slot.index);
            return true;
        }
        objects_.fill(slot, id, h, uint32_t(objects_.size()));
        return false;
    }

    // The nodes being written, innermost last: at most kMaxDepth, so a scan is cheap and only
    // needed when a node comes round a second time.
    bool isOpen(const void* id) const {
        for (const void* o : open_)
            if (o == id) return true;
        return false;
    }

    void enter(const Value& v) {
        if (++depth_ > kMaxDepth) [[unlikely]]
            fail("values nested deeper than " + std::to_string(kMaxDepth));
        open_.push_back(v.identity());
    }

    void leave() {
        open_.pop_back();
        --depth_;
    }

    void members(const List<Member>& ms) {
        for (const Member& m : ms) {
            // An empty name would end the list early on reading.
            if (m.name.empty()) [[unlikely]]
                fail("a member with an empty name cannot be written");
            string(m.name);
            value(m.value);
        }
        byte(0x01);
    }

    // Scalars are written here, in a function small enough to go inline into the loops over
    // members and elements; strings and nodes go through nodeValue().
    [[gnu::always_inline]] void value(const Value& v) {
        switch (v.type()) {
        case Type::Undefined: byte(wire::kUndefined); return;
        case Type::Null: byte(wire::kNull); return;
        case Type::Bool: byte(detail::Access::boolOf(v) ? wire::kTrue : wire::kFalse); return;
        case Type::Integer: {
            const int64_t i = detail::Access::integerOf(v);
            if (i >= wire::kIntMin && i <= wire::kIntMax) {
                byte(wire::kInteger);
                u29(uint32_t(i) & wire::kU29Max);
            } else {
                byte(wire::kDouble);
                float64(double(i));
            }
            return;
        }
        case Type::Double: byte(wire::kDouble); float64(detail::Access::doubleOf(v)); return;
        default: nodeValue(v); return;
        }
    }

    [[gnu::noinline]] void nodeValue(const Value& v) {
        switch (v.type()) {
        case Type::Undefined:
        case Type::Null:
        case Type::Bool:
        case Type::Integer:
        case Type::Double: return;  // written by value()
        case Type::String: byte(wire::kString); string(detail::Access::text(v)); return;
        case Type::XmlDocument: text(wire::kXmlDocument, v, v.xmlDocumentData().text); return;
        case Type::Xml: text(wire::kXml, v, v.xmlData().text); return;
        case Type::ByteArray: {
            byte(wire::kByteArray);
            if (reference(v)) return;
            const auto& b = v.byteArrayData().bytes;
            inlineCount(b.size(), "a ByteArray length");
            out_.bytes(b.data(), b.size());
            return;
        }
        case Type::Date:
            byte(wire::kDate);
            if (reference(v)) return;
            byte(0x01);
            float64(v.dateData().ms);
            return;
        case Type::Array: array(v); return;
        case Type::Object: object(v); return;
        case Type::VectorInt: {
            const auto& d = v.vectorIntData();
            if (vectorHeader(wire::kVectorInt, v, d.items.size(), d.fixed))
                for (int32_t i : d.items) be32(uint32_t(i));
            return;
        }
        case Type::VectorUInt: {
            const auto& d = v.vectorUIntData();
            if (vectorHeader(wire::kVectorUInt, v, d.items.size(), d.fixed))
                for (uint32_t i : d.items) be32(i);
            return;
        }
        case Type::VectorDouble: {
            const auto& d = v.vectorDoubleData();
            if (vectorHeader(wire::kVectorDouble, v, d.items.size(), d.fixed))
                for (double x : d.items) float64(x);
            return;
        }
        case Type::VectorObject: {
            const auto& d = v.vectorObjectData();
            if (!vectorHeader(wire::kVectorObject, v, d.items.size(), d.fixed)) return;
            string(d.typeName);
            enter(v);
            for (const Value& item : d.items) value(item);
            leave();
            return;
        }
        case Type::Dictionary: {
            const auto& d = v.dictionaryData();
            byte(wire::kDictionary);
            if (reference(v)) return;
            inlineCount(d.entries.size(), "a dictionary size");
            byte(d.weakKeys ? 1 : 0);
            enter(v);
            for (const auto& [key, item] : d.entries) {
                value(key);
                value(item);
            }
            leave();
            return;
        }
        }
    }

    void text(uint8_t marker, const Value& v, std::string_view s) {
        byte(marker);
        if (reference(v)) return;
        inlineCount(s.size(), "an XML length");
        out_.bytes(s.data(), s.size());
    }

    // False when the vector went out as a reference.
    bool vectorHeader(uint8_t marker, const Value& v, size_t count, bool fixed) {
        byte(marker);
        if (reference(v)) return false;
        inlineCount(count, "a vector length");
        byte(fixed ? 1 : 0);
        return true;
    }

    void array(const Value& v) {
        byte(wire::kArray);
        if (reference(v)) return;
        const ArrayData& a = v.arrayData();
        inlineCount(a.dense.size(), "an array length");
        enter(v);
        members(a.named);
        for (const Value& item : a.dense) value(item);
        leave();
    }

    void object(const Value& v) {
        byte(wire::kObject);
        if (reference(v)) return;
        const ObjectData& o = v.objectData();
        static const Traits kAnonymous{"", {}, true};
        const Traits& t = o.traits ? *o.traits : kAnonymous;
        if (o.sealed.size() != t.sealedNames.size())
            fail("object of class \"" + t.className + "\" has " + std::to_string(o.sealed.size()) +
                 " sealed values for " + std::to_string(t.sealedNames.size()) + " names");
        if (auto index = traitsIndex(t)) {
            if (*index > (wire::kU29Max >> 2)) fail("more classes than AMF 3 references can reach");
            u29(*index << 2 | 1);
        } else {
            if (t.sealedNames.size() > (wire::kU29Max >> 4))
                fail("class \"" + t.className + "\" has too many members for AMF 3");
            u29(uint32_t(t.sealedNames.size()) << 4 | (t.dynamic ? 8 : 0) | 3);
            string(t.className);
            for (const std::string& name : t.sealedNames) string(name);
        }
        enter(v);
        for (const Value& item : o.sealed) value(item);
        if (t.dynamic)
            members(o.dynamicMembers);
        else if (!o.dynamicMembers.empty())
            fail("object of sealed class \"" + t.className + "\" has dynamic members");
        leave();
    }

    // The index of traits written before, or nothing after registering these as new. Traits
    // nodes are shared by the objects of a class, so the node is looked up first; traits of the
    // same shape in another node (read from another stream, say) still go out by reference.
    std::optional<uint32_t> traitsIndex(const Traits& t) {
        const uint64_t nodeHash = detail::PointerKey::hash(&t);
        auto& byNode = traitsByNode_.find(&t, nodeHash);
        if (!traitsByNode_.isEmpty(byNode)) return byNode.index;

        std::string key;
        key += t.dynamic ? 'd' : 's';
        auto add = [&key](const std::string& s) {
            key += std::to_string(s.size());
            key += ':';
            key += s;
        };
        add(t.className);
        for (const std::string& name : t.sealedNames) add(name);
        shapes_.push_back(std::move(key));
        const std::string_view shape = shapes_.back();
        const uint64_t shapeHash = detail::hashText(shape);
        auto& byShape = traitsByShape_.find(shape, shapeHash);
        const bool fresh = traitsByShape_.isEmpty(byShape);
        const uint32_t index = fresh ? uint32_t(traitsByShape_.size()) : byShape.index;
        if (fresh) traitsByShape_.fill(byShape, shape, shapeHash, index);
        traitsByNode_.fill(traitsByNode_.find(&t, nodeHash), &t, nodeHash, index);
        if (fresh) return std::nullopt;
        return index;
    }

    Output out_;
    int depth_ = 0;
    FlatTable<std::string_view, detail::TextKey> strings_;
    FlatTable<const void*, detail::PointerKey> objects_;
    std::vector<const void*> open_;
    FlatTable<const void*, detail::PointerKey> traitsByNode_;
    FlatTable<std::string_view, detail::TextKey> traitsByShape_;
    std::deque<std::string> shapes_;  // the keys traitsByShape_ views; a deque never moves them
};

}  // namespace

Result<std::vector<uint8_t>> encode(const Value& value) {
    // One encoder per thread, its tables and buffer kept warm from one document to the next.
    thread_local Encoder kept;
    Encoder* e = &kept;
    try {
        e->begin();
        e->document(value);
        const Output& out = e->out();
        return std::vector<uint8_t>(out.data(), out.data() + out.size());
    } catch (Failure& f) {
        return std::move(f.error);
    } catch (const std::bad_alloc&) {
        return Error{0, "out of memory"};
    }
}

}  // namespace wm::rt::amf
