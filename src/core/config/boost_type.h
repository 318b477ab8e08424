#pragma once

#include <array>

namespace corvessa {

/// The boosts. From `MoveSpeed` on their values are reward item ids too, where `Heart` is unlimited-heart time.
enum class BoostType {
    Gem = 0,
    MoveSpeed = 1000000,
    WorkSpeed = 2000000,
    DoubleCoin = 3000000,
    Magic = 4000000,
    Candy = 5000000,
    Heart = 6000000,
    Coin = 7000000,
};

/// Those that a player stocks and uses.
inline constexpr std::array STOCKED_BOOSTS = {BoostType::MoveSpeed, BoostType::WorkSpeed, BoostType::DoubleCoin,
                                              BoostType::Magic, BoostType::Candy};

}  // namespace corvessa
