// Close views whose clip waits on its first frame until a drop, a click or a dial lock opens it,
// and whose last frame hands out a reward, records a clue or leads back into the room.
#include "levels/level01/views/a/handlers.h"
#include "levels/level01/tables/level01_tables.h"
#include "levels/level01/tables/sounds.h"

namespace wm::levels::level01 {

namespace {

using kit::Opens;

// The two-dial lock behind the power box's door: no confirm button, it checks after every dial
// click (fmain1_power_Pwr_startfun and fmain1_power_Pwr_stopfun).
constexpr kit::StatefulClip kPowerLock{.view = "zoom5", .clip = "Pwr", .opens = Opens::ByLock,
                                       .doneFlag = "num21_Corrected", .lock = "ansarr21", .confirm = nullptr};

// First-frame and last-frame callbacks: <clip>_startfun and <clip>_stopfun; fmain5_lock2's are
// fmain5_lock2_startfun1 and fmain5_lock2_stopfun1, fmain6_key1's sfmain6_key1_locker2 and
// fmain6_key1_locker2.
constexpr kit::StatefulClip kViews[] = {
    // the key opens the power box's door (fmain1_power_startfun and fmain1_power_stopfun)
    {.view = "zoom5", .back = "main1", .clip = "fmain1_power", .doneFlag = "i24_Hit", .inside = &kPowerLock},
    {.view = "zoom11", .back = "main2", .clip = "fmain2_numlock", .opens = Opens::ByLock,
     .doneFlag = "num1_Corrected", .sound = kSlide, .openLabel = "s", .lock = "ansarr1",
     .rewards = {{{"oc", 16, "rod_taken1"}}}},
    {.view = "zoom15", .back = "main2", .clip = "fmain2_numlock2", .opens = Opens::ByLock,
     .doneFlag = "num2_Corrected", .sound = kSlide, .openLabel = "s", .lock = "ansarr2",
     .rewards = {{{"oc", 18, "key_taken1"}}}},
    {.view = "zoom16", .back = "main2", .clip = "fmain2_key", .doneFlag = "i18_Hit", .returnTo = {"main2"}},
    {.view = "zoom20", .back = "main2", .clip = "fmain2_post", .opens = Opens::ByClick,
     .doneFlag = "postclick_squre", .clickArea = "f", .setsFlag = "Clue6_Saw"},
    {.view = "zoom21", .back = "main2", .clip = "fmain2_dog", .doneFlag = "i2_Hit",
     .rewards = {{{"oc", 19, "jug_taken1"}}}},
    {.view = "zoom25", .back = "main2", .clip = "fmain2_weight", .opens = Opens::ByClick,
     .doneFlag = "moveclick_cone", .sound = kSlide, .clickArea = "f", .rewards = {{{"oc", 20, "gloves_taken1"}}}},
    {.view = "zoom26", .back = "main5", .clip = "fmain5_lock1", .opens = Opens::ByLock,
     .doneFlag = "num10_Corrected", .sound = kSlide, .lock = "ansarr10", .confirm = "Lock1",
     .rewards = {{{"oc", 21, "walkytalky_taken1"}}}},
    {.view = "zoom27", .back = "main5", .clip = "fmain5_lock2", .opens = Opens::ByLock,
     .doneFlag = "num3_Corrected", .lock = "ansarr3", .rewards = {{{"oc1", 22, "multikey_taken1"}}}},
    {.view = "zoom29", .back = "main5", .clip = "fmain5_lock3", .opens = Opens::ByLock,
     .doneFlag = "num4_Corrected", .sound = kDrawerOpening, .lock = "ansarr4",
     .rewards = {{{"oc", 24, "cupkey_taken2"}}}},
    {.view = "zoom30", .back = "main5", .clip = "fmain5_lock4", .opens = Opens::ByLock,
     .doneFlag = "num5_Corrected", .sound = kDrawerOpening, .lock = "ansarr5",
     .rewards = {{{"oc", 25, "squre_taken5"}}}},
    {.view = "zoom31", .back = "main4", .clip = "fmain6_key1", .doneFlag = "i22_Hit", .returnTo = {"main4"}},
    {.view = "zoom32", .back = "main6", .clip = "fmain6_lock1", .opens = Opens::ByLock,
     .doneFlag = "num6_Corrected", .sound = kDrawerOpening, .lock = "ansarr6",
     .rewards = {{{"oc", 26, "saw_taken1"}}}},
};

constexpr kit::StatefulClips kSet{.rows = kViews, .lockOf = lockOfRow};

}  // namespace

const kit::StatefulClips& statefulViews1() { return kSet; }

}  // namespace wm::levels::level01
