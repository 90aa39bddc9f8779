// Room copies are their own instances: a room needs only the frames and children it sets, not
// the close view's whole clip.
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/common/need_parts.h"

namespace wm::levels::level02 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kOpen{2, 2};  // the last frame of a two-frame copy
constexpr int kTilePictures = 14;

// --- main1
constexpr ClipNeed kHot1[] = {
    {.path = "zoom1"}, {.path = "zoom3"}, {.path = "zoom4"}, {.path = "zoom5"}, {.path = "zoom6"}, {.path = "zoom7"},
};
constexpr ClipNeed kCopies1[] = {
    {.path = "puzz1", .frames = 6, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 3, 5}},
    {.path = "puzz2", .frames = 2},
    {.path = "puzz2/zoom2", .on = kOpen},
    {.path = "puzz3", .frames = 2}, {.path = "puzz3/mc", .on = kOpen},
    {.path = "puzz4", .frames = 2},
    {.path = "puzz5", .frames = 2}, {.path = "puzz5/mc", .on = kOpen},
    {.path = "puzz6", .frames = 2}, {.path = "puzz6/mc", .on = kOpen},
    {.path = "puzz7", .frames = 2},
    {.path = "puzz7/c", .count = 3, .frames = 2, .on = kFirst, .w = 16, .h = 16},
};
// The door opens over frames 2 to 4; the way on waits on its last frame.
constexpr ClipNeed kDoor1[] = {
    {.path = "puzz8v", .frames = 4},
    {.path = "puzz8v/zoom8", .on = kFirst},
    {.path = "puzz8v/main2", .on = {4, 4}},
};

