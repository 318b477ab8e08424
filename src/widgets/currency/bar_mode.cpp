/*
 * Enter gives up an earlier hold before it takes a new one, and Leave empties the reference first,
 * so leaving twice pops once.
 */
#include "widgets/currency/bar_mode.h"

#include "widgets/currency/currency_state.h"

namespace corvessa {

void BarMode::Enter(std::string mode) {
    Leave();
    bar = CurrencyState::Find();
    if (bar) change = bar->ChangeState(std::move(mode), true);
}

void BarMode::Leave() {
    const Ref<CurrencyState> held = std::exchange(bar, nullptr);
    if (held && !held->object().Doomed()) held->ReturnToPreviousState(change);
}

}  // namespace corvessa
