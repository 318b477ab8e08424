#pragma once

#include <string_view>

namespace corvessa {

/// The ids of the packs that the game knows by name.
namespace Constant {
inline constexpr std::string_view IdPackVipmember = "vip_member";
inline constexpr std::string_view IdPackVipmemberSale = "vip_member_sale";
}  // namespace Constant

/// The reward item ids below those of `BoostType`, as packs, gift boxes and prices use them.
namespace RewardId {
inline constexpr int COIN = 0;
inline constexpr int GEM = 1;
/// A day without interstitial ads.
inline constexpr int NO_ADS = 2;
}  // namespace RewardId

}  // namespace corvessa
