// AMF 3 reading and writing of one whole value.
//
// Strings, objects and traits are written by reference whenever they were written before, so
// decode followed by encode gives back the same bytes for any stream written that way; members,
// keys and traits keep their order. Values share structure (see value.h): a compound value met
// twice is written once and then referenced, and read back as the same shared node. Cycles are
// refused both ways with an error.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "runtime/amf/result.h"
#include "runtime/amf/value.h"

namespace wm::rt::amf {

// Deepest nesting of compound values either way; deeper input is refused, not recursed into.
inline constexpr int kMaxDepth = 256;

// Reads exactly one value; bytes left over after it are an error. Never throws on bad input.
Result<Value> decode(std::span<const uint8_t> bytes);

// Fails only on a cycle, nesting past kMaxDepth, or a length or count too big for AMF 3.
Result<std::vector<uint8_t>> encode(const Value& value);

}  // namespace wm::rt::amf
