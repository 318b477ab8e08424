#include "liveops/vip/vip_member_data.h"

#include <algorithm>

#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"

namespace corvessa {

double VipMemberData::SaleStart() {
    // Written in one format on every device, so that a change of locale cannot make the stored start unreadable.
    return Utils::TimeStampFromText(Prefs().GetString(START_KEY, "0")).value_or(0);
}

bool VipMemberData::CheckSale(double deltaTimeSale, double timeSaleOff) {
    const double now = Utils::Now();
    const double elapsed = now - SaleStart();
    if (elapsed > deltaTimeSale) {
        Prefs().SetString(START_KEY, Utils::TimeStampToText(now));
        return true;
    }
    return elapsed < timeSaleOff;
}

void VipMemberData::OnRegistered() {
    counting = CheckSaleOff();
    // Set in both cases: run again on a living instance after its window has closed, the start-up would otherwise
    // leave the old window's seconds standing, and the lobby would show a sale tag that counts nothing down.
    timeCountDown = counting ? std::max(0.0, timeSaleOff - (Utils::Now() - SaleStart())) : 0;
}

void VipMemberData::OnUpdate() {
    if (!counting) return;
    if (timeCountDown <= 0) {
        CheckSaleOff();
        counting = false;
        return;
    }
    timeCountDown = std::max(0.0, timeSaleOff - (Utils::Now() - SaleStart()) - Time::Delta());
}

}  // namespace corvessa
