// Package needs made from a level's rows: each row's paths and scene, the art the level gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/manifest/needs.h"
#include "kit/manifest/table_needs.h"

namespace wm::test {
namespace {

using kit::ClipNeed;
using kit::ClipRole;

// Scene and path of each need, numbered sets with their count: "zoom2 z2puz/s*3".
std::vector<std::string> listed(const std::vector<kit::SceneNeeds>& scenes) {
    // The order of scenes and clips is kept, so each expected list below also pins the order in
    // which needs are made. A count of 0 means a single clip and prints without a star.
    std::vector<std::string> out;
    for (const kit::SceneNeeds& s : scenes)
        for (const ClipNeed& n : s.clips)
            out.push_back(std::string(s.label) + " " + n.path + (n.count ? "*" + std::to_string(n.count) : ""));
    return out;
}

// The rows share this one answer whatever their dial count. Its highest value does not set the
// dials' frames unless the art asks for that, so the first lock test gets the art's 8.
constexpr int kAnswer[] = {0, 1, 2, 3};
// Three ways to confirm: a button on the level clip, one inside the lock's clip (confirmInClip
// turns "ok" into "z5puz/ok"), and none. Rows without a stem name their dials "N".
constexpr kit::DialLockRow kLocks[] = {
    {.view = "zoom2", .clip = "z2puz", .stem = "s", .dials = 3, .answer = kAnswer, .confirmButton = "lock1"},
    {.view = "zoom5", .clip = "z5puz", .dials = 2, .answer = kAnswer, .confirmButton = "ok", .confirmInClip = true},
    {.view = "zoom9", .clip = "z9puz", .dials = 3, .answer = kAnswer},  // its dials check themselves
};
// Also read by the hotspot check in the pickup test, so a change to a view or back here changes
// that list too. A reward whose child is null means the clip itself is the item.
constexpr kit::StatefulClip kRows[] = {
    {.view = "zoom2", .back = "main1", .clip = "z2puz", .rewards = {{{.child = "obj1", .picture = 1},
                                                                       {.child = "obj4", .picture = 4}}}},
    {.view = "zoom7", .clip = "z7puz/i1"},  // a hole: no back, no reward
    {.view = "zoom9", .back = "main2", .clip = "z9puz", .rewards = {{{.child = nullptr, .picture = 5}}}},
};

TEST(TableNeeds, LockGivesItsClipDialsAndConfirmInItsView) {
    const kit::LockArt art{.clip = ClipNeed{.frames = 4, .labels = {"a1"}, .labelFrames = {2}},
                           .dials = {.frames = 8, .w = 40, .h = 40, .role = ClipRole::Dial},
                           .confirm = ClipNeed{.frames = 2, .role = ClipRole::Confirm, .words = "OK"}};
    // A row gives its clip, then its dials as one numbered set, then its confirm button. For zoom2
    // that makes clips[0] z2puz, clips[1] the set s*3 and clips[2] lock1, the indexes used below.
    const auto views = kit::lockNeeds(kLocks, art);
    EXPECT_EQ(listed(views), (std::vector<std::string>{"zoom2 z2puz", "zoom2 z2puz/s*3", "zoom2 lock1", "zoom5 z5puz",
                                                       "zoom5 z5puz/N*2", "zoom5 z5puz/ok", "zoom9 z9puz",
                                                       "zoom9 z9puz/N*3"}));
    const ClipNeed& dials = views[0].clips[1];
    EXPECT_EQ(dials.frames, 8);
    EXPECT_EQ(dials.w, 40);
    EXPECT_EQ(dials.role, ClipRole::Dial);
    EXPECT_EQ(views[0].clips[0].labelFrames[0], 2);
    EXPECT_STREQ(views[0].clips[2].words, "OK");

    // a row with no clip or view (a table still being written) passes, rather than crash
    static constexpr kit::DialLockRow kHalf[] = {{.view = "zoom3", .dials = 2}, {.clip = "z3puz", .dials = 2}};
    // Each half row lacks a different part, the first its clip and the second its view. Either gap
    // drops the whole row, dials included, so no scene is made for it.
    EXPECT_TRUE(kit::lockNeeds(kHalf, art).empty());
    static constexpr kit::PickupView kNoClip[] = {{.view = "zoom1", .clip = nullptr, .picture = 1}};
    EXPECT_TRUE(kit::pickupNeeds(kNoClip, {}, {}).empty());
}

TEST(TableNeeds, StatefulRowGivesItsClipAndTheChildrenItsRewardsLieIn) {
    const kit::StatefulArt inView{.clip = ClipNeed{.frames = 4}, .reward = {.on = {kit::kLastFrame, kit::kLastFrame}}};
    // zoom2 gives its clip and two reward children. zoom9's null child adds no path of its own,
    // since the clip already listed is the item.
    const auto views = kit::statefulNeeds(kRows, inView);
    EXPECT_EQ(listed(views), (std::vector<std::string>{"zoom2 z2puz", "zoom2 z2puz/obj1", "zoom2 z2puz/obj4",
                                                       "zoom7 z7puz/i1", "zoom9 z9puz"}));
    EXPECT_EQ(views[0].clips[1].on.first, kit::kLastFrame);
    EXPECT_EQ(views[0].clips[0].frames, 4);

    // rewards alone, in the rooms: the hole with no back and the clip that is its own reward add nothing
    const auto rooms = kit::statefulNeeds(kRows, {.reward = {.on = {2, 2}}, .inRoom = true});
    // With inRoom the scene is the row's back instead of its view, and with no clip art the clip
    // itself is not listed. Of the three rows only zoom2 has both a back and a named child, so
    // main1 gets its two rewards.
    EXPECT_EQ(listed(rooms), (std::vector<std::string>{"main1 z2puz/obj1", "main1 z2puz/obj4"}));
}

// A clip opened by a click: its open label where the art puts it, its click area; other rows pass.
TEST(TableNeeds, StatefulArtMayTakeOneKindOfRowWithItsOpenLabelAndClickArea) {
    static constexpr kit::StatefulClip kOpened[] = {
        {.view = "iner1", .clip = "card", .opens = kit::Opens::ByClick, .clickArea = "f"},
        {.view = "iner3", .clip = "box", .opens = kit::Opens::ByClick, .clickArea = "f", .openLabel = "s",
         .rewards = kit::rewardIn("oc", 42)},
        {.view = "iner9", .clip = "weight", .rewards = kit::rewardIn("oc", 43)},  // a drop target
    };
    // The filter keeps the two ByClick rows and drops iner9 whole, its reward too. openLabelAt = 2
    // puts each kept row's open label on frame 2, and the click area's path comes from the row,
    // not the art.
    const auto needs = kit::statefulNeeds(kOpened, {.clip = ClipNeed{.frames = 6}, .only = kit::Opens::ByClick,
                                                    .openLabelAt = 2, .clickArea = ClipNeed{.on = {1, 1}}});
    EXPECT_EQ(listed(needs), (std::vector<std::string>{"iner1 card", "iner1 card/f", "iner3 box", "iner3 box/f",
                                                       "iner3 box/oc"}));
    // The card row names no open label and gets the default "a1"; the box row's own "s" replaces
    // it.
    EXPECT_STREQ(needs[0].clips[0].labels[0], "a1");
    EXPECT_EQ(needs[0].clips[0].labelFrames[0], 2);
    EXPECT_STREQ(needs[1].clips[0].labels[0], "s");
    EXPECT_EQ(needs[0].clips[1].on.first, 1);
}

// A stage form clip: a frame a label, each stage's transition from what plays it on, the items on
// their stage's frame; its hit area where a drop plays it on, its click areas.
TEST(TableNeeds, StagedRowGivesItsLabelsHitAndClickAreasAndRewardsOnTheirStage) {
    // Each way a stage can be left appears here: a flag, a click, a lock, a step of its own, and
    // no way at all for the last stage. This local table hides the file-level kRows.
    static constexpr kit::StagedClip kRows[] = {
        {.view = "zoom5", .clip = "way", .stages = {{
            {.label = "a", .doneFlag = "hit_a"},
            {.label = "b", .doneFlag = "taken_b", .rewards = kit::rewardIn("oc1", 3)},  // the pick-up: a drop's stage too
            {.label = "e", .opens = kit::Opens::ByClick, .clickArea = "g", .openLabel = "e1"},
            {.label = "c", .opens = kit::Opens::ByLock},
            {.label = "d", .rewards = kit::rewardIn("oc", 4)},
        }}, .passLabel = "a2"},
        {.view = "iner2", .clip = "cup", .stages = {{
            {.label = "a", .ownStep = [](kit::GameMc&, const rt::ClipPtr&) {}},  // plays on by a step of its own
            {.label = "c", .opens = kit::Opens::ByClick, .openLabel = "c1"},   // a click on the clip itself
            {.label = "d"},
        }}},
        {.view = "zoom9", .clip = nullptr, .stages = {}},
    };
    // The hit area's art is the only child art given, and it serves both kinds of area: "way/f"
    // because flagged stages take a drop, and "way/g" because stage "e" names it. The cup gets
    // neither: its first stage steps by itself and its click is on the clip.
    const auto needs = kit::stagedNeeds(kRows, {.clip = {.w = 90}, .hitArea = ClipNeed{.path = "f", .w = 60}});
    EXPECT_EQ(listed(needs), (std::vector<std::string>{"zoom5 way", "zoom5 way/f", "zoom5 way/g", "zoom5 way/oc1",
                                                       "zoom5 way/oc", "iner2 cup"}));
    const ClipNeed& way = needs[0].clips[0];
    // Ten slots are copied because the label array is longer than its contents and its unused
    // slots are null, from which a std::string cannot be built.
    const std::vector<std::string> labels(way.labels.begin(), way.labels.begin() + 10);
    // Stage "a" gives a, its transition a1, then the pass label a2. Stages b, e and c each give
    // themselves and one transition, c1 being the default for a lock. The last stage has none, so
    // 3 + 2 + 2 + 2 + 1 = 10 labels.
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "a1", "a2", "b", "b1", "e", "e1", "c", "c1", "d"}));
    // Frames count from 1 while the array counts from 0, so "d" at index 9 stands on frame 10, the
    // clip's last.
    EXPECT_EQ(way.labelFrames[9], 10);
    EXPECT_EQ(way.frames, 10);
    EXPECT_EQ(way.w, 90);
    EXPECT_EQ(needs[0].clips[2].w, 60) << "a click area in the hit area's art";
    // "b" is the fourth label after a, a1 and a2, so oc1, the reward of that stage, stands from
    // frame 4.
    EXPECT_EQ(needs[0].clips[3].on.first, 4) << "on its stage's frame";
    EXPECT_EQ(needs[0].clips[4].on.first, kit::kLastFrame) << "the last stage's on the last frame";
    const ClipNeed& cup = needs[1].clips[0];
    // The cup's stage "a" gets no "a1": a stage that plays on by its own step adds no transition
    // label.
    EXPECT_EQ(std::vector<std::string>(cup.labels.begin(), cup.labels.begin() + 4),
              (std::vector<std::string>{"a", "c", "c1", "d"}));

    // a stateful clip's hit area only where a drop opens it
    static constexpr kit::StatefulClip kStateful[] = {
        {.view = "zoom3", .clip = "box", .doneFlag = "i4_Hit"},
        {.view = "zoom4", .clip = "torch"},  // it only plays
        {.view = "zoom6", .clip = "lid", .opens = kit::Opens::ByLock},
    };
    // No clip art is given, so hit areas are all that can be listed. The torch has no done flag
    // and the lid opens by a lock, so the box alone gets one.
    EXPECT_EQ(listed(kit::statefulNeeds(kStateful, {.hitArea = ClipNeed{.path = "f"}})),
              (std::vector<std::string>{"zoom3 box/f"}));
}

