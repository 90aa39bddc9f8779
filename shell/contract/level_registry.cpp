/*
 * Keeps one table from class name to factory for the whole process, which the functions here reach
 * through classes().
 */
#include "shell/contract/level_registry.h"

#include <map>

#include "shell/contract/level.h"

namespace wm::shell {
namespace {

std::map<std::string, LevelFactory>& classes() {
    // Built on the first call, so a registration made while other files' statics are still being
    // set up finds a live table.
    static std::map<std::string, LevelFactory> table;
    return table;
}

}  // namespace

void registerLevelClass(const std::string& name, LevelFactory factory) {
    // Calling an empty std::function throws, so an empty factory removes the name instead of
    // leaving an entry that createLevel() would call.
    if (factory)
        classes()[name] = std::move(factory);
    else
        classes().erase(name);
}

void unregisterLevelClass(const std::string& name) { classes().erase(name); }

bool hasLevelClass(const std::string& name) { return classes().count(name) != 0; }

LevelFactory findLevelClass(const std::string& name) {
    auto it = classes().find(name);
    return it == classes().end() ? LevelFactory{} : it->second;
}

std::unique_ptr<Level> createLevel(const std::string& name) {
    auto it = classes().find(name);
    if (it == classes().end()) return nullptr;
    return it->second();
}

}  // namespace wm::shell
