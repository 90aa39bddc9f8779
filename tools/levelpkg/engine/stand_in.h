// The look and sound of stand-in art: picked from the name alone, so the same name always gets
// the same colour and tone.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/package/symbol.h"

namespace wm::tools {

uint32_t standInColor(const std::string& name);
rt::SoundDesc standInSound(const std::string& name);

}  // namespace wm::tools
