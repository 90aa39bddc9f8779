#include "tests/support/level_rig/level01_package.h"

#include <memory>

#include "tests/support/package_build.h"

namespace wm::test {

using rt::SymbolDesc;

rt::PackagePtr level01TestPackage() {
    auto pkg = std::make_shared<rt::Package>();
    pkg->file = "level01-test-package";
    pkg->root = "Main";
    auto add = [&](SymbolDesc s) { pkg->symbols[s.name] = std::move(s); };

    add(box("Hot", 40, 40));
    add(box("Slot", 30, 30, 48));
    add(box("Picture", 30, 30, 48));  // the fly-in clip
    add(box("tweenMc1", 30, 30, 48)); // the drag clip class
    add(text("Text"));

    // intro buttons: they play their three frames once and wait on the last
    SymbolDesc intro = box("Intro", 100, 40, 3);
    intro.stops = {3};
    add(intro);
    SymbolDesc boy = box("Boy", 60, 60, 3);
    boy.stops = {};
    add(boy);
    SymbolDesc fade = box("Fade", 10, 10, 5);
    fade.stops = {};
    add(fade);

    SymbolDesc container = box("Container", 0, 0);
    for (int k = 1; k <= 34; ++k) container.children.push_back(at("Slot", "i" + std::to_string(k), 1, 1, 40 * (k - 1), 0));
    add(container);
    SymbolDesc content = box("Content", 800, 40);
    content.children.push_back(at("Container", "mcContainer", 1, 1, 0, 0));
    add(content);

    // a stateful clip of family A: stages a, b, c, d with their transitions, and a hit area f
    SymbolDesc drain = box("Drain", 100, 100, 12);
    drain.stops = {1, 4, 7, 10};
    drain.labels = {{"a", 1}, {"a1", 2}, {"b", 4}, {"b1", 5}, {"c", 7}, {"c1", 8}, {"d", 10}};
    drain.children.push_back(at("Hot", "f", 1, 12, 30, 30));
    add(drain);
    // a dial lock: four dials of 11 frames (they rest on 1 to 10), a confirm button, an opening
    add(box("Dial", 20, 20, 11));
    SymbolDesc lock = box("Lock", 200, 60, 6);
    lock.stops = {1, 6};
    lock.labels = {{"shut", 1}, {"a1", 2}};
    for (int k = 1; k <= 4; ++k) lock.children.push_back(at("Dial", "N" + std::to_string(k), 1, 6, 10 + 40 * (k - 1), 10));
    lock.children.push_back(at("Intro", "Lock1", 1, 6, 170, 10));
    // the words of a lock that does not answer yet, while it is shut; they take no pointer
    SymbolDesc waitWords;
    waitWords.name = "WaitWords";
    waitWords.label = rt::TextDesc{"Locked until its clue is found"};
    add(waitWords);
    lock.children.push_back(at("WaitWords", "waitmark", 1, 1, 100, 45));
    add(lock);
    SymbolDesc opener = box("Opener", 50, 50, 4);
    opener.stops = {1, 4};
    opener.labels = {{"a1", 2}};
    opener.children.push_back(at("Hot", "f", 1, 4, 0, 0));
    add(opener);
    // a hint button: closed, then offered by btn1 (or btn), shown and hidden by btn
    SymbolDesc hint = box("Hint", 60, 30, 3);
    hint.labels = {{"s1", 1}, {"s2", 2}, {"s3", 3}};
    hint.children.push_back(at("Hot", "btn1", 2, 2, 0, 0));
    hint.children.push_back(at("Hot", "btn", 2, 3, 30, 0));
    add(hint);
    // a socket of six holes, each hole two frames; full, it stands at "s2" or plays on to frame 3
    SymbolDesc hole = box("Hole", 30, 30, 2);
    add(hole);
    SymbolDesc socket = box("Socket", 300, 60, 3, {1, 3});
    socket.labels = {{"s1", 1}, {"s2", 2}};
    for (int k = 1; k <= 6; ++k) socket.children.push_back(at("Hole", "i" + std::to_string(k), 1, 2, 10 + 48 * (k - 1), 10));
    add(socket);

    // the level clip: a blank frame, then the labels of level 1 that the tests visit
    SymbolDesc level = box("Level", 800, 420, 16);
    level.labels = {{"add", 2},    {"start", 3}, {"inst", 4},   {"game", 5},   {"main1", 6},  {"main2", 7},
                    {"main7", 8},  {"zoom14", 9}, {"zoom58", 10}, {"iner1", 11}, {"iner3", 12}, {"zoom43", 13},
                    {"zoom20", 14}, {"main", 15},  {"cong", 16}};
    auto& c = level.children;
    c.push_back(at("Intro", "btnPlay", 3, 3, 340, 200));
    c.push_back(at("Intro", "btnContinue", 3, 3, 340, 260));
    c.push_back(at("Boy", "BoyAnim", 3, 3, 20, 20));
    c.push_back(at("Intro", "backbtn", 4, 4, 340, 300));
    const int play1 = 5, play2 = 15;  // the play screen's frames
    c.push_back(at("Content", "mcContent", play1, play2, 0, 370));
    c.push_back(at("Picture", "_tween", play1, play2, 0, 0));
    c.push_back(at("Text", "txtObject", play1, play2, 10, 340));
    c.push_back(at("Text", "timeText", play1, play2, 700, 0));
    c.push_back(at("Fade", "_fade", play1, play2, 0, 0));
    c.push_back(at("Hot", "WalkThroughMc", play1, play2, 760, 300));
    c.push_back(at("Hot", "commentMc", play1, play2, 760, 250));
    // main1: ways out, two pick-ups side by side, a lock, two click-to-open clips
    c.push_back(at("Hot", "main2", 6, 6, 700, 150));
    c.push_back(at("Hot", "zoom14", 6, 6, 600, 150));
    c.push_back(at("Hot", "bmain7", 6, 6, 500, 150));
    c.push_back(at("Hot", "fzoom64_gate", 6, 6, 400, 150));
    c.push_back(at("Hot", "dzoom20", 6, 6, 300, 150));
    c.push_back(at("Hot", "zoom99", 6, 6, 200, 150));
    c.push_back(at("Hot", "main", 6, 6, 100, 150));
    c.push_back(at("Hot", "pickA", 6, 6, 100, 50));
    c.push_back(at("Hot", "pickB", 6, 6, 200, 50));
    c.push_back(at("Lock", "lockA", 6, 6, 300, 220));
    c.push_back(at("Lock", "lockB", 6, 6, 20, 250));
    c.push_back(at("Opener", "clickA", 6, 6, 600, 50));
    c.push_back(at("Opener", "clickB", 6, 6, 700, 50));
    c.push_back(at("Hint", "hint_btn", 6, 6, 600, 300));
    // main2: a drop target of the room view
    c.push_back(at("Drain", "fmain2_streetlamp", 7, 7, 300, 100));
    // zoom14: the drain and the back arrow
    c.push_back(at("Hot", "downbtn", 9, 10, 10, 300));
    c.push_back(at("Drain", "fmain2_drain", 9, 9, 300, 100));
    c.push_back(at("Socket", "fmain11_squrehit", 10, 10, 200, 100));
    c.push_back(at("Hot", "closeBtn", 11, 12, 740, 10));
    c.push_back(at("Text", "score", 16, 16, 300, 200));
    c.push_back(at("Hot", "playagnbtn", 16, 16, 300, 260));
    c.push_back(at("Hot", "Homebtn", 16, 16, 400, 260));
    c.push_back(at("Hot", "Final_Share", 16, 16, 500, 260));
    add(level);

    SymbolDesc root = box("Main", 0, 0);
    root.children.push_back(at("Level", "gameMc", 1, 1, 0, 0));
    add(root);

    for (const char* s : {"Level1_Arrow_click", "itemcollect", "Level1_Click", "Level1_slide", "Level1_cupboard_door",
                          "Level1_Drawer_Opening", "Level1_soundBg", "bankclick", "myclick", "opensnd"}) {
        rt::SoundDesc d;
        d.name = s;
        d.durationMs = 100;
        pkg->sounds[s] = d;
    }
    return pkg;
}

}  // namespace wm::test
