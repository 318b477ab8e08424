#pragma once

#include <string_view>

#include "engine/runtime/singleton.h"

namespace corvessa {

/// The VIP membership's sale: a window of `timeSaleOff` seconds at the sale price, of which a new one opens at the
/// first check made more than `deltaTimeSale` seconds after the last one opened. Windows open only when something
/// checks, so the start of a window is the time of the check that opened it.
class VipMemberData : public Singleton<VipMemberData> {
public:
    /// The start of the running window, as a time stamp in text.
    static constexpr std::string_view START_KEY = "TimeStartSale_VipMember";
    /// When the lobby last offered the popup by itself.
    static constexpr std::string_view LOBBY_POPUP_KEY = "vip_member_timestamp";
    static constexpr double DEFAULT_DELTA_TIME_SALE = 604800;
    static constexpr double DEFAULT_TIME_SALE_OFF = 172800;

    double deltaTimeSale = DEFAULT_DELTA_TIME_SALE;
    double timeSaleOff = DEFAULT_TIME_SALE_OFF;
    /// Seconds left in the running window, never below 0. Counts only from the start of the game on.
    double timeCountDown = 0;

    void OnRegistered() override;
    void OnUpdate() override;

    /// Whether a window is open now; opens one when it is due.
    bool CheckSaleOff() const { return CheckSale(deltaTimeSale, timeSaleOff); }

    /// The rule itself, for the popup, which applies its own periods.
    static bool CheckSale(double deltaTimeSale, double timeSaleOff);
    /// The time stamp at which the running (or last) window opened; 0 when none ever did or the text is unreadable.
    static double SaleStart();

private:
    bool counting = false;
};

}  // namespace corvessa
