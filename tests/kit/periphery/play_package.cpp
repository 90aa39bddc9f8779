/*
 * Builds the level package in memory, so the tests need no asset files. Symbols are stored by name
 * and parents refer to their children by symbol name, which is why "Overlay" can be added before
 * the "Cover" it places. The frame ranges given to the children decide which clips exist on which
 * frame, and the tests rely on them as well as on the sizes and positions.
 */
#include "tests/kit/periphery/play_package.h"

#include <memory>

#include "kit/sound_panel/panel_form.h"
#include "tests/support/package_build.h"

namespace wm::test {

using rt::SymbolDesc;

rt::PackagePtr playTestPackage() {
    auto pkg = std::make_shared<rt::Package>();
    pkg->file = "play-test-package";
    pkg->root = "Main";
    // Stores the description under its own name, so a second symbol of the same name would replace
    // the first. It takes a copy: children pushed to a local description after its add() would not
    // reach the package.
    auto add = [&](SymbolDesc s) { pkg->symbols[s.name] = std::move(s); };

    add(box("Hot", 40, 40));
    add(box("Switch", 30, 30, 2));
    add(box("Slot", 30, 30, 48));
    add(box("Picture", 30, 30, 48));
    add(box("tweenMc1", 30, 30, 48));
    add(text("Text"));
    add(box("Anim", 20, 20, 4, {}));
    add(box("Fade", 10, 10, 5, {}));
    add(box("Intro", 100, 40, 3, {3}));

    SymbolDesc menu = box("Menu", 0, 0, 40, {});
    menu.labels = {{"s1", 1}, {"s11", 2}, {"s22", 31}};
    menu.children.push_back(at("Hot", "mc1", 1, 1, 0, 0));
    const char* buttons[] = {"mc2",      "Home_btn",   "promo_btn",    "btnMute",    "pausebut",
                             "infrm_btn", "google_btn", "facebook_btn", "twitter_btn"};
    // Buttons 3 and 4, btnMute and pausebut, get the two-frame "Switch"; the others are plain
    // "Hot" boxes. They stand 50 apart, from mc2 at x 0 to twitter_btn at x 400, and are missing
    // before frame 30, so a test has to open the menu before it can press one.
    for (int i = 0; i < 9; ++i)
        menu.children.push_back(at(i == 3 || i == 4 ? "Switch" : "Hot", buttons[i], 30, 40, 50.0 * i, 100));
    add(menu);

    // Frame 1 has no children, so a pause screen resting there has nothing to tap. The resume
    // button "MC" exists on frame 2 alone.
    SymbolDesc pause = box("Pause", 0, 0, 3);
    pause.children.push_back(at("Anim", "boy", 2, 2, 300, 200));
    pause.children.push_back(at("Hot", "MC", 2, 2, 400, 200));
    pause.children.push_back(at("Anim", "boy2", 3, 3, 300, 200));
    add(pause);

    SymbolDesc overlay = box("Overlay", 0, 0, 2);
    overlay.children.push_back(at("Cover", "cover", 2, 2, 0, 0));
    add(overlay);
    add(box("Cover", 800, 420));

    // The width is the volume scale: a knob at x 150 on this 300 wide track means volume 0.5. The
    // sound panel tests have numbers worked out from 300, so they change with it.
    SymbolDesc track = box("Track", 300, 10);
    track.children.push_back(at("Knob", "mc", 1, 1, 0, 0));
    add(track);
    add(box("Knob", 10, 10));
    SymbolDesc panel = box("Panel", 0, 0);
    panel.children.push_back(at("Switch", "bgsoundBtn", 1, 1, 100, 250));
    panel.children.push_back(at("Switch", "musicMc", 1, 1, 140, 250));
    panel.children.push_back(at("Switch", "effectsoundBtn", 1, 1, 200, 250));
    panel.children.push_back(at("Switch", "effectMc", 1, 1, 240, 250));
    panel.children.push_back(at("Hot", "_closeBtn", 1, 1, 300, 250));
    panel.children.push_back(at("Track", "volumeslider", 1, 1, 100, 300));
    add(panel);

    SymbolDesc line = box("Line", 0, 0);
    line.children.push_back(at("Text", "mcNewGameInfotxt", 1, 1, 0, 0));
    add(line);

    SymbolDesc container = box("Container", 40, 1300);
    // Slots are 30 high and 35 apart: i1 is at y 0 and i34 at 35 * 33 = 1155, ending at 1185,
    // inside the container's 1300.
    for (int k = 1; k <= 34; ++k) container.children.push_back(at("Slot", "i" + std::to_string(k), 1, 1, 0, 35.0 * (k - 1)));
    add(container);
    SymbolDesc content = box("Content", 0, 0);
    content.children.push_back(at("Container", "mcContainer", 1, 1, 0, 0));
    add(content);

    SymbolDesc scroll = box("Scroll", 0, 0);
    scroll.children.push_back(at("Bar", "track", 1, 1, 0, 0));
    scroll.children.push_back(at("Thumb", "thumb", 1, 1, 0, 0));
    add(scroll);
    add(box("Bar", 10, 200));
    add(box("Thumb", 10, 20));

    SymbolDesc level = box("Level", 800, 420, 9);
    // The same names in the same order as kLabels in periphery_rig.cpp, the label table of the
    // plain kit levels. A scene added here belongs there too.
    level.labels = {{"add", 2}, {"start", 3}, {"inst", 4}, {"game", 5}, {"main1", 6}, {"zoom7", 7}, {"zoom53", 8}, {"cong", 9}};
    auto& c = level.children;
    c.push_back(at("Intro", "btnPlay", 3, 3, 340, 200));
    c.push_back(at("Intro", "btnContinue", 3, 3, 340, 260));
    const char* startLinks[] = {"tuvolibtn", "mcMoreGames", "google_btn", "facebook_btn", "twitter_btn"};
    for (int i = 0; i < 5; ++i) c.push_back(at("Hot", startLinks[i], 3, 3, 100.0 + 50 * i, 400));
    c.push_back(at("Intro", "backbtn", 4, 4, 340, 300));
    // The play screen's clips span "game" to "cong", so a move between scenes stays inside their
    // range, while a jump back to "start" on frame 3 takes them off the stage.
    const int p1 = 5, p2 = 9;
    c.push_back(at("Content", "mcContent", p1, p2, 760, 60));
    c.push_back(at("Scroll", "_mcScrollbar", p1, p2, 720, 60));
    c.push_back(at("Picture", "_tween", p1, p2, 0, 0));
    c.push_back(at("Text", "txtObject", p1, p2, 10, 340));
    c.push_back(at("Text", "timeText", p1, p2, 600, 0));
    c.push_back(at("Line", "mcNewGameInfo", p1, p2, 300, 0));
    c.push_back(at("Hot", "WalkThroughMc", p1, p2, 600, 300));
    c.push_back(at("Hot", "commentMc", p1, p2, 650, 300));
    c.push_back(at("Hot", "tuvolibtn", p1, p2, 600, 250));
    c.push_back(at("Panel", "_soundmc", p1, p2, 0, 0));
    c.push_back(at("Menu", "menuclip", p1, p2, 0, 0));
    c.push_back(at("Pause", "pauseMc", p1, p2, 0, 0));
    c.push_back(at("Overlay", "infrm", p1, p2, 0, 0));
    c.push_back(at("Fade", "_fade", p1, p2, 790, 400));
    c.push_back(at("Hot", "zoom7", 6, 6, 100, 200));    // main1's way to zoom7
    c.push_back(at("Hot", "downbtn", 7, 7, 100, 200));  // zoom7's back arrow
    c.push_back(at("Text", "score", 9, 9, 300, 200));
    add(level);

    SymbolDesc root = box("Main", 0, 0);
    root.children.push_back(at("Level", "gameMc", 1, 1, 0, 0));
    add(root);

    auto sound = [&](const std::string& name) {
        rt::SoundDesc d;
        d.name = name;
        d.durationMs = 100;
        pkg->sounds[name] = d;
    };
    // The music loops come from the panel forms, so a changed loop name needs no edit here; the
    // effects below are listed by hand.
    for (const kit::PanelForm& f : kit::allPanelForms()) sound(f.musicLoop);
    for (const char* s : {"Level1_fallwater", "Level1_flatwater", "Level1_Arrow_click", "Level5_Arrow_click", "itemcollect"})
        sound(s);
    return pkg;
}

}  // namespace wm::test
