#include "levels/level03/tables/locks.h"

#include "kit/tables/row_named.h"

namespace wm::levels::level03 {

namespace {

// The answer lists under the class's names.
constexpr int ansarr15[] = {0, 7, 3, 8, 4};
constexpr int ansarr1[] = {0, 8, 3, 6};
constexpr int ansarr2[] = {0, 10, 9, 1, 7, 6, 5, 5, 4, 3, 12, 12, 2};
constexpr int ansarr5[] = {0, 3, 9, 5, 4};
constexpr int ansarr6[] = {0, 8, 5, 10, 7};
constexpr int ansarr7[] = {0, 4, 2, 3};
constexpr int ansarr8[] = {0, 2, 3, 1, 4};
constexpr int ansarr13[] = {0, 4, 2, 5, 3};
constexpr int ansarr14[] = {0, 3, 6, 4};
constexpr int ansarr16[] = {0, 4, 5, 4, 3};
constexpr int ansarr17[] = {0, 3, 8, 6, 10};

// clang-format off
constexpr DialLockRow kDialLocks[] = {
//   view      clip        dials answer     clue               solved            confirm              opening sound
    {"zoom2",  "m1zoom2",  4,  ansarr15, "clue_saw1",        "puz1_Corrected",  "lock1",            "episode1_cboard"},
    {"zoom6",  "m2zoom6",  3,  ansarr1,  "clue_saw2",        "puz2_Corrected",  "lock2",            "episode1_drawer"},
    {"zoom9",  "m2zoom9",  12, ansarr2,  nullptr,            "puz3_Corrected",  "lock3",            kSlide},
    {"zoom25", "m4zoom25", 4,  ansarr5,  "billbook_clicked", "puz6_Corrected",  "lock5",            kSlide},
    {"zoom26", "m4zoom26", 4,  ansarr6,  "clue_saw7",        "puz7_Corrected",  "lock6",            kSlide},
    {"zoom28", "m4zoom28", 3,  ansarr7,  "paper5_clicked",   "puz8_Corrected",  "lock7",            kSlide},
    {"zoom31", "m4zoom31", 4,  ansarr8,  "clue_saw8",        "puz9_Corrected",  "lock8",            kSlide},
    {"zoom51", "m5zoom51", 4,  ansarr13, "clue_saw9",        "puz13_Corrected", "lock12",           kSlide},
    {"zoom53", "m5zoom53", 3,  ansarr14, "button_clicked",   "puz14_Corrected", "lock13",           kSlide},
    {"zoom57", "m5zoom57", 4,  ansarr16, "clue_saw10",       "puz16_Corrected", "lock15",           kSlide},
    {"zoom59", "m5zoom59", 4,  ansarr17, "locket_clicked",   "puz17_Corrected", "m5zoom59/lock17",  kSlide},
};
// clang-format on

constexpr int code24[] = {0, 6, 8, 7, 10};
constexpr int code38[] = {0, 9, 7, 10, 4, 5};
constexpr int code47[] = {0, 4, 2, 3};
constexpr int code49[] = {0, 2, 5, 3, 6};
constexpr int code10[] = {0, 2, 4, 3, 1};

// clang-format off
constexpr CodeLockRow kCodeLocks[] = {
    {"zoom24", "m4zoom24", "lock4",  4, code24, {"clue_saw3", "clue_saw4", "clue_saw5", "clue_saw6"}, {}, "puz5_Corrected"},
    {"zoom38", "m4zoom38", "lock9",  5, code38, {"i21_hit", "i22_hit", "i23_hit", "i24_hit", "i25_hit"}, {21, 22, 23, 24, 25}, "puz10_Corrected"},
    {"zoom47", "m4zoom47", "lock10", 3, code47, {}, {42}, "puz11_Corrected"},
    {"zoom49", "m5zoom49", "lock11", 4, code49, {"button1_pressed", "button2_pressed", "button3_pressed", "button4_pressed"}, {}, "puz12_Corrected"},
    {"zoom10", "m2zoom10", "lock16", 4, code10, {"i5_hit"}, {13}, "puz18_Corrected", true},
};
// clang-format on

}  // namespace

std::span<const DialLockRow> dialLocks() { return kDialLocks; }

const DialLockRow* dialLockOf(const char* clip) {
    return kit::rowNamed<DialLockRow>(kDialLocks, &DialLockRow::clip, clip);
}

std::span<const CodeLockRow> codeLocks() { return kCodeLocks; }

const CodeLockRow* codeLockOf(const char* clip) {
    return kit::rowNamed<CodeLockRow>(kCodeLocks, &CodeLockRow::clip, clip);
}

bool codeMatches(std::span<const int> answer, std::span<const int> shown) {
    if (answer.size() != shown.size() + 1) return false;
    for (size_t k = 1; k < answer.size(); ++k)
        if (shown[k - 1] != answer[k]) return false;
    return true;
}

}  // namespace wm::levels::level03
