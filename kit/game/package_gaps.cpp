// An arriving level package held against the level's needs, by the rules of wm-levelpkg check.
#include "kit/game/game_mc.h"
#include "kit/manifest/needs_registry.h"
#include "kit/manifest/package_check.h"

namespace wm::kit {

std::vector<std::string> GameMc::packageGaps(const rt::Package& package, const std::string& fileName) const {
    std::optional<Needs> needs = registeredPackageNeeds(level());
    if (!needs) needs = tablePackageNeeds(level(), tables_);
    return checkPackage(package, *needs, fileName);
}

}  // namespace wm::kit
