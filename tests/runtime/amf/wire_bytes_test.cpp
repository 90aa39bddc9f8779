// Every AMF 3 type against bytes worked out by hand from the format: both ways.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/amf/codec.h"
#include "tests/runtime/amf/hex.h"

namespace wm::rt::amf {
namespace {

using testing::hex;
using testing::toHex;

// The bytes are compared as text with what toHex gives, so a new row has to use the same spelling:
// lower-case pairs with one space between. build makes the Value inside the running test, not
// while the table is set up.
struct WireCase {
    const char* name;
    std::function<Value()> build;
    const char* bytes;
};

// Both elements are copies of one Value, so the encoder meets the same node twice and writes the
// second as a reference.
Value twoSame(Value v) { return Value::array({v, v}); }

Value withKey(Value v, const char* key, Value item) {
    v.set(key, std::move(item));
    return v;
}

// Lengths and counts are shifted left with the low bit set: "hello" has 5 bytes, 5 * 2 + 1 = 0b. A
// clear low bit marks a reference: in "same object twice" the array is object 0 and its first
// element object 1, so the second element is 1 * 2 = 02.
const WireCase kCases[] = {
    {"undefined", [] { return Value(); }, "00"},
    {"null", [] { return Value(nullptr); }, "01"},
    {"false", [] { return Value(false); }, "02"},
    {"true", [] { return Value(true); }, "03"},
    {"int 0", [] { return Value(0); }, "04 00"},
    {"int 127, last one-byte", [] { return Value(127); }, "04 7f"},
    {"int 128, first two-byte", [] { return Value(128); }, "04 81 00"},
    {"int 16384, first three-byte", [] { return Value(16384); }, "04 81 80 00"},
    {"int 2^21, first four-byte", [] { return Value(1 << 21); }, "04 80 c0 80 00"},
    {"int 2^28-1, largest", [] { return Value((1 << 28) - 1); }, "04 bf ff ff ff"},
    {"int -1", [] { return Value(-1); }, "04 ff ff ff ff"},
    {"int -2^28, smallest", [] { return Value(-(1 << 28)); }, "04 c0 80 80 00"},
    {"2^28 is a double", [] { return Value::number(268435456.0); }, "05 41 b0 00 00 00 00 00 00"},
    {"double 0.5", [] { return Value(0.5); }, "05 3f e0 00 00 00 00 00 00"},
    {"empty string", [] { return Value(""); }, "06 01"},
    {"string", [] { return Value("hello"); }, "06 0b 68 65 6c 6c 6f"},
    {"repeated string by reference, empty never",
     [] { return Value::array({"ab", "ab", "", ""}); }, "09 09 01 06 05 61 62 06 00 06 01 06 01"},
    {"date", [] { return Value::date(1e12); }, "08 01 42 6d 1a 94 a2 00 00 00"},
    {"same date twice", [] { return twoSame(Value::date(1.0)); },
     "09 05 01 08 01 3f f0 00 00 00 00 00 00 08 02"},
    {"anonymous object", [] { return withKey(Value::object(), "a", 1); },
     "0a 0b 01 03 61 04 01 01"},
    {"second anonymous object by traits and name reference",
     [] {
         // Two separate objects of equal layout: the second writes 01 for traits 0 and 00 for
         // string 0, the key "a", but its own value.
         return Value::array({withKey(Value::object(), "a", 1), withKey(Value::object(), "a", 2)});
     },
     "09 05 01 0a 0b 01 03 61 04 01 01 0a 01 00 04 02 01"},
    {"same object twice", [] { return twoSame(Value::object()); }, "09 05 01 0a 0b 01 01 0a 02"},
    {"sealed class",
     [] {
         // 23 is two sealed members (2 * 16) plus 3 for inline object and inline traits; the
         // dynamic bit, 8, is clear, so no closing 01 follows the values.
         Value p = Value::object("P", {"x", "y"}, false);
         p.set("x", 1);
         p.set("y", 2);
         return p;
     },
     "0a 23 03 50 03 78 03 79 04 01 04 02"},
    {"dynamic class with a sealed member, twice",
     [] {
         // Traits hold the sealed x but not the dynamic d, so the second object repeats d's name
         // as string 2 (04), after "Q" and "x".
         auto make = [](int n) {
             Value q = Value::object("Q", {"x"}, true);
             q.set("x", n);
             q.set("d", true);
             return q;
         };
         return Value::array({make(1), make(2)});
     },
     "09 05 01 0a 1b 03 51 03 78 04 01 03 64 03 01 0a 01 04 02 04 03 01"},
    {"dense and associative array",
     [] { return withKey(Value::array({1}), "k", "v"); }, "09 03 03 6b 06 03 76 01 04 01"},
    {"XML", [] { return Value::xml("<a/>"); }, "0b 09 3c 61 2f 3e"},
    {"XMLDocument", [] { return Value::xmlDocument("<a/>"); }, "07 09 3c 61 2f 3e"},
    {"ByteArray", [] { return Value::byteArray({1, 2, 3}); }, "0c 07 01 02 03"},
    {"Vector.<int>", [] { return Value::vectorInt({1, -1}); },
     "0d 05 00 00 00 00 01 ff ff ff ff"},
    {"fixed Vector.<uint>", [] { return Value::vectorUInt({4294967295u}, true); },
     "0e 03 01 ff ff ff ff"},
    {"Vector.<Number>", [] { return Value::vectorDouble({1.5}); },
     "0f 03 00 3f f8 00 00 00 00 00 00"},
    {"Vector.<Object>", [] { return Value::vectorObject("Foo", {nullptr, "x"}); },
     "10 05 00 07 46 6f 6f 01 06 03 78"},
    {"weak-keyed Dictionary",
     [] {
         Value d = Value::dictionary(true);
         d.dictionaryData().entries.emplace_back("k", 1);
         return d;
     },
     "11 03 01 06 03 6b 04 01"},
};

class WireBytes : public ::testing::TestWithParam<WireCase> {};

// Decoding starts from the written-out bytes, not from the encoder's output, so a mistake made
// alike in both directions cannot cancel itself out.
TEST_P(WireBytes, EncodesToAndDecodesFromTheSameBytes) {
    const WireCase& c = GetParam();
    const Value value = c.build();
    auto encoded = encode(value);
    ASSERT_TRUE(encoded) << encoded.error().message();
    EXPECT_EQ(toHex(*encoded), c.bytes);

    auto decoded = decode(hex(c.bytes));
    ASSERT_TRUE(decoded) << decoded.error().message();
    EXPECT_TRUE(*decoded == value);
}

INSTANTIATE_TEST_SUITE_P(AllTypes, WireBytes, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // Test names have to be unique and take no spaces or punctuation, so
                             // "int -1" becomes "int__1"; two rows differing only in punctuation
                             // would clash. The cast keeps a negative char out of isalnum, where
                             // it is undefined.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

TEST(WireBytes, IntegersOutsideTwentyNineBitsGoOutAsDoubles) {
    // One below the smallest integer of the table, -2^28.
    auto below = encode(Value::integer(-(1 << 28) - 1));
    ASSERT_TRUE(below);
    EXPECT_EQ(toHex(*below), "05 c1 b0 00 00 01 00 00 00");
    auto above = decode(*encode(Value::integer(int64_t{1} << 40)));
    ASSERT_TRUE(above);
    // The integer type is lost on the way but not the value, as a double holds 2^40 exactly.
    EXPECT_EQ(above->type(), Type::Double);
    EXPECT_EQ(above->asInteger(), int64_t{1} << 40);
}

TEST(WireBytes, ReferencedNodesComeBackShared) {
    auto decoded = decode(hex("09 05 01 0a 0b 01 01 0a 02"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->at(0).identity(), decoded->at(1).identity());
    decoded->at(0).set("seen", true);
    EXPECT_TRUE(decoded->at(1).get("seen").asBool());
}

}  // namespace
}  // namespace wm::rt::amf
