#pragma once

#include <string_view>

#include "core/config/pack.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// The lucky wheel's prizes and the day's spin counter. The counter belongs to a local day of the year and is set
/// back to 0 only at start-up on another day: a game left open past midnight keeps the old count.
class SpinDataController : public Singleton<SpinDataController> {
public:
    static constexpr std::string_view COUNT_DAY = "CountDay_Spin";
    static constexpr std::string_view COUNT_SPIN_IN_DAY = "CountSpinInDay_LuckyWhell";
    static constexpr std::string_view PACKS_DOCUMENT = "spin_packs";
    static constexpr std::string_view RATIO_DOCUMENT = "lucky_wheel_ratio";
    static constexpr int SECTORS = 10;
    /// The price of the first paid spin of a day; each further one costs twice the one before.
    static constexpr int coinDefault = 200;

    /// Pack i is the prize of sector i.
    Packs spinPacks;

    void OnRegistered() override;

    static int countSpinInDay();
    static void SetCountSpinInDay(int count);
    static int CountDay();
    static void SetCountDay(int day);
    /// The price of the next spin after `count` spins today: free at 0, then `base` × 2^(count − 1), held at the
    /// largest coin balance once it would pass it.
    static int PriceFor(int count, int base = coinDefault);
    /// Seconds from now to 23:59:59 of today, local time.
    static double TimeCountDown();
    /// The prize of a sector; null outside the prizes.
    const Pack* PackAt(int sector) const;
};

/// Throws `DocumentError` unless each of the ten sectors has a prize.
void CheckSpinPacks(const Packs& document);

}  // namespace corvessa
