// Room copies are their own instances: a room needs only the frames and children it sets, not the
// close view's whole clip. A copy whose lock or box works in the room carries its dials and items.
#include "levels/level03/rooms/rooms_needs.h"

#include <deque>
#include <string_view>
#include <vector>

#include "levels/level03/common/need_parts.h"
#include "levels/level03/common/stateful_rows.h"
#include "levels/level03/rooms/room_table.h"

namespace wm::levels::level03 {

namespace {

using namespace need_parts;

using kit::ClipNeed;
using kit::FrameSpan;
using kit::SceneNeeds;

constexpr FrameSpan kOpen{2, 2};  // the last frame of a two-frame copy
constexpr double kSmall = 16;
// A copy's dials turn in the room as in its view; marked so, its "Locked" stands on their frames only
// and is gone once the copy shows itself open.
constexpr kit::ClipRole kCopyDial = kit::ClipRole::Dial;
// their numbers drawn for the copy's own size, as small as the room draws it
constexpr const char* kDialNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"};

// A text box: "s1" on frame 1, the message with btn on frame 2, closed on frame 3.
constexpr ClipNeed kPop1[] = {
    {.path = "pop1", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .w = 200, .h = 80, .overlay = true,
     .words = "Locked in the jewellery shop.\nEvery code is written somewhere:\nlook closely at all you find."},
    {.path = "pop1/btn", .on = {2, 2}, .role = kit::ClipRole::Back, .words = "Close"},
};
constexpr ClipNeed kPop2[] = {
    {.path = "pop2", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .w = 200, .h = 80, .overlay = true,
     .words = "The cabinets of this room\nopen with a tap, in any order."},
    {.path = "pop2/btn", .on = {2, 2}, .role = kit::ClipRole::Back, .words = "Close"},
};
constexpr ClipNeed kPop3[] = {
    {.path = "pop3", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}, .w = 200, .h = 80, .overlay = true,
     .words = "The way out is near."},
    {.path = "pop3/btn", .on = {2, 2}, .role = kit::ClipRole::Back, .words = "Close"},
};

// --- main1
constexpr ClipNeed kMain1[] = {
    // closed on frame 1, half open at "s2", open at "s3" with the way to main2
    {.path = "m1zoom4", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m1zoom4/zoom4", .on = {1, 2}, .role = kit::ClipRole::Look, .words = "door"},
    {.path = "m1zoom4/main2", .on = {3, 3}, .role = kit::ClipRole::Way},
};

// --- main2
constexpr ClipNeed kMain2[] = {
    {.path = "m2zoom10"},
    {.path = "m2zoom10/n", .count = 4, .frames = 5, .w = kSmall, .h = kSmall},
    {.path = "m2zoom10/l", .frames = 2},
    {.path = "m2zoom8", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m2zoom8/zoom8", .on = {1, 2}, .role = kit::ClipRole::Look, .words = "door"},
    {.path = "m2zoom8/main3", .on = {3, 3}, .role = kit::ClipRole::Way},
};

// --- main3
constexpr ClipNeed kMain3[] = {
    {.path = "m3zoom15/a1", .frames = 2, .on = kFirst},
    {.path = "m3zoom16", .frames = 2}, {.path = "m3zoom16/zoom16", .role = kit::ClipRole::Look, .words = "tile box"},
    {.path = "m3zoom16/obj1", .on = kOpen, .role = kit::ClipRole::Pickup, .words = "Take\nkey"},
    {.path = "m3zoom19", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m3zoom19/zoom19", .role = kit::ClipRole::Look, .words = "lift"},
};

// --- main4: ten cabinets, each with the hotspot and the contents of its close view, and the exit
constexpr FrameSpan kCabinetOpen{3, 3};
// closed, a door says what a tap does; open, the hotspot of what lies behind it stands there
constexpr const char* kCabinetWords[] = {"Tap to open", "Tap to open"};
constexpr ClipNeed kCabinets[] = {
    {.path = "m4door1", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door1/zoom40", .on = kCabinetOpen}, {.path = "m4door1/m4zoom40", .w = kSmall, .h = kSmall},
    {.path = "m4door2", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door2/zoom34", .on = kCabinetOpen}, {.path = "m4door2/m4zoom34", .w = kSmall, .h = kSmall},
    {.path = "m4door3", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door3/zoom33", .on = kCabinetOpen}, {.path = "m4door3/m4zoom33", .w = kSmall, .h = kSmall},
    {.path = "m4door4", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door4/zoom41", .on = kCabinetOpen}, {.path = "m4door4/m4zoom41", .w = kSmall, .h = kSmall},
    {.path = "m4door5", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door5/zoom42", .on = kCabinetOpen}, {.path = "m4door5/m4zoom42", .w = kSmall, .h = kSmall},
    {.path = "m4door6", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door6/zoom43", .on = kCabinetOpen}, {.path = "m4door6/m4zoom43", .w = kSmall, .h = kSmall},
    {.path = "m4door7", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door7/zoom44", .on = kCabinetOpen}, {.path = "m4door7/m4zoom44", .w = kSmall, .h = kSmall},
    {.path = "m4door8", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door8/zoom35", .on = kCabinetOpen}, {.path = "m4door8/m4zoom35", .w = kSmall, .h = kSmall},
    {.path = "m4door9", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door9/zoom32", .on = kCabinetOpen}, {.path = "m4door9/m4zoom32", .w = kSmall, .h = kSmall},
    {.path = "m4door10", .frames = 3, .frameWords = kCabinetWords}, {.path = "m4door10/zoom36", .on = kCabinetOpen}, {.path = "m4door10/m4zoom36", .w = kSmall, .h = kSmall},
    {.path = "m4door11", .frames = 3}, {.path = "m4door11/main5", .on = kCabinetOpen},
};
constexpr ClipNeed kMain4[] = {
    // views named by what they are: what lies in them is used there, not found
    {.path = "zoom37", .role = kit::ClipRole::Look, .words = "jewel machine"},
    {.path = "zoom46", .role = kit::ClipRole::Look, .words = "card reader"},
    // the lock the jewels open, named apart from the 3-dial key lock that holds a key too
    {.path = "zoom38", .role = kit::ClipRole::Look, .words = "jewel lock"},
    {.path = "m4zoom37", .frames = 3, .labels = {"s1", "s2", "s3"}, .labelFrames = {1, 2, 3}},
    {.path = "m5zoom55", .frames = 2}, {.path = "m5zoom55/obj1", .on = kOpen},
};

// --- main5
constexpr ClipNeed kMain5[] = {
    {.path = "zoom54", .role = kit::ClipRole::Look, .words = "battery box"},
    {.path = "m5zoom48"}, {.path = "m5zoom48/a", .count = 4, .frames = 2, .w = kSmall, .h = kSmall},
    {.path = "m5zoom52", .frames = 2}, {.path = "m5zoom52/a1", .frames = 2, .on = kFirst}, {.path = "m5zoom52/obj1", .on = kOpen, .role = kit::ClipRole::Pickup, .words = "Take\ntoy machine"},
    {.path = "m5zoom59", .frames = 4, .labels = {"s1", "s2", "s3", "s4"}, .labelFrames = {1, 2, 3, 4}},
    {.path = "m5zoom59/n", .count = 4, .frames = 11, .on = kFirst, .w = kSmall, .h = kSmall},
    {.path = "m5zoom59/lock17", .frames = 2, .on = kFirst},
    {.path = "m5zoom59/oc", .on = {2, 4}},
    {.path = "m5zoom50", .frames = 2}, {.path = "m5zoom50/zoom50", .role = kit::ClipRole::Look}, {.path = "m5zoom50/obj1", .on = kOpen, .role = kit::ClipRole::Pickup, .words = "Take\nbox"},
    {.path = "m5zoom56", .frames = 2}, {.path = "m5zoom56/zoom56", .on = kFirst, .role = kit::ClipRole::Look}, {.path = "m5zoom56/obj1", .on = kOpen, .role = kit::ClipRole::Pickup, .words = "Take\nframe"},
};

// --- main6, main7: the rope's animation a1 inside a is the way out
constexpr ClipNeed kMain7[] = {
    {.path = "rope", .role = kit::ClipRole::Plain},
    {.path = "rope/a", .role = kit::ClipRole::Plain},
    {.path = "rope/a/a1", .frames = 12, .role = kit::ClipRole::Plain},
};

// The rooms' copies of the stateful clips: a lock's items on its last frame, a clip a click opens
// waiting at "s1", one a drop opens on two frames.
constexpr kit::StatefulArt kCopies[] = {
    {.reward = {.on = kEnd}, .inRoom = true, .only = kit::Opens::ByLock},
    {.clip = ClipNeed{.frames = 3, .labels = {"s1"}, .labelFrames = {1}}, .reward = {.on = kEnd}, .inRoom = true,
     .only = kit::Opens::ByClick, .openLabelAt = 2},
    {.clip = ClipNeed{.frames = 2}, .reward = {.on = kOpen}, .inRoom = true, .only = kit::Opens::ByDrop},
};

constexpr SceneNeeds kScenes[] = {
    {"main1", kMain1}, {"main1", kPop1}, {"main2", kMain2}, {"main3", kMain3}, {"main4", kMain4},
    {"main4", kCabinets}, {"main4", kPop2}, {"main5", kMain5}, {"main6", kPop3},
    {"main7", kMain7},
};

}  // namespace

// Each room's hotspots and the item lying in it, and its copies of lock clips (waiting at "s1",
// open from "s2") with their dials, from the room and lock rows; then the rooms' own needs.
std::span<const kit::SceneNeeds> roomSceneNeeds() {
    static const std::vector<SceneNeeds> scenes = [] {
        static std::deque<std::vector<ClipNeed>> clips;
        const ClipNeed dials{.on = kFirst, .w = kSmall, .h = kSmall, .role = kCopyDial, .frameWords = kDialNumbers};
        const kit::LockArt copyArt{.clip = ClipNeed{.frames = 3, .labels = {"s1", "s2"}, .labelFrames = {1, 2}}, .dials = dials};
        // a code lock's copy shows itself open on its second frame, its item there
        const kit::LockArt codeCopyArt{.clip = ClipNeed{.frames = 2}, .dials = dials, .framesPastAnswer = true};
        std::vector<SceneNeeds> v;
        for (const RoomRow& room : roomRows()) {
            std::vector<ClipNeed>& c = clips.emplace_back();
            for (const char* h : room.hotspots)
                if (h) c.push_back({.path = h});
            if (room.gone.clip) c.push_back({.path = room.gone.clip});
            v.push_back({room.room, c});
            for (const DialLockRow& lock : dialLocks())
                for (const char* copy : room.copies)
                    if (copy && std::string_view(copy) == lock.clip)
                        for (const SceneNeeds& s : kit::lockNeeds({&lock, 1}, copyArt)) v.push_back({room.room, s.clips});
        }
        kit::addScenes(v, codeLockNeeds(codeCopyArt, {.on = kOpen}, true));
        for (const kit::StatefulArt& art : kCopies) kit::addScenes(v, kit::statefulNeeds(statefulClips().rows, art));
        v.insert(v.end(), std::begin(kScenes), std::end(kScenes));
        return v;
    }();
    return scenes;
}

}  // namespace wm::levels::level03
