/*
 * Turns rows of a level's tables into the clips that must stand in each scene. For a row it copies
 * the art given for that kind of clip, sets the path from the row, and adjusts frames, labels,
 * count or span where the row says more. The finished list goes into storage that is never freed,
 * and the scene holds only a view of it. Rows lacking a name they need are passed over, and scenes
 * may appear more than once in a result. The last functions join such results with needs written
 * by hand.
 */
#include "kit/manifest/table_needs.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>

namespace wm::kit {

namespace {

// Paths and need lists made here live for the run: the needs hand out spans and C strings.
const char* kept(std::string path) {
    // A deque leaves its elements where they are when it grows, so earlier c_str() pointers stay
    // valid; a vector could move short strings and leave those pointers dangling. Each call adds
    // an entry, even for a path already kept.
    static std::deque<std::string> paths;
    return paths.emplace_back(std::move(path)).c_str();
}

// The span returned views the list inside the deque, so a list must be finished before it is
// handed over.
std::span<const ClipNeed> kept(std::vector<ClipNeed> needs) {
    static std::deque<std::vector<ClipNeed>> lists;
    return lists.emplace_back(std::move(needs));
}

// art is taken by value, so the caller's art stays as it was for the next row.
ClipNeed at(ClipNeed art, const std::string& path) {
    art.path = kept(path);
    return art;
}

// A copy's stages as labels, one a frame after first on frame 1; a last-frame step a frame after
// them. A copy with no stage step keeps the art's frames.
void stagesOf(const RoomCopy& row, const char* first, ClipNeed& copy) {
    // labels starts at 1 because slot 0 is held for first. With first "s" and steps showing stage
    // "a", stage "b" and the last frame, the result is "s" on 1, "a" on 2, "b" on 3, and 4 frames.
    int labels = 1;
    bool last = false;
    for (const CopyStep& step : row.steps) {
        // A step without a flag ends the list.
        if (!step.flag) break;
        // Must come before the next line, which skips steps that show no stage and would pass over
        // a last-frame step unseen.
        last = last || step.shows == CopyShows::LastFrame;
        if (step.shows != CopyShows::Stage || labels >= kMaxNeedLabels) continue;
        copy.labels[labels] = step.stage;
        copy.labelFrames[labels] = labels + 1;
        ++labels;
    }
    // Returns before slot 0 is written, so the art's own labels stay too.
    if (labels == 1) return;
    copy.labels[0] = first;
    copy.labelFrames[0] = 1;
    copy.frames = labels + (last ? 1 : 0);
}

}  // namespace

std::vector<SceneNeeds> lockNeeds(std::span<const DialLockRow> rows, const LockArt& art) {
    std::vector<SceneNeeds> out;
    for (const DialLockRow& row : rows) {
        if (!row.view || !row.clip) continue;
        std::vector<ClipNeed> v;
        const std::string clip = row.clip;
        if (art.clip) v.push_back(at(*art.clip, clip));
        // One need stands for all the row's dials: the path ends in their stem and count says how
        // many there are.
        ClipNeed dials = at(art.dials, clip + "/" + (row.stem ? row.stem : ""));
        dials.count = row.dials;
        // Entry 0 of the answer is left out of the maximum. An answer of {0, 3, 7, 2} gives 7 + 1
        // = 8 frames; one with a single entry or none leaves the art's frames.
        if (art.framesPastAnswer && row.answer.size() > 1)
            dials.frames = *std::max_element(row.answer.begin() + 1, row.answer.end()) + 1;
        // Comes after the answer's count so that the row's own number replaces it.
        if (row.dialFrames) dials.frames = row.dialFrames;
        if (row.dialSize > 0) dials.w = dials.h = row.dialSize;
        // Sets first and last to the same frame, so the dials are required on that frame alone.
        if (row.dialsOn > 0) dials.on = {row.dialsOn, row.dialsOn};
        v.push_back(dials);
        if (art.confirm && row.confirmButton) {
            const std::string path = confirmPathOf(row);
            v.push_back(at(*art.confirm, path));
            if (row.dialsOn > 0) v.back().on = dials.on;
            // This undoes the line above, and a span from the art too, when the button stands
            // directly in the scene.
            if (path.find('/') == std::string::npos) v.back().on = {};  // a span only within a clip
        }
        out.push_back({row.view, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> statefulNeeds(std::span<const StatefulClip> rows, const StatefulArt& art) {
    std::vector<SceneNeeds> out;
    for (const StatefulClip& row : rows) {
        // A row with no back is dropped when inRoom is set, even if it has a view.
        const char* scene = art.inRoom ? row.back : row.view;
        if (!scene || !row.clip || (art.only && row.opens != *art.only)) continue;
        std::vector<ClipNeed> v;
        const std::string clip = row.clip;
        if (art.clip) {
            v.push_back(at(*art.clip, clip));
            if (art.openLabelAt > 0 && row.openLabel) {
                v.back().labels = {row.openLabel};
                v.back().labelFrames = {art.openLabelAt};
            }
        }
        // Both conditions matter: a ByDrop row without a doneFlag gets no hit area.
        if (art.hitArea && art.hitArea->path && row.opens == Opens::ByDrop && row.doneFlag)
            v.push_back(at(*art.hitArea, clip + "/" + art.hitArea->path));
        if (art.clickArea && row.opens == Opens::ByClick && row.clickArea)
            v.push_back(at(*art.clickArea, clip + "/" + row.clickArea));
        // A reward with a picture but no child adds nothing, as there is no path to name.
        for (const Reward& r : row.rewards)
            if (r.picture && r.child) v.push_back(at(art.reward, clip + "/" + r.child));
        // With no clip art, a row may add nothing at all; it then makes no scene entry.
        if (!v.empty()) out.push_back({scene, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> stagedNeeds(std::span<const StagedClip> rows, const StagedArt& art) {
    std::vector<SceneNeeds> out;
    for (const StagedClip& row : rows) {
        if (!row.view || !row.clip) continue;
        const std::string clip = row.clip;
        ClipNeed staged = at(art.clip, clip);
        std::vector<std::pair<int, const Reward*>> rewards;  // each reward with its stage's frame
        bool hit = false;
        int n = 0;
        // n is both the number of labels so far and the frame of the newest one, as labels fill
        // frames 1, 2, 3 without gaps. Labels beyond kMaxNeedLabels are dropped.
        auto label = [&staged, &n](const char* l) {
            if (n >= kMaxNeedLabels) return;
            staged.labels[static_cast<size_t>(n)] = l;
            staged.labelFrames[static_cast<size_t>(n)] = n + 1;
            ++n;
        };
        // Stages "a" (a drop with a doneFlag), "b" (a click with openLabel "bo") and "c", with
        // pass label "p" and no ownStep, give "a" 1, "a1" 2, "p" 3, "b" 4, "bo" 5, "c" 6. The
        // first stage without a label ends the walk.
        for (size_t k = 0; k < row.stages.size() && row.stages[k].label; ++k) {
            const Stage& s = row.stages[k];
            label(s.label);
            const bool last = k + 1 == row.stages.size() || !row.stages[k + 1].label;
            // Read right after the stage's own label is added, while n is still that stage's
            // frame; the transition labels below move n on. In the example above a reward of "b"
            // gets frame 4, and one of "c" gets kLastFrame.
            for (const Reward& r : s.rewards)
                if (r.picture && r.child) rewards.emplace_back(last ? kLastFrame : n, &r);
            const bool byDrop = s.opens == Opens::ByDrop && s.doneFlag;
            hit = hit || byDrop;
            if (!last && !s.ownStep && (byDrop || s.opens == Opens::ByLock))
                label(kept(std::string(s.label) + "1"));
            if (!last && !s.ownStep && s.opens == Opens::ByClick && s.openLabel) label(s.openLabel);
            if (k == 0 && row.passLabel) label(row.passLabel);
        }
        // The art's frame count is a lower bound; the labels can only raise it.
        staged.frames = std::max(staged.frames, n);
        std::vector<ClipNeed> v{staged};
        // Two stages may share one click area, or a click area may be the hit area itself; the
        // search below keeps each path to one need.
        std::vector<std::string> areas;
        if (art.hitArea && art.hitArea->path && hit) areas.push_back(art.hitArea->path);
        for (const Stage& s : row.stages)
            if (art.hitArea && s.opens == Opens::ByClick && s.clickArea &&
                std::find(areas.begin(), areas.end(), s.clickArea) == areas.end())
                areas.push_back(s.clickArea);
        for (const std::string& a : areas) v.push_back(at(*art.hitArea, clip + "/" + a));
        for (const auto& [frame, r] : rewards) {
            v.push_back(at(art.reward, clip + "/" + r->child));
            v.back().on = {frame, frame};
        }
        out.push_back({row.view, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> stagedChildNeeds(std::span<const StagedClip> rows, const StagedChildArt& art) {
    std::vector<SceneNeeds> out;
    for (const StagedClip& row : rows) {
        const char* scene = art.inRoom ? row.back : row.view;
        if (!scene || !row.clip) continue;
        const std::string clip = row.clip;
        // Made once per row, since its labels also tell on which frame each stage stands.
        const ClipNeed look = art.clip ? art.clip(row) : ClipNeed{};
        std::vector<ClipNeed> v;
        if (art.clip) v.push_back(at(look, clip));
        // A stage without a label gives its frame directly. A label the art does not place gives
        // 0, which leaves that end of the span open.
        auto frameOf = [&look](const Stage& s) {
            if (!s.label) return s.frame;
            for (int i = 0; i < kMaxNeedLabels && look.labels[i]; ++i)
                if (std::string_view(look.labels[i]) == s.label) return look.labelFrames[i];
            return 0;
        };
        std::vector<std::pair<std::string, FrameSpan>> named;  // in the order first named
        auto name = [&named](const char* child, int frame) {
            // A child named by stages on frames 2 and 4 gets the span 2 to 4, frame 3 included.
            // last is overwritten, not compared, so the stages must be listed in frame order.
            for (auto& [path, on] : named)
                if (path == child) {
                    on.last = frame;
                    return;
                }
            named.push_back({child, {frame, frame}});
        };
        for (const Stage& s : row.stages) {
            // A stage with neither label nor frame marks the end of the row's stages.
            if (!s.label && !s.frame) break;
            if (s.opens == Opens::ByClick && s.clickArea) name(s.clickArea, frameOf(s));
            for (const Reward& r : s.rewards)
                if (r.picture && r.child) name(r.child, frameOf(s));
        }
        for (const auto& [child, on] : named) {
            v.push_back(at(art.child, clip + "/" + child));
            v.back().on = on;
        }
        if (!v.empty()) out.push_back({scene, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> pickupNeeds(std::span<const PickupView> rows, const ClipNeed& clip, const ClipNeed& item) {
    std::vector<SceneNeeds> out;
    for (const PickupView& row : rows) {
        if (!row.view || !row.clip) continue;
        std::vector<ClipNeed> v{at(clip, row.clip)};
        // The item's path starts with the row's clip, so the check looks for the item inside that
        // clip.
        if (row.child) v.push_back(at(item, std::string(row.clip) + "/" + row.child));
        out.push_back({row.view, kept(std::move(v))});
    }
    return out;
}

SceneNeeds roomCopyNeeds(const char* room, std::span<const RoomCopy> rows, const CopyArt& art) {
    std::vector<ClipNeed> v;
    for (const RoomCopy& row : rows) {
        if (!row.clip) continue;
        const std::string clip = row.clip;
        // The first step's flag decides: without it the copy gets a need with nothing set but its
        // path, and the clip art is not used.
        v.push_back(row.steps[0].flag ? at(art.clip, clip) : ClipNeed{.path = kept(clip)});
        // Works on the need just pushed, so it must run before places and items are added behind
        // it.
        if (art.firstStage) stagesOf(row, art.firstStage, v.back());
        if (row.placeStem && row.placeCount > 0) {
            ClipNeed places = at(art.places, clip + "/" + row.placeStem);
            places.count = row.placeCount;
            // The row's placeFrame replaces the art's frame count, and the span is reset to its
            // default.
            if (row.placeFrame > 0) {
                places.frames = row.placeFrame;
                places.on = {};
            }
            v.push_back(places);
        }
        for (const TakenChild& t : row.takenChildren)
            if (t.child) v.push_back(at(art.item, clip + "/" + t.child));
        // The position in itemsTaken picks the child: entry 0 stands for "mc", entry 1 for "mc1".
        const char* const children[] = {"mc", "mc1"};
        for (size_t k = 0; art.itemsTaken && k < row.itemsTaken.size(); ++k)
            if (row.itemsTaken[k]) v.push_back(at(*art.itemsTaken, clip + "/" + children[k]));
    }
    return {room, kept(std::move(v))};
}

std::vector<SceneNeeds> doorNeeds(std::span<const Door> rows, const DoorArt& art) {
    std::vector<SceneNeeds> out;
    for (const Door& row : rows) {
        if (!row.room || !row.clip) continue;
        const std::string clip = row.clip;
        // The door itself is always needed; the hotspots are added below it only when the row
        // names them.
        std::vector<ClipNeed> v{at(art.clip, clip)};
        if (row.shutHotspot) v.push_back(at(art.shut, clip + "/" + row.shutHotspot));
        if (row.openHotspot) v.push_back(at(art.open, clip + "/" + row.openHotspot));
        out.push_back({row.room, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> roomShowNeeds(std::span<const RoomRow> rows) {
    // A list of pairs rather than a map, so that rooms come out in the order they are first named.
    std::vector<std::pair<std::string, std::vector<ClipNeed>>> rooms;
    auto add = [](std::vector<ClipNeed>& v, const std::string& path, FrameSpan on) {
        // The first need for a path wins: a later row naming the same child with another flag
        // state does not change its span.
        for (const ClipNeed& n : v)
            if (n.path == path) return;
        v.push_back({.path = kept(path), .on = on});
    };
    for (const RoomRow& row : rows) {
        if (!row.room || !row.clip) continue;
        auto room = std::find_if(rooms.begin(), rooms.end(), [&row](const auto& r) { return r.first == row.room; });
        // Takes the iterator insert returns, because growing the vector makes the old one invalid.
        if (room == rooms.end()) room = rooms.insert(rooms.end(), {row.room, {}});
        add(room->second, row.clip, {});
        const bool child = row.show == RoomShow::HideChild || row.show == RoomShow::Mark || row.show == RoomShow::Offer;
        if (!child || !row.name) continue;
        // A row with a flag asks for one frame only: 1 while it waits for the flag to be unset,
        // otherwise the clip's last.
        const FrameSpan on = !row.when ? FrameSpan{} : row.whileUnset ? FrameSpan{1, 1} : FrameSpan{kLastFrame, kLastFrame};
        add(room->second, std::string(row.clip) + "/" + row.name, on);
    }
    std::vector<SceneNeeds> out;
    // The names live in the local rooms list, which ends with this call, so they are kept as well.
    for (auto& [room, needs] : rooms) out.push_back({kept(room), kept(std::move(needs))});
    return out;
}

std::vector<SceneNeeds> needsAt(std::span<const std::pair<const char*, const char*>> sceneAndPath, const ClipNeed& art) {
    std::vector<SceneNeeds> out;
    // Null scenes and paths are dropped here; needPerRow passes its pairs on unfiltered and
    // depends on it.
    for (const auto& [scene, path] : sceneAndPath)
        if (scene && path) out.push_back({scene, kept(std::vector<ClipNeed>{at(art, path)})});
    return out;
}

// With own naming "a" and "b" and derived holding "a" and "c", the result is derived's "a", then
// own's "a" and "b"; "c" is dropped.
std::vector<SceneNeeds> derivedFor(std::span<const SceneNeeds> own, const std::vector<SceneNeeds>& derived) {
    std::vector<SceneNeeds> out;
    for (const SceneNeeds& d : derived)
        for (const SceneNeeds& o : own)
            if (std::string_view(o.label) == d.label) {
                out.push_back(d);
                // Stops at the first match, so a scene that own names twice does not bring the
                // derived entry in twice.
                break;
            }
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

// into and more must be different vectors, since insert may not read from the vector it is
// growing. The entries copied still view the same kept lists.
void addScenes(std::vector<SceneNeeds>& into, const std::vector<SceneNeeds>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

}  // namespace wm::kit
