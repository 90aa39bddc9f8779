/*
 * Turns a refusal known at start into a transfer that fails with the given reason when first
 * stepped, inside a poll.
 */
#include "runtime/net/transfer.h"

namespace wm::rt {
namespace {

class RefusedTransfer final : public Transfer {
public:
    explicit RefusedTransfer(std::string why) : why_(std::move(why)) {}
    void step() override { fail(why_); }

private:
    std::string why_;
};

}  // namespace

std::unique_ptr<Transfer> makeRefusedTransfer(std::string why) {
    return std::make_unique<RefusedTransfer>(std::move(why));
}

}  // namespace wm::rt
