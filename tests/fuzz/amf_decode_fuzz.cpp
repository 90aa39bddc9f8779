// libFuzzer target for the AMF 3 decoder. Beyond "never crash, hang or balloon", anything the
// decoder accepts must encode, read back equal, and encode to the same bytes again.
#include <cstddef>
#include <cstdint>

#include "runtime/amf/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace wm::rt::amf;
    auto value = decode(std::span(data, size));
    if (!value) return 0;
    auto bytes = encode(*value);
    if (!bytes) __builtin_trap();
    auto again = decode(*bytes);
    if (!again || !(*again == *value)) __builtin_trap();
    auto bytesAgain = encode(*again);
    if (!bytesAgain || *bytesAgain != *bytes) __builtin_trap();
    return 0;
}
