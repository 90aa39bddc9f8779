/*
 * Default bodies for the level base: destruction, and a package check that reports no gaps.
 */
#include "shell/contract/level.h"

namespace wm::shell {

Level::~Level() = default;

std::vector<std::string> Level::packageGaps(const rt::Package&, const std::string&) const { return {}; }

}  // namespace wm::shell