// --- main2
constexpr ClipNeed kHot2[] = {
    {.path = "zoom9"},  {.path = "zoom10"}, {.path = "zoom11"}, {.path = "zoom12"}, {.path = "zoom13"},
    {.path = "zoom14"}, {.path = "zoom15"}, {.path = "zoom16"}, {.path = "zoom17"}, {.path = "zoom18"},
    {.path = "zoom19"}, {.path = "zoom20"}, {.path = "zoom22"}, {.path = "bmain1"},
};
constexpr ClipNeed kCopies2[] = {
    {.path = "puzz9", .frames = 2},  {.path = "puzz9/mc", .on = kOpen},
    {.path = "puzz10", .frames = 2}, {.path = "puzz10/mc", .on = kOpen},
    {.path = "puzz11", .frames = 2}, {.path = "puzz11/mc", .on = kOpen},
    {.path = "puzz12", .frames = 2}, {.path = "puzz12/mc", .on = kOpen},
    {.path = "puzz14", .frames = 2}, {.path = "puzz14/mc", .on = kOpen},
    {.path = "puzz15", .frames = 2},
    {.path = "puzz16", .frames = 2}, {.path = "puzz16/mc", .on = kOpen},
    {.path = "puzz17", .frames = 2},
    {.path = "puzz18", .frames = 2}, {.path = "puzz18/mc", .on = kOpen},
    // four coin places on frame 1, the tile swap on frame 2, the access card on the last
    {.path = "puzz19", .frames = 3},
    {.path = "puzz19/i", .count = 4, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz19/mc", .on = {3, 3}},
    {.path = "puzz20", .frames = 2}, {.path = "puzz20/mc", .on = kOpen},
    {.path = "puzz22", .frames = 2},
};
constexpr ClipNeed kDoors2[] = {
    {.path = "puzm2", .frames = 4},
    {.path = "puzm2/zoom21", .on = kFirst},
    {.path = "puzm2/main3", .on = {4, 4}},
    {.path = "cardpin", .frames = 2},
    {.path = "cashroom", .frames = 4},
    {.path = "cashroom/zoom42", .on = kFirst},
    {.path = "cashroom/main4", .on = {4, 4}},
    {.path = "manroom", .frames = 2},
    {.path = "manroom/zoom30", .on = kFirst},
    {.path = "manroom/main5", .on = kOpen},
};
constexpr ClipNeed kBox2[] = {
    {.path = "main2pop", .frames = 2, .w = 120, .h = 60},
    {.path = "main2pop/btn", .on = kFirst},
};

// --- main3
constexpr ClipNeed kHot3[] = {
    {.path = "zoom23"}, {.path = "zoom24"}, {.path = "zoom25"}, {.path = "zoom26"}, {.path = "zoom27"},
    {.path = "zoom28"}, {.path = "zoom29"}, {.path = "zoom31"}, {.path = "zoom32"}, {.path = "zoom33"},
    {.path = "zoom34"}, {.path = "zoom35"}, {.path = "zoom36"}, {.path = "zoom37"}, {.path = "zoom38"},
    {.path = "zoom39"}, {.path = "zoom41"}, {.path = "main2"},
};
constexpr ClipNeed kCopies3[] = {
    {.path = "puzz23"},
    {.path = "puzz24", .frames = 2}, {.path = "puzz24/mc", .on = kOpen},
    {.path = "puzz25", .frames = 2}, {.path = "puzz25/mc", .on = kOpen},
    {.path = "puzz26", .frames = 2}, {.path = "puzz26/mc", .on = kOpen},
    {.path = "puzz27"},
    // five symbol places on frame 1; frame 3 is the opened socket with the wood box
    {.path = "puzz28", .frames = 3},
    {.path = "puzz28/i", .count = 5, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz28/mc", .on = {3, 3}},
    {.path = "puzz29"},
    {.path = "puzz31", .frames = 2}, {.path = "puzz31/mc", .on = kOpen}, {.path = "puzz31/mc1", .on = kOpen},
    {.path = "puzz32", .frames = 2}, {.path = "puzz32/mc", .on = kOpen},
    {.path = "puzz33", .frames = 2}, {.path = "puzz33/mc", .on = kOpen},
    {.path = "puzz34"},
    {.path = "puzz35", .frames = 2}, {.path = "puzz35/mc", .on = kOpen},
    {.path = "puzz37", .frames = 2}, {.path = "puzz37/mc", .on = kOpen},
    {.path = "puzz39", .frames = 2}, {.path = "puzz39/mc", .on = kOpen},
};
// Closed on frame 1, its first stage (the code of zoom40) on frame 2, open on frame 3.
constexpr ClipNeed kDoor3[] = {
    {.path = "adoor", .frames = 3},
    {.path = "adoor/zoom40", .on = {1, 2}},
    {.path = "adoor/main6", .on = {3, 3}},
};
constexpr ClipNeed kBox3[] = {
    {.path = "main3pop", .frames = 2, .w = 120, .h = 60},
    {.path = "main3pop/btn", .on = kFirst},
};

// --- main4
constexpr ClipNeed kHot4[] = {
    {.path = "zoom43"}, {.path = "zoom44"}, {.path = "zoom45"}, {.path = "zoom46"}, {.path = "zoom47"},
    {.path = "zoom48"}, {.path = "zoom49"}, {.path = "zoom50"}, {.path = "zoom51"}, {.path = "main2"},
};
constexpr ClipNeed kCopies4[] = {
    {.path = "puzz43", .frames = 2}, {.path = "puzz43/mc", .on = kOpen},
    {.path = "puzz44", .frames = 2}, {.path = "puzz44/mc", .on = kOpen},
    {.path = "puzz45", .frames = 2}, {.path = "puzz45/mc", .on = kOpen},
    {.path = "puzz46", .frames = 6, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 3, 5}},
    {.path = "puzz47", .frames = 2}, {.path = "puzz47/mc", .on = kOpen},
    {.path = "puzz48", .frames = 2}, {.path = "puzz48/mc", .on = kOpen},
    {.path = "puzz49", .frames = 2}, {.path = "puzz49/mc", .on = kOpen}, {.path = "puzz49/mc1", .on = kOpen},
    {.path = "puzz50", .frames = 2},
    {.path = "puzz51", .frames = 2},
};

// --- main5
constexpr ClipNeed kHot5[] = {
    {.path = "zoom52"}, {.path = "zoom53"}, {.path = "zoom54"}, {.path = "zoom55"}, {.path = "zoom56"},
    {.path = "zoom57"}, {.path = "zoom58"}, {.path = "zoom59"}, {.path = "zoom60"}, {.path = "main2"},
};
constexpr ClipNeed kCopies5[] = {
    {.path = "puzz52", .frames = 2}, {.path = "puzz52/mc", .on = kOpen},
    {.path = "puzz53", .frames = 2}, {.path = "puzz53/mc", .on = kOpen},
    {.path = "puzz54", .frames = 2}, {.path = "puzz54/mc", .on = kOpen},
    {.path = "puzz55", .frames = 2}, {.path = "puzz55/mc", .on = kOpen}, {.path = "puzz55/mc1", .on = kOpen},
    {.path = "puzz56", .frames = 10, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
    {.path = "puzz56/mc", .on = {9, 10}},
    {.path = "puzz57", .frames = 2},
    {.path = "puzz58", .frames = 2}, {.path = "puzz58/mc", .on = kOpen},
    {.path = "puzz59", .frames = 2},
    {.path = "puzz59/i", .count = 14, .frames = kTilePictures, .on = kFirst, .w = 12, .h = 12},
    {.path = "puzz59/mc", .on = kOpen},
    {.path = "puzz60", .frames = 10, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
};

// --- main6
constexpr ClipNeed kHot6[] = {{.path = "zoom61"}, {.path = "dmain3"}};

// --- item close-ups: each closes by closeBtn
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};
// A close-up that only shows a clue: the picture, in words.
constexpr ClipNeed kClue[] = {{.path = "clue", .w = 240, .h = 60, .role = kit::ClipRole::Plain}};
// waiting on frame 1, opened from "a1" to its last frame, where the clue paper lies
constexpr ClipNeed kWoodBox[] = {
    {.path = "puzin4", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
    {.path = "puzin4/mc", .on = {4, 4}},
};
constexpr ClipNeed kFile[] = {{.path = "puzin7", .frames = 4, .labels = {"a1"}, .labelFrames = {2}},
                              {.path = "puzin7/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain}};
constexpr ClipNeed kBook[] = {
    {.path = "puzin8", .frames = 5, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 3, 5}},
    {.path = "puzin8/hit", .on = {3, 3}},
    {.path = "puzin8/clue", .on = {kit::kLastFrame, kit::kLastFrame}, .w = 200, .h = 30, .role = kit::ClipRole::Plain},
};
constexpr ClipNeed kCash[] = {
    {.path = "puzin10"},  // sized to its notes
    {.path = "puzin10/m", .count = 4, .frames = 2},
};

constexpr SceneNeeds kScenes[] = {
    {"main1", kHot1},   {"main1", kCopies1}, {"main1", kDoor1},
    {"main2", kHot2},   {"main2", kCopies2}, {"main2", kDoors2}, {"main2", kBox2},
    {"main3", kHot3},   {"main3", kCopies3}, {"main3", kDoor3},  {"main3", kBox3},
    {"main4", kHot4},   {"main4", kCopies4},
    {"main5", kHot5},   {"main5", kCopies5},
    {"main6", kHot6},
    {"iner1", kClose},  {"iner1", kClue},  {"iner2", kClose},  {"iner2", kClue},   {"iner3", kClose},  {"iner4", kClose}, {"iner4", kWoodBox},
    {"iner5", kClose},  {"iner5", kClue},  {"iner6", kClose},   {"iner7", kClose},  {"iner7", kFile},  {"iner8", kClose},
    {"iner8", kBook},   {"iner9", kClose},  {"iner9", kClue},   {"iner10", kClose}, {"iner10", kCash}, {"iner11", kClose},
};

}  // namespace

std::span<const kit::SceneNeeds> roomSceneNeeds() { return kScenes; }

}  // namespace wm::levels::level02
