/*
 * Redeems a code online and passes the bundle on to a reward panel.
 */
#include "liveops/rewards/gift_code_reward.h"

#include "liveops/rewards/reward_panel.h"
#include "online/nuvex_controller.h"

namespace corvessa {

void RedeemGiftCodeReward(const std::string& giftCode, Template view, std::function<void(std::string)> onRefused) {
    NuvexController::RedeemGiftCode(
        giftCode,
        [view = std::move(view)](Pack pack) {
            // Claimable and without an ad offer; a quit during the panel's spawn delay still
            // credits it.
            RewardPanel::Spawn(view, std::move(pack), true, {}, true, false, "default", 2);
        },
        std::move(onRefused));
}

}  // namespace corvessa
