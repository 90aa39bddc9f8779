// Every level class the app has, made known to the shell's level registry by name.
#pragma once

namespace wm::levels {

void registerAllLevels();

}  // namespace wm::levels