// A staged clip's children stand from the first stage naming them to the last, each stage on its
// label's frame in the row's art; a stage on a frame of its own stands there.
TEST(TableNeeds, StagedRowGivesItsClipAndTheChildrenItsStagesNameOnTheirFrames) {
    // obj2 is named by two stages and obj1 by the last alone, which gives them different spans.
    // The null child in s3 adds no path. The bag's stages carry frames instead of labels, so its
    // children need no label lookup.
    static constexpr kit::StagedClip kStaged[] = {
        {.view = "zoom24", .back = "main3", .clip = "box",
         .stages = {{{.label = "s1", .doneFlag = "i10_hit"},
                     {.label = "s2", .opens = kit::Opens::ByClick, .clickArea = "oc", .rewards = kit::rewardIn("obj2", 36)},
                     {.label = "s3", .rewards = {{{"obj2", 36}, {"obj1", 37}, {nullptr, 38}}}}}}},
        {.view = "iner5", .clip = "bag",
         .stages = {{{.frame = 1, .doneFlag = "i49_hit"}, {.frame = kit::kLastFrameStage, .rewards = kit::rewardIn("obj1", 52)}}}},
    };
    // The clip's art is a function of the row here, so a level can vary it. This one answers the
    // same for both rows; the bag ignores the labels because its stages name their frames.
    const kit::StagedChildArt art{.clip = [](const kit::StagedClip&) {
                                 return ClipNeed{.frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"},
                                                 .labelFrames = {1, 2, 3, 4, 5}};
                             },
                             .child = {.role = ClipRole::Pickup}};
    const auto views = kit::stagedChildNeeds(kStaged, art);
    // obj2 is listed once although two stages name it, and children follow the order in which
    // stages first name them: oc and obj2 from s2, then obj1 from s3.
    EXPECT_EQ(listed(views), (std::vector<std::string>{"zoom24 box", "zoom24 box/oc", "zoom24 box/obj2",
                                                       "zoom24 box/obj1", "iner5 bag", "iner5 bag/obj1"}));
    EXPECT_EQ(views[0].clips[0].frames, 5);
    // "s2" is the third label, on frame 3. The click area belongs to that stage alone, so its span
    // both starts and ends there.
    EXPECT_EQ(views[0].clips[1].on.first, 3);
    EXPECT_EQ(views[0].clips[1].on.last, 3);
    EXPECT_EQ(views[0].clips[2].on.first, 3) << "obj2 lies there from s2";
    EXPECT_EQ(views[0].clips[2].on.last, 5) << "... to s3";
    EXPECT_EQ(views[0].clips[3].on.first, 5);
    EXPECT_EQ(views[0].clips[2].role, ClipRole::Pickup);
    // The bag's reward belongs to the stage on kLastFrameStage, so its span is the last-frame mark
    // and not a number.
    EXPECT_EQ(views[1].clips[1].on.first, kit::kLastFrame);

    // in the rooms, without the clip's art: the close-up with no back passes
    const auto rooms = kit::stagedChildNeeds(kStaged, {.inRoom = true});
    // The scene is now the row's back, main3, and the clip itself is left out because no art
    // describes it. Its children are still listed.
    EXPECT_EQ(listed(rooms), (std::vector<std::string>{"main3 box/oc", "main3 box/obj2", "main3 box/obj1"}));
    // A first frame of 0 means the span is not bound to a frame. Without the clip's labels there
    // is nothing to turn "s2" into a frame number.
    EXPECT_EQ(rooms[0].clips[0].on.first, 0) << "no art places s2";

    // a view's own needs again in its back room: the copy a room shows
    static constexpr ClipNeed kBox[] = {{.path = "box"}};
    // One scene for each outcome: zoom24 has a row with a back and moves to main3, iner5 has a row
    // without a back, and zoom9 has no row in the table. The last two give nothing.
    static constexpr kit::SceneNeeds kOwn[] = {{"zoom24", kBox}, {"iner5", kBox}, {"zoom9", kBox}};
    EXPECT_EQ(listed(kit::inBackRoom(kOwn, std::span<const kit::StagedClip>(kStaged))),
              (std::vector<std::string>{"main3 box"}));
}

