// The item close-ups "iner1" to "iner11": an item shown large, opened by a tap to a clue or a
// reward, or taking a dropped item. They set neither the resume point nor a back arrow. With the
// rooms, they make the group's scene table.
#include "kit/scene/clip_steps.h"
#include "kit/scene/clue_views.h"
#include "kit/scene/staged_views.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/scenes/scene_table.h"
#include "levels/level10/rooms/room_handlers.h"

namespace wm::levels::level10 {

namespace {

using kit::Opens;

// stopinpuz6: the paper is armed directly, not through a pick-up register (inpuz6click).
void offerCluePaper6(kit::GameMc& g, const rt::ClipPtr& clip) {
    rt::ClipPtr paper = clip->child("mc");
    if (!paper) return g.warn("no mc in inpuz6");
    if (g.flag("mobilecluepaper")) return paper->setVisible(false);
    kit::armClick(paper, "inpuz6click", [&g, wp = rt::WeakClip(paper)] {
        rt::ClipPtr mc = wp.lock();
        if (!mc) return;
        g.playsound("tvitemcollect");
        g.clickFunction(38, "mobilecluepaper");
        mc->setVisible(false);
        kit::disarm(mc, "inpuz6click");
    });
}

// startinpuz<n>, midinpuz<n> and stopinpuz<n>: most open on a tap on the clip itself, from "a1".
constexpr kit::StatefulClip kCloseUps[] = {
    {.view = "iner1", .clip = "inpuz1", .opens = Opens::ByClick, .doneFlag = "puzzlesolved4", .sound = kClickSound,
     .rewards = inMc(36)},
    {.view = "iner4", .clip = "inpuz4", .opens = Opens::ByClick, .doneFlag = "puzzlesolved37", .sound = kClickSound},
    {.view = "iner7", .clip = "inpuz7", .opens = Opens::ByClick, .doneFlag = "puzzlesolved39", .sound = kClickSound},
    {.view = "iner9", .clip = "inpuz9", .opens = Opens::ByClick, .doneFlag = "puzzlesolved61", .sound = kClickSound},
    {.view = "iner11", .clip = "inpuz11", .doneFlag = "hook_hit", .rewards = inMc(40)},
    // the remote opens to "a2", where the battery goes; with it in, on to "a3", the full remote
    {.view = "iner2", .clip = "inpuz2", .opens = Opens::ByClick, .doneFlag = "puzzlesolved32", .sound = kClickSound,
     .stop = {.label = "a2", .doneFlag = "batteries_hit", .next = "a3"}, .rewards = inMc(37)},
    // the mobile opens onto its clue paper ("a2", its last frame), taken by a tap of its own
    {.view = "iner6", .clip = "inpuz6", .opens = Opens::ByClick, .doneFlag = "puzzlesolved38", .sound = kClickSound,
     .atLast = offerCluePaper6},
    // the cutter cuts the wire and stays: its slot shows again as the copper wire is offered
    {.view = "iner10", .clip = "inpuz10", .doneFlag = "cutter_hit1", .rewards = inMc(39), .bringsBack = 14},
};
constexpr kit::StatefulClips kSet = houseClips(kCloseUps);

// The book's pages: each waits for its tap, or goes on once its page was turned.
constexpr kit::StagedClip kBook[] = {
    {.view = "iner3", .clip = "inpuz3",
     .stages = {{{.label = "a1", .doneFlag = "puzzlesolved33", .opens = Opens::ByClick, .openLabel = "a1",
                  .sound = kClickSound},
                 {.label = "a2", .doneFlag = "puzzlesolved34", .opens = Opens::ByClick, .clickArea = "h1",
                  .openLabel = "a2", .sound = kClickSound},
                 {.label = "a3", .doneFlag = "puzzlesolved35", .opens = Opens::ByClick, .clickArea = "h2",
                  .openLabel = "a3", .sound = kClickSound},
                 {.label = "a4", .doneFlag = "puzzlesolved65", .opens = Opens::ByClick, .clickArea = "h3",
                  .openLabel = "a4", .sound = kClickSound},
                 {.label = "a5"}}}},
};
constexpr kit::StagedClips kBookSet{.rows = kBook, .dialStem = kDialStem};

// iner5: the clue of zoom37's hint; iner8: the gate of zoom46's last step
constexpr kit::ClueView kLooks[] = {{.view = "iner5", .clue = "puzzlesolved57"}, {.view = "iner8", .clue = "puzzlesolved60"}};

void enterItemCloseUp(GameMc10& g, const char* label) {
    if (!kit::enterStatefulView(g, kSet, label)) kit::enterStagedView(g, kBookSet, label);
    kit::enterClueView(g, kLooks, label);
}

}  // namespace

// "main7" to "main12" are no group's: they run nothing, the kit has recorded the resume point.
std::span<const SceneEntry> roomScenes() {
    static const std::vector<SceneEntry> scenes = kit::viewEntries<GameMc10>(
        {{"main1", nullptr, enterRoom}, {"main2", nullptr, enterRoom}, {"main3", main3Handler},
         {"main4", main4Handler}, {"main5", nullptr, enterRoom}, {"main6", main6Handler}},
        enterItemCloseUp, kCloseUps, kBook, kLooks);
    return scenes;
}

ViewRows closeUpRows() { return {kCloseUps}; }

}  // namespace wm::levels::level10
