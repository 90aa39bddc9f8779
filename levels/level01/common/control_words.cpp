#include "levels/level01/common/control_words.h"

#include <deque>
#include <string_view>

namespace wm::levels::level01::need_parts {

namespace {

struct ControlWords {
    const char* scene;
    const char* path;
    const char* words;
};

// By what each handler plays: a card turned to its back, a box or cupboard opened onto what it
// holds, the walkie talkie switched on to speak its code, the paper boat unfolded to its picture,
// the sliding tiles' two doors, the handle turned once the lever is in.
constexpr ControlWords kWords[] = {
    {"iner1", "finer1_card/f", "Turn over"},
    {"iner2", "finer2_book/mc1", "Open"},
    {"iner3", "finer3_box/f", "Open"},
    {"iner5", "finer5_gloves/f", "Look inside"},
    {"iner6", "finer6_walky/f", "Switch on"},
    {"iner10", "finer10_cup/f", "Look inside"},
    {"iner11", "finer11_boat/f", "Unfold"},
    {"iner13", "fmain9_box/btn", "Press"},
    {"zoom20", "fmain2_post/f", "Open"},
    {"zoom25", "fmain2_weight/f", "Lift"},
    {"zoom33", "fmain6_key2/L", "Open the lid"},
    {"zoom38", "fmain7_cupboard/f", "Open"},
    {"zoom54", "fmain10_box3/f", "Open"},
    {"zoom46", "fmain9_puz1/mc1", "Open the first door"},
    {"zoom46", "fmain9_puz1/mc2", "Open the second door"},
    {"zoom60", "fmain12_handle/mk", "Turn the handle"},
};

}  // namespace

std::vector<kit::SceneNeeds> withControlWords(std::vector<kit::SceneNeeds> scenes) {
    static std::deque<std::vector<kit::ClipNeed>> kept;
    for (kit::SceneNeeds& s : scenes) {
        std::vector<kit::ClipNeed> clips(s.clips.begin(), s.clips.end());
        bool changed = false;
        for (kit::ClipNeed& c : clips)
            for (const ControlWords& w : kWords)
                if (std::string_view(s.label) == w.scene && c.path && std::string_view(c.path) == w.path) {
                    c.words = w.words;
                    changed = true;
                }
        if (changed) s.clips = kept.emplace_back(std::move(clips));
    }
    return scenes;
}

}  // namespace wm::levels::level01::need_parts
