#include "shell/contract/level.h"

namespace wm::shell {

Level::~Level() = default;

}  // namespace wm::shell
