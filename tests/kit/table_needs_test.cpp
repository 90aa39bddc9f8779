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
    std::vector<std::string> out;
    for (const kit::SceneNeeds& s : scenes)
        for (const ClipNeed& n : s.clips)
            out.push_back(std::string(s.label) + " " + n.path + (n.count ? "*" + std::to_string(n.count) : ""));
    return out;
}

constexpr int kAnswer[] = {0, 1, 2, 3};
constexpr kit::DialLockRow kLocks[] = {
    {.view = "zoom2", .clip = "z2puz", .stem = "s", .dials = 3, .answer = kAnswer, .confirmButton = "lock1"},
    {.view = "zoom5", .clip = "z5puz", .dials = 2, .answer = kAnswer, .confirmButton = "ok", .confirmInClip = true},
    {.view = "zoom9", .clip = "z9puz", .dials = 3, .answer = kAnswer},  // its dials check themselves
};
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
    EXPECT_TRUE(kit::lockNeeds(kHalf, art).empty());
    static constexpr kit::PickupView kNoClip[] = {{.view = "zoom1", .clip = nullptr, .picture = 1}};
    EXPECT_TRUE(kit::pickupNeeds(kNoClip, {}, {}).empty());
}

TEST(TableNeeds, StatefulRowGivesItsClipAndTheChildrenItsRewardsLieIn) {
    const kit::StatefulArt inView{.clip = ClipNeed{.frames = 4}, .reward = {.on = {kit::kLastFrame, kit::kLastFrame}}};
    const auto views = kit::statefulNeeds(kRows, inView);
    EXPECT_EQ(listed(views), (std::vector<std::string>{"zoom2 z2puz", "zoom2 z2puz/obj1", "zoom2 z2puz/obj4",
                                                       "zoom7 z7puz/i1", "zoom9 z9puz"}));
    EXPECT_EQ(views[0].clips[1].on.first, kit::kLastFrame);
    EXPECT_EQ(views[0].clips[0].frames, 4);

    // rewards alone, in the rooms: the hole with no back and the clip that is its own reward add nothing
    const auto rooms = kit::statefulNeeds(kRows, {.reward = {.on = {2, 2}}, .inRoom = true});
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
    const auto needs = kit::statefulNeeds(kOpened, {.clip = ClipNeed{.frames = 6}, .only = kit::Opens::ByClick,
                                                    .openLabelAt = 2, .clickArea = ClipNeed{.on = {1, 1}}});
    EXPECT_EQ(listed(needs), (std::vector<std::string>{"iner1 card", "iner1 card/f", "iner3 box", "iner3 box/f",
                                                       "iner3 box/oc"}));
    EXPECT_STREQ(needs[0].clips[0].labels[0], "a1");
    EXPECT_EQ(needs[0].clips[0].labelFrames[0], 2);
    EXPECT_STREQ(needs[1].clips[0].labels[0], "s");
    EXPECT_EQ(needs[0].clips[1].on.first, 1);
}

// A staged clip's children stand from the first stage naming them to the last, each stage on its
// label's frame in the row's art; a stage on a frame of its own stands there.
TEST(TableNeeds, StagedRowGivesItsClipAndTheChildrenItsStagesNameOnTheirFrames) {
    static constexpr kit::StagedClip kStaged[] = {
        {.view = "zoom24", .back = "main3", .clip = "box",
         .stages = {{{.label = "s1", .doneFlag = "i10_hit"},
                     {.label = "s2", .opens = kit::Opens::ByClick, .clickArea = "oc", .rewards = kit::rewardIn("obj2", 36)},
                     {.label = "s3", .rewards = {{{"obj2", 36}, {"obj1", 37}, {nullptr, 38}}}}}}},
        {.view = "iner5", .clip = "bag",
         .stages = {{{.frame = 1, .doneFlag = "i49_hit"}, {.frame = kit::kLastFrameStage, .rewards = kit::rewardIn("obj1", 52)}}}},
    };
    const kit::StagedChildArt art{.clip = [](const kit::StagedClip&) {
                                 return ClipNeed{.frames = 5, .labels = {"s1", "p1", "s2", "p2", "s3"},
                                                 .labelFrames = {1, 2, 3, 4, 5}};
                             },
                             .child = {.role = ClipRole::Pickup}};
    const auto views = kit::stagedChildNeeds(kStaged, art);
    EXPECT_EQ(listed(views), (std::vector<std::string>{"zoom24 box", "zoom24 box/oc", "zoom24 box/obj2",
                                                       "zoom24 box/obj1", "iner5 bag", "iner5 bag/obj1"}));
    EXPECT_EQ(views[0].clips[0].frames, 5);
    EXPECT_EQ(views[0].clips[1].on.first, 3);
    EXPECT_EQ(views[0].clips[1].on.last, 3);
    EXPECT_EQ(views[0].clips[2].on.first, 3) << "obj2 lies there from s2";
    EXPECT_EQ(views[0].clips[2].on.last, 5) << "... to s3";
    EXPECT_EQ(views[0].clips[3].on.first, 5);
    EXPECT_EQ(views[0].clips[2].role, ClipRole::Pickup);
    EXPECT_EQ(views[1].clips[1].on.first, kit::kLastFrame);

    // in the rooms, without the clip's art: the close-up with no back passes
    const auto rooms = kit::stagedChildNeeds(kStaged, {.inRoom = true});
    EXPECT_EQ(listed(rooms), (std::vector<std::string>{"main3 box/oc", "main3 box/obj2", "main3 box/obj1"}));
    EXPECT_EQ(rooms[0].clips[0].on.first, 0) << "no art places s2";

    // a view's own needs again in its back room: the copy a room shows
    static constexpr ClipNeed kBox[] = {{.path = "box"}};
    static constexpr kit::SceneNeeds kOwn[] = {{"zoom24", kBox}, {"iner5", kBox}, {"zoom9", kBox}};
    EXPECT_EQ(listed(kit::inBackRoom(kOwn, std::span<const kit::StagedClip>(kStaged))),
              (std::vector<std::string>{"main3 box"}));
}

