// Reads one AMF 3 value. Every length and count is checked against the bytes left before
// anything is allocated for it, so no input can make the reader hang, crash or balloon.
#include <cstring>
#include <new>

#include "runtime/amf/codec.h"
#include "runtime/amf/markers.h"

namespace wm::rt::amf {

namespace {

struct Failure {
    Error error;
};

class Decoder {
public:
    explicit Decoder(std::span<const uint8_t> in)
        : in_(in), textBudget_((16u << 20) + 64 * in.size()) {}

    Value document() {
        Value v = value();
        if (pos_ != in_.size())
            fail(pos_, std::to_string(in_.size() - pos_) + " bytes left over after the value");
        return v;
    }

private:
    struct Slot {
        Value value;
        bool done = false;  // false while its members are still being read
    };

    [[noreturn]] void fail(size_t at, std::string reason) {
        throw Failure{Error{at, std::move(reason)}};
    }

    size_t left() const { return in_.size() - pos_; }

    void need(uint64_t bytes, const char* what) {
        if (bytes > left())
            fail(pos_, std::string(what) + " needs " + std::to_string(bytes) + " bytes, only " +
                           std::to_string(left()) + " left");
    }

    uint8_t byte(const char* what) {
        need(1, what);
        return in_[pos_++];
    }

    uint32_t be32() {
        need(4, "a 32-bit number");
        uint32_t v = uint32_t(in_[pos_]) << 24 | uint32_t(in_[pos_ + 1]) << 16 |
                     uint32_t(in_[pos_ + 2]) << 8 | uint32_t(in_[pos_ + 3]);
        pos_ += 4;
        return v;
    }

    double float64() {
        need(8, "a double");
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | in_[pos_ + i];
        pos_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    // Writers always use the shortest form; a longer one is a corrupt or hostile stream.
    uint32_t u29() {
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
        if (v < kShortest[len])
            fail(at, "overlong variable-length integer (" + std::to_string(v) + " in " +
                         std::to_string(len) + " bytes)");
        return v;
    }

    void spendText(size_t bytes, size_t at) {
        if (bytes > textBudget_) fail(at, "strings repeated by reference grow past the limit");
        textBudget_ -= bytes;
    }

    std::string string() {
        const size_t at = pos_;
        uint32_t h = u29();
        if (!(h & 1)) {
            uint32_t index = h >> 1;
            if (index >= strings_.size())
                fail(at, "string reference " + std::to_string(index) + " out of range (" +
                             std::to_string(strings_.size()) + " strings so far)");
            spendText(strings_[index].size(), at);
            return std::string(strings_[index]);
        }
        uint32_t len = h >> 1;
        need(len, "a string");
        std::string_view s(reinterpret_cast<const char*>(in_.data() + pos_), len);
        pos_ += len;
        spendText(len, at);
        if (len > 0) strings_.push_back(s);  // the empty string is never referenced
        return std::string(s);
    }

    // For a header whose low bit says "reference": the earlier value, checked.
    Value reference(uint32_t h, size_t at, Type expected) {
        uint32_t index = h >> 1;
        if (index >= objects_.size())
            fail(at, "object reference " + std::to_string(index) + " out of range (" +
                         std::to_string(objects_.size()) + " objects so far)");
        const Slot& slot = objects_[index];
        if (!slot.done)
            fail(at, "object reference " + std::to_string(index) +
                         " is cyclic: the value refers to itself or to a value containing it");
        if (slot.value.type() != expected)
            fail(at, "object reference " + std::to_string(index) + " is of type " +
                         typeName(slot.value.type()) + ", not " + typeName(expected) +
                         " as marked");
        return slot.value;
    }

    size_t enter(Value v, size_t at) {
        if (++depth_ > kMaxDepth)
            fail(at, "values nested deeper than " + std::to_string(kMaxDepth));
        objects_.push_back(Slot{std::move(v), false});
        return objects_.size() - 1;
    }

    void leave(size_t slot) {
        objects_[slot].done = true;
        --depth_;
    }

    void keep(Value v) { objects_.push_back(Slot{std::move(v), true}); }

    // Reserving for a count taken from the input would let nested headers claim
    // gigabytes before any element exists; grow as elements actually arrive.
    static size_t reserveFor(uint32_t count) { return count < 1024 ? count : 1024; }

    Value value() {
        const size_t at = pos_;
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
        case wire::kString: return Value(string());
        case wire::kXmlDocument:
        case wire::kXml:
        case wire::kByteArray: return blob(marker, at);
        case wire::kDate: {
            uint32_t h = u29();
            if (!(h & 1)) return reference(h, at, Type::Date);
            Value d = Value::date(float64());
            keep(d);
            return d;
        }
        case wire::kArray: return array(at);
        case wire::kObject: return object(at);
        case wire::kVectorInt:
        case wire::kVectorUInt:
        case wire::kVectorDouble: return numberVector(marker, at);
        case wire::kVectorObject: return objectVector(at);
        case wire::kDictionary: return dictionary(at);
        }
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
        const uint8_t* p = in_.data() + pos_;
        pos_ += len;
        Value v = type == Type::ByteArray ? Value::byteArray(std::vector<uint8_t>(p, p + len))
                  : type == Type::Xml     ? Value::xml(std::string(p, p + len))
                                          : Value::xmlDocument(std::string(p, p + len));
        keep(v);
        return v;
    }