TEST(TableNeeds, PickupGivesItsClipAndItsItemChildUnlessTheClipIsTheItem) {
    // The first row leaves child at its default, "oc", and so gives a second need under the clip.
    // The second sets it to null: obj2 is the item itself and stands alone.
    constexpr kit::PickupView kPickups[] = {
        {.view = "zoom1", .clip = "card", .picture = 3},
        {.view = "zoom4", .clip = "obj2", .picture = 2, .child = nullptr},
    };
    const auto needs = kit::pickupNeeds(kPickups, {.w = 60}, {.role = ClipRole::Pickup});
    EXPECT_EQ(listed(needs), (std::vector<std::string>{"zoom1 card", "zoom1 card/oc", "zoom4 obj2"}));
    EXPECT_EQ(needs[0].clips[0].w, 60);
    EXPECT_EQ(needs[0].clips[1].role, ClipRole::Pickup);

    // a room's hotspot for each view whose back leads there; a view with no back has none
    const auto hotspots = kit::needPerRow(std::span<const kit::StatefulClip>(kRows), &kit::StatefulClip::back,
                                          &kit::StatefulClip::view, {.role = ClipRole::Look});
    // The two member pointers choose the scene and the path, so each row reads as "in its back, a
    // clip named after its view". zoom7 has no back and is passed over.
    EXPECT_EQ(listed(hotspots), (std::vector<std::string>{"main1 zoom2", "main2 zoom9"}));
    EXPECT_EQ(hotspots[0].clips[0].role, ClipRole::Look);

    constexpr ClipNeed kClue[] = {{.path = "clue", .w = 420}};
    // Unlike needPerRow, which takes the path from the row, this repeats one fixed list of needs
    // in each row's view.
    const auto clues = kit::eachRow(std::span<const kit::PickupView>(kPickups), &kit::PickupView::view, kClue);
    EXPECT_EQ(listed(clues), (std::vector<std::string>{"zoom1 clue", "zoom4 clue"}));
}

