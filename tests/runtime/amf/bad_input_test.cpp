// Broken, hostile and unsupported streams: each gives an error at the right byte, never a
// crash, a hang or a huge allocation.
#include <gtest/gtest.h>

#include "runtime/amf/codec.h"
#include "tests/runtime/amf/hex.h"

namespace wm::rt::amf {
namespace {

using testing::hex;

// Feeds the decoder streams that are broken on purpose and checks how it refuses them. A table of
// BadCase rows pairs bytes with the offset and part of the reason that the error must carry, and
// one test walks it. Two more tests build their input in code: every proper prefix of a good
// stream, and a small stream that would unfold into a huge one.
struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    size_t offset;
    const char* reason;  // a part of the reason
};

// Piece and tail are parsed apart, so each must hold whole bytes; an empty tail adds nothing.
std::vector<uint8_t> repeat(std::string_view piece, int times, std::string_view tail) {
    std::vector<uint8_t> out;
    const auto p = hex(piece);
    for (int i = 0; i < times; ++i) out.insert(out.end(), p.begin(), p.end());
    const auto t = hex(tail);
    out.insert(out.end(), t.begin(), t.end());
    return out;
}

// The offset is where the failing read starts, not always the value's marker. In "05 3f f0 00" the
// marker is byte 0 and the double starts at 1, with 3 of its 8 bytes there. Bad object and traits
// references are reported at the marker, a bad string reference just after it.
std::vector<BadCase> badCases() {
    // Lengths carry an inline flag in their lowest bit: ff ff ff ff reads as 536870911, and
    // shifted right by one gives 268435455. In the nesting row each level takes three bytes, so
    // 256 levels fill 768 bytes and the 257th marker, at offset 768, is the one refused.
    return {
        {"empty input", {}, 0, "a value needs 1 bytes"},
        {"unknown marker", hex("12"), 0, "unknown type marker 0x12"},
        {"truncated double", hex("05 3f f0 00"), 1, "a double needs 8 bytes, only 3 left"},
        {"truncated string", hex("06 07 61"), 2, "a string needs 3 bytes"},
        {"truncated U29", hex("04 81"), 2, "variable-length integer"},
        {"string length far past the end", hex("06 ff ff ff ff"), 5, "needs 268435455 bytes"},
        {"overlong U29, two bytes", hex("04 80 01"), 1, "overlong"},
        {"overlong U29, four bytes", hex("04 80 80 80 7f"), 1, "overlong"},
        {"string reference out of range", hex("06 02"), 1, "string reference 1 out of range"},
        {"object reference out of range", hex("0a 02"), 0, "object reference 1 out of range"},
        {"traits reference out of range", hex("0a 05"), 0, "traits reference 1 out of range"},
        {"externalizable object", hex("0a 07 03 58"), 0, "externalizable object of class \"X\""},
        {"array that contains itself", hex("09 03 01 09 00"), 3, "cyclic"},
        {"reference of the wrong type", hex("09 05 01 0a 0b 01 01 09 02"), 7,
         "object reference 1 is of type object, not array as marked"},
        {"dense count far past the end", hex("09 ff ff ff ff 01"), 6,
         "dense part of an array needs 268435455 bytes"},
        {"vector count far past the end", hex("0f ff ff ff ff 00"), 6, "a vector needs"},
        {"dictionary count far past the end", hex("11 ff ff ff ff 00"), 6, "a dictionary needs"},
        {"sealed names far past the end", hex("0a bf ff ff f3 01"), 6, "member names of a class"},
        {"bytes after the value", hex("01 01"), 1, "1 bytes left over"},
        {"nesting past the limit", repeat("09 03 01", 300, ""), 3 * 256, "nested deeper than 256"},
    };
}

TEST(BadInput, EachGivesAnErrorAtTheFaultyByte) {
    for (const BadCase& c : badCases()) {
        SCOPED_TRACE(c.name);
        auto r = decode(c.bytes);
        // This leaves the whole test at the first stream that decodes, since there is no error to
        // read then; a wrong offset or reason lets the other cases go on.
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().offset, c.offset) << r.error().message();
        EXPECT_NE(r.error().reason.find(c.reason), std::string::npos) << r.error().reason;
    }
}

TEST(BadInput, EveryTruncationOfAGoodStreamIsAnError) {
    Value save = Value::object();
    save.set("saved", "saved");
    save.set("inven1", Value::array({true, true, 24, "i24"}));
    save.set("when", Value::date(5));
    save.set("raw", Value::vectorDouble({1, 2}));
    const std::vector<uint8_t> whole = *encode(save);
    // n stops one short of the full size, because the whole stream is valid.
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(decode(std::span(whole).first(n))) << "cut at " << n;
}

// One long string repeated by two-byte references would expand a small file into gigabytes.
TEST(BadInput, StringReferencesCannotBlowUpMemory) {
    // The count ce 13 reads as 10003, which is 5001 items inline; the length 8c 9a 41 reads as
    // 200001, which is 100000 bytes inline.
    std::vector<uint8_t> bomb = hex("09 ce 13 01 06 8c 9a 41");  // 5001 items, the first 100000 bytes
    bomb.resize(bomb.size() + 100000, 'x');
    // Each 06 00 names string 0 again. The stream is complete and well formed at about 110 KB, yet
    // would unfold to some 500 MB, so only the size limit can refuse it.
    for (int i = 0; i < 5000; ++i) bomb.insert(bomb.end(), {0x06, 0x00});
    auto r = decode(bomb);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().reason.find("past the limit"), std::string::npos) << r.error().reason;
}

}  // namespace
}  // namespace wm::rt::amf
