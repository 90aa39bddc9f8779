// Room copies are their own instances: a room needs only the frames and children it sets, not
// the close view's whole clip.
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/common/need_parts.h"

#include <deque>
#include <string>
#include <vector>

#include "levels/level02/rooms/room_table.h"

namespace wm::levels::level02 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kOpen{2, 2};  // the last frame of a two-frame copy
constexpr int kTilePictures = 14;

constexpr ClipNeed kCopies1[] = {
    {.path = "puzz1", .frames = 6, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 3, 5}},
    {.path = "puzz2/zoom2", .on = kOpen},
    {.path = "puzz7/c", .count = 3, .frames = 2, .on = kFirst, .w = 16, .h = 16},
};
// The door opens over frames 2 to 4; the way on waits on its last frame.
constexpr ClipNeed kDoor1[] = {
    {.path = "puzz8v", .frames = 4},
    {.path = "puzz8v/zoom8", .on = kFirst},
    {.path = "puzz8v/main2", .on = {4, 4}},
};

constexpr ClipNeed kCopies2[] = {
    // four coin places on frame 1, the tile swap on frame 2, the access card on the last
    {.path = "puzz19", .frames = 3},
    {.path = "puzz19/i", .count = 4, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz19/mc", .on = {3, 3}},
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

constexpr ClipNeed kCopies3[] = {
    // five symbol places on frame 1; frame 3 is the opened socket with the wood box
    {.path = "puzz28", .frames = 3},
    {.path = "puzz28/i", .count = 5, .on = kFirst, .w = 16, .h = 16},
    {.path = "puzz28/mc", .on = {3, 3}},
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

constexpr ClipNeed kCopies4[] = {
    {.path = "puzz46", .frames = 6, .labels = {"a1", "a2", "a3"}, .labelFrames = {1, 3, 5}},
};

constexpr ClipNeed kCopies5[] = {
    {.path = "puzz56", .frames = 10, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
    {.path = "puzz56/mc", .on = {9, 10}},
    {.path = "puzz59/i", .count = 14, .frames = kTilePictures, .on = kFirst, .w = 12, .h = 12},
    {.path = "puzz60", .frames = 10, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9}},
};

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
    {"main1", kCopies1}, {"main1", kDoor1}, {"main2", kCopies2}, {"main2", kDoors2}, {"main2", kBox2},
    {"main3", kCopies3}, {"main3", kDoor3}, {"main3", kBox3},    {"main4", kCopies4}, {"main5", kCopies5},
    {"iner1", kClose},  {"iner1", kClue},  {"iner2", kClose},  {"iner2", kClue},   {"iner3", kClose},  {"iner4", kClose}, {"iner4", kWoodBox},
    {"iner5", kClose},  {"iner5", kClue},  {"iner6", kClose},   {"iner7", kClose},  {"iner7", kFile},  {"iner8", kClose},
    {"iner8", kBook},   {"iner9", kClose},  {"iner9", kClue},   {"iner10", kClose}, {"iner10", kCash}, {"iner11", kClose},
};

}  // namespace

// Each room's hotspots and its copies as its row says: a copy with steps open on frame 2, the items
// mc and mc1 lying there; then what the rooms' own needs say of a copy otherwise.
std::span<const kit::SceneNeeds> roomSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = [] {
        static std::deque<std::vector<ClipNeed>> clips;
        static std::deque<std::string> paths;
        std::vector<SceneNeeds> v;
        for (const RoomRow& room : roomTable()) {
            std::vector<ClipNeed>& c = clips.emplace_back();
            for (const char* h : room.hotspots) c.push_back({.path = h});
            for (const RoomCopy& copy : room.copies) {
                c.push_back({.path = copy.clip, .frames = copy.steps[0].flag ? 2 : 1});
                const char* const items[] = {"mc", "mc1"};
                for (int k = 0; k < 2; ++k)
                    if (copy.itemsTaken[k])
                        c.push_back({.path = paths.emplace_back(std::string(copy.clip) + "/" + items[k]).c_str(),
                                     .on = kOpen});
            }
            v.push_back({room.label, c});
        }
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level02
