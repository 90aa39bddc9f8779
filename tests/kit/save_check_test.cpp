/*
 * Feeds hand-built save objects to checkSaveObject and judges both of its results: the object,
 * which it corrects in place, and the warnings it returns. The helpers give a small rule set and
 * one bar slot, so a test spells out just the values it is about. Bad input is planted one value
 * at a time, which ties the single expected warning to that value.
 */
#include "kit/save/save_check.h"

#include <gtest/gtest.h>

namespace wm::kit {
namespace {

namespace amf = rt::amf;

// Filled by position, so the order must follow SaveSchema's members. The picture rule takes 1 to
// 47 without 23: 16 passes, 23 and 99 fail.
SaveSchema schema() {
    return {
        [](const std::string& l) { return l == "main1" || l == "zoom14"; },
        [](int n) { return n >= 1 && n <= 47 && n != 23; },
        [](const std::string& f) { return f == "card_taken1" || f == "i16_Hit"; },
        34,
    };
}

// Takes amf::Value throughout so that a case can plant a wrong type, such as "yes" or 16.5. A good
// slot's id is "i" plus its picture, so 16 with "i17" is refused.
amf::Value slot(amf::Value placed, amf::Value visible, amf::Value picture, amf::Value id) {
    return amf::Value::array({placed, visible, picture, id});
}

TEST(SaveCheck, KeepsWhatTheLevelWrites) {
    amf::Value obj = amf::Value::object();
    obj.set("saved", "saved");
    obj.set("labelname", "zoom14");
    obj.set("timeCount", 128);
    obj.set("inven1", slot(true, true, 16, "i16"));
    obj.set("inven2", amf::Value::array());
    obj.set("card_taken1", true);
    obj.set("somethingElse", "kept: not the kit's to judge");
    const amf::Value before = obj;
    EXPECT_TRUE(checkSaveObject(obj, schema(), "QZ_pref1.conf").empty());
    EXPECT_EQ(obj, before);
}

TEST(SaveCheck, DropsEachBadValueWithAWarningNamingFileAndKey) {
    struct Case {
        const char* key;
        amf::Value value;
        bool slotKey;  // bad slots become empty lists instead of going
    };
    const Case cases[] = {
        {"labelname", "zoom99", false},
        {"labelname", "iner3", false},  // an item close-up is never a resume point
        {"labelname", 12, false},
        {"timeCount", -4, false},
        {"timeCount", 2.5, false},
        {"timeCount", "600", false},
        {"timeCount", 1e12, false},
        {"card_taken1", "true", false},
        {"i16_Hit", 1, false},
        {"saved", true, false},
        {"inven1", slot(true, true, 23, "i23"), true},  // no pick-up gives picture 23
        {"inven1", slot(true, true, 99, "i99"), true},
        {"inven1", slot(true, true, 16, "i17"), true},
        {"inven1", slot(true, true, 16.5, "i16"), true},
        {"inven1", slot(false, true, 16, "i16"), true},
        {"inven1", slot(true, "yes", 16, "i16"), true},
        {"inven1", amf::Value::array({true, true, 16}), true},
        {"inven1", "i16", true},
    };
    for (const Case& c : cases) {
        amf::Value obj = amf::Value::object();
        obj.set("saved", "saved");
        // Set after the good "saved" so that the case with that key replaces it.
        obj.set(c.key, c.value);
        const auto warnings = checkSaveObject(obj, schema(), "QZ_pref1.conf");
        // ASSERT, because the lines below index warnings[0].
        ASSERT_EQ(warnings.size(), 1u) << c.key;
        EXPECT_NE(warnings[0].find("QZ_pref1.conf"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.key), std::string::npos) << warnings[0];
        if (c.slotKey) {
            EXPECT_TRUE(obj.get(c.key).isArray()) << c.key;
            EXPECT_EQ(obj.get(c.key).size(), 0u) << c.key;
        } else {
            EXPECT_FALSE(obj.has(c.key)) << c.key;
        }
    }
}

TEST(SaveCheck, AnItemHeldTwiceKeepsOnlyItsFirstSlot) {
    amf::Value obj = amf::Value::object();
    obj.set("inven1", slot(true, true, 16, "i16"));
    obj.set("inven2", slot(true, true, 16, "i16"));
    EXPECT_EQ(checkSaveObject(obj, schema(), "QZ_pref1.conf").size(), 1u);
    EXPECT_EQ(obj.get("inven1").size(), 4u);
    // The later copy becomes an empty list; its key stays.
    EXPECT_EQ(obj.get("inven2").size(), 0u);
}

}  // namespace
}  // namespace wm::kit
