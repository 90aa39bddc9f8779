/*
 * Gives the program one place to reach its levels: one function runs the twelve level
 * registrations in number order, the other gathers setting keys, which come from level11 alone.
 */
#include "levels/all_levels.h"

#include "levels/level01/game_mc1.h"
#include "levels/level02/game_mc2.h"
#include "levels/level03/game_mc3.h"
#include "levels/level04/game_mc4.h"
#include "levels/level05/game_mc5.h"
#include "levels/level06/game_mc6.h"
#include "levels/level07/game_mc7.h"
#include "levels/level08/game_mc8.h"
#include "levels/level09/game_mc9.h"
#include "levels/level10/game_mc10.h"
#include "levels/level11/game_mc11.h"
#include "levels/level11/tables/keypad.h"
#include "levels/level12/game_mc12.h"

namespace wm::levels {

// An exception from one registration would leave the levels after it unregistered.
void registerAllLevels() {
    registerGameMc1();
    registerGameMc2();
    registerGameMc3();
    registerGameMc4();
    registerGameMc5();
    registerGameMc6();
    registerGameMc7();
    registerGameMc8();
    registerGameMc9();
    registerGameMc10();
    registerGameMc11();
    registerGameMc12();
}

std::vector<rt::SettingKey> levelSettingKeys() {
    std::vector<rt::SettingKey> keys;
    // Keys keep the order level11 gives them, duplicates included; another level's keys need their
    // own loop here.
    for (const auto& k : level11::settingKeys()) keys.push_back(k);
    return keys;
}

}  // namespace wm::levels
