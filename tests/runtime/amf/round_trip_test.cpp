// Save files written by other builds or hand tools must come back byte for byte, keys and all.
#include <gtest/gtest.h>

#include "runtime/amf/codec.h"
#include "tests/runtime/amf/hex.h"

namespace wm::rt::amf {
namespace {

using testing::hex;
using testing::toHex;

Value levelSave() {
    Value save = Value::object();
    save.set("saved", "saved");
    save.set("labelname", "zoom12");
    save.set("timeCount", 431);
    for (int k = 1; k <= 34; ++k)
        save.set("inven" + std::to_string(k),
                 k <= 3 ? Value::array({true, true, 20 + k, "i" + std::to_string(20 + k)})
                        : Value::array());
    save.set("card_taken1", true);
    save.set("i24_Hit", true);
    return save;
}

TEST(RoundTrip, LevelSaveObject) {
    const Value save = levelSave();
    auto bytes = encode(save);
    ASSERT_TRUE(bytes);
    auto back = decode(*bytes);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(*back == save);
    EXPECT_EQ(back->keys(), save.keys());
    EXPECT_EQ(toHex(*encode(*back)), toHex(*bytes));
}

// Keys and types this app never sets, in an order of their own, with shared nodes and a typed
// object, as another tool might have left them.
TEST(RoundTrip, UnknownContentComesBackUnchanged) {
    const auto foreign = hex(
        "0a 0b 01"                    // anonymous dynamic object
        "0b 7a 65 62 72 61"           // "zebra":
        "05 40 09 21 fb 54 44 2d 18"  //   3.141592653589793
        "03 61"                       // "a":
        "0a 23 03 50 03 78 03 79"     //   class P {x, y}
        "04 01 06 05 68 69"           //     x = 1, y = "hi"
        "09 6c 69 73 74"              // "list":
        "09 07 03 6b 06 0a 01"        //   [ k: "hi" by string reference;
        "0a 05 04 02 06 0a"           //     P {x: 2, y: "hi"} by traits reference,
        "0a 06"                       //     that same object again (object reference 3),
        "0c 03 ff"                    //     ByteArray [ff] ]
        "0d 6e 65 73 74 65 64"        // "nested":
        "0a 01 07 74 61 67 03 01"     //   anonymous object by traits reference {tag: true}
        "01");                        // end of members
    auto value = decode(foreign);
    ASSERT_TRUE(value) << value.error().message();
    EXPECT_EQ(value->keys(), (std::vector<std::string>{"zebra", "a", "list", "nested"}));
    EXPECT_EQ(value->get("list").at(0).identity(), value->get("list").at(1).identity());
    auto again = encode(*value);
    ASSERT_TRUE(again);
    EXPECT_EQ(toHex(*again), toHex(foreign));
}

// The writer keeps its reference tables from one document to the next, growing them for a big
// one and shrinking them again for small ones: nothing of an earlier document may leak into the
// references of a later one.
TEST(RoundTrip, EachDocumentStartsWithEmptyReferenceTables) {
    const Value small = levelSave();
    const std::string alone = toHex(*encode(small));
    Value big = Value::array();
    for (int i = 0; i < 5000; ++i)
        big.push(Value::array({"inven" + std::to_string(i), "i" + std::to_string(i)}));
    for (int round = 0; round < 3; ++round) {
        auto bigBytes = encode(big);
        ASSERT_TRUE(bigBytes);
        auto bigBack = decode(*bigBytes);
        ASSERT_TRUE(bigBack);
        EXPECT_TRUE(*bigBack == big);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(toHex(*encode(small)), alone) << round << " " << i;
    }
}

TEST(RoundTrip, EncodeRefusesWhatCannotBeReadBack) {
    Value self = Value::object();
    self.set("me", self);
    auto cyclic = encode(self);
    self.erase("me");  // break the cycle so the test does not leak it
    ASSERT_FALSE(cyclic);
    EXPECT_NE(cyclic.error().reason.find("cycle"), std::string::npos);

    Value deep = Value::array();
    for (int i = 0; i < kMaxDepth; ++i) deep = Value::array({deep});
    auto tooDeep = encode(deep);
    ASSERT_FALSE(tooDeep);
    EXPECT_NE(tooDeep.error().reason.find("deeper than 256"), std::string::npos);

    Value unnamed = Value::object();
    unnamed.set("", 1);
    EXPECT_FALSE(encode(unnamed));

    // Exactly at the limit is fine both ways.
    Value limit = Value::array();
    for (int i = 1; i < kMaxDepth; ++i) limit = Value::array({limit});
    auto ok = encode(limit);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(decode(*ok));
}

}  // namespace
}  // namespace wm::rt::amf
