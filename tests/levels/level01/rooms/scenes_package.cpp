/*
 * Builds in code the symbols, placements and sounds of a tiny level 1 for scene tests to play on.
 * Small symbols are registered by name and then placed by name as children of larger ones; Level
 * spreads them over its labelled frames, and Main holds Level as gameMc. Clips are reached by
 * instance path, such as Gatemc/Gatemc_door, so a renamed child or label breaks whatever looks it
 * up.
 */
#include "tests/levels/level01/rooms/scenes_package.h"

#include <memory>

#include "tests/support/package_build.h"

namespace wm::test {

namespace {

using rt::SymbolDesc;

// Frames of the level clip.
enum Frame {
    // The order matters, because placements below span runs of these values: kGame to kCong - 1,
    // kMain7 to kMain8, kIner1 to kIner13. Counting from kAdd = 2, kGame is 5, kIner1 is 14 and
    // kCong is 31. kFrames equals kCong, so the last label is also the last frame; frame 1 carries
    // no label.
    kAdd = 2, kStart, kInst, kGame, kMain1, kMain2, kMain4, kMain7, kMain8, kMain10, kMain12, kZoom64,
    kIner1, kIner2, kIner3, kIner4, kIner5, kIner6, kIner7, kIner8, kIner9, kIner10, kIner11, kIner12, kIner13,
    kMain3, kMain6, kMain9, kMain11, kCong, kFrames = kCong
};

}  // namespace

rt::PackagePtr scenesTestPackage() {
    auto pkg = std::make_shared<rt::Package>();
    pkg->file = "level01-scenes-test-package";
    pkg->root = "Main";
    // Takes the symbol by value, so a caller's local stays usable after add(door). A second symbol
    // of the same name would replace the first.
    auto add = [&](SymbolDesc s) { pkg->symbols[s.name] = std::move(s); };

    add(box("Hot", 40, 40));
    add(box("Slot", 30, 30, 48));
    add(box("Picture", 30, 30, 48));
    add(box("tweenMc1", 30, 30, 48));
    add(text("Text"));
    add(box("Intro", 100, 40, 3, {3}));
    SymbolDesc container = box("Container", 0, 0);
    // Slots i1 to i34 stand 22 apart: i1 at x 0, i34 at 22 * 33 = 726. At 30 wide the last ends at
    // 756, within the 800 of Content.
    for (int k = 1; k <= 34; ++k)
        container.children.push_back(at("Slot", "i" + std::to_string(k), 1, 1, 22 * (k - 1), 0));
    add(container);
    SymbolDesc content = box("Content", 800, 40);
    content.children.push_back(at("Container", "mcContainer", 1, 1, 0, 0));
    add(content);

    // main2: the door (its way through only on the open frame) and the street lamp with its post
    SymbolDesc door = box("Door2", 100, 150, 4, {1, 4});
    // main3 exists on frame 4 alone, so finding it means the door has reached its end. zoom16
    // spans frames 1 to 4, so its presence does not tell a shut door from an open one here.
    door.children = {at("Hot", "zoom16", 1, 4, 10, 10), at("Hot", "main3", 4, 4, 50, 90)};
    add(door);
    add(box("Post", 20, 20, 2));
    SymbolDesc lamp = box("Lamp", 60, 120, 3, {1, 3});
    // Label a is the resting frame 1 and a1 the first frame past that stop, so playing from a1
    // runs on to the stop at 3. The other clips labelled a and a1 are laid out the same way.
    lamp.labels = {{"a", 1}, {"a1", 2}};
    lamp.children = {at("Hot", "f", 1, 3, 10, 10), at("Post", "fmain2_post", 1, 3, 10, 80)};
    add(lamp);
    // gates: the hotspot of the close view on every frame, the way through on the last
    SymbolDesc gate4 = box("Gate4", 100, 150, 3, {1, 3});
    gate4.children = {at("Hot", "zoom31", 1, 3, 10, 10), at("Hot", "main6", 3, 3, 50, 90)};
    add(gate4);
    // An extra level of nesting: main4's gate is reached as Gatemc/Gatemc_door, while main10's
    // Gate10 is placed straight on the level.
    SymbolDesc gatemc = box("Gatemc", 0, 0);
    gatemc.children = {at("Gate4", "Gatemc_door", 1, 1, 0, 0)};
    add(gatemc);
    SymbolDesc gate10 = box("Gate10", 100, 150, 3, {1, 3});
    gate10.children = {at("Hot", "zoom51", 1, 3, 10, 10), at("Hot", "main11", 3, 3, 50, 90)};
    add(gate10);
    // the way to main7, with the "Locked until" words it wears till the book's close-up was seen
    SymbolDesc bookWay = box("BookWay", 40, 40);
    bookWay.children = {at("Hot", "waitmark", 1, 1, 0, 0)};
    add(bookWay);
    SymbolDesc bdoor1 = box("BDoor1", 80, 150, 2);
    bdoor1.children = {at("Hot", "main8", 2, 2, 20, 90)};
    add(bdoor1);
    SymbolDesc bdoor2 = box("BDoor2", 80, 150, 2);
    bdoor2.children = {at("Hot", "main9", 2, 2, 20, 90)};
    add(bdoor2);
    SymbolDesc textBox = box("TextBox", 200, 100, 2);
    textBox.children = {at("Hot", "clsbn", 1, 2, 160, 0)};
    add(textBox);
    add(box("Door12", 80, 150, 2));
    add(box("Locker", 40, 40, 3));
    // The way to zoom64 appears only on frame 4, the end of the opening; f, zoom62 and the locker
    // stay throughout. The locker is a clip with 3 frames of its own, so it moves independently of
    // the door.
    SymbolDesc finalDoor = box("FinalDoor", 150, 200, 4, {1, 4});
    finalDoor.labels = {{"a", 1}, {"a1", 2}};
    finalDoor.children = {at("Hot", "f", 1, 4, 10, 10), at("Hot", "zoom62", 1, 4, 100, 10),
                          at("Locker", "fmain12_flolocker", 1, 4, 10, 100), at("Hot", "zoom64", 4, 4, 100, 100)};
    add(finalDoor);

    // zoom64: the gate and the final key
    SymbolDesc gate64 = box("Gate64", 150, 200, 4, {1, 4});
    gate64.labels = {{"a", 1}, {"a1", 2}};
    gate64.children = {at("Hot", "f", 1, 4, 50, 50)};
    add(gate64);
    SymbolDesc keyHolder = box("KeyHolder", 60, 60);
    keyHolder.children = {at("Hot", "oc", 1, 1, 10, 10)};
    add(keyHolder);

    // item close-ups: clips that open by a click on f (or a drop) and hold a reward oc at the end
    SymbolDesc opener = box("Opener", 150, 150, 4, {1, 4});
    opener.labels = {{"a", 1}, {"a1", 2}};
    opener.children = {at("Hot", "f", 1, 4, 10, 10), at("Hot", "oc", 4, 4, 90, 90)};
    add(opener);
    add(box("Book", 100, 100, 4, {4}));  // plays by itself
    // Opens in two stages. From d1 it plays frames 2 to 4 and stops; from a1 it plays 5 to 9,
    // passing b at 7, which has no stop. mc1 leaves as f arrives on frame 4, so the two never
    // stand together.
    SymbolDesc magazine = box("Magazine", 200, 150, 9, {1, 4, 9});
    magazine.labels = {{"d", 1}, {"d1", 2}, {"a", 4}, {"a1", 5}, {"b", 7}, {"c", 9}};
    magazine.children = {at("Hot", "mc1", 1, 3, 10, 10), at("Hot", "f", 4, 9, 80, 50)};
    add(magazine);
    // Frames 1 and 2 are both stops, so moving from a to b takes a jump or a play of one frame,
    // and btn is there from b on. Playing from b1 at 3 passes b2 at 4 and ends on c at 6.
    SymbolDesc buttonBox = box("ButtonBox", 150, 150, 6, {1, 2, 6});
    buttonBox.labels = {{"a", 1}, {"b", 2}, {"b1", 3}, {"b2", 4}, {"c", 6}};
    buttonBox.children = {at("Hot", "f", 1, 6, 10, 10), at("Hot", "btn", 2, 6, 90, 90)};
    add(buttonBox);
    add(box("Dial", 20, 20, 11));
    SymbolDesc numLock = box("NumLock", 300, 150, 4, {1, 4});
    numLock.labels = {{"s", 2}};
    // Dials are named from N1, not N0, and stand at x 10, 50, 90 and 130. The last ends at 150,
    // clear of Lock1 at 200.
    for (int k = 1; k <= 4; ++k)
        numLock.children.push_back(at("Dial", "N" + std::to_string(k), 1, 4, 10 + 40 * (k - 1), 10));
    numLock.children.push_back(at("Hot", "Lock1", 1, 4, 200, 10));
    numLock.children.push_back(at("Hot", "oc", 4, 4, 200, 100));
    add(numLock);

    SymbolDesc level = box("Level", 800, 420, kFrames);
    level.labels = {{"add", kAdd},       {"start", kStart},   {"inst", kInst},     {"game", kGame},
                    {"main1", kMain1},   {"main2", kMain2},   {"main4", kMain4},   {"main7", kMain7},
                    {"main8", kMain8},   {"main10", kMain10}, {"main12", kMain12}, {"zoom64", kZoom64},
                    {"iner1", kIner1},   {"iner2", kIner2},   {"iner3", kIner3},   {"iner4", kIner4},
                    {"iner5", kIner5},   {"iner6", kIner6},   {"iner7", kIner7},   {"iner8", kIner8},   {"iner9", kIner9},   {"iner10", kIner10},
                    {"iner11", kIner11}, {"iner12", kIner12}, {"iner13", kIner13}, {"main3", kMain3},
                    {"main6", kMain6},   {"main9", kMain9},   {"main11", kMain11}, {"cong", kCong}};
    auto& c = level.children;
    c.push_back(at("Intro", "btnPlay", kStart, kStart, 340, 200));
    c.push_back(at("Intro", "btnContinue", kStart, kStart, 340, 260));
    c.push_back(at("Intro", "backbtn", kInst, kInst, 340, 300));
    // The bar, tween picture and texts are each placed once over the whole run from kGame to kCong
    // - 1, frames 5 to 30, so they are on every room and close-up frame and gone on cong.
    c.push_back(at("Content", "mcContent", kGame, kCong - 1, 0, 370));
    c.push_back(at("Picture", "_tween", kGame, kCong - 1, 0, 0));
    c.push_back(at("Text", "txtObject", kGame, kCong - 1, 10, 340));
    c.push_back(at("Text", "timeText", kGame, kCong - 1, 600, 0));

    c.push_back(at("Hot", "main2", kMain1, kMain1, 700, 100));
    c.push_back(at("Door2", "main2_door", kMain2, kMain2, 50, 50));
    c.push_back(at("Lamp", "fmain2_streetlamp", kMain2, kMain2, 250, 50));
    c.push_back(at("Hot", "main1", kMain2, kMain2, 700, 100));
    c.push_back(at("Hot", "zoom9", kMain2, kMain2, 600, 100));
    c.push_back(at("Gatemc", "Gatemc", kMain4, kMain4, 50, 50));
    c.push_back(at("BookWay", "bmain7", kMain4, kMain4, 300, 50));
    c.push_back(at("Hot", "main3", kMain4, kMain4, 700, 250));
    c.push_back(at("TextBox", "Boytext", kMain4, kMain4, 400, 100));
    c.push_back(at("BDoor1", "fmain7_BDoor1", kMain7, kMain7, 50, 50));
    c.push_back(at("BDoor2", "fmain7_BDoor2", kMain7, kMain7, 200, 50));
    // A single placement covers both rooms, which works only while kMain7 and kMain8 are
    // neighbours in the enum.
    c.push_back(at("Hot", "main4", kMain7, kMain8, 700, 250));
    c.push_back(at("TextBox", "firsttextbox3", kMain8, kMain8, 400, 100));
    c.push_back(at("Gate10", "Fmain10Gatemc_door", kMain10, kMain10, 50, 50));
    c.push_back(at("Door12", "Bgmain12_door1", kMain12, kMain12, 50, 50));
    c.push_back(at("Door12", "Bgmain12_door2", kMain12, kMain12, 150, 50));
    c.push_back(at("FinalDoor", "fmain12_finaldoor", kMain12, kMain12, 300, 50));
    c.push_back(at("Gate64", "fzoom64_gate", kZoom64, kZoom64, 300, 50));
    c.push_back(at("KeyHolder", "fzoom64_key", kZoom64, kZoom64, 100, 50));
    c.push_back(at("Hot", "downbtn", kZoom64, kZoom64, 10, 300));
    // iner4 and iner8 have no row, so those frames show only the close button and the shared bar
    // and texts. The instance names of iner12 and iner13 start with fmain11 and fmain9, unlike the
    // others.
    const struct {
        int frame;
        const char* symbol;
        const char* name;
    } closeUps[] = {
        {kIner1, "Opener", "finer1_card"},     {kIner2, "Magazine", "finer2_book"},
        {kIner3, "Opener", "finer3_box"},      {kIner5, "Opener", "finer5_gloves"},
        {kIner6, "Opener", "finer6_walky"},    {kIner7, "Book", "finer7_book"},
        {kIner9, "Opener", "finer9_weight"},   {kIner10, "Opener", "finer10_cup"},
        {kIner11, "Opener", "finer11_boat"},   {kIner12, "NumLock", "fmain11_numlock2"},
        {kIner13, "ButtonBox", "fmain9_box"},
    };
    for (const auto& u : closeUps) c.push_back(at(u.symbol, u.name, u.frame, u.frame, 300, 100));
    c.push_back(at("Hot", "closeBtn", kIner1, kIner13, 740, 10));
    c.push_back(at("Text", "score", kCong, kCong, 300, 200));
    add(level);

    // This name must equal pkg->root, set at the top.
    SymbolDesc root = box("Main", 0, 0);
    root.children.push_back(at("Level", "gameMc", 1, 1, 0, 0));
    add(root);

    // Each sound gets just a name and a length of 100 ms; no audio data is filled in.
    for (const char* s : {"Level1_Arrow_click", "itemcollect", "Level1_Click", "Level1_slide", "Level1_door_open"}) {
        rt::SoundDesc d;
        d.name = s;
        d.durationMs = 100;
        pkg->sounds[s] = d;
    }
    return pkg;
}

}  // namespace wm::test
