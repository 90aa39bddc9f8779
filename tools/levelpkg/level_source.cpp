/*
 * Resolves a level number to its needs by trying the registered needs first and the tables of the
 * level object second. Each return leaves either needs or an error set; a note goes with needs
 * built from the tables.
 */
#include "tools/levelpkg/level_source.h"

#include "kit/game/game_mc.h"
#include "kit/manifest/needs_registry.h"
#include "shell/contract/level_registry.h"
#ifdef HAVE_WM_LEVELS
#include "levels/all_levels.h"
#endif

namespace wm::tools {

LevelSource levelSource(int level) {
    LevelSource out;
    if (level < 1 || level > 12) {
        out.error = "there is no level " + std::to_string(level) + "; levels are 1 to 12";
        return out;
    }
#ifdef HAVE_WM_LEVELS
    levels::registerAllLevels();
#endif
    const std::string className = "GameMc" + std::to_string(level);
    std::unique_ptr<shell::Level> object = shell::createLevel(className);
    // Borrowed from object, so it must not outlive this function; null when no object came back or
    // it is no GameMc.
    auto* game = dynamic_cast<kit::GameMc*>(object.get());
    // Tests the optional just assigned: registered needs win even with no level class, but then
    // get no table words.
    if ((out.needs = kit::registeredPackageNeeds(level))) {
        if (game) kit::addTableWords(*out.needs, game->tables());  // item names and drop targets
        return out;
    }
    if (!game) {
        out.error = "level " + std::to_string(level) + " has registered no package needs and there is no level class \"" +
                    className + "\"";
        return out;
    }
    out.needs = kit::tablePackageNeeds(level, game->tables());
    kit::addTableWords(*out.needs, game->tables());
    out.note = "level " + std::to_string(level) + " has registered no package needs: " + className +
               "'s label table and the kit's needs only";
    return out;
}

}  // namespace wm::tools