    Value array(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::Array);
        const uint32_t count = h >> 1;
        Value v = Value::array();
        ArrayData& a = v.arrayData();
        size_t slot = enter(v, at);
        while (true) {
            std::string key = string();
            if (key.empty()) break;
            Value item = value();
            a.named.push_back(Member{std::move(key), std::move(item)});
        }
        need(count, "the dense part of an array");
        a.dense.reserve(reserveFor(count));
        for (uint32_t i = 0; i < count; ++i) a.dense.push_back(value());
        leave(slot);
        return v;
    }

    Value object(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::Object);
        std::shared_ptr<const Traits> traits;
        if (!(h & 2)) {
            uint32_t index = h >> 2;
            if (index >= traits_.size())
                fail(at, "traits reference " + std::to_string(index) + " out of range (" +
                             std::to_string(traits_.size()) + " traits so far)");
            traits = traits_[index];
        } else {
            if (h & 4) {
                std::string cls = string();
                fail(at, "externalizable object of class \"" + cls +
                             "\": its bytes are the class's own, so it cannot be read");
            }
            const uint32_t count = h >> 4;
            auto t = std::make_shared<Traits>();
            t->dynamic = (h & 8) != 0;
            t->className = string();
            need(uint64_t(count) * 2, "the member names of a class");
            t->sealedNames.reserve(count);
            for (uint32_t i = 0; i < count; ++i) t->sealedNames.push_back(string());
            traits = t;
            traits_.push_back(traits);
        }
        Value v = Value::object();
        ObjectData& o = v.objectData();
        o.traits = traits;
        size_t slot = enter(v, at);
        need(traits->sealedNames.size(), "the members of an object");
        o.sealed.reserve(traits->sealedNames.size());
        for (size_t i = 0; i < traits->sealedNames.size(); ++i) o.sealed.push_back(value());
        if (traits->dynamic) {
            while (true) {
                std::string key = string();
                if (key.empty()) break;
                Value item = value();
                o.dynamicMembers.push_back(Member{std::move(key), std::move(item)});
            }
        }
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
            std::vector<int32_t> items(count);
            for (auto& i : items) i = static_cast<int32_t>(be32());
            v = Value::vectorInt(std::move(items), fixed);
        } else if (type == Type::VectorUInt) {
            std::vector<uint32_t> items(count);
            for (auto& i : items) i = be32();
            v = Value::vectorUInt(std::move(items), fixed);
        } else {
            std::vector<double> items(count);
            for (auto& i : items) i = float64();
            v = Value::vectorDouble(std::move(items), fixed);
        }
        keep(v);
        return v;
    }

    Value objectVector(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::VectorObject);
        const uint32_t count = h >> 1;
        const bool fixed = byte("a vector's fixed flag") != 0;
        Value v = Value::vectorObject(string(), {}, fixed);
        VectorObjectData& d = v.vectorObjectData();
        size_t slot = enter(v, at);
        need(count, "a vector");
        d.items.reserve(reserveFor(count));
        for (uint32_t i = 0; i < count; ++i) d.items.push_back(value());
        leave(slot);
        return v;
    }

    Value dictionary(size_t at) {
        uint32_t h = u29();
        if (!(h & 1)) return reference(h, at, Type::Dictionary);
        const uint32_t count = h >> 1;
        Value v = Value::dictionary(byte("a dictionary's weak-keys flag") != 0);
        DictionaryData& d = v.dictionaryData();
        size_t slot = enter(v, at);
        need(uint64_t(count) * 2, "a dictionary");
        d.entries.reserve(reserveFor(count));
        for (uint32_t i = 0; i < count; ++i) {
            Value key = value();
            Value item = value();
            d.entries.emplace_back(std::move(key), std::move(item));
        }
        leave(slot);
        return v;
    }

    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    // Each string read by reference is a fresh copy: this caps what two-byte references to
    // one long string could make of a small stream.
    size_t textBudget_;
    int depth_ = 0;
    std::vector<std::string_view> strings_;  // into the input, which outlives the decoder
    std::vector<Slot> objects_;
    std::vector<std::shared_ptr<const Traits>> traits_;
};

}  // namespace

Result<Value> decode(std::span<const uint8_t> bytes) {
    try {
        Decoder d(bytes);
        return d.document();
    } catch (Failure& f) {
        return std::move(f.error);
    } catch (const std::bad_alloc&) {
        return Error{0, "out of memory"};
    }
}

}  // namespace wm::rt::amf
