// Byte strings written as hex in tests: "0a 0b 01" reads better than brace lists.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wm::rt::amf::testing {

// Turns hex text into bytes and back for the codec tests. Only lowercase digits and spaces are
// accepted; other characters or an odd number of digits throw, so a typing slip in test data
// cannot pass as a shorter stream.
inline std::vector<uint8_t> hex(std::string_view text) {
    std::vector<uint8_t> out;
    // Holds the first digit of a pair, or -1 between bytes; spaces do not reset it.
    int high = -1;
    for (char c : text) {
        int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (v < 0) {
            if (c != ' ') throw std::invalid_argument("bad hex in test data");
            continue;
        }
        if (high < 0) {
            high = v;
        } else {
            out.push_back(uint8_t(high << 4 | v));
            high = -1;
        }
    }
    if (high >= 0) throw std::invalid_argument("odd hex digit count in test data");
    return out;
}

// Bytes are parted by single spaces, in a form that hex() reads back.
inline std::string toHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace wm::rt::amf::testing
