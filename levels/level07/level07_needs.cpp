// What level 7's scenes fetch of the package, scene by scene: the rooms with their hotspots and
// room-scale copies, the close views with their clips, the item close-ups and the window. The
// ways between rooms are hotspots named after the room they lead to (main2, main3, dmain3).
#include "levels/level07/level07_needs.h"

#include <set>
#include <string_view>
#include <vector>

#include "kit/manifest/need_groups.h"
#include "kit/manifest/needs_registry.h"
#include "kit/manifest/table_needs.h"
#include "levels/level07/level07_clues.h"
#include "levels/level07/rooms/room_rows.h"
#include "levels/level07/tables/dial_locks.h"
#include "levels/level07/tables/level_tables.h"
#include "levels/level07/views/view_rows.h"

namespace wm::levels::level07 {

namespace {

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

// A nested clip's .on names the frames of its parent that it lies on. kFirst suits what is there
// before the parent plays on: z3puz's buttons N1 to N7 lie on frame 1, and a solve plays z3puz
// from frame 2.
constexpr FrameSpan kFirst{1, 1};
// Uses the kit's last-frame constant instead of a number, so one span fits parents of different
// lengths: z3puz has 4 frames and z10puz 5, and both keep their item there.
constexpr FrameSpan kEnd{kit::kLastFrame, kit::kLastFrame};
constexpr FrameSpan kOpen{2, 2};    // the last frame of a room's two-frame copy
constexpr FrameSpan kPuzzle{2, 2};  // the open puzzle of a box opened by a click

constexpr ClipNeed kMain1[] = {
    {.path = "zoom1"}, {.path = "zoom2"}, {.path = "zoom3"}, {.path = "zoom4"}, {.path = "zoom5"},
    {.path = "zoom6"}, {.path = "zoom7"}, {.path = "zoom8"}, {.path = "zoom9"}, {.path = "zoom10"},
    {.path = "zoom38"}, {.path = "zoom50"}, {.path = "main2"},
};
constexpr ClipNeed kMain2[] = {
    {.path = "zoom11"}, {.path = "zoom12"}, {.path = "zoom13"}, {.path = "zoom14"}, {.path = "zoom15"},
    {.path = "zoom16"}, {.path = "zoom17"}, {.path = "zoom18"}, {.path = "zoom19"}, {.path = "zoom20"},
    {.path = "zoom49"}, {.path = "main1"}, {.path = "main3"},
};
// The z27puz and z28puz rows ask for clips that kZoom27 and kZoom28 list again for the close
// views; here the small ones carry a size of 16 by 16. A frame count changed in one list, such as
// the 12 of z28puz/N1, has to change in the other. z33puz carries a different hotspot on each
// frame: zoom33 while closed, the way to main4 once open.
constexpr ClipNeed kMain3[] = {
    {.path = "zoom21"}, {.path = "zoom22"}, {.path = "zoom23"}, {.path = "zoom24"}, {.path = "zoom25"},
    {.path = "zoom26"}, {.path = "zoom27"}, {.path = "zoom28"}, {.path = "zoom29"}, {.path = "zoom30"},
    {.path = "zoom31"}, {.path = "zoom32"}, {.path = "main2"},
    {.path = "z27puz/z27", .on = kFirst},
    {.path = "z27puz/z27/i", .count = 2, .on = kFirst, .w = 16, .h = 16},
    {.path = "z28puz/c", .count = 4, .frames = 2, .on = kFirst, .w = 16, .h = 16},
    {.path = "z28puz/N1", .frames = 12, .on = kFirst},
    {.path = "z33puz", .frames = 2},
    {.path = "z33puz/zoom33", .on = kFirst},
    {.path = "z33puz/main4", .on = kOpen},
};
// labels and labelFrames pair up by index. window1 is four single frames here, a1 to a4 on 1 to 4,
// but 60 frames with a1 to a5 in kZoom51, so each scene needs its own row for the same path.
constexpr ClipNeed kMain4[] = {
    {.path = "zoom34"}, {.path = "zoom35"}, {.path = "zoom36"}, {.path = "zoom37"}, {.path = "zoom39"},
    {.path = "zoom40"}, {.path = "zoom41"}, {.path = "zoom42"}, {.path = "zoom43"}, {.path = "zoom44"},
    {.path = "zoom45"}, {.path = "zoom46"}, {.path = "zoom47"}, {.path = "zoom48"}, {.path = "zoom51"},
    {.path = "dmain3"},
    {.path = "window1", .frames = 4, .labels = {"a1", "a2", "a3", "a4"}, .labelFrames = {1, 2, 3, 4}},
};
constexpr ClipNeed kZoom3[] = {
    {.path = "z3puz", .frames = 4},
    {.path = "z3puz/N", .count = 7, .frames = 2, .on = kFirst, .numberWords = true},
    {.path = "z3puz/obj3", .on = kEnd},
};
// The label a1 must stay on frame 2: openOnEveryClick plays the box from "a1", and the puzzle's
// parts lie on that frame. Each q has 11 frames, for tokens 1 to 10 and the empty place, 11. The
// hint's btn is on both s2 and s3 because the same button opens and closes the page.
constexpr ClipNeed kZoom10[] = {
    {.path = "z10puz", .frames = 5, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z10puz/q", .count = 16, .frames = 11, .on = kPuzzle, .w = 24, .h = 24},
    {.path = "z10puz/skip_btn", .on = kPuzzle},
    {.path = "z10puz/hint_btn", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .on = kPuzzle},
    {.path = "z10puz/hint_btn/btn", .on = {2, 3}, .words = "Hint"},
    {.path = "z10puz/obj6", .on = kEnd},
};
// count stands for numbered clips: s with count 5 gives s1 to s5, the names drawing.cpp looks up.
// Frame 1 is a point not yet clicked, frame 2 one that was; the reset button puts them back on 1.
constexpr ClipNeed kZoom13[] = {
    {.path = "z13puz/s", .count = 5, .frames = 2, .on = kFirst, .numberWords = true},
    {.path = "z13puz/btn", .on = kFirst, .role = kit::ClipRole::Button, .words = "Start again"},
};
// Fifteen N clips for nine places: N1 to N9 hold tiles, while N10 to N15 are the waypoints that
// kPaths22 bends its links through.
constexpr ClipNeed kZoom22[] = {
    {.path = "z22puz", .frames = 4},
    {.path = "z22puz/N", .count = 15, .frames = 9, .on = kFirst, .w = 32, .h = 32},
    {.path = "z22puz/obj15", .on = kEnd},
};
constexpr ClipNeed kZoom27[] = {
    {.path = "z27puz/z27", .on = kFirst},
    {.path = "z27puz/z27/i", .count = 2, .on = kFirst},
};
constexpr ClipNeed kZoom28[] = {
    {.path = "z28puz", .frames = 2},
    {.path = "z28puz/s1", .on = kFirst},
    {.path = "z28puz/N1", .frames = 12, .on = kFirst},
    {.path = "z28puz/btn", .on = kFirst},
    {.path = "z28puz/c", .count = 4, .frames = 2, .on = kFirst},
};
constexpr ClipNeed kZoom30[] = {
    {.path = "z30puz"},
};
constexpr ClipNeed kZoom34[] = {
    {.path = "z34puz"},
    {.path = "z34puz/s1", .frames = 5},
};
constexpr ClipNeed kZoom37[] = {
    {.path = "z37puz/i", .count = 5, .frames = 2, .on = kFirst},
};
// i1 to i6 are the first ring and s1 to s6 the second. A place's frame is its piece, 1 to 6, and 7
// shows nothing. The feeders i13 and i14 need the same 7 frames, since they step through the
// pieces and end on the empty one.
constexpr ClipNeed kZoom39[] = {
    {.path = "z39puz", .frames = 5, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "z39puz/i", .count = 6, .frames = 7, .on = kPuzzle, .w = 24, .h = 24},
    {.path = "z39puz/s", .count = 6, .frames = 7, .on = kPuzzle, .w = 24, .h = 24},
    {.path = "z39puz/i13", .frames = 7, .on = kPuzzle},
    {.path = "z39puz/i14", .frames = 7, .on = kPuzzle},
    {.path = "z39puz/n1", .on = kPuzzle},
    {.path = "z39puz/hint_btn1", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .on = kPuzzle,
     .w = 460},  // wide: its page says both rings' goals
    {.path = "z39puz/hint_btn1/btn", .on = {2, 3}, .words = "Hint"},
    {.path = "z39puz/skip_btn", .on = kPuzzle},
    {.path = "z39puz/obj27", .on = kEnd},
    {.path = "z39puz/obj26", .on = kEnd},
};
constexpr ClipNeed kZoom44[] = {
    {.path = "z44puz"},
    {.path = "z44puz/s", .count = 4, .frames = 4},
};
constexpr ClipNeed kZoom46[] = {
    {.path = "z46puz", .frames = 4},
    {.path = "z46puz/N", .count = 9, .frames = 9, .on = kFirst},
    {.path = "z46puz/n", .count = 4, .on = kFirst},
    {.path = "z46puz/skip_btn", .on = kFirst},
    {.path = "z46puz/obj31", .on = kEnd},
};
// The whole puzzle lies on frame 1, because the solve plays the box from frame 2. The ring's
// places need 18 frames: pictures 1 to 12 from the start, and 13 to 18, which the six switches put
// in their place. A switch on frame 1 has not fired yet.
constexpr ClipNeed kZoom48[] = {
    {.path = "z48puz", .frames = 4},
    {.path = "z48puz/z48puzs", .on = kFirst},
    {.path = "z48puz/z48puzs/i", .count = 12, .frames = 18, .w = 24, .h = 24},
    {.path = "z48puz/z48puzs/n1"},
    {.path = "z48puz/z48puzs/c", .count = 6, .frames = 3},
    {.path = "z48puz/obj33", .on = kEnd},
};
// k1 lies on frame 30 alone, which is the frame of label a4, so the two numbers have to move
// together.
constexpr ClipNeed kZoom51[] = {
    {.path = "window1", .frames = 60, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 10, 20, 30, 50}},
    {.path = "window1/k1", .on = {30, 30}},
};
constexpr ClipNeed kIner2[] = {
    {.path = "book", .frames = 20, .labels = {"a2"}, .labelFrames = {15}},
    {.path = "book/k2", .on = {15, 15}},
    {.path = "book/k1", .on = {20, 20}},
};

// Ties each list above to the room or view it belongs to. A list without a row here is not
// fetched.
constexpr SceneNeeds kScenes[] = {
    {"main1", kMain1},   {"main2", kMain2},   {"main3", kMain3},   {"main4", kMain4},   {"zoom3", kZoom3},
    {"zoom10", kZoom10}, {"zoom13", kZoom13}, {"zoom22", kZoom22}, {"zoom27", kZoom27}, {"zoom28", kZoom28},
    {"zoom30", kZoom30}, {"zoom34", kZoom34}, {"zoom37", kZoom37}, {"zoom39", kZoom39}, {"zoom44", kZoom44},
    {"zoom46", kZoom46}, {"zoom48", kZoom48}, {"zoom51", kZoom51}, {"iner2", kIner2},
};

constexpr ClipNeed kBack[] = {{.path = "downbtn"}};
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};
// A clue view's picture is art only; its words say what it shows.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 420, .h = 120, .role = kit::ClipRole::Plain}};
// zoom23's 24 dials are small
constexpr ClipNeed kDials23[] = {{.path = "z23puz/q", .count = 24, .frames = 5, .on = kFirst, .w = 16, .h = 16}};

// A room's copy is open on frame 2, with what lay in it; its places are small.
constexpr kit::CopyArt kCopyArt{.clip = {.frames = 2}, .places = {.frames = 8, .on = kFirst, .w = 16, .h = 16},
                                .item = {.on = kOpen}};
// A clip a drop, a click or a lock opens has four frames, one a click or a lock opens plays from "a1"
// on frame 2, and what it held lies on its last; a socket's holes have three frames, on its first.
constexpr ClipNeed kReward{.on = kEnd};
constexpr kit::StatefulArt kClipArt[] = {
    {.clip = ClipNeed{.frames = 4}, .reward = kReward, .only = kit::Opens::ByDrop},
    {.clip = ClipNeed{.frames = 4}, .reward = kReward, .only = kit::Opens::ByClick, .openLabelAt = 2},
    {.clip = ClipNeed{.frames = 4}, .reward = kReward, .only = kit::Opens::ByLock, .openLabelAt = 2},
};
constexpr kit::StatefulArt kHoleArt{.clip = ClipNeed{.frames = 3, .on = kFirst}};
// For the locks in dialLocks(). The dials of zoom23 get their own row, kDials23, with 5 frames at
// 16 by 16 where these have 8 at 40 by 40.
constexpr kit::LockArt kLockArt{.dials = {.frames = 8, .on = kFirst, .w = 40, .h = 40}, .confirm = ClipNeed{.frames = 2}};

// What the rows of the views' engines say, then each close view's back arrow and each item
// close-up's close button.
std::span<const SceneNeeds> allScenes() {
    // Built once, on the first call, and kept for the rest of the program, so the span returned
    // below stays valid. Changes to the row tables after that call are not seen.
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<SceneNeeds> v;
        for (const RoomCopies& r : roomCopyRows()) v.push_back(kit::roomCopyNeeds(r.room, r.copies, kCopyArt));
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        const ViewRows rows = viewRows();
        // Every list is run against all three kinds of art, since one list may mix clips opened by
        // a drop, a click or a lock; the art's .only says which of them it is for.
        for (std::span<const kit::StatefulClip> clips : {rows.locks, rows.lock23, rows.clips, rows.closeUps})
            for (const kit::StatefulArt& art : kClipArt) kit::addScenes(v, kit::statefulNeeds(clips, art));
        kit::addScenes(v, kit::statefulNeeds(rows.holes, kHoleArt));
        kit::addScenes(v, kit::lockNeeds(dialLocks(), kLockArt));
        v.push_back({"zoom23", kDials23});
        kit::addScenes(v, kit::eachRow(rows.clues, &kit::ClueView::view, kClue));
        kit::addScenes(v, kit::pickupNeeds(rows.pickups, {}, {}));
        // The labels are gathered into a set first because the loop below appends to v, and
        // because a label can occur several times while its view needs a single arrow. Keep this
        // step last: a view added after it would get none. For example, zoom3 gets a second entry
        // with kBack, iner2 one with kClose, and main1 nothing. Whoever reads the list must
        // therefore take all entries of a label together.
        std::set<std::string_view> views;
        for (const SceneNeeds& s : v) views.insert(s.label);
        for (std::string_view view : views)
            if (view.starts_with("zoom") || view.starts_with("iner"))
                v.push_back({view.data(), view.starts_with("iner") ? kClose : kBack});
        return v;
    }();
    return scenes;
}
// Holds the function, not its result, so the table can be constexpr while the list is built at run
// time.
constexpr kit::SceneNeedsGroup kSceneGroups[] = {allScenes};

// A sound newly played by one of the level's handlers has to be added here to count among its
// needs.
constexpr const char* kSounds[] = {kClick, kSlide, kCup, kDoor};

}  // namespace

kit::LevelNeeds level07Needs() {
    return kit::joinLevelNeeds({.level = kLevel, .labels = labelTable(), .items = strInventoryObject(),
                                .sceneGroups = kSceneGroups, .sounds = kSounds, .clues = clueNeeds()});
}

// Registers under the same kLevel that level07Needs writes into its result, so the key and the
// content agree.
void registerLevel07Needs() { kit::registerLevelNeeds(kLevel, level07Needs); }

}  // namespace wm::levels::level07
