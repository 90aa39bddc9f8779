// The rows of every view clip. Dial locks arm with openLock1 and only where their confirm button
// is shown (the close view): a room's thumbnail restores itself and offers what it holds, no more.
#include "levels/level08/common/view_clips.h"

#include <string_view>

#include "kit/scene/lock_of_row.h"
#include "kit/scene/clue_views.h"
#include "levels/level08/game_mc8.h"
#include "levels/level08/scenes/scene_table.h"
#include "levels/level08/tables/dial_locks.h"
#include "levels/level08/tables/level_tables.h"

namespace wm::levels::level08 {

namespace {

using kit::ConfirmLook;
using kit::Opens;
using kit::Reward;

// Given to the kit as kSet.lockOf. The dial row is looked up by the view's name, not the clip's:
// "zoom18" is the key here, though that row's clip is m2zoom18. The locks share one opening label
// and one click sound.
std::optional<kit::LockSpec> lockOfView(const kit::StatefulClip& row) {
    return kit::lockSpecOf(dialLockOf(row.view), {.playLabel = kLockOpens, .clickSound = kClick});
}

// The register stays at Reward's default. piece() names one, to keep several items in one clip
// apart: zoom1 offers a1 on 2 and a2 on 3 beside its obj1.
constexpr Reward obj1(int picture) { return {.child = "obj1", .picture = picture}; }
constexpr Reward piece(const char* child, int picture, int reg) { return {.child = child, .picture = picture, .reg = reg}; }
// The iner10 row stores this object's address, so it has to live as long as the table. Its first
// flag, i18_hit, is also that row's done flag.
constexpr kit::MultiUse kScrewdriver{.picture = 18, .uses = {"i18_hit", "i18_hit1"}};
// A solved lock's confirm button shows its frame 2.
constexpr kit::StatefulClip lock(const kit::StatefulClip& row) { return kit::lockedClip(row, ConfirmLook::Frame2); }

// clang-format off
constexpr kit::StatefulClip kRows[] = {
    // dial locks
    lock({.view = "zoom1", .clip = "m1zoom1", .rewards = {obj1(1), piece("a1", 31, 2), piece("a2", 32, 3)}}),
    lock({.view = "zoom6", .clip = "m1zoom6", .rewards = {obj1(7)}}),
    lock({.view = "zoom18", .clip = "m2zoom18", .takesOut = {14},
          .rewards = {obj1(12), piece("a6", 36, 2), piece("a7", 37, 3)}}),
    lock({.view = "zoom23", .clip = "m3zoom23", .rewards = {piece("a3", 33, 2), piece("a4", 34, 3)}}),
    lock({.view = "zoom38", .clip = "m4zoom38", .takesOut = {15}, .rewards = {obj1(23)}}),
    lock({.view = "zoom40", .clip = "m4zoom40", .rewards = {obj1(25)}}),
    // opened by a drop rule
    {.view = "zoom3", .clip = "m1zoom3", .doneFlag = "i7_hit", .rewards = {obj1(3)}},
    {.view = "zoom5", .clip = "m1zoom5", .doneFlag = "i20_hit", .rewards = {obj1(4)}},
    {.view = "zoom7", .clip = "m1zoom8", .doneFlag = "i19_hit"},
    {.view = "zoom8", .clip = "m1zoom9", .doneFlag = "i3_hit", .rewards = {obj1(8)}},
    {.view = "zoom12", .clip = "m2zoom12", .doneFlag = "i1_hit", .rewards = {obj1(9)}},
    {.view = "zoom16", .clip = "m2zoom16", .doneFlag = "i9_hit", .rewards = {obj1(14)}},
    {.view = "zoom20", .clip = "m2zoom20", .doneFlag = "i10_hit", .rewards = {obj1(15)}},
    {.view = "zoom25", .clip = "m3zoom25", .doneFlag = "i17_hit"},
    {.view = "zoom26", .clip = "m3zoom26", .doneFlag = "i12_hit", .rewards = {obj1(18), piece("a8", 38, 2), piece("a9", 39, 3)}},
    {.view = "zoom28", .clip = "m3zoom28", .doneFlag = "i21_hit", .rewards = {obj1(27)}},
    {.view = "zoom30", .clip = "m3zoom30", .doneFlag = "i28_hit", .rewards = {obj1(21)}},
    {.view = "zoom32", .clip = "m3zoom32", .doneFlag = "i23_hit"},
    {.view = "iner8", .clip = "iner8mc", .doneFlag = "i2_hit", .rewards = {obj1(28)}},
    // the guitar's screw box: the screwdriver comes back to the bar, or leaves it once both its uses
    // are done, and the button inside is offered
    {.view = "iner10", .clip = "iner10mc", .doneFlag = "i18_hit", .rewards = {obj1(30)},
     .multiUseAtEnd = &kScrewdriver},
    // opened by a click
    {.view = "zoom29", .clip = "m3zoom29", .opens = Opens::ByClick, .doneFlag = "box_clicked", .sound = kSlide,
     .openLabel = "p1", .rewards = {obj1(20)}},
    {.view = "iner1", .clip = "iner1mc", .opens = Opens::ByClick, .doneFlag = "box1_clicked", .sound = kCboard,
     .openLabel = "p1", .rewards = {piece("a5", 35, 1), piece("a12", 42, 2), piece("a13", 43, 3)}},
    {.view = "iner2", .clip = "iner2mc", .opens = Opens::ByClick, .doneFlag = "paper1_clicked", .sound = kSlide,
     .openLabel = "p1"},
    {.view = "iner3", .clip = "iner3mc", .opens = Opens::ByClick, .doneFlag = "paper2_clicked", .sound = kSlide,
     .openLabel = "p1"},
    {.view = "iner5", .clip = "iner5mc", .opens = Opens::ByClick, .doneFlag = "paper3_clicked", .sound = kSlide,
     .openLabel = "p1"},
    {.view = "iner9", .clip = "iner9mc", .opens = Opens::ByClick, .doneFlag = "box3_clicked", .sound = kCboard,
     .openLabel = "p1", .rewards = {obj1(29)}},
};
// clang-format on

constexpr kit::StatefulClips kSet{.rows = kRows, .lockOf = lockOfView, .dialStem = kDialStem, .lockNeedsConfirm = true};

// clang-format off
constexpr ViewClip kViews[] = {
    {"zoom1", "main1", "m1zoom1", nullptr},          {"zoom2", "main1", "m1zoom2", nullptr, 2},
    {"zoom3", "main1", "m1zoom3", nullptr},          {"zoom4", "main1", "m1zoom4", bindSequence4},
    {"zoom5", "main1", "m1zoom5", nullptr},          {"zoom6", "main1", "m1zoom6", nullptr},
    {"zoom7", "main1", "m1zoom8", nullptr},          {"zoom8", "main1", "m1zoom9", nullptr},
    {"zoom9", "main1", "m1zoom10", bindLamp},        {"zoom10", "main1", "m1zoom11", bindKeypad},
    {"zoom12", "main2", "m2zoom12", nullptr},        {"zoom13", "main2", nullptr, nullptr},
    {"zoom14", "main2", "m2zoom14", bindBoard},      {"zoom15", "main2", "m2zoom15", bindTileSwap},
    {"zoom16", "main2", "m2zoom16", nullptr},        {"zoom17", "main2", "m2zoom17", bindSequence17},
    {"zoom18", "main2", "m2zoom18", nullptr},        {"zoom19", "main2", "m2zoom19", bindSequence19},
    {"zoom20", "main2", "m2zoom20", nullptr},
    {"zoom23", "main3", "m3zoom23", nullptr},        {"zoom24", "main3", "m3zoom24", nullptr, 17},
    {"zoom25", "main3", "m3zoom25", nullptr},        {"zoom26", "main3", "m3zoom26", nullptr},
    {"zoom27", "main3", "m3zoom27", nullptr, 19},     {"zoom28", "main3", "m3zoom28", nullptr},
    {"zoom29", "main3", "m3zoom29", nullptr},        {"zoom30", "main3", "m3zoom30", nullptr},
    {"zoom31", "main3", "m3zoom31", bindSwitches},   {"zoom32", "main3", "m3zoom32", nullptr},
    {"zoom33", "main3", "m3zoom33", bindLight},      {"zoom34", "main3", "m3zoom34", bindMemory},
    {"zoom38", "main4", "m4zoom38", nullptr},        {"zoom39", "main4", "m4zoom39", bindColourSwap},
    {"zoom40", "main4", "m4zoom40", nullptr},
    {"iner1", nullptr, "iner1mc", nullptr},          {"iner2", nullptr, "iner2mc", nullptr},
    {"iner3", nullptr, "iner3mc", nullptr},          {"iner5", nullptr, "iner5mc", nullptr},
    {"iner6", nullptr, "z33puz", bindMaze},          {"iner7", nullptr, nullptr, nullptr},
    {"iner8", nullptr, "iner8mc", nullptr},          {"iner9", nullptr, "iner9mc", nullptr},
    {"iner10", nullptr, "iner10mc", nullptr},
};
// clang-format on

// zoom13 and the tag's close-up are clue pictures; seen with the paper clicked, zoom13 makes the
// lock of zoom18 answer.
constexpr kit::ClueView kClues[] = {
    {.view = "zoom13", .clue = "clue_saw1"},
    {.view = "zoom18", .clue = "puz16_Corrected", .needs = {"clue_saw1", "paper1_clicked"}},
    {.view = "iner7", .clue = "clue_saw4"},
};

// A close view's or item close-up's handler: its clue (before its clips: zoom18's lock answers
// once its clue is derived), its back arrow, then its clips bound.
void enterView(GameMc8& g, const char* view) {
    // Runs for views with and without a clip, so it stands ahead of the loop's early returns.
    // zoom18 needs clue_saw1, the clue of zoom13, and paper1_clicked, the done flag of iner2.
    kit::enterClueView(g, kClues, view);
    // Each path through a matching row returns, so a second row for the same view would be
    // ignored. A view with no row gets its clue step and nothing else.
    for (const ViewClip& v : kViews) {
        if (std::string_view(v.view) != view) continue;
        // Set before the clip is looked at, because zoom13 has no clip and still goes back to
        // main2. An item close-up leaves the earlier value in place.
        if (v.back) g.backFrame = v.back;
        if (!v.clip) return;
        // With neither a binder nor an item, the steps come from kRows, so a view added this way
        // needs a row there too. View and clip numbers can differ: zoom7 shows m1zoom8, while
        // zoom8 shows m1zoom9.
        if (!v.bind && !v.item) {
            kit::enterStatefulView(g, kSet, view);
            return;
        }
        // A null clip ends the work with the clue step and back arrow already done, so a binder
        // called below receives a clip that is not null.
        rt::ClipPtr c = g.child(v.clip);
        if (!c) return;
        if (v.bind) return v.bind(g, c);
        c->stop();
        // No child is named, since the clip itself is the item: zoom2 offers item 2. Zero marks a
        // row without an item, so item 0 could not be shown this way.
        kit::offerReward(g, c, {.picture = v.item});
        return;
    }
}

}  // namespace

// The order of the rows counts: level08_needs.cpp cuts this list by first and last name, zoom1 to
// zoom20, zoom23 to zoom40 and iner1 to iner10. A row put between zoom20 and zoom23 would fall
// into no group.
std::span<const ViewClip> viewClips() { return kViews; }
const kit::StatefulClips& statefulClips() { return kSet; }

std::span<const SceneEntry> viewScenes() {
    // Built on the first call and kept for the program's run, because the returned span only
    // points into the vector.
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc8>(enterView, kViews);
    return scenes;
}

// Searches by clip name where enterView goes by view, and leaves the clue and backFrame alone.
void bindCopy(GameMc8& g, const char* clip) {
    rt::ClipPtr c = g.child(clip);
    if (!c) return;
    for (const ViewClip& v : kViews) {
        // The null test has to come first: zoom13 and iner7 have no clip, and a string_view must
        // not be made from a null pointer.
        if (!v.clip || std::string_view(v.clip) != clip) continue;
        // The choice follows enterView's, but an item's copy is not offered: its visibility is set
        // from its taken flag, so zoom2's copy follows items[2]. The number indexes the items
        // table directly and must lie within it.
        if (v.bind)
            v.bind(g, c);
        else if (v.item)
            c->setVisible(!g.flag(g.tables().items[static_cast<size_t>(v.item)].takenFlag));
        else
            kit::bindStatefulCopy(g, kSet, c);
        return;
    }
}

}  // namespace wm::levels::level08
