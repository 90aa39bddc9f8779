// Room copies are their own instances: a room needs only the frames and children it sets, not
// the close view's whole clip. Hotspots, copies, doors, item close-ups and clue pictures are rows;
// here what the rows do not say.
#include "levels/level10/rooms/rooms_needs.h"

#include "kit/manifest/table_needs.h"
#include "levels/level10/common/need_parts.h"
#include "levels/level10/rooms/room_rows.h"
#include "levels/level10/tables/level_tables.h"

namespace wm::levels::level10 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::SceneNeeds;

constexpr double kHole = 16;

// A copy with steps opens on frame 2, or goes through its stages from "a1"; its items lie at its
// last frame, its places on frame 1.
constexpr kit::CopyArt kCopyArt{.clip = {.frames = 2},
                                .places = {.on = kFirst, .w = kHole, .h = kHole},
                                .itemsTaken = ClipNeed{.on = kEnd},
                                .firstStage = "a1"};
constexpr kit::DoorArt kDoorArt{.clip = {.frames = 2, .w = 80, .h = 120}, .shut = {.on = kFirst}, .open = {.on = kEnd}};
// An item close-up's clip waits on frame 1; one opened by a tap plays from "a1" (frame 2).
constexpr kit::StatefulArt kTapped{.clip = ClipNeed{.frames = 4, .w = 160, .h = 120}, .reward = {.on = kEnd},
                                   .only = kit::Opens::ByClick, .openLabelAt = 2};
constexpr kit::StatefulArt kDropped{.clip = ClipNeed{.frames = 4, .w = 160, .h = 120}, .reward = {.on = kEnd},
                                    .only = kit::Opens::ByDrop};
constexpr ClipNeed kClose[] = {{.path = "closeBtn"}};

// The copies' stopped children.
constexpr ClipNeed kCopies2[] = {
    {.path = "puzz15/arrow1", .frames = 4, .on = {3, 3}},
    {.path = "puzz17/arowmark", .frames = 3, .on = {2, 3}},
};
// what each text box tells, on its first frame only: frame 2 is the box closed
constexpr const char* kBox1Words[] = {"Locked in! Find the way out of the house."};
constexpr ClipNeed kBox1[] = {
    {.path = "main1pop", .frames = 2, .w = 120, .h = 60, .overlay = true, .frameWords = kBox1Words},
    {.path = "main1pop/btn", .on = kFirst},
};
constexpr const char* kBox3Words[] = {"Look closely: the way on is hidden in this room."};
constexpr ClipNeed kBox3[] = {
    {.path = "main3pop", .frames = 2, .w = 120, .h = 60, .overlay = true, .frameWords = kBox3Words},
    {.path = "main3pop/btn", .on = kFirst},
};
// The hook with rope swings across over frames 2 to the last.
constexpr ClipNeed kHook[] = {{.path = "hookanim", .frames = 4, .w = 60, .h = 60}};
// main6: the final tap
constexpr ClipNeed kTap6[] = {{.path = "puzzm6", .w = 80, .h = 80}};

// open at "a2" (frame 5), waiting for the battery; full at "a3", its last frame
constexpr ClipNeed kRemote2[] = {
    {.path = "inpuz2", .frames = 7, .labels = {"a1", "a2", "a3"}, .labelFrames = {2, 5, 7}, .w = 160, .h = 120},
};
constexpr ClipNeed kBook3[] = {
    {.path = "inpuz3", .frames = 9, .labels = {"a1", "a2", "a3", "a4", "a5"}, .labelFrames = {1, 3, 5, 7, 9},
     .w = 200, .h = 140},
    {.path = "inpuz3/h1", .on = {3, 3}},
    {.path = "inpuz3/h2", .on = {5, 5}},
    {.path = "inpuz3/h3", .on = {7, 7}},
};
// the mobile opens onto its clue paper at "a2", its last frame
constexpr ClipNeed kMobile6[] = {
    {.path = "inpuz6", .frames = 4, .labels = {"a1", "a2"}, .labelFrames = {2, 4}, .w = 160, .h = 120},
    {.path = "inpuz6/mc", .on = kEnd},
};

constexpr SceneNeeds kScenes[] = {
    {"main1", kBox1}, {"main2", kCopies2}, {"main3", kBox3}, {"main4", kHook}, {"main6", kTap6},
    {"iner2", kRemote2}, {"iner3", kBook3}, {"iner6", kMobile6},
};

}  // namespace

std::span<const kit::SceneNeeds> roomSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = [] {
        std::vector<std::pair<const char*, const char*>> hotspots;
        for (const RoomRow& room : roomRows())
            for (const char* h : room.hotspots) hotspots.emplace_back(room.label, h);
        std::vector<SceneNeeds> v = kit::needsAt(hotspots, {});
        for (const RoomRow& room : roomRows()) v.push_back(kit::roomCopyNeeds(room.label, room.copies, kCopyArt));
        kit::addScenes(v, kit::doorNeeds(roomDoors().rows, kDoorArt));
        kit::addScenes(v, kit::eachRow(closeUps(), &kit::CloseUp::label, kClose));
        kit::addScenes(v, kit::statefulNeeds(closeUpRows().clips, kTapped));
        kit::addScenes(v, kit::statefulNeeds(closeUpRows().clips, kDropped));
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        kit::addScenes(v, cluePictures(roomScenes()));
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level10
