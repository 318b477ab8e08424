#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"

namespace corvessa {

/// The place of a reward among the icons or slots of any view that shows rewards.
enum class RewardIcon { Gem, MoveSpeed, WorkSpeed, DoubleCoin, Magic, Candy, Heart, Coin, PremiumSkin };

constexpr int REWARD_ICON_COUNT = int(RewardIcon::PremiumSkin) + 1;

/// The picture of each reward icon, by `RewardIcon`.
constexpr std::array<std::string_view, REWARD_ICON_COUNT> REWARD_ICON_SPRITES = {
    "SpriteItems/gem",           "SpriteItems/boost_1000000", "SpriteItems/boost_2000000",
    "SpriteItems/boost_3000000", "SpriteItems/boost_4000000", "SpriteItems/boost_5000000",
    "SpriteItems/boost_6000000", "SpriteItems/coin",          "SpriteItems/premium_skin"};

/// The same pictures, looked up, for the views that pick an icon by its index.
inline std::vector<const Sprite*> RewardIconSprites() {
    std::vector<const Sprite*> sprites;
    sprites.reserve(REWARD_ICON_SPRITES.size());
    for (const std::string_view name : REWARD_ICON_SPRITES) sprites.push_back(FindSprite(name));
    return sprites;
}

/// The icon of an entry of `Pack::items`, or nothing for an id that would fall outside the icons.
constexpr std::optional<RewardIcon> IconOfItem(int itemId) {
    constexpr int IDS_PER_ICON = 1000000;
    if (itemId < 0 || itemId >= REWARD_ICON_COUNT * IDS_PER_ICON) return std::nullopt;
    return RewardIcon(itemId / IDS_PER_ICON);
}

}  // namespace corvessa
