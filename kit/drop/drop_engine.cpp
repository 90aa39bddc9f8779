/*
 * Decides what happens when an item is dropped. runDropRules tries the level's rules in table
 * order; tryRule checks scene, item, stage, overlap and gates, and changes the bar and flags only
 * after they pass, while rules with a socket go to trySocket. All effects go through DropHost,
 * which holds the flags, clips and slots. Delayed steps keep pointers to the host and some table
 * rows, so those must stay alive until the steps have run.
 */
#include "kit/drop/drop_engine.h"

#include <algorithm>

namespace wm::kit {

namespace {

// The list ends at its first 0: {3, 7, 0, 5} accepts 3 and 7 but not 5. Item 0 is never accepted.
bool accepts(const DropRule& rule, int item) {
    for (int n : rule.items) {
        if (n == 0) break;
        if (n == item) return true;
    }
    return false;
}

// Gives the clip the drag must touch, which may be a child of the target. For target "door", Usual
// gives "door/f" on a form with dropOnHitArea and "door" otherwise.
std::string areaPath(const DropRule& rule, const LevelForm& form) {
    const std::string target = rule.target;
    switch (rule.area) {
        case DropArea::HitF: return target + "/f";
        case DropArea::Child: return target + "/" + rule.areaChild;
        case DropArea::Whole: return target;
        case DropArea::Usual: return form.dropOnHitArea ? target + "/f" : target;
    }
    return target;
}

// A rule's own Yes or No wins; otherwise the level's form decides.
bool ends(const DropRule& rule, const LevelForm& form) {
    if (rule.ends == DropEnds::Yes) return true;
    if (rule.ends == DropEnds::No) return false;
    return form.dropEnd != DropEnd::None;
}

// Plays the completion of a filled socket. StopAtFrame2 skips the sound and the lock; in the other
// case solvedLockFirst decides whether input is locked before or after the clip starts, and a
// label takes precedence over a frame number.
void solveSocket(const PieceSocket& s, DropHost& host) {
    const std::string target = s.target;
    if (s.solved == SocketSolved::Nothing) return;
    if (s.solved == SocketSolved::StopAtFrame2) {
        host.stopAtFrame(target, 2);
        return;
    }
    const bool lock = s.solvedLocksInput;
    if (lock && s.solvedLockFirst) host.enablefalse();
    if (s.solvedLabel)
        host.playFrom(target, s.solvedLabel);
    else
        host.playFromFrame(target, s.solvedFrame);
    if (s.solvedSound) host.playsound(s.solvedSound);
    if (lock && !s.solvedLockFirst) host.enablefalse();
}

// Makes the filled hole visible by alpha, by visibility or by playing it. Only the played kind can
// lock input, and without a label it plays from frame 2.
void fillHole(const PieceSocket& s, const std::string& hole, DropHost& host) {
    if (s.fill == HoleFill::Opaque) {
        host.setAlpha(hole, 1);
        return;
    }
    if (s.fill == HoleFill::Shown) {
        host.setVisible(hole, true);
        return;
    }
    if (s.holeLocksInput) host.enablefalse();
    if (s.holePlaysFrom)
        host.playFrom(hole, s.holePlaysFrom);
    else
        host.playFromFrame(hole, 2);
}

// k counts from 1. A hole with its own entry in holeFlags uses that name; otherwise stem "p" and
// hole 3 give "p3".
std::string holeFlagOf(const PieceSocket& s, int k) {
    if (k <= static_cast<int>(s.holeFlags.size()) && s.holeFlags[k - 1]) return s.holeFlags[k - 1];
    return s.flagStem + std::to_string(k);
}

bool allHolesFilled(const PieceSocket& s, DropHost& host) {
    // A socket without holes would otherwise pass the loop and count as solved.
    if (s.holes < 1) return false;
    for (int k = 1; k <= s.holes; ++k)
        if (!host.flag(holeFlagOf(s, k))) return false;
    return true;
}

bool trySocket(const DropRule& rule, const PieceSocket& s, int item, DropHost& host) {
    const std::string target = s.target;
    // With neither a stage label nor a frame given, the socket must be at frame 1.
    if (rule.stage ? !host.clipAtLabel(target, rule.stage)
                   : !host.clipAtFrame(target, rule.stageFrame > 0 ? rule.stageFrame : 1))
        return false;
    const int first = rule.firstHole > 0 ? rule.firstHole : 1;
    // A 0 means no limit: with 6 holes, firstHole 3 and lastHole 0 try holes 3 to 6. A lastHole
    // beyond the socket is cut to its number of holes.
    const int last = rule.lastHole > 0 ? std::min(rule.lastHole, s.holes) : s.holes;
    for (int k = first; k <= last && k <= static_cast<int>(s.holeItem.size()); ++k) {
        const int wanted = s.holeItem[k - 1];
        // A wanted item of 0 accepts any item the rule accepts.
        if (wanted != 0 && wanted != item) continue;
        const std::string holeFlag = holeFlagOf(s, k);
        // Filled holes are passed over, so with several equal pieces each goes to the next free
        // hole.
        if (host.flag(holeFlag)) continue;
        const std::string hole = target + "/" + s.holeStem + std::to_string(k);
        // When holes share one area, the lowest-numbered free hole that fits gets the piece,
        // wherever in the area it is dropped.
        const std::string area = s.areaChild ? target + "/" + s.areaChild : s.wholeSocketArea ? target : hole;
        if (!host.dragOverlaps(area)) continue;

        host.hideSlot();
        host.freeSlot();
        host.slotHome();
        host.rearrange();
        host.removeobj();
        // flagBeforeFill decides whether the flag is already set when the hole's clip starts.
        // Either way it is set before allHolesFilled, so this piece counts.
        if (s.flagBeforeFill) host.setFlag(holeFlag);
        fillHole(s, hole, host);
        if (!s.flagBeforeFill) host.setFlag(holeFlag);
        if (allHolesFilled(s, host)) {
            if (s.solvedFlag) host.setFlag(s.solvedFlag);
            if (s.solvedDelayMs == 0) {  // the completion belongs to the drop that fills the last hole
                solveSocket(s, host);
                return true;
            }
            const PieceSocket* sp = &s;
            DropHost* hp = &host;
            host.laterInScene(s.solvedDelayMs, [sp, hp] { solveSocket(*sp, *hp); });
        }
        return true;
    }
    return false;
}

bool tryRule(const DropRule& rule, const LevelForm& form, int item, DropHost& host) {
    if (host.currentScene() != rule.scene || !accepts(rule, item)) return false;
    if (rule.socket) return trySocket(rule, *rule.socket, item, host);

    // target may be null, and a std::string cannot be built from a null pointer.
    const std::string target = rule.target ? rule.target : "";
    // The same flag is set below when the rule succeeds, so the rule works once until something
    // clears it.
    if (rule.hitFlag && host.flag(rule.hitFlag)) return false;
    if (rule.stage && !host.clipAtLabel(target, rule.stage)) return false;
    if (rule.stageFrame > 0 && !host.clipAtFrame(target, rule.stageFrame)) return false;
    if (!host.dragOverlaps(areaPath(rule, form))) return false;
    // Gates come after the overlap test, so the closed-gate clip reacts only to an item really
    // dropped on the target. The false result lets later rules still be tried.
    for (const char* g : rule.gates) {
        if (g && !host.flag(g)) {
            if (rule.closedGateClip) host.stopAtFrame(rule.closedGateClip, rule.closedGateFrame);
            return false;
        }
    }

    // A single-use item gives up its place and the bar is packed after it; any other item is only
    // hidden and keeps its slot.
    const bool single = rule.use == ItemUse::Single;
    host.hideSlot();
    if (single) host.freeSlot();
    if (rule.hitFlag) host.setFlag(rule.hitFlag);
    if (rule.setsFlag) host.setFlag(rule.setsFlag);
    // A target whose frame played gives input back at once (a stage reached) is locked first,
    // else it would stay locked for good after it.
    if (rule.locksInput && rule.lockFirst) host.enablefalse();
    const std::string played = rule.playedChild ? target + "/" + rule.playedChild : target;
    // At most one of these is done: a label to play from, then a frame, then a stage to stop at.
    if (rule.playFrom)
        host.playFrom(played, rule.playFrom);
    else if (rule.playFromFrame > 0)
        host.playFromFrame(played, rule.playFromFrame);
    else if (rule.gotoStage)
        host.stopAt(played, rule.gotoStage);
    if (rule.showsChild) host.setVisible(target + "/" + rule.showsChild, true);
    if (rule.thenPlayFrom) {
        std::string label = rule.thenPlayFrom;
        DropHost* hp = &host;
        // This plays the target itself, even when playedChild sent the first step to a child.
        host.laterInScene(rule.thenDelayMs, [hp, target, label] { hp->playFrom(target, label); });
    }
    host.removeobj();
    if (single) host.rearrange();
    if (rule.locksInput && !rule.lockFirst) host.enablefalse();
    if (rule.group) {
        const DropGroup* grp = rule.group;
        DropHost* hp = &host;
        // The flags are read when the delay ends, not at the drop, so flags set in the meantime
        // count and one cleared again stops the group.
        host.laterInScene(grp->delayMs, [grp, hp, target] {
            for (const char* f : grp->flags)
                if (!hp->flag(f)) return;
            hp->playFrom(target, grp->playFrom);
        });
    }
    if (rule.sound) {
        if (rule.soundDelayMs > 0) {
            std::string name = rule.sound;
            DropHost* hp = &host;
            host.laterInScene(rule.soundDelayMs, [hp, name] { hp->playsound(name); });
        } else {
            host.playsound(rule.sound);
        }
    }
    if (rule.thenPlays) {
        std::string clip = rule.thenPlays;
        const int frame = rule.thenFrame;
        DropHost* hp = &host;
        host.laterInScene(rule.thenDelayMs, [hp, clip, frame] { hp->playFromFrame(clip, frame); });
    }
    // Comes last so that the steps above still act on the scene where the item was dropped.
    if (rule.leavesFor) host.leaveFor(rule.leavesFor);
    return true;
}

}  // namespace

// Returns true at the first rule that applied and also ends the drop or leaves the scene. A rule
// that applied without ending it lets the search go on, so false does not mean that nothing
// happened.
bool runDropRules(std::span<const DropRule> rules, const LevelForm& form, int item, DropHost& host) {
    for (const DropRule& rule : rules)
        if (tryRule(rule, form, item, host) && (ends(rule, form) || rule.leavesFor)) return true;
    return false;
}

// With n 3 and stem "a" it asks for a1, a2 and a3 and stops at the first that is unset. An n below
// 1 is false, not trivially true.
bool checkvariables(int n, const std::string& stem, const std::function<bool(const std::string&)>& flag) {
    if (n < 1) return false;
    for (int k = 1; k <= n; ++k)
        if (!flag(stem + std::to_string(k))) return false;
    return true;
}

}  // namespace wm::kit
