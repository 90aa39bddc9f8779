/*
 * Turns the level's lock and stateful tables into lists of the clips each scene needs. Code locks
 * pass through the kit's dial lock shape first, and the results join the other rows before being
 * matched against a group's own needs.
 */
#include "levels/level03/common/need_parts.h"

#include <deque>
#include <string>

namespace wm::levels::level03::need_parts {

std::vector<kit::SceneNeeds> codeLockNeeds(const kit::LockArt& art, const kit::ClipNeed& item, bool inRoom) {
    // Growing a deque at its end leaves its elements where they are, so pointers and spans handed
    // out earlier stay valid; a vector could move them.
    static std::deque<std::string> paths;  // the needs keep C strings and spans
    static std::deque<std::vector<kit::ClipNeed>> lists;
    std::vector<kit::SceneNeeds> out;
    for (const CodeLockRow& r : codeLocks()) {
        if (r.inPlace) continue;
        const kit::DialLockRow lock{.view = inRoom ? r.back : r.view, .clip = r.clip, .stem = kDialStem, .dials = r.dials,
                                    .answer = r.answer, .confirmButton = r.confirmButton};
        const std::span<const kit::ClipNeed> clips = kit::lockNeeds({&lock, 1}, art).front().clips;
        std::vector<kit::ClipNeed>& v = lists.emplace_back(clips.begin(), clips.end());
        if (r.reward) {
            v.push_back(item);
            // The pushed need is a copy of item, so only this copy gets the path; clip "m4zoom24"
            // gives "m4zoom24/obj1".
            v.back().path = paths.emplace_back(std::string(r.clip) + "/obj1").c_str();
        }
        out.push_back({lock.view, v});
    }
    return out;
}

std::vector<kit::SceneNeeds> withRows(std::span<const kit::SceneNeeds> own) {
    // a code lock as a dial lock's clip is drawn, its dials one frame past the highest answer
    static constexpr kit::LockArt kCodeArt{.clip = kit::ClipNeed{.frames = kClipFrames, .role = kit::ClipRole::Plain},
                                           .dials = kLockArt.dials, .confirm = kLockArt.confirm, .framesPastAnswer = true};
    std::vector<kit::SceneNeeds> rows = kit::lockNeeds(dialLocks(), kLockArt);
    kit::addScenes(rows, codeLockNeeds(kCodeArt, kPickup, false));
    // Each art handles the one way of opening in its only field, so all rows are passed three
    // times.
    for (const kit::StatefulArt& art : {kLocked, kDropped, kClicked})
        kit::addScenes(rows, kit::statefulNeeds(statefulClips().rows, art));
    return kit::derivedFor(own, rows);
}

}  // namespace wm::levels::level03::need_parts
