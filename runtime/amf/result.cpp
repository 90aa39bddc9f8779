/*
 * Renders a codec error as one line of text, offset before reason.
 */
#include "runtime/amf/result.h"

namespace wm::rt::amf {

std::string Error::message() const {
    return "AMF 3, byte " + std::to_string(offset) + ": " + reason;
}

}  // namespace wm::rt::amf
