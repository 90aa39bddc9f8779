// The settings of the app itself, besides the shell's.
#pragma once

#include <span>
#include <vector>

#include "runtime/settings/settings.h"

namespace wm::app {

// The app's keys followed by the shell's: the whole table wickmoor reads.
std::vector<rt::SettingKey> allSettingKeys();

}  // namespace wm::app
