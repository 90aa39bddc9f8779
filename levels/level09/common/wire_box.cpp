// The wall box of "main1": its cover, four wires in any order, then its lever, which takes the
// player on to the trolley station.
#include "kit/scene/clip_steps.h"
#include "levels/level09/common/steps.h"
#include "levels/level09/game_mc9.h"

namespace wm::levels::level09 {

namespace {

// The order matters: entry k - 1 belongs to the children "a" and "oc" numbered k, so "a1" and
// "oc1" go with redwire_clicked.
constexpr const char* kWires[] = {"redwire_clicked", "greenwire_clicked", "yellowwire_clicked", "bluewire_clicked"};

bool wired(const GameMc9& g) {
    for (const char* w : kWires)
        if (!g.flag(w)) return false;
    return true;
}

void armWires(GameMc9& g, const rt::ClipPtr& box) {
    rt::WeakClip weak = box;
    for (int k = 1; k <= 4; ++k) {
        rt::ClipPtr wire = box->child("a" + std::to_string(k));
        if (wire) wire->stop();
        const char* flag = kWires[k - 1];
        // A wire done on an earlier visit is shown in its end state, and its button is not armed
        // again.
        if (g.flag(flag)) {
            goStage(wire, "s2");
            continue;
        }
        rt::ClipPtr button = box->child("oc" + std::to_string(k));
        rt::WeakClip wb = button, ww = wire;
        kit::armClick(button, "wire", [&g, weak, wb, ww, flag] {
            kit::disarm(wb.lock(), "wire");
            // The flag is set before wired() is asked, so the last of the four clicks counts
            // itself, whichever wire it is.
            g.setFlag(flag);
            if (rt::ClipPtr w = ww.lock()) w->gotoAndStop(2);
            if (wired(g)) goStage(weak.lock(), "s3");
        });
    }
}

// Each stage first checks whether its work is done and passes on if so. With all flags set, the
// box runs from "s1" through to "s4" without a click.
void stage(GameMc9& g, const rt::ClipPtr& box, const std::string& s) {
    box->stop();
    rt::WeakClip weak = box;
    // The same child is the cover at "s1" and the lever at "s3", hence the separate keys "box" and
    // "lever".
    rt::ClipPtr oc = box->child("oc");
    if (s == "s1") {
        if (g.flag("box_clicked")) return goStage(box, "s2");
        kit::armClick(oc, "box", [&g, weak, oc = rt::WeakClip(oc)] {
            kit::disarm(oc.lock(), "box");
            g.setFlag("box_clicked");
            goStage(weak.lock(), "s2");
        });
    } else if (s == "s2") {
        if (wired(g)) return goStage(box, "s3");
        armWires(g, box);
    } else if (s == "s3") {
        if (g.flag("lever_clicked")) return goStage(box, "s4");
        kit::armClick(oc, "lever", [&g, weak, oc = rt::WeakClip(oc)] {
            kit::disarm(oc.lock(), "lever");
            g.setFlag("lever_clicked");
            if (rt::ClipPtr b = weak.lock()) b->gotoAndPlay("p1");
        });
    } else if (s == "s4") {
        // Arriving here leaves the room, so showing the box again after the lever was pulled also
        // leads to "main2".
        kit::goToRoom(g, "main2");
    }
}

}  // namespace

void bindWireBox(GameMc9& g, const rt::ClipPtr& box) {
    kit::bindStageSteps(g, box, [&g](const rt::ClipPtr& c, const std::string& s) { stage(g, c, s); });
}

}  // namespace wm::levels::level09