TEST(TableNeeds, PickupGivesItsClipAndItsItemChildUnlessTheClipIsTheItem) {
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
    EXPECT_EQ(listed(hotspots), (std::vector<std::string>{"main1 zoom2", "main2 zoom9"}));
    EXPECT_EQ(hotspots[0].clips[0].role, ClipRole::Look);

    constexpr ClipNeed kClue[] = {{.path = "clue", .w = 420}};
    const auto clues = kit::eachRow(std::span<const kit::PickupView>(kPickups), &kit::PickupView::view, kClue);
    EXPECT_EQ(listed(clues), (std::vector<std::string>{"zoom1 clue", "zoom4 clue"}));
}

// A row may draw its dials otherwise; a confirm button's span holds only where it is nested.
TEST(TableNeeds, LockRowSaysItsDialsArtAndAGroupTakesOnlyItsOwnViewsLocks) {
    static constexpr kit::DialLockRow kRows[] = {
        {.view = "zoom3", .clip = "puzz3", .dials = 2, .answer = kAnswer, .confirmButton = "lz3"},
        {.view = "zoom22", .clip = "puzz22", .dials = 2, .answer = kAnswer, .confirmButton = "puzz22/hit",
         .dialFrames = 8, .dialSize = 30},
    };
    const auto locks = kit::lockNeeds(kRows, {.dials = {.frames = 6, .on = {1, 1}},
                                              .confirm = ClipNeed{.frames = 2, .on = {1, 1}}});
    EXPECT_EQ(locks[0].clips[0].frames, 6);
    EXPECT_EQ(locks[0].clips[0].w, 0) << "the art's own size";
    EXPECT_EQ(locks[1].clips[0].frames, 8);
    EXPECT_EQ(locks[1].clips[0].h, 30);
    EXPECT_EQ(locks[0].clips[1].on.first, 0) << "lz3 stands on the level clip";
    EXPECT_EQ(locks[1].clips[1].on.first, 1);

    static constexpr ClipNeed kOwn[] = {{.path = "downbtn"}};
    static constexpr kit::SceneNeeds kGroup[] = {{"zoom22", kOwn}};
    EXPECT_EQ(listed(kit::derivedFor(kGroup, locks)),
              (std::vector<std::string>{"zoom22 puzz22/N*2", "zoom22 puzz22/hit", "zoom22 downbtn"}));
}

TEST(TableNeeds, RoomCopyGivesItsClipPlacesAndTakenChildren) {
    static constexpr kit::RoomCopy kCopies[] = {
        {.clip = "z2puz", .steps = {kit::copyAtLast("solved2")}, .places = kit::CopyPlaces::FrameWhenFilled,
         .placeStem = "s", .placeCount = 3, .takenChildren = {{{"obj1", "obj1_taken"}}}},
        {.clip = "z12puz", .steps = {kit::copyAtLast("solved10")}, .places = kit::CopyPlaces::FrameWhenFilled,
         .placeStem = "i", .placeCount = 2, .placeFrame = 2},
        {.clip = "obj2", .goneWhenTaken = "obj2_taken"},  // no steps: a still clip
    };
    const kit::SceneNeeds room = kit::roomCopyNeeds(
        "main1", kCopies, {.clip = {.frames = 2}, .places = {.frames = 8, .on = {1, 1}, .w = 16}, .item = {.on = {2, 2}}});
    EXPECT_EQ(listed({room}), (std::vector<std::string>{"main1 z2puz", "main1 z2puz/s*3", "main1 z2puz/obj1",
                                                        "main1 z12puz", "main1 z12puz/i*2", "main1 obj2"}));
    EXPECT_EQ(room.clips[0].frames, 2);
    EXPECT_EQ(room.clips[1].frames, 8);
    EXPECT_EQ(room.clips[1].on.first, 1);
    EXPECT_EQ(room.clips[2].on.first, 2);
    EXPECT_EQ(room.clips[4].frames, 2) << "a place shown at its placeFrame has that many";
    EXPECT_EQ(room.clips[4].on.first, 0);
    EXPECT_EQ(room.clips[5].frames, 1);
}

// Buttons named by their number carry it as their words, written once for the set.
TEST(TableNeeds, NumberedSetMayCarryEachOnesNumberAsItsWords) {
    static constexpr ClipNeed kPad[] = {{.path = "pad/n", .count = 3, .w = 30, .numberWords = true},
                                        {.path = "pad/s", .count = 2}};
    static constexpr kit::SceneNeeds kScenes[] = {{"zoom1", kPad}};
    static constexpr kit::LabelRange kLabels[] = {{"game"}, {"zoom", 1, 1}, {"cong"}};
    const kit::Needs n = kit::levelPackageNeeds({1, kLabels, {}, 1, kScenes});
    for (const char* k : {"1", "2", "3"}) {
        const kit::Need* button = n.clip("zoom1", std::string("pad/n") + k);
        ASSERT_NE(button, nullptr) << k;
        EXPECT_EQ(button->words, k);
        EXPECT_EQ(button->w, 30);
    }
    EXPECT_EQ(n.clip("zoom1", "pad/s2")->words, "") << "a set without it has no words";
}

}  // namespace
}  // namespace wm::test
