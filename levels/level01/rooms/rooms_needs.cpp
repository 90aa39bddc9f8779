// The room table gives each room's hotspots and copies, its close views' pick-ups the pictures of
// their items; the copies take the needs their close view declares for the same clip. What is left
// is the rooms' own clips, below.
#include "levels/level01/rooms/rooms_needs.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level01/common/need_parts.h"
#include "levels/level01/views/a/views_a_needs.h"
#include "levels/level01/views/b/views_b_needs.h"
#include "levels/level01/rooms/room_table.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

using kit::ClipNeed;
using kit::kLastFrame;

constexpr kit::FrameSpan kShut{1, 1};
constexpr kit::FrameSpan kOpen{kLastFrame, kLastFrame};

// The door opens on frames 2 to 4; the way through stands on the open door only, the way to the
// lock that opens it on the shut door only: once open, the lock's view has nothing left to do and
// sends the player straight back.
constexpr ClipNeed kMain2[] = {
    {.path = "main2_door", .frames = 4, .w = 100, .h = 160},
    // the door's keyhole, not the lock that gives its key (zoom15)
    {.path = "main2_door/zoom16", .on = kShut, .role = kit::ClipRole::Look, .words = "Look: keyhole"},
    {.path = "main2_door/main3", .on = kOpen},
    {.path = "fmain2_streetlamp", .frames = 4, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain2_streetlamp/f"},
    {.path = "fmain2_streetlamp/fmain2_post", .frames = 2},
};
constexpr ClipNeed kMain4[] = {
    // tall enough for its words under the "Locked until" band it wears till the Book is opened
    {.path = "bmain7", .h = 110},
    {.path = "Gatemc"},
    {.path = "Gatemc/Gatemc_door", .frames = 4, .w = 100, .h = 160},
    {.path = "Gatemc/Gatemc_door/zoom31", .on = kShut, .role = kit::ClipRole::Look, .words = "Look: gate lock"},
    {.path = "Gatemc/Gatemc_door/main6", .on = kOpen},
    {.path = "Boytext", .frames = 2, .w = 300, .h = 120, .overlay = true,
     .words = "The gate is locked:\nits lock takes a blade."},
    {.path = "Boytext/clsbn"},
};
// A door shows frame 2 when clicked: two frames, the way through on the second.
constexpr ClipNeed kMain7[] = {
    {.path = "fmain7_BDoor1", .frames = 2, .w = 80, .h = 160},
    {.path = "fmain7_BDoor1/main8", .on = {2, 2}},
    {.path = "fmain7_BDoor2", .frames = 2, .w = 80, .h = 160},
    {.path = "fmain7_BDoor2/main9", .on = {2, 2}},
};
constexpr ClipNeed kMain8[] = {
    {.path = "firsttextbox3", .frames = 2, .x = 250, .y = 120, .w = 300, .h = 120, .overlay = true,
     .words = "Look closely:\na code is hidden in this room."},
    {.path = "firsttextbox3/clsbn"},
};
constexpr ClipNeed kMain10[] = {
    {.path = "Fmain10Gatemc_door", .frames = 4, .w = 100, .h = 160},
    {.path = "Fmain10Gatemc_door/zoom51", .on = kShut, .role = kit::ClipRole::Look, .words = "Look: gate lock"},
    {.path = "Fmain10Gatemc_door/main11", .on = kOpen},
};
// Art that shows a state and takes no tap says what it shows: the two small doors (the hammer
// opens them up close) and the flower locker on the final door (its lock is up close).
constexpr const char* kDoor1Words[] = {"Small door 1:\nshut", "Small door 1:\nopen"};
constexpr const char* kDoor2Words[] = {"Small door 2:\nshut", "Small door 2:\nopen"};
constexpr const char* kLockerWords[] = {"Flower locker:\nlocked", "Flower locker:\nopen"};
constexpr ClipNeed kMain12[] = {
    {.path = "Bgmain12_door1", .frames = 2, .w = 120, .h = 48, .role = kit::ClipRole::Plain, .frameWords = kDoor1Words},
    {.path = "Bgmain12_door2", .frames = 2, .w = 120, .h = 48, .role = kit::ClipRole::Plain, .frameWords = kDoor2Words},
    {.path = "fmain12_finaldoor", .frames = 6, .labels = {"a", "a1"}, .labelFrames = {1, 2}},
    {.path = "fmain12_finaldoor/f"},
    {.path = "fmain12_finaldoor/zoom62"},
    {.path = "fmain12_finaldoor/fmain12_flolocker", .frames = 2, .w = 110, .h = 48, .role = kit::ClipRole::Plain, .frameWords = kLockerWords},
    {.path = "fmain12_finaldoor/zoom64", .on = kOpen},
};

// A room hotspot named by what its view holds, where the view's own clips tell a player nothing:
// its words title the view ("Room 12, small door 1") and name it in the clues.
struct HotspotWords {
    const char* room;
    const char* hotspot;
    const char* words;
};
constexpr HotspotWords kHotspotWords[] = {
    // the two doors the hammer opens, and the two notes
    {"main12", "zoom65", "Look:\nsmall door 1"},
    {"main12", "zoom67", "Look:\nsmall door 2"},
    {"main12", "dzoom63", "Look: note 1"},
    {"main12", "dzoom66", "Look: note 2"},
};

ClipNeed hotspotNeed(const char* room, const char* hotspot) {
    for (const HotspotWords& w : kHotspotWords)
        if (std::string_view(w.room) == room && std::string_view(w.hotspot) == hotspot)
            return {.path = hotspot, .role = kit::ClipRole::Look, .words = w.words};
    return {.path = hotspot};
}

constexpr kit::SceneNeeds kOwn[] = {{"main2", kMain2},   {"main4", kMain4},   {"main7", kMain7},
                             {"main8", kMain8},   {"main10", kMain10}, {"main12", kMain12}};

// A copy takes the needs of the first close view that declares its clip; the clip alone when none does.
void addCopy(std::vector<ClipNeed>& into, const char* clip) {
    for (auto views : {closeViewNeeds1, closeViewNeeds2})
        if (std::span<const ClipNeed> copy = need_parts::clipAndBelow(views(), clip); !copy.empty()) {
            into.insert(into.end(), copy.begin(), copy.end());
            return;
        }
    into.push_back({.path = clip});
}

struct Built {
    std::deque<std::string> paths;  // made-up paths, kept in place for the needs that point at them
    std::vector<std::vector<ClipNeed>> clips;
    std::vector<kit::SceneNeeds> scenes;
};

Built build() {
    Built b;
    b.clips.reserve(roomTable().size());
    for (const RoomRow& room : roomTable()) {
        std::vector<ClipNeed>& c = b.clips.emplace_back();
        for (const char* h : room.hotspots) c.push_back(hotspotNeed(room.label, h));
        for (const kit::PickupView* p : pickupsIn(room.label)) {
            c.push_back({.path = p->clip});
            c.push_back({.path = b.paths.emplace_back(std::string(p->clip) + "/" + p->child).c_str()});
        }
        for (const kit::SceneNeeds& own : kOwn)
            if (std::string(own.label) == room.label) c.insert(c.end(), own.clips.begin(), own.clips.end());
        for (const char* copy : room.copies) addCopy(c, copy);
    }
    for (size_t k = 0; k < roomTable().size(); ++k) b.scenes.push_back({roomTable()[k].label, b.clips[k]});
    return b;
}

constexpr const char* kSounds[] = {kDoorOpen};

}  // namespace

std::span<const kit::SceneNeeds> roomNeeds() {
    static const Built built = build();
    return built.scenes;
}

std::span<const char* const> roomSounds() { return kSounds; }

}  // namespace wm::levels::level01
