// Pick-up registers and the fly-in of a picked-up item into the bar.
#include "kit/game/game_mc.h"
#include "runtime/display/stage.h"
#include "runtime/tween/tween.h"
#include "shell/contract/platform_services.h"
#include "shell/contract/shell_services.h"

namespace wm::kit {

using rt::EventType;
using rt::TweenProp;

namespace {
const char* const kTakeKeys[] = {"object_takenfunfalse", "object_takenfunfalse2", "object_takenfunfalse3",
                                 "object_takenfunfalse4"};
}

void GameMc::object_takenfun(const rt::ClipPtr& c, int picture, const std::string& f) { armPickup(1, c, picture, f); }
void GameMc::object_takenfun2(const rt::ClipPtr& c, int picture, const std::string& f) { armPickup(2, c, picture, f); }
void GameMc::object_takenfun3(const rt::ClipPtr& c, int picture, const std::string& f) { armPickup(3, c, picture, f); }
void GameMc::object_takenfun4(const rt::ClipPtr& c, int picture, const std::string& f) { armPickup(4, c, picture, f); }

// The register keeps the last clip armed, as level code expects; the clip's own listener keeps
// what it was armed with, so a view offering several items gives each its own.
void GameMc::armPickup(int reg, const rt::ClipPtr& clip, int picture, const std::string& flagName) {
    if (!clip) return;
    if (!form_.pickupSounds[reg - 1]) warn("level has no pick-up register " + std::to_string(reg));
    pickups[reg - 1] = {clip, picture, flagName};
    clip->setButtonMode(true);
    const char* key = kTakeKeys[reg - 1];
    rt::WeakClip weak = clip;
    clip->removeEventListener(EventType::Click, key);
    clip->addEventListener(EventType::Click, key, [this, reg, weak, picture, flagName](rt::Event&) {
        if (rt::ClipPtr c = weak.lock()) takePickup(reg, c, picture, flagName);
    });
}

void GameMc::takePickup(int reg, const rt::ClipPtr& clip, int picture, const std::string& flagName) {
    const char* key = kTakeKeys[reg - 1];
    if (flag(flagName)) {  // taken already through another arming of the same item
        clip->removeEventListener(EventType::Click, key);
        clip->setVisible(false);
        return;
    }
    if (!pickupAllowed(reg, clip)) return;
    if (checkEmpyplace() == 0) {
        warn("the bar is full: item " + std::to_string(picture) + " stays in the scene");
        return;
    }
    if (const char* s = form_.pickupSounds[reg - 1]) playsound(s);
    clip->setVisible(false);
    clip->removeEventListener(EventType::Click, key);
    rt::WeakClip weak = clip;
    flyIn(picture, flagName, [this, reg, weak, picture, flagName] {
        // the item did not reach the bar: it is offered again where it was
        if (rt::ClipPtr c = weak.lock()) {
            c->setVisible(true);
            armPickup(reg, c, picture, flagName);
        }
    });
}

void GameMc::clickFunction(int picture, const std::string& flagName) { flyIn(picture, flagName, {}); }

// 0.8 s to the middle of the screen at five times the size, 0.8 s down to the slot, then the slot
// grows in 0.2 s. The input lock holds from the tap to the end.
void GameMc::flyIn(int picture, const std::string& flagName, std::function<void()> giveBack) {
    if (checkEmpyplace() == 0) {
        warn("the bar is full: item " + std::to_string(picture) + " not given");
        if (giveBack) giveBack();
        return;
    }
    enablefalse();
    rt::ClipPtr tw = _tween;
    if (!tw || !thisAccess) {
        land(checkEmpyplace(), picture, flagName);
        return;
    }
    rt::Tweens& tweens = platform().tweens;
    tw->gotoAndStop(picture);
    // the pointer in the shell's space, set in the level clip's: the clip shows 60 px down
    rt::Point p = platform().stage.pointer();
    if (rt::Clip* shellSpace = thisAccess->parent()) p = shellSpace->globalToLocal(p);
    tw->setX(p.x);
    tw->setY(p.y);
    thisAccess->addChild(tw);

    auto undo = [this, tw, giveBack] {
        tw->removeFromParent();
        enabletrue();
        if (giveBack) giveBack();
    };
    auto secondLeg = [this, tw, picture, flagName, giveBack, undo] {
        tw->gotoAndStop(picture);
        thisAccess->addChild(tw);
        const int k = checkEmpyplace();
        if (k == 0) {
            warn("the bar filled up during a fly-in: item " + std::to_string(picture) + " not given");
            undo();
            return;
        }
        // aim where the slot is on screen now, scrolled or not
        rt::Point at{0, 0};
        if (rt::ClipPtr s = slots_[k]) at = thisAccess->globalToLocal(s->localToGlobal({0, 0}));
        platform().tweens.tween(tw, {{TweenProp::X, at.x}, {TweenProp::Y, at.y}, {TweenProp::ScaleX, 0.5}, {TweenProp::ScaleY, 0.5}},
                                0.8, rt::Ease::QuadOut,
                                inThisScene([this, k, picture, flagName] { land(k, picture, flagName); }, undo));
    };
    tweens.tween(tw, {{TweenProp::X, 400}, {TweenProp::Y, 250}, {TweenProp::ScaleX, 5}, {TweenProp::ScaleY, 5}}, 0.8,
                 rt::Ease::QuadOut, inThisScene(secondLeg, undo));
}

void GameMc::land(int k, int picture, const std::string& flagName) {
    if (!bar_.valid(k)) {
        enabletrue();
        return;
    }
    Slot& s = bar_.slot(k);
    s.placed = true;
    s.visible = true;
    s.frame = picture;
    s.strName = "i" + std::to_string(picture);
    syncSlot(k);
    writeSlot(k);
    setFlag(flagName);
    itemLanded(flagName);
    if (_tween) _tween->removeFromParent();
    sharedobj_.set("saved", "saved");

    rt::ClipPtr c = slots_[k];
    if (!c) {
        enabletrue();
        return;
    }
    c->setScaleX(0);
    c->setScaleY(0);
    auto grown = [this, c] {  // OncompleteFunction1
        c->setScaleX(1);
        c->setScaleY(1);
        enabletrue();
    };
    platform().tweens.tween(c, {{TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}}, 0.2, rt::Ease::QuadOut,
                            inThisScene(grown, grown));
}

}  // namespace wm::kit
