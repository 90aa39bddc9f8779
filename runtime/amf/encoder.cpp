// Writes one AMF 3 value, by reference wherever AMF 3 allows, so the bytes are canonical.
#include <cstring>
#include <new>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "runtime/amf/codec.h"
#include "runtime/amf/markers.h"

namespace wm::rt::amf {

namespace {

struct Failure {
    Error error;
};

class Encoder {
public:
    std::vector<uint8_t> document(const Value& v) {
        value(v);
        return std::move(out_);
    }

private:
    [[noreturn]] void fail(std::string reason) {
        throw Failure{Error{out_.size(), std::move(reason)}};
    }

    void byte(uint8_t b) { out_.push_back(b); }

    void be32(uint32_t v) {
        const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
        out_.insert(out_.end(), b, b + 4);
    }

    void float64(double d) {
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(uint8_t(bits >> shift));
    }

    void u29(uint32_t v) {
        if (v < 0x80) {
            byte(uint8_t(v));
        } else if (v < 0x4000) {
            byte(uint8_t(v >> 7 | 0x80));
            byte(uint8_t(v & 0x7F));
        } else if (v < 0x200000) {
            byte(uint8_t(v >> 14 | 0x80));
            byte(uint8_t((v >> 7 & 0x7F) | 0x80));
            byte(uint8_t(v & 0x7F));
        } else {
            byte(uint8_t((v >> 22 & 0x7F) | 0x80));
            byte(uint8_t((v >> 15 & 0x7F) | 0x80));
            byte(uint8_t((v >> 8 & 0x7F) | 0x80));
            byte(uint8_t(v));
        }
    }

    // A length or count with the "inline" flag bit.
    void inlineCount(size_t n, const char* what) {
        if (n > wire::kCountMax)
            fail(std::string(what) + " of " + std::to_string(n) + " is too large for AMF 3");
        u29(uint32_t(n) << 1 | 1);
    }

    void string(std::string_view s) {
        if (s.empty()) {
            byte(0x01);
            return;
        }
        if (auto it = strings_.find(s); it != strings_.end()) {
            referenceIndex(it->second);
            return;
        }
        inlineCount(s.size(), "a string length");
        strings_.emplace(s, uint32_t(strings_.size()));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void referenceIndex(uint32_t index) {
        if (index > wire::kCountMax) fail("more values than AMF 3 references can reach");
        u29(index << 1);
    }

    // Writes the reference and returns true when the node was written before; otherwise
    // gives it the next index. Nodes still being written are open: meeting one is a cycle.
    bool reference(const Value& v) {
        const void* id = v.identity();
        if (auto it = objects_.find(id); it != objects_.end()) {
            if (open_.count(id))
                fail(std::string("cycle: a ") + typeName(v.type()) + " contains itself");
            referenceIndex(it->second);
            return true;
        }
        objects_.emplace(id, uint32_t(objects_.size()));
        return false;
    }

    void enter(const Value& v) {
        if (++depth_ > kMaxDepth) fail("values nested deeper than " + std::to_string(kMaxDepth));
        open_.insert(v.identity());
    }

    void leave(const Value& v) {
        open_.erase(v.identity());
        --depth_;
    }

    void members(const std::vector<Member>& ms) {
        for (const Member& m : ms) {
            // An empty name would end the list early on reading.
            if (m.name.empty()) fail("a member with an empty name cannot be written");
            string(m.name);
            value(m.value);
        }
        byte(0x01);
    }

    void value(const Value& v) {
        switch (v.type()) {
        case Type::Undefined: byte(wire::kUndefined); return;
        case Type::Null: byte(wire::kNull); return;
        case Type::Bool: byte(v.asBool() ? wire::kTrue : wire::kFalse); return;
        case Type::Integer: {
            const int64_t i = v.asInteger();
            if (i >= wire::kIntMin && i <= wire::kIntMax) {
                byte(wire::kInteger);
                u29(uint32_t(i) & wire::kU29Max);
            } else {
                byte(wire::kDouble);
                float64(double(i));
            }
            return;
        }
        case Type::Double: byte(wire::kDouble); float64(v.asNumber()); return;
        case Type::String: byte(wire::kString); string(v.asString()); return;
        case Type::XmlDocument: text(wire::kXmlDocument, v, v.xmlDocumentData().text); return;
        case Type::Xml: text(wire::kXml, v, v.xmlData().text); return;
        case Type::ByteArray: {
            byte(wire::kByteArray);
            if (reference(v)) return;
            const auto& b = v.byteArrayData().bytes;
            inlineCount(b.size(), "a ByteArray length");
            out_.insert(out_.end(), b.begin(), b.end());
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
            leave(v);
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
            leave(v);
            return;
        }
        }
    }

    void text(uint8_t marker, const Value& v, const std::string& s) {
        byte(marker);
        if (reference(v)) return;
        inlineCount(s.size(), "an XML length");
        out_.insert(out_.end(), s.begin(), s.end());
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
        leave(v);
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
        leave(v);
    }

    // The index of traits written before, or nothing after registering these as new.
    std::optional<uint32_t> traitsIndex(const Traits& t) {
        if (auto it = traitsByNode_.find(&t); it != traitsByNode_.end()) return it->second;
        std::string key;
        key += t.dynamic ? 'd' : 's';
        auto add = [&key](const std::string& s) {
            key += std::to_string(s.size());
            key += ':';
            key += s;
        };
        add(t.className);
        for (const std::string& name : t.sealedNames) add(name);
        auto [it, fresh] = traitsByShape_.emplace(std::move(key), uint32_t(traitsByShape_.size()));
        traitsByNode_.emplace(&t, it->second);
        if (fresh) return std::nullopt;
        return it->second;
    }

    std::vector<uint8_t> out_;
    int depth_ = 0;
    std::unordered_map<std::string_view, uint32_t> strings_;
    std::unordered_map<const void*, uint32_t> objects_;
    std::unordered_set<const void*> open_;
    std::unordered_map<const Traits*, uint32_t> traitsByNode_;
    std::unordered_map<std::string, uint32_t> traitsByShape_;
};

}  // namespace

Result<std::vector<uint8_t>> encode(const Value& value) {
    try {
        Encoder e;
        return e.document(value);
    } catch (Failure& f) {
        return std::move(f.error);
    } catch (const std::bad_alloc&) {
        return Error{0, "out of memory"};
    }
}

}  // namespace wm::rt::amf
