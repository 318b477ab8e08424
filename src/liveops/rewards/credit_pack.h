#pragma once

#include "core/config/pack.h"

namespace corvessa {

/// Adds a pack's gems, coins, unlimited hearts and boosts, each times `multiplier`, to the save record, and saves.
/// Sums saturate, and a reward never takes anything away. Skins, analytics and messages are left to the caller.
void CreditPack(const Pack& pack, int multiplier = 1);

}  // namespace corvessa
