// Every level class the app has, made known to the shell's level registry by name.
#pragma once

#include <vector>

#include "runtime/settings/settings.h"

namespace wm::levels {

void registerAllLevels();

// The settings the levels read themselves (level 11's keypad code), for the app to declare.
std::vector<rt::SettingKey> levelSettingKeys();

}  // namespace wm::levels
