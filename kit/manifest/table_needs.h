// Package needs made from a level's rows, so that what a table already says (a lock's clip, its
// dials and confirm button, the items a clip hands out, a pick-up's clip) is written once. The
// level gives the art of each kind of clip once (frames, labels, size, role); a path, a count and
// the scene come from the rows. The needs made are kept for the run, so the spans stay valid.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/manifest/clip_needs.h"
#include "kit/scene/doors.h"
#include "kit/scene/pickup_views.h"
#include "kit/scene/room_copies.h"
#include "kit/scene/room_shows.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "kit/tables/dial_lock_row.h"

namespace wm::kit {

struct LockArt {
    std::optional<ClipNeed> clip{};     // the lock clip (path from the row); none: other needs hold it
    ClipNeed dials{};                   // each dial (stem, count, any dialFrames and dialSize from the row)
    std::optional<ClipNeed> confirm{};  // the confirm button (path from the row; its span only where
                                        // the path is nested); none: not needed
    bool framesPastAnswer = false;      // each dial has one frame more than the highest answer on the
                                        // lock (a row's dialFrames still wins)
};

// Per row, in the row's view: its clip, its dials, its confirm button (a row with one). Rows here
// and below without a clip or a scene pass.
std::vector<SceneNeeds> lockNeeds(std::span<const DialLockRow> rows, const LockArt& art);

struct StatefulArt {
    std::optional<ClipNeed> clip{};  // the row's clip (path from the row); none: other needs hold it
    ClipNeed reward{};               // each reward's child (path from the reward)
    bool inRoom = false;             // in the room the view's back leads to (a room's copy), not the view
    std::optional<Opens> only{};     // set: only the rows opened so
    int openLabelAt = 0;             // > 0: the row's openLabel is the clip's label on this frame, after
                                     // any labels the clip's art gives
    std::optional<ClipNeed> clickArea{};  // the child taking a ByClick row's click, where it names one
    std::optional<ClipNeed> hitArea{};    // the child a drop is tested on (path: its name, "f"), in rows
                                          // a drop opens (ByDrop with a doneFlag)
};

// Per row: its clip, its hit area, its click area, then the children its rewards lie in. A row
// whose reward is the clip itself adds no child; inRoom passes over rows with no back.
std::vector<SceneNeeds> statefulNeeds(std::span<const StatefulClip> rows, const StatefulArt& art);

struct StagedArt {
    ClipNeed clip{};                    // the row's clip (path, frames and labels from the row)
    ClipNeed reward{};                  // each reward's child (path from the reward), on its stage's frame
    std::optional<ClipNeed> hitArea{};  // the child a drop or a click plays a stage on (path: its name,
                                        // "f"; a ByClick stage's clickArea where it names one)
};

// Per row, in its view: its clip, one frame a label: each stage, then the transition it plays on
// from (a drop's or a lock's: the stage's label + "1"; a click's: its openLabel; none after the last
// stage or one with a step of its own), the pass label after the first stage's; then its hit area
// and the children its rewards lie in, on their stage's frame (the last stage's: the last frame).
std::vector<SceneNeeds> stagedNeeds(std::span<const StagedClip> rows, const StagedArt& art);

struct StagedChildArt {
    ClipNeed (*clip)(const StagedClip& row) = nullptr;  // the row's clip (path from the row); none: other needs hold it
    ClipNeed child{};                                    // each child a stage names (span from the stages)
    bool inRoom = false;                                 // in the room the view's back leads to, not the view
};

// Per row: its clip, then each child its stages name (a reward's child, a click area), on the frames
// from the first stage naming it to the last; a stage stands on its label's frame in the clip's art
// (one the art does not place: from the first frame or to the last).
std::vector<SceneNeeds> stagedChildNeeds(std::span<const StagedClip> rows, const StagedChildArt& art);

// Per row, in its view: the clip, then the item's child (a row whose clip is the item: none).
std::vector<SceneNeeds> pickupNeeds(std::span<const PickupView> rows, const ClipNeed& clip, const ClipNeed& item);

struct CopyArt {
    ClipNeed clip{};    // a copy with steps (path from the row); one without is a still clip of one frame
    ClipNeed places{};  // each place (stem and count from the row); a place with a placeFrame has that many
    ClipNeed item{};    // each taken child
    std::optional<ClipNeed> itemsTaken{};  // the children mc and mc1 its itemsTaken name; none: other needs
    // Set: a copy with stage steps has this label on frame 1, each stage on the next frame, and a
    // frame more where a step shows the last frame.
    const char* firstStage = nullptr;
};

// A room's copies, in the room: each copy, its places and the children taken out of it.
SceneNeeds roomCopyNeeds(const char* room, std::span<const RoomCopy> rows, const CopyArt& art);

struct DoorArt {
    ClipNeed clip{};  // the door (path from the row)
    ClipNeed shut{};  // its shut hotspot, where the row has one
    ClipNeed open{};  // its open hotspot, where the row has one
};

// Per door, in its room: the door and its hotspots.
std::vector<SceneNeeds> doorNeeds(std::span<const Door> rows, const DoorArt& art);

// A room's show rows, per room in the order first named: each clip a row names, once, and each child
// a HideChild, Mark or Offer row names, on the clip's last frame once its flag is set (its first
// while the row waits on the flag unset, every frame when the row has no flag). The level's own
// needs give the clips' frames and labels.
std::vector<SceneNeeds> roomShowNeeds(std::span<const RoomRow> rows);

// The same needs in the scene each row names by field (a clue view's picture, a view's back button).
template <class Row>
std::vector<SceneNeeds> eachRow(std::span<const Row> rows, const char* Row::*scene, std::span<const ClipNeed> needs) {
    std::vector<SceneNeeds> out;
    for (const Row& row : rows)
        if (row.*scene) out.push_back({row.*scene, needs});
    return out;
}

// The needs of each row's view again in the room its back arrow leads to: a room's copy of the
// view's clip and what lies in it (a row with no back passes).
template <class Row>
std::vector<SceneNeeds> inBackRoom(std::span<const SceneNeeds> viewNeeds, std::span<const Row> rows) {
    std::vector<SceneNeeds> out;
    for (const SceneNeeds& n : viewNeeds)
        for (const Row& row : rows)
            if (row.back && row.view && std::string_view(row.view) == n.label) {
                out.push_back({row.back, n.clips});
                break;
            }
    return out;
}

// derived's needs in the scenes own names, then own (which may draw one of them otherwise): a scene
// group's needs with those its rows give.
std::vector<SceneNeeds> derivedFor(std::span<const SceneNeeds> own, const std::vector<SceneNeeds>& derived);

// One need per row (art, at the path the row names) in the scene the row names; rows lacking either
// pass. A room's hotspot for each close view whose back arrow leads to it.
std::vector<SceneNeeds> needsAt(std::span<const std::pair<const char*, const char*>> sceneAndPath, const ClipNeed& art);
template <class Row>
std::vector<SceneNeeds> needPerRow(std::span<const Row> rows, const char* Row::*scene, const char* Row::*path,
                                   const ClipNeed& art = {}) {
    std::vector<std::pair<const char*, const char*>> at;
    for (const Row& row : rows) at.emplace_back(row.*scene, row.*path);
    return needsAt(at, art);
}

// more appended to into.
void addScenes(std::vector<SceneNeeds>& into, const std::vector<SceneNeeds>& more);

}  // namespace wm::kit
