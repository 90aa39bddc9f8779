// The item close-ups iner2 to iner8, the window of zoom51 and the level's escape through it.
#include "kit/scene/clip_steps.h"
#include "kit/scene/level_end.h"
#include "kit/scene/stateful_views.h"
#include "levels/level07/game_mc7.h"
#include "levels/level07/scenes/scene_table.h"
#include "levels/level07/tables/level_tables.h"
#include "levels/level07/views/view_rows.h"
#include "runtime/amf/value.h"
#include "shell/contract/shell_services.h"

namespace wm::levels::level07 {

namespace {

using kit::Opens;

// Two clue papers that open on a click (each completing a derived clue once its view was seen
// too), the rope the knife cuts, the hooks that each take a rope, the statue with its
// coin. An item close-up sets no back target: its close button leads back.
constexpr kit::StatefulClip kCloseUps[] = {
    {.view = "iner3", .clip = "cluepaper", .opens = Opens::ByClick, .doneFlag = "puzzlesolved6", .sound = kSlide,
     .setsFlag = "puzzlesolved52", .lastNeeds = {"puzzlesolved6", "puzzlesolved7"}},
    {.view = "iner4", .clip = "clue2", .opens = Opens::ByClick, .doneFlag = "puzzlesolved34", .sound = kSlide,
     .setsFlag = "puzzlesolved54", .lastNeeds = {"puzzlesolved34", "puzzlesolved25"}},
    // the knife cuts the rope into three, each on a pick-up register of its own
    {.view = "iner5", .clip = "thread", .doneFlag = "i24_hit",
     .rewards = {{{.child = "obj34", .picture = 34}, {.child = "obj35", .picture = 35, .reg = 2},
                  {.child = "obj36", .picture = 36, .reg = 3}}}},
    {.view = "iner6", .clip = "hook1", .doneFlag = "i25_hit", .rewards = {{{.child = "obj37", .picture = 37}}}},
    {.view = "iner7", .clip = "toy", .opens = Opens::ByClick, .doneFlag = "puzzlesolved35", .sound = kSlide,
     .rewards = {{{.child = "obj25", .picture = 25}}}},
    {.view = "iner8", .clip = "hook2", .doneFlag = "i26_hit", .rewards = {{{.child = "obj38", .picture = 38}}}},
};
constexpr kit::StatefulClips kCloseUpSet{.rows = kCloseUps};

void closeUp(GameMc7& g, const char* view) { kit::enterStatefulView(g, kCloseUpSet, view); }

// --- the book: opened at its first click (frame 15, "a2"), its page turned by k2, back by k1
void openBookAt(const rt::ClipPtr& book) {
    if (book->hasLabel("a2"))
        book->gotoAndStop("a2");
    else
        book->gotoAndStop(15);
}

void startziner2(GameMc7& g, const rt::ClipPtr& book) {
    book->stop();
    if (g.flag("puzzlesolved32")) return openBookAt(book);
    const rt::WeakClip weak = book;
    kit::armClick(book, "hfun", [&g, weak] {
        rt::ClipPtr b = weak.lock();
        if (!b) return;
        b->stop();
        kit::disarm(b, "hfun");
        g.setFlag("puzzlesolved32");
        b->gotoAndStop(15);
    });
}

void midziner2(GameMc7& g, const rt::ClipPtr& book) {
    g.enabletrue();
    book->stop();
    const rt::WeakClip weak = book;
    kit::armClick(book->child("k2"), "hfun1", [&g, weak] {
        rt::ClipPtr b = weak.lock();
        if (!b) return;
        b->stop();
        kit::disarm(b->child("k2"), "hfun1");
        g.setFlag("puzzlesolved37");
        b->gotoAndPlay(16);
    });
}

void stopiner2(GameMc7& g, const rt::ClipPtr& book) {
    g.enabletrue();
    book->stop();
    const rt::WeakClip weak = book;
    kit::armClick(book->child("k1"), "g1", [weak] {
        if (rt::ClipPtr b = weak.lock()) openBookAt(b);
    });
}

void iner2Handler(GameMc7& g) {
    rt::ClipPtr book = g.child("book");
    if (!book) return;
    kit::bindFrame(book, 15, [&g](const rt::ClipPtr& b) { midziner2(g, b); });
    kit::bindFirstAndLast(
        book, [&g](const rt::ClipPtr& b) { startziner2(g, b); }, [&g](const rt::ClipPtr& b) { stopiner2(g, b); });
}

// --- the window: each stage stops it and, once the next stage's flag holds, goes on there
constexpr int kCongDelayMs = 200;
constexpr int kLastClimbFrame = 45;

struct WindowStage {
    const char* label;
    const char* next;
    const char* nextFlag;
};
constexpr WindowStage kStages[] = {
    {"a1", "a2", "i29_hit"}, {"a2", "a3", "i30_hit"}, {"a3", "a4", "i31_hit"}, {"a4", "a5", "puzzlesolved56"},
};

// startMc5: the ending scene is asked for, play ends and the save file is emptied; the
// congratulation screen follows 200 ms later, whether or not that scene ever arrives.
void escape(GameMc7& g, const rt::ClipPtr& window) {
    window->stop();
    kit::endLevel(g, {.congDelayMs = kCongDelayMs, .input = kit::LevelEnd::Input::GivenBack});
}

void stage(GameMc7& g, const rt::ClipPtr& window, const WindowStage& s) {
    g.enabletrue();
    window->stop();
    if (g.flag(s.nextFlag) && window->hasLabel(s.next)) return window->gotoAndStop(s.next);
    if (std::string(s.label) != "a4") return;
    const rt::WeakClip weak = window;
    kit::armClick(window->child("k1"), "openfun", [&g, weak] {
        rt::ClipPtr w = weak.lock();
        if (!w) return;
        g.setFlag("puzzlesolved56");
        kit::disarm(w->child("k1"), "openfun");
        w->gotoAndPlay(kLastClimbFrame);
    });
}

void zoom51Handler(GameMc7& g) {
    g.backFrame = "main4";
    rt::ClipPtr window = g.child("window1");
    if (!window) return;
    window->stop();
    for (const WindowStage& s : kStages)
        kit::bindAtLabel(window, s.label, [&g, &s](const rt::ClipPtr& w) { stage(g, w, s); });
    kit::bindAtLabel(window, "a5", [&g](const rt::ClipPtr& w) { escape(g, w); });
}

constexpr SceneEntry kScenes[] = {
    {"iner2", iner2Handler},     {"iner3", nullptr, closeUp}, {"iner4", nullptr, closeUp},
    {"iner5", nullptr, closeUp}, {"iner6", nullptr, closeUp}, {"iner7", nullptr, closeUp},
    {"iner8", nullptr, closeUp}, {"zoom51", zoom51Handler},
};

}  // namespace

std::span<const SceneEntry> endScenes() { return kScenes; }
std::span<const kit::StatefulClip> closeUpRows() { return kCloseUps; }

}  // namespace wm::levels::level07
