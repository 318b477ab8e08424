#pragma once

#include <optional>

namespace corvessa {

/// The place of a reward among the icons or slots of any view that shows rewards.
enum class RewardIcon { Gem, MoveSpeed, WorkSpeed, DoubleCoin, Magic, Candy, Heart, Coin, PremiumSkin };

constexpr int REWARD_ICON_COUNT = int(RewardIcon::PremiumSkin) + 1;

/// The icon of an entry of `Pack::items`, or nothing for an id that would fall outside the icons.
constexpr std::optional<RewardIcon> IconOfItem(int itemId) {
    constexpr int IDS_PER_ICON = 1000000;
    if (itemId < 0 || itemId >= REWARD_ICON_COUNT * IDS_PER_ICON) return std::nullopt;
    return RewardIcon(itemId / IDS_PER_ICON);
}

}  // namespace corvessa