// A row may draw its dials otherwise; a confirm button's span holds only where it is nested.
TEST(TableNeeds, LockRowSaysItsDialsArtAndAGroupTakesOnlyItsOwnViewsLocks) {
    // The button's path decides where it stands: "puzz22/hit" and "puzz5/ok" begin with their own
    // clip's name and are nested, "lz3" and "lz6" are not. The last two rows differ in that alone,
    // both having dialsOn = 2.
    static constexpr kit::DialLockRow kRows[] = {
        {.view = "zoom3", .clip = "puzz3", .dials = 2, .answer = kAnswer, .confirmButton = "lz3"},
        {.view = "zoom22", .clip = "puzz22", .dials = 2, .answer = kAnswer, .confirmButton = "puzz22/hit",
         .dialFrames = 8, .dialSize = 30},
        {.view = "zoom5", .clip = "puzz5", .dials = 2, .answer = kAnswer, .confirmButton = "puzz5/ok", .dialsOn = 2},
        {.view = "zoom6", .clip = "puzz6", .dials = 2, .answer = kAnswer, .confirmButton = "lz6", .dialsOn = 2},
    };
    // No clip art is given, so the lock's clip is not listed and the indexes shift: clips[0] is
    // the dials and clips[1] the confirm button.
    const auto locks = kit::lockNeeds(kRows, {.dials = {.frames = 6, .on = {1, 1}},
                                              .confirm = ClipNeed{.frames = 2, .on = {1, 1}}});
    EXPECT_EQ(locks[0].clips[0].frames, 6);
    EXPECT_EQ(locks[0].clips[0].w, 0) << "the art's own size";
    // The row's dialFrames and dialSize replace the art's values for this lock only: 8 frames
    // instead of 6, and 30 for the size the art leaves at 0.
    EXPECT_EQ(locks[1].clips[0].frames, 8);
    EXPECT_EQ(locks[1].clips[0].h, 30);
    EXPECT_EQ(locks[0].clips[1].on.first, 0) << "lz3 stands on the level clip";
    EXPECT_EQ(locks[1].clips[1].on.first, 1);
    // dialsOn = 2 replaces the art's span of 1 to 1 for the dials, and for a nested button as
    // well. Leaving the button on frame 1 would part it from the dials it confirms.
    EXPECT_EQ(locks[2].clips[0].on.first, 2) << "behind a cover: the dials stand on frame 2";
    EXPECT_EQ(locks[2].clips[0].on.last, 2);
    EXPECT_EQ(locks[2].clips[1].on.first, 2) << "the confirm button inside the clip with them";
    EXPECT_EQ(locks[3].clips[1].on.first, 0) << "lz6 stands on the level clip all the same";

    static constexpr ClipNeed kOwn[] = {{.path = "downbtn"}};
    static constexpr kit::SceneNeeds kGroup[] = {{"zoom22", kOwn}};
    // The group names zoom22 alone, so the locks of zoom3, zoom5 and zoom6 are left out. What is
    // derived from the table comes first and the group's own needs follow.
    EXPECT_EQ(listed(kit::derivedFor(kGroup, locks)),
              (std::vector<std::string>{"zoom22 puzz22/N*2", "zoom22 puzz22/hit", "zoom22 downbtn"}));
}

