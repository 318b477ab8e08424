#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/pack.h"
#include "engine/base/random.h"
#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"

namespace corvessa {

/// One exchange offer of the market's configuration. An amount is either a range, from its first value up to but not
/// including its second, or its one value.
struct MarketModelChange {
    int idPack = 0;
    /// What is given: 0 coins, 1 gems, 2 a day without interstitial ads, a boost, or 6000000 unlimited hearts (s).
    int idItem = 0;
    std::vector<int> amountItem;
    /// How it is paid: 0 coins, 1 gems, 2 a rewarded video.
    int idItemChange = 0;
    std::vector<int> amountItemChange;
    JSON_FIELDS(idPack, idItem, amountItem, idItemChange, amountItemChange)
};

/// The market's configuration: the offers of exchange slots 1 to 3. The fourth list is carried, never read.
struct MarketData {
    std::vector<MarketModelChange> arrPackChange1;
    std::vector<MarketModelChange> arrPackChange2;
    std::vector<MarketModelChange> arrPackChange3;
    std::vector<MarketModelChange> arrPackChange4;
    JSON_FIELDS(arrPackChange1, arrPackChange2, arrPackChange3, arrPackChange4)

    /// List 0, 1 or 2 of the three that the slots draw from.
    const std::vector<MarketModelChange>& List(int index) const;
};

/// The offer an exchange slot shows today, with its amount and price drawn.
struct MarketChangeItemSave {
    int idPack = 0;
    int idItem = 0;
    int amountItem = 0;
    int idItemChange = 0;
    int amountItemChange = 0;
    JSON_FIELDS(idPack, idItem, amountItem, idItemChange, amountItemChange)
};

/// The ids of the market's items and payments.
namespace MarketItem {
inline constexpr int COIN = 0, GEM = 1, NO_ADS = 2, HEARTS = 6000000;
inline constexpr int PAY_COIN = 0, PAY_GEM = 1, PAY_VIDEO = 2;
/// Whether the save record has a stock for what an exchange gives.
bool HasStock(int idItem);
}  // namespace MarketItem

/// Throws `DocumentError` unless each of the three lists has an offer, each amount can be drawn and each payment is
/// known.
void CheckMarketData(const MarketData& data);

/// Draws an amount from a range of two values, or gives the one value; 0 for an empty array.
int DrawAmount(const std::vector<int>& range, RandomSource& random);

/// The market's configuration and the day of its last roll.
class MarketDataController : public Singleton<MarketDataController> {
public:
    static constexpr std::string_view DOCUMENT = "market_data";
    static constexpr std::string_view COUNT_DAY = "CountDay_Market";
    /// The setting that names the start of every daily pack's id.
    static constexpr std::string_view DAILY_PACK_PREFIX = "DAILY_PACK_PREFIX";
    /// Super, low, medium and high.
    static constexpr int SALE_TYPES = 4;
    static constexpr std::array<std::string_view, SALE_TYPES> SALE_WORDS = {"super", "low", "medium", "high"};
    /// Packs of each type in the catalogue.
    static constexpr std::array<int, SALE_TYPES> PACKS_OF_TYPE = {2, 5, 5, 5};
    /// A draw of the sale type is an integer below this.
    static constexpr int WEIGHT_DRAWS = 1000;

    MarketData marketData;

    void OnRegistered() override;

    static int CountDay();
    static void SetCountDay(int day);
    /// Seconds from now to 23:59:59 of today, local time.
    static double TimeCountDown();

    /// The weights in percent of the four sale types for a player class.
    static std::array<int, SALE_TYPES> SaleWeights(int playerClass);
    /// The type that a draw from 0 to 999 picks by those weights: the first whose running sum of weight × 10 is above
    /// it, else 0.
    static int PickSaleType(int playerClass, int draw);
    static std::string DailyPackPrefix();
    /// The catalogue id of a daily pack; the prefix alone for a type outside 0 to 3.
    static std::string DailyPackId(int indexTypeDaily, int idPack);
    /// The catalogue's own record of that daily pack, or null.
    static const Pack* GetPackDaily(int indexTypeDaily, int idPack);
    /// The market needs no more than the lobby's gate.
    static bool IsUnlock() { return true; }
};

}  // namespace corvessa
