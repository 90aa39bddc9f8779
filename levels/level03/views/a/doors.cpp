// The doors of "main1" and "main2": each takes two items in a fixed order, one stage each, and
// once open sends the player back to its room, where the way on shows.
#include "levels/level03/common/steps.h"
#include "levels/level03/game_mc3.h"
#include "levels/level03/views/a/handlers.h"

namespace wm::levels::level03 {

namespace {

struct Door {
    const char* clip;
    const char* firstHit;   // the item used at "s1"
    const char* secondHit;  // ... and at "s2"
    const char* room;
};

constexpr Door kDoor4{"m1zoom4", "i1_hit", "i2_hit", "main1"};
constexpr Door kDoor8{"m2zoom8", "i4_hit", "i3_hit", "main2"};

// startm1zoom4, middlem1zoom4, lastm1zoom4 (and the same for m2zoom8)
void enterDoor(GameMc3& g, const Door& d) {
    g.backFrame = d.room;
    rt::ClipPtr door = g.child(d.clip);
    if (!door) return g.warn(std::string("no door ") + d.clip);
    bindStageSteps(g, door, [&g, &d](const rt::ClipPtr& c, const std::string& stage) {
        c->stop();
        if (stage == "s1") {
            if (g.flag(d.firstHit)) c->gotoAndStop("s2");
        } else if (stage == "s2") {
            g.enabletrue();
            if (g.flag(d.secondHit)) c->gotoAndStop("s3");
        } else if (stage == "s3") {
            g.enabletrue();
            leaveFor(g, d.room);
        }
    });
}

}  // namespace

void zoom4Handler(GameMc3& g) { enterDoor(g, kDoor4); }
void zoom8Handler(GameMc3& g) { enterDoor(g, kDoor8); }

}  // namespace wm::levels::level03
