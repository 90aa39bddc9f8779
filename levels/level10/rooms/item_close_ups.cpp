// The item close-ups "iner1" to "iner11": an item shown large, opened by a tap to a clue or a
// reward, or taking a dropped item. They set neither the resume point nor a back arrow.
#include <string>

#include "kit/scene/clip_steps.h"
#include "kit/scene/stateful_views.h"
#include "levels/level10/common/lock_views.h"
#include "levels/level10/game_mc10.h"
#include "levels/level10/rooms/room_handlers.h"

namespace wm::levels::level10 {

namespace {

using kit::Opens;

constexpr kit::Rewards inMc(int picture) { return kit::rewardIn("mc", picture); }

// startinpuz<n> and stopinpuz<n>: a tap on the clip itself opens it from "a1".
constexpr kit::StatefulClip kCloseUps[] = {
    {.view = "iner1", .clip = "inpuz1", .opens = Opens::ByClick, .doneFlag = "puzzlesolved4", .sound = kClickSound,
     .rewards = inMc(36)},
    {.view = "iner4", .clip = "inpuz4", .opens = Opens::ByClick, .doneFlag = "puzzlesolved37", .sound = kClickSound},
    {.view = "iner7", .clip = "inpuz7", .opens = Opens::ByClick, .doneFlag = "puzzlesolved39", .sound = kClickSound},
    {.view = "iner9", .clip = "inpuz9", .opens = Opens::ByClick, .doneFlag = "puzzlesolved61", .sound = kClickSound},
    {.view = "iner11", .clip = "inpuz11", .doneFlag = "hook_hit", .rewards = inMc(40)},
};
constexpr kit::StatefulClips kSet = houseClips(kCloseUps);

// The book's pages: each stage waits for its tap, or goes on once its page was turned.
struct Page {
    const char* label;
    const char* tapped;  // nullptr: the book itself
    const char* turned;  // nullptr: the last stage
    const char* next;
};
constexpr Page kPages[] = {
    {"a1", nullptr, "puzzlesolved33", "a2"},
    {"a2", "h1", "puzzlesolved34", "a3"},
    {"a3", "h2", "puzzlesolved35", "a4"},
    {"a4", "h3", "puzzlesolved65", "a5"},
    {"a5", nullptr, nullptr, nullptr},
};

rt::ClipPtr needClip(GameMc10& g, const char* name) {
    rt::ClipPtr c = g.child(name);
    if (!c) g.warn(std::string("no ") + name + " in its close-up");
    return c;
}

void stopAndFree(GameMc10& g, const rt::ClipPtr& c) {
    c->stop();
    g.enabletrue();
}

}  // namespace

void enterItemCloseUp(GameMc10& g, const char* label) { kit::enterStatefulView(g, kSet, label); }

// The remote opens to "a2", where the battery goes; with it in, on to "a3", the full remote.
void iner2Handler(GameMc10& g) {
    rt::ClipPtr clip = needClip(g, "inpuz2");
    if (!clip) return;
    clip->stop();
    kit::bindAtLabel(clip, "a2", [&g](const rt::ClipPtr& c) {
        stopAndFree(g, c);
        if (g.flag("batteries_hit")) c->gotoAndStop("a3");
    });
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puzzlesolved32")) return c->gotoAndStop("a2");
            g.Click_Movefun(c, c, "puzzlesolved32", "a1", kClickSound);
        },
        [&g](const rt::ClipPtr& c) {
            stopAndFree(g, c);
            g.offerReward(c->child("mc"), 37, "fullremote");
        });
}

void iner3Handler(GameMc10& g) {
    rt::ClipPtr book = needClip(g, "inpuz3");
    if (!book) return;
    book->stop();
    for (const Page& p : kPages) {
        kit::bindAtLabel(book, p.label, [&g, p](const rt::ClipPtr& c) {
            c->stop();
            if (std::string_view(p.label) != "a1") g.enabletrue();
            if (!p.turned) return;
            if (g.flag(p.turned)) return c->gotoAndStop(p.next);
            rt::ClipPtr tap = p.tapped ? c->child(p.tapped) : c;
            if (!tap) return g.warn(std::string("inpuz3 lacks its page ") + p.tapped);
            g.Click_Movefun(tap, c, p.turned, p.label, kClickSound);
        });
    }
}

void iner5Handler(GameMc10& g) { g.setFlag("puzzlesolved57"); }

// The mobile opens onto its clue paper, taken by a tap of its own.
void iner6Handler(GameMc10& g) {
    rt::ClipPtr clip = needClip(g, "inpuz6");
    if (!clip) return;
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("puzzlesolved38")) return c->gotoAndStop("a2");
            g.Click_Movefun(c, c, "puzzlesolved38", "a1", kClickSound);
        },
        [&g](const rt::ClipPtr& c) {
            stopAndFree(g, c);
            rt::ClipPtr paper = c->child("mc");
            if (!paper) return g.warn("no mc in inpuz6");
            if (g.flag("mobilecluepaper")) return paper->setVisible(false);
            // inpuz6click
            kit::armClick(paper, "inpuz6click", [&g, wp = rt::WeakClip(paper)] {
                rt::ClipPtr mc = wp.lock();
                if (!mc) return;
                g.playsound("tvitemcollect");
                g.clickFunction(38, "mobilecluepaper");
                mc->setVisible(false);
                kit::disarm(mc, "inpuz6click");
            });
        });
}

void iner8Handler(GameMc10& g) { g.setFlag("puzzlesolved60"); }

// The cutter cuts the wire and stays: its slot shows again as the copper wire is offered.
void iner10Handler(GameMc10& g) {
    rt::ClipPtr clip = needClip(g, "inpuz10");
    if (!clip) return;
    kit::bindFirstAndLast(
        clip,
        [&g](const rt::ClipPtr& c) {
            c->stop();
            if (g.flag("cutter_hit1")) kit::showLastFrame(c);
        },
        [&g](const rt::ClipPtr& c) {
            stopAndFree(g, c);
            g.visibletrue(14);
            g.offerReward(c->child("mc"), 39, "copperwire");
        });
}

}  // namespace wm::levels::level10
