// strInventoryObject: name and taken flag by picture number, and the view that hands the item out.
#include "levels/level12/tables/level_tables.h"

namespace wm::levels::level12 {

namespace {

// Several items share a name ("key", "symbol", "magnet", "truck key"): they are told apart by
// picture number only. "hammer Wood" and "Symbol" keep their capitals as the bar shows them.
constexpr kit::ItemInfo kItems[] = {
    {"", nullptr, nullptr},
    {"hammer head", "hammerhead_taken1", "zoom1"},
    {"hammer Wood", "hammerwood_taken1", "zoom2"},
    {"saw", "saw_taken1", "zoom3"},
    {"saw handle", "sawhead_taken1", "zoom4"},
    {"tong", "tong_taken1", "zoom7"},
    {"scraper", "chis_taken1", "zoom8"},
    {"key", "key_taken1", "zoom9"},
    {"symbol", "symbol_taken1", "zoom10"},
    {"mirror", "photoframe_taken1", "zoom11"},
    {"fishing rod", "fishingrod_taken1", "zoom12"},
    {"stool", "table_taken1", "zoom13"},
    {"key", "key_taken2", "zoom14"},
    {"symbol", "symbol_taken2", "zoom16"},
    {"cloth", "towel_taken1", "zoom17"},
    {"bowl", "bowlfire_taken1", "zoom18"},
    {"wet cloth", "wetcloth_taken1", "zoom19"},
    {"symbol", "symbol_taken3", "zoom20"},
    {"symbol", "symbol_taken4", "zoom22"},
    {"sello tape", "cellotape_taken1", "zoom23"},
    {"cassette player", "caste_taken1", "zoom25"},
    {"handle", "greenhandle_taken1", "zoom26"},
    {"magnet", "magnet_taken1", "zoom27"},
    {"chain weight", "chainweight_taken1", "zoom28"},
    {"magnet", "magnt_taken2", "zoom28"},
    {"cutting plier", "cut_taken1", "zoom29"},
    {"box", "wbox_taken1", "zoom30"},
    {"candle", "candlelight_taken1", "zoom31"},
    {"molding cup", "coinb_taken1", "zoom32"},
    {"lighter", "liter_taken1", "zoom33"},
    {"music plate", "cdplate_taken1", "zoom35"},
    {"key", "ckey_taken1", "zoom36"},
    {"toy", nullptr, nullptr},  // no pick-up gives it
    {"net gun", "batry_taken1", "zoom38"},
    {"pot", "fpot_taken1", "zoom38"},
    {"pot with sand", "sandpot_taken1", "zoom40"},
    {"hammer", "hammer_taken1", "iner1"},
    {"key", "cutkey_taken1", "iner5"},
    {"weight", "weightkey_taken1", "iner5"},
    {"plate", "circlesqure_taken1", "iner6"},
    {"Symbol", "circlesqure_taken2", "iner6"},
    {"lever", "finalhand_taken1", "iner10"},
    {"truck key", "carkey_taken1", "zoom41"},
    {"truck key", "carkey_taken2", "zoom42"},
};

}  // namespace

std::span<const kit::ItemInfo> strInventoryObject() { return kItems; }

}  // namespace wm::levels::level12
