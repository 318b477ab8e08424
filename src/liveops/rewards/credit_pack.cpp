#include "liveops/rewards/credit_pack.h"

#include <algorithm>

#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/saturate.h"

namespace corvessa {
namespace {

/// Setting the duration restarts its clock, so adding to the stored figure would bring back time that has been used.
int UnlimitedHeartSecondsLeft(const GameData& record) {
    const int elapsed = std::max(SaturateToInt(Utils::Now() - record.unlimitedHeartTimeStamp), 0);
    return std::max(SaturatingSubtract(record.unlimitedHeartDuration, elapsed), 0);
}

}  // namespace

void CreditPack(const Pack& pack, int multiplier) {
    const auto share = [multiplier](int amount) { return SaturatingMultiply(std::max(amount, 0), multiplier); };
    DataController& data = *DataController::Instance();

    if (pack.gem > 0) data.AddGem(share(pack.gem));
    if (pack.coin > 0) data.AddCoin(share(pack.coin));
    for (std::size_t i = 0; i < pack.items.size(); ++i) data.AddBoost(pack.items[i], share(pack.AmountAt(i)));
    // Also for no time at all: this is the save that even an empty pack gets.
    data.SetUnlimitedHeartDuration(
        SaturatingAdd(UnlimitedHeartSecondsLeft(data.gameData), share(pack.unlimitedHeartTime)));
}

}  // namespace corvessa
