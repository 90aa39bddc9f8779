// Level 10's class on a stand-in package built from the rooms' package needs and those of the
// scene groups a test plays (so a clip a group fetches but its needs forget fails the test), on
// virtual time, with a shell that writes down what the level asks of it. Any warning the level
// logs fails the test.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "levels/level10/game_mc10.h"
#include "tests/support/level_rig/level_rig.h"

namespace wm::test {

using NeedGroup = std::span<const kit::SceneNeeds> (*)();

class HouseRig : public LevelRig {
public:
    explicit HouseRig(std::vector<NeedGroup> groups = {});
    ~HouseRig();

    levels::GameMc10& g() const { return static_cast<levels::GameMc10&>(*game); }

    void newGame();  // start → Play → instructions → "main1"
    // A game continued from a save standing at label, with these flags set and these items in
    // slots 1, 2, ... (effects on, so sounds are recorded).
    void continueAt(const std::string& label, const std::vector<std::string>& flags = {},
                    const std::vector<int>& items = {});
    void set(const std::vector<std::string>& flags);
    // Drags the first slot holding picture and lets go over the clip at path.
    void drag(int picture, const std::string& onto);
    // Taps the item lying at path and lets its fly-in land.
    void take(const std::string& path);
    // Sets each dial stem + k of the lock clip to answer[k], then taps the confirm button.
    void dial(const std::string& lock, std::span<const int> answer, const std::string& confirm);
};

}  // namespace wm::test