TEST(TableNeeds, RoomCopyGivesItsClipPlacesAndTakenChildren) {
    // The copies differ in what they add to their clip: places and a child that can be taken,
    // places shown at a frame of their own, or nothing.
    static constexpr kit::RoomCopy kCopies[] = {
        {.clip = "z2puz", .steps = {kit::copyAtLast("solved2")}, .places = kit::CopyPlaces::FrameWhenFilled,
         .placeStem = "s", .placeCount = 3, .takenChildren = {{{"obj1", "obj1_taken"}}}},
        {.clip = "z12puz", .steps = {kit::copyAtLast("solved10")}, .places = kit::CopyPlaces::FrameWhenFilled,
         .placeStem = "i", .placeCount = 2, .placeFrame = 2},
        {.clip = "obj2", .goneWhenTaken = "obj2_taken"},  // no steps: a still clip
    };
    const kit::SceneNeeds room = kit::roomCopyNeeds(
        "main1", kCopies, {.clip = {.frames = 2}, .places = {.frames = 8, .on = {1, 1}, .w = 16}, .item = {.on = {2, 2}}});
    // Each copy's clip comes first, then its places as one numbered set, then its children. The
    // indexes below follow this flat order, so clips[4] is "z12puz/i*2".
    EXPECT_EQ(listed({room}), (std::vector<std::string>{"main1 z2puz", "main1 z2puz/s*3", "main1 z2puz/obj1",
                                                        "main1 z12puz", "main1 z12puz/i*2", "main1 obj2"}));
    EXPECT_EQ(room.clips[0].frames, 2);
    EXPECT_EQ(room.clips[1].frames, 8);
    EXPECT_EQ(room.clips[1].on.first, 1);
    EXPECT_EQ(room.clips[2].on.first, 2);
    // placeFrame = 2 overrides the art's 8 frames. It also drops the art's span of 1 to 1, so the
    // next check finds 0, a place not bound to a frame.
    EXPECT_EQ(room.clips[4].frames, 2) << "a place shown at its placeFrame has that many";
    EXPECT_EQ(room.clips[4].on.first, 0);
    // A copy without steps never changes its picture, so it needs one frame even though the art
    // offers 2.
    EXPECT_EQ(room.clips[5].frames, 1);
}

