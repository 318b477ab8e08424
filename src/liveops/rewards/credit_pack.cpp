#include "liveops/rewards/credit_pack.h"

#include <algorithm>

#include "core/save/data_controller.h"
#include "engine/base/saturate.h"

namespace corvessa {

void CreditPack(const Pack& pack, int multiplier) {
    const auto share = [multiplier](int amount) { return SaturatingMultiply(std::max(amount, 0), multiplier); };
    DataController& data = *DataController::Instance();

    if (pack.gem > 0) data.AddGem(share(pack.gem));
    if (pack.coin > 0) data.AddCoin(share(pack.coin));
    for (std::size_t i = 0; i < pack.items.size(); ++i) data.AddBoost(pack.items[i], share(pack.AmountAt(i)));
    // Also for no time at all: this is the save that even an empty pack gets.
    data.AddUnlimitedHeartDuration(share(pack.unlimitedHeartTime));
}

}  // namespace corvessa
