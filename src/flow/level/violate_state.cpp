/*
 * Works out why play stopped and shows the matching picture and text each time the panel opens.
 */
#include "flow/level/violate_state.h"

#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "flow/game_controller.h"
#include "simulation/customers/customer_factory.h"

namespace corvessa {

int ViolatePanelState::ReasonOf(GameController& game) {
    const auto factory = CustomerFactory::Find();
    if (factory && factory->totalCompletedCustomer >= game.TotalCustomers()) return ALL_GUESTS_DONE;
    if (game.RemainTime() <= 0) return TIME_UP;
    // The violated id is used directly as the reason, so condition ids must agree with the values
    // of Reason.
    if (game.IsConditionViolate()) return game.violatedId;
    return GUEST_LOST;
}

void ViolatePanelState::OnEnable() {
    object().Need<Animator>().Restart("Appear");
    const auto game = GameController::Find();
    if (!game) return;
    const int reason = ReasonOf(*game);
    // A reason without a picture keeps the previous icon but still gets its text: time up, reason
    // 3, reads "violate_panel_3".
    if (violateIcon && reason < int(violateSprites.size())) violateIcon->sprite = violateSprites[std::size_t(reason)];
    if (description) description->SetText(Tr(fmt::format("violate_panel_{}", reason)));
}

}  // namespace corvessa