// Art that reads more of a row: dials one frame past the highest answer (a row's own frames win),
// a copy's stages as labels and the items its itemsTaken name, a door's hotspots.
TEST(TableNeeds, RowsSayTheirDialFramesCopyStagesAndDoorHotspots) {
    static constexpr int kHigh[] = {0, 3, 8, 2};
    static constexpr kit::DialLockRow kDialRows[] = {
        {.view = "zoom3", .clip = "puzz3", .dials = 3, .answer = kHigh},
        {.view = "zoom4", .clip = "puzz4", .dials = 3, .answer = kHigh, .dialFrames = 5},
    };
    // The highest answer is 8 and a dial's values start at 0, so 9 frames are needed to show 0 to
    // 8; the art's 6 would be too few. The second row states 5 and keeps it, whatever its answer
    // holds.
    const auto locks = kit::lockNeeds(kDialRows, {.dials = {.frames = 6}, .framesPastAnswer = true});
    EXPECT_EQ(locks[0].clips[0].frames, 9);
    EXPECT_EQ(locks[1].clips[0].frames, 5);

    static constexpr kit::RoomCopy kCopies[] = {
        {.clip = "puzz23", .steps = {kit::copyAtStage("wire", "a2"), kit::copyAtStage("tape", "a3"),
                                     kit::copyAtLast("solved")}},
        {.clip = "puzz14", .steps = {kit::copyAtLast("key")}, .itemsTaken = {"tape", "battery"}},
    };
    // The children for taken items are named by position, "mc" then "mc1", not after the items
    // "tape" and "battery". The number of names in itemsTaken is what sets how many there are.
    const kit::SceneNeeds room = kit::roomCopyNeeds(
        "main2", kCopies, {.clip = {.frames = 2}, .itemsTaken = ClipNeed{.on = {2, 2}}, .firstStage = "a1"});
    EXPECT_EQ(listed({room}), (std::vector<std::string>{"main2 puzz23", "main2 puzz14", "main2 puzz14/mc",
                                                        "main2 puzz14/mc1"}));
    const ClipNeed& staged = room.clips[0];
    // firstStage gives "a1" and the two copyAtStage steps give "a2" and "a3", on frames 1 to 3.
    // copyAtLast adds the fourth frame but no label, so slot 3 stays null.
    EXPECT_EQ(staged.frames, 4) << "three stages and the last frame";
    EXPECT_STREQ(staged.labels[0], "a1");
    EXPECT_STREQ(staged.labels[2], "a3");
    EXPECT_EQ(staged.labelFrames[2], 3);
    EXPECT_EQ(staged.labels[3], nullptr);
    EXPECT_EQ(room.clips[1].frames, 2) << "no stage: the art's frames, no labels";
    EXPECT_EQ(room.clips[1].labels[0], nullptr);
    EXPECT_EQ(room.clips[2].on.first, 2);

    // The first door has a hotspot for each state, the second only for open, and a hotspot the row
    // does not name adds no need.
    static constexpr kit::Door kDoors[] = {
        {.room = "main1", .clip = "door1", .shutHotspot = "zoom7", .openHotspot = "main2"},
        {.room = "main2", .clip = "door2", .openHotspot = "main3"},
        {.room = "main4", .clip = nullptr},  // a row still being written passes
    };
    // The door's clip has two frames, shut on 1 and open on 2. Each hotspot is held to its own
    // state's frame, so the way through the door does not exist while it is shut.
    const auto doors = kit::doorNeeds(kDoors, {.clip = {.frames = 2, .w = 80}, .shut = {.on = {1, 1}}, .open = {.on = {2, 2}}});
    EXPECT_EQ(listed(doors), (std::vector<std::string>{"main1 door1", "main1 door1/zoom7", "main1 door1/main2",
                                                       "main2 door2", "main2 door2/main3"}));
    EXPECT_EQ(doors[0].clips[0].w, 80);
    EXPECT_EQ(doors[0].clips[1].on.first, 1);
    EXPECT_EQ(doors[0].clips[2].on.first, 2);
}

