// Level 1's close views "zoom34" to "zoom67" on the kit's rig: a package generated from their
// own needs (plus room views "main7" and "main12" that show copies of their clips), the real
// scene handlers, and a game started fresh or continued from a save.
#pragma once

#include <initializer_list>
#include <string>

#include "levels/level01/game_mc1.h"
#include "runtime/amf/value.h"
#include "tests/support/level_rig/kit_rig.h"

namespace wm::test {

// The generated package, built once.
rt::PackagePtr views2Package();

// What a continued game starts from: a resume point and items in slots 1, 2, ...
rt::amf::Value savedGame(const std::string& label, std::initializer_list<int> items = {},
                         std::initializer_list<const char*> flags = {});

class ViewsRig : public KitRig {
public:
    ViewsRig();                                   // a new game, on "main1"
    explicit ViewsRig(const rt::amf::Value& save);  // continued

    levels::GameMc1& g() { return static_cast<levels::GameMc1&>(*game); }
    void enter(const std::string& label);       // the level clip goes there, as a hotspot would take it
    rt::ClipPtr armedPickup() const { return game->pickups[0].Object_Mc.lock(); }

    bool shown(int picture) const;  // in the bar and its slot's clip visible

private:
    void useRealHandlers();
};

}  // namespace wm::test
