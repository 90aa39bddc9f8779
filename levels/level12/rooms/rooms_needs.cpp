// Each room shows its hotspots (named after the views they open), its ways and doors, and copies of
// its close views' clips with the children those views' rows and steps reach: the close views'
// own needs, taken over without their back arrows.
#include <string>
#include <vector>

#include "levels/level12/views/puzzles/puzzle_clips.h"
#include "levels/level12/rooms/rooms.h"
#include "levels/level12/views/truck/truck_views.h"
#include "levels/level12/views/a/views_a.h"
#include "levels/level12/views/b/views_b.h"

namespace wm::levels::level12 {

namespace {

using kit::ClipNeed;
using kit::ClipRole;
using kit::SceneNeeds;

constexpr kit::FrameSpan kOnFrame2{2, 2};

// The hotspots to the close views and the ways, then what only the room has.
constexpr ClipNeed kMain1[] = {
    {.path = "zoom1", .role = ClipRole::Look},  {.path = "zoom41", .role = ClipRole::Look},
    {.path = "zoom42", .role = ClipRole::Look}, {.path = "zoom6", .role = ClipRole::Look},
    {.path = "zoom3", .role = ClipRole::Look},  {.path = "zoom8", .role = ClipRole::Look},
    {.path = "zoom2", .role = ClipRole::Look},  {.path = "zoom28", .role = ClipRole::Look},
    {.path = "zoom4", .role = ClipRole::Look},  {.path = "zoom40", .role = ClipRole::Look},
    {.path = "zoom5", .role = ClipRole::Look},
    // the house: its door open once the saw is used, with the way in
    {.path = "House1", .w = 140, .h = 110},
    {.path = "House1/Door1", .frames = 2, .w = 60, .h = 80},
    {.path = "House1/Door1/main2", .on = kOnFrame2, .w = 44, .h = 44, .role = ClipRole::Way},
    {.path = "mn", .w = 70, .h = 70},
    {.path = "mn/fzoom8_grill", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}, .w = 56, .h = 56},
    {.path = "mn/fzoom8_grill/oc", .on = {kit::kLastFrame, kit::kLastFrame}},
};
constexpr ClipNeed kMain2[] = {
    {.path = "zoom11", .role = ClipRole::Look}, {.path = "zoom13", .role = ClipRole::Look},
    {.path = "zoom7", .role = ClipRole::Look},  {.path = "zoom12", .role = ClipRole::Look},
    {.path = "zoom27", .role = ClipRole::Look}, {.path = "zoom36", .role = ClipRole::Look},
    {.path = "zoom10", .role = ClipRole::Look}, {.path = "zoom29", .role = ClipRole::Look},
    {.path = "zoom18", .role = ClipRole::Look}, {.path = "zoom9", .role = ClipRole::Look},
    {.path = "zoom14", .role = ClipRole::Look}, {.path = "zoom15", .role = ClipRole::Look},
    {.path = "zoom21", .role = ClipRole::Look}, {.path = "zoom43", .role = ClipRole::Look},
    {.path = "main1", .role = ClipRole::Way},   {.path = "main3", .role = ClipRole::Way},
    // the stool goes under the door at "a"; the ventilator above it shows from "b"
    {.path = "main2_door", .frames = 3, .labels = {"a", "b", "c"}, .labelFrames = {1, 2, 3}, .w = 120, .h = 120},
    {.path = "main2_door/f", .on = {1, 1}, .w = 60, .h = 60},
    {.path = "main2_door/ventilator", .frames = 3, .labels = {"a", "b", "c"}, .labelFrames = {1, 2, 3}, .on = {2, 3}},
    {.path = "main2_door/ventilator/oc"},
};
constexpr ClipNeed kMain3[] = {
    {.path = "zoom24", .role = ClipRole::Look}, {.path = "zoom37", .role = ClipRole::Look},
    {.path = "zoom22", .role = ClipRole::Look}, {.path = "zoom35", .role = ClipRole::Look},
    {.path = "zoom19", .role = ClipRole::Look}, {.path = "zoom17", .role = ClipRole::Look},
    {.path = "zoom23", .role = ClipRole::Look}, {.path = "zoom25", .role = ClipRole::Look},
    {.path = "zoom16", .role = ClipRole::Look}, {.path = "zoom20", .role = ClipRole::Look},
    {.path = "zoom31", .role = ClipRole::Look}, {.path = "main2", .role = ClipRole::Way},
    // open once the key is in the keyhole of "zoom15", with the way on
    {.path = "main3_door", .frames = 2, .labels = {"a", "b"}, .labelFrames = {1, 2}, .w = 100, .h = 100},
    {.path = "main3_door/main4", .on = kOnFrame2, .role = ClipRole::Way},
};
constexpr ClipNeed kMain4[] = {
    {.path = "zoom30", .role = ClipRole::Look}, {.path = "zoom38", .role = ClipRole::Look},
    {.path = "zoom32", .role = ClipRole::Look}, {.path = "zoom26", .role = ClipRole::Look},
    {.path = "zoom34", .role = ClipRole::Look}, {.path = "zoom33", .role = ClipRole::Look},
    {.path = "zoom39", .role = ClipRole::Look}, {.path = "zoom44", .role = ClipRole::Look},
    {.path = "main3", .role = ClipRole::Way},
};

struct RoomNeed {
    const char* label;
    std::span<const ClipNeed> own;
    std::vector<const char*> copiedViews;  // their clips, less the back arrow and close button
};

void copyView(std::vector<ClipNeed>& out, const char* view) {
    for (auto group : {viewSceneNeedsA, viewSceneNeedsB, puzzleSceneNeeds, truckSceneNeeds})
        for (const SceneNeeds& s : group()) {
            if (std::string(s.label) != view) continue;
            for (const ClipNeed& c : s.clips) {
                const std::string path = c.path;
                if (path == "downbtn" || path == "closeBtn") continue;
                ClipNeed copy = c;
                if (path.find('/') == std::string::npos) copy.role = ClipRole::ByName;
                out.push_back(copy);
            }
        }
}

const std::vector<SceneNeeds>& scenes() {
    static const std::vector<RoomNeed> rooms = {
        {"main1", kMain1, {"zoom1", "zoom2", "zoom4", "zoom3", "zoom6", "zoom28", "zoom40"}},
        {"main2", kMain2, {"zoom7", "zoom12", "zoom11", "zoom27", "zoom36", "zoom10", "zoom9", "zoom13", "zoom29", "zoom18"}},
        {"main3", kMain3, {"zoom24", "zoom37", "zoom22", "zoom35", "zoom19", "zoom23", "zoom16", "zoom20", "zoom25", "zoom17", "zoom31"}},
        {"main4", kMain4, {"zoom30", "zoom38", "zoom32", "zoom26", "zoom33"}},
    };
    static std::vector<std::vector<ClipNeed>> clips;
    static std::vector<SceneNeeds> out;
    if (!out.empty()) return out;
    clips.reserve(rooms.size());
    for (const RoomNeed& r : rooms) {
        std::vector<ClipNeed> c(r.own.begin(), r.own.end());
        for (const char* v : r.copiedViews) copyView(c, v);
        clips.push_back(std::move(c));
    }
    for (size_t k = 0; k < rooms.size(); ++k) out.push_back({rooms[k].label, clips[k]});
    return out;
}

}  // namespace

std::span<const SceneNeeds> roomSceneNeeds() { return scenes(); }
std::span<const char* const> roomSounds() { return {}; }

}  // namespace wm::levels::level12