TEST(TableNeeds, RoomShowRowsGiveEachClipOnceAndTheChildrenTheyHideOrMark) {
    using S = kit::RoomShow;
    // Rows for one room are not adjacent and the same clip comes back under several shows, so the
    // result has to be gathered by room and by path. Both keep the order in which they are first
    // met.
    static constexpr kit::RoomRow kShows[] = {
        {.room = "main1", .clip = "box1", .show = S::Stop},
        {.room = "main1", .clip = "box1", .show = S::HideChild, .when = "oc_taken", .name = "oc"},
        {.room = "main2", .clip = "door", .show = S::Mark, .when = "opened", .whileUnset = true, .name = "zoom3"},
        {.room = "main1", .clip = "box1", .show = S::LastFrame, .when = "box_hit"},
        {.room = "main2", .clip = "door", .show = S::Mark, .name = "main3"},
        {.room = "main2", .clip = "letter", .show = S::Hidden, .when = "letter_taken"},
        {.room = "main2", .clip = "door", .show = S::Mark, .when = "opened", .name = "zoom3"},  // named again: once
        {.room = nullptr, .clip = "lost", .show = S::Stop},
    };
    const auto rooms = kit::roomShowNeeds(kShows);
    // Stop, LastFrame and Hidden act on the clip itself and add no child; HideChild and Mark add
    // the child they name. The row without a room gives nothing, so "lost" appears nowhere.
    EXPECT_EQ(listed(rooms), (std::vector<std::string>{"main1 box1", "main1 box1/oc", "main2 door", "main2 door/zoom3",
                                                       "main2 door/main3", "main2 letter"}));
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].clips[1].on.first, kit::kLastFrame) << "a child its flag hides stands on the last frame";
    // The later row that marks zoom3 while "opened" is set does not widen or replace this span:
    // the first row to name a child decides where it stands.
    EXPECT_EQ(rooms[1].clips[1].on.last, 1) << "one shown while the flag is unset, on the first";
    EXPECT_EQ(rooms[1].clips[2].on.first, 0) << "one shown always, on every frame";
}

