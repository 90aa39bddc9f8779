#include "levels/level11/tables/wheel_transfer.h"

namespace wm::levels::level11 {

namespace {

// arraya1: every wheel starts on the kinds 1 to 6 in place order
constexpr int kStart[] = {0, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
constexpr int kWheel1[] = {1, 2, 3, 4, 5, 6};
constexpr int kWheel2[] = {7, 8, 9, 10, 11, 12};
constexpr int kWheel3[] = {13, 14, 15, 16, 17, 18};
constexpr std::span<const int> kWheels[] = {kWheel1, kWheel2, kWheel3};

// leftFunc: wheel 1's kinds 3, 4, 2, 6 fill the middle kinds 1, 2, 3, 5
constexpr kit::TransferRow kLeft[] = {{3, 1, 7, 7}, {4, 2, 7, 8}, {2, 3, 7, 9}, {6, 5, 7, 11}};
// rightFunc: wheel 3's kinds 5, 3 fill the middle kinds 4, 6
constexpr kit::TransferRow kRight[] = {{5, 4, 7, 10}, {3, 6, 7, 12}};
constexpr kit::TransferButton kButtons[] = {{.from = 3, .to = 12, .rows = kLeft},
                                            {.from = 18, .to = 9, .rows = kRight}};

constexpr kit::RingTransferTable kTable{
    .rings = {.start = kStart, .goal = {}, .rings = kWheels},
    .transfers = kButtons,
    .goalPlaces = kWheel2,
    .goalFrom = 7,
    .goalTo = 12,
};

}  // namespace

const kit::RingTransferTable& wheelTransfer() { return kTable; }

}  // namespace wm::levels::level11
