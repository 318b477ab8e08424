#pragma once

#include <functional>
#include <string>

#include "engine/runtime/scenes.h"

namespace corvessa {

/// Redeems a gift code with the backend, and hands its bundle out through a copy of the reward panel `view`, which
/// opens the box and credits the bundle to the save. A code that the backend refuses gives its reason to `onRefused`.
void RedeemGiftCodeReward(const std::string& giftCode, Template view, std::function<void(std::string)> onRefused);

}  // namespace corvessa