// Buttons named by their number carry it as their words, written once for the set; keys their
// letters.
TEST(TableNeeds, NumberedSetMayCarryEachOnesNumberAsItsWords) {
    // A numbered set is one need here but becomes single clips in the package: "pad/n" with count
    // 3 is looked up as pad/n1, pad/n2 and pad/n3.
    static constexpr ClipNeed kPad[] = {{.path = "pad/n", .count = 3, .w = 30, .numberWords = true},
                                        {.path = "pad/s", .count = 2}};
    static constexpr kit::SceneNeeds kScenes[] = {{"zoom1", kPad}};
    static constexpr kit::LabelRange kLabels[] = {{"game"}, {"zoom", 1, 1}, {"cong"}};
    const kit::Needs n = kit::levelPackageNeeds({1, kLabels, {}, 1, kScenes});
    for (const char* k : {"1", "2", "3"}) {
        // The lookup gives null for a path the package does not have, so the ASSERT must come
        // before the pointer is read.
        const kit::Need* button = n.clip("zoom1", std::string("pad/n") + k);
        ASSERT_NE(button, nullptr) << k;
        EXPECT_EQ(button->words, k);
        // The width is written once for the set and reaches each member.
        EXPECT_EQ(button->w, 30);
    }
    EXPECT_EQ(n.clip("zoom1", "pad/s2")->words, "") << "a set without it has no words";
    // Member k takes letter k - 1 of the string: n1 is "Q" and n2 is "R". Two letters for three
    // keys leave n3 with empty words, not with its number.
    static constexpr ClipNeed kKeys[] = {{.path = "keys/n", .count = 3, .letterWords = "QR"}};
    static constexpr kit::SceneNeeds kKeyScenes[] = {{"zoom1", kKeys}};
    const kit::Needs keys = kit::levelPackageNeeds({1, kLabels, {}, 1, kKeyScenes});
    EXPECT_EQ(keys.clip("zoom1", "keys/n1")->words, "Q");
    EXPECT_EQ(keys.clip("zoom1", "keys/n2")->words, "R");
    EXPECT_EQ(keys.clip("zoom1", "keys/n3")->words, "") << "a member past the letters has none";
}

}  // namespace
}  // namespace wm::test
