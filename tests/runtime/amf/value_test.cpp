// The save-object conveniences the game leans on: members in order, checked and forgiving reads.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/amf/codec.h"
#include "runtime/amf/value.h"

namespace wm::rt::amf {
namespace {

TEST(Value, MembersKeepTheOrderTheyWereFirstSetIn) {
    Value save = Value::object();
    save.set("saved", "saved");
    save.set("labelname", "main1");
    save.set("timeCount", 12);
    save.set("saved", "again");  // replaced in place
    EXPECT_EQ(save.keys(), (std::vector<std::string>{"saved", "labelname", "timeCount"}));
    EXPECT_EQ(save.get("saved").asString(), "again");

    EXPECT_TRUE(save.erase("labelname"));
    EXPECT_FALSE(save.erase("labelname"));
    EXPECT_FALSE(save.has("labelname"));
    EXPECT_TRUE(save.get("labelname").isUndefined());
    EXPECT_EQ(save.keys(), (std::vector<std::string>{"saved", "timeCount"}));
}

TEST(Value, CopiesShareCompoundNodes) {
    Value slot = Value::array({true, true});
    Value save = Value::object();
    save.set("inven1", slot);
    slot.push(7);
    EXPECT_EQ(save.get("inven1").size(), 3u);
    EXPECT_EQ(save.get("inven1").at(2).asInteger(), 7);
    EXPECT_TRUE(save.get("inven1").at(3).isUndefined());
}

TEST(Value, CheckedReadsThrowAndForgivingReadsFallBack) {
    Value save = Value::object();
    save.set("timeCount", "twelve");  // a hand-edited file
    save.set("flag", true);
    const Value t = save.get("timeCount");
    EXPECT_THROW(t.asNumber(), TypeError);
    EXPECT_THROW(t.asBool(), TypeError);
    EXPECT_EQ(t.numberOr(0), 0);
    EXPECT_EQ(save.get("flag").boolOr(false), true);
    EXPECT_EQ(save.get("missing").stringOr("main1"), "main1");
    EXPECT_THROW(Value(2.5).asInteger(), TypeError);
    EXPECT_EQ(Value(3.0).asInteger(), 3);
    for (double d : {1e300, std::nan(""), 9223372036854775808.0})
        EXPECT_THROW(Value(d).asInteger(), TypeError) << d;
    EXPECT_THROW(Value(7).set("k", 1), TypeError);
    EXPECT_TRUE(Value(7).get("k").isUndefined());
}

TEST(Value, SealedClassesTakeOnlyTheirOwnMembers) {
    Value p = Value::object("Point", {"x", "y"}, false);
    p.set("y", 4);
    EXPECT_TRUE(p.get("x").isUndefined());
    EXPECT_EQ(p.get("y").asInteger(), 4);
    EXPECT_THROW(p.set("z", 1), TypeError);
    EXPECT_FALSE(p.erase("y"));  // sealed members cannot be deleted
    EXPECT_EQ(p.keys(), (std::vector<std::string>{"x", "y"}));
}

TEST(Value, EqualityIsDeepAndBitExactForDoubles) {
    auto make = [] {
        Value v = Value::object();
        v.set("a", Value::array({1, "x", Value::date(2)}));
        return v;
    };
    EXPECT_TRUE(make() == make());
    Value other = make();
    other.get("a").push(nullptr);
    EXPECT_FALSE(make() == other);
    EXPECT_FALSE(Value(1) == Value(1.0));  // integer and double are different types
    EXPECT_TRUE(Value(std::nan("")) == Value(std::nan("")));
    EXPECT_FALSE(Value(0.0) == Value(-0.0));
}

// A decoded value keeps its nodes in one block of memory: parts taken out must outlive the
// whole, and changes (new names, values from elsewhere) must hold after it is gone.
TEST(Value, PartsOfADecodedValueOutliveItAndTakeChanges) {
    Value save = Value::object();
    save.set("inven1", Value::array({true, true, 24, "i24"}));
    save.set("labelname", "zoom12");
    const auto bytes = encode(save);
    ASSERT_TRUE(bytes);

    Value slot, label, again;
    {
        auto back = decode(*bytes);
        ASSERT_TRUE(back);
        slot = back->get("inven1");
        label = back->get("labelname");
        Value other = *decode(*encode(Value::array({"from another stream"})));
        back->set("a name only this change brings, longer than any buffer", other);
        again = *decode(*encode(*back));
    }
    EXPECT_EQ(slot.size(), 4u);
    EXPECT_EQ(slot.at(3).asString(), "i24");
    EXPECT_EQ(label.asString(), "zoom12");
    EXPECT_EQ(again.get("a name only this change brings, longer than any buffer").at(0).stringView(),
              "from another stream");
    slot.push("more");
    slot.set("named", 1);
    auto slotBack = decode(*encode(slot));
    ASSERT_TRUE(slotBack);
    EXPECT_TRUE(*slotBack == slot);
    EXPECT_EQ(slotBack->keys(), (std::vector<std::string>{"named"}));
}

// 40 arrays, each holding the next twice (the second time by reference): about 200 bytes on the
// wire, 2^40 paths through it. Shared nodes are compared once, so this takes no time at all.
TEST(Value, EqualityWalksSharedNodesOnce) {
    auto tower = [](Value leaf) {
        Value v = leaf;
        for (int i = 0; i < 40; ++i) v = Value::array({v, v});
        return v;
    };
    const Value built = tower("x");
    auto bytes = encode(built);
    ASSERT_TRUE(bytes);
    EXPECT_LT(bytes->size(), 250u);
    auto back = decode(*bytes);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == built);
    EXPECT_FALSE(*back == tower("y"));
}

}  // namespace
}  // namespace wm::rt::amf
