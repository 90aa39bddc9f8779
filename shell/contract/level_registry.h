// The level classes by name ("GameMc" + level number). The levels register theirs; the shell looks
// one up on the first opening of a level in a run and makes one object of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace wm::shell {

class Level;

using LevelFactory = std::function<std::unique_ptr<Level>()>;

// Registering a name again replaces its factory.
void registerLevelClass(const std::string& name, LevelFactory factory);
void unregisterLevelClass(const std::string& name);
bool hasLevelClass(const std::string& name);
// The factory registered under name; empty when there is none.
LevelFactory findLevelClass(const std::string& name);
// A new object of the class, or null when no class of that name is registered.
std::unique_ptr<Level> createLevel(const std::string& name);

}  // namespace wm::shell
