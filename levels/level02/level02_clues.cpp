// Each clue names its lock by the room whose close view holds it and gives the code as the dials
// show it, their frame numbers; the four notes of the cash give a dial each.
#include "levels/level02/level02_clues.h"

#include <string>
#include <string_view>

#include "kit/manifest/clue_words.h"
#include "levels/level02/rooms/rooms_needs.h"
#include "levels/level02/tables/dial_locks.h"

namespace wm::levels::level02 {

namespace {

std::string_view lastName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "Room 4" for a close view whose hotspot stands in "main4".
std::string placeOf(std::string_view view) {
    for (const kit::SceneNeeds& room : roomSceneNeeds())
        for (const kit::ClipNeed& c : room.clips)
            if (room.label[0] == 'm' && lastName(c.path) == view) return "Room " + std::string(room.label).substr(4);
    return "A";
}

std::string code(const char* scene) {
    const DialLockRow& row = *dialLockOf(scene);
    return placeOf(scene) + " lock: " + kit::dialWords(row.answer.subspan(1));
}

// Note k of the cash tells dial k of the lock of "zoom49".
std::string note(int k) {
    const DialLockRow& row = *dialLockOf("zoom49");
    return placeOf("zoom49") + " lock, " + kit::partWords(k, "dial", std::to_string(row.answer[static_cast<size_t>(k)]));
}

using kit::ClueNeed;

constexpr ClueNeed kClues[] = {
    {.scene = "zoom2", .path = "clue", .words = [] { return code("zoom3"); }},
    {.scene = "zoom4", .path = "puzz4/clue", .words = [] { return code("zoom5"); }},
    {.scene = "zoom22", .path = "puzz22/clue", .words = [] { return code("zoom10"); }},
    {.scene = "zoom13", .path = "clue", .words = [] { return code("zoom14"); }},
    {.scene = "zoom15", .path = "puzz15/clue", .words = [] { return code("zoom16"); }},
    {.scene = "zoom17", .path = "puzz17/clue", .words = [] { return code("zoom18"); }},
    {.scene = "iner1", .path = "clue", .words = [] { return code("zoom22"); }},
    {.scene = "iner5", .path = "clue", .words = [] { return code("zoom31"); }},
    {.scene = "iner7", .path = "puzin7/clue", .words = [] { return code("zoom33"); }},
    {.scene = "zoom38", .path = "puzz38/clue", .words = [] { return "Once the four boxes are in, " + code("zoom39"); }},
    {.scene = "iner8", .path = "puzin8/clue", .words = [] { return code("zoom46"); }},
    {.scene = "iner9", .path = "clue", .words = [] { return code("zoom47"); }},
    {.scene = "iner10", .path = "puzin10/m1", .frame = 2, .words = [] { return note(1); }},
    {.scene = "iner10", .path = "puzin10/m2", .frame = 2, .words = [] { return note(2); }},
    {.scene = "iner10", .path = "puzin10/m3", .frame = 2, .words = [] { return note(3); }},
    {.scene = "iner10", .path = "puzin10/m4", .frame = 2, .words = [] { return note(4); }},
    {.scene = "iner2", .path = "clue", .words = [] { return code("zoom52"); }},
    {.scene = "zoom51", .path = "puzz51/clue", .words = [] { return code("zoom54"); }},
    {.scene = "zoom57", .path = "puzz57/clue", .words = [] { return code("zoom55"); }},
};

}  // namespace

std::span<const kit::ClueNeed> clueNeeds() { return kClues; }

}  // namespace wm::levels::level02
