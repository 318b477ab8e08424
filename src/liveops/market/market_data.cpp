/*
 * Supplies the market with its exchange offers and with the daily packs for its sale slots. On
 * registration the controller reads the offers document, handing it the Firebase text if there is
 * one, and `CheckMarketData` refuses offers that could not be drawn later. For a sale slot,
 * `PickSaleType` turns a draw into a type, and `GetPackDaily` turns type and number into a
 * catalogue id and looks that up. The day of the last roll lives in the preferences, not in the
 * controller.
 */
#include "liveops/market/market_data.h"

#include "core/config/document.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {

// Every index but 0 and 1 gives the third list, so a caller must keep its index within 0 to 2
// itself.
const std::vector<MarketModelChange>& MarketData::List(int index) const {
    switch (index) {
        case 0: return arrPackChange1;
        case 1: return arrPackChange2;
        default: return arrPackChange3;
    }
}

bool MarketItem::HasStock(int idItem) {
    constexpr int FIRST_BOOST = 1000000, LAST_BOOST = 5000000;
    // The bounds and the remainder are both needed: 3000000 passes, 3000001 fails on the
    // remainder, and 6000000 lies past the last boost and counts only as HEARTS.
    const bool boost = idItem >= FIRST_BOOST && idItem <= LAST_BOOST && idItem % FIRST_BOOST == 0;
    return idItem == COIN || idItem == GEM || idItem == NO_ADS || idItem == HEARTS || boost;
}

void CheckMarketData(const MarketData& data) {
    const auto drawable = [](const std::vector<int>& range) {
        // The upper end is never drawn, so {5, 5} holds no value and is refused, while {5, 6} can
        // only give 5.
        return range.size() == 1 || (range.size() == 2 && range[0] < range[1]);
    };
    for (int list = 0; list < 3; ++list) {
        const std::vector<MarketModelChange>& offers = data.List(list);
        Require(!offers.empty(), "list {} of the exchange offers is empty", list + 1);
        for (const MarketModelChange& offer : offers) {
            Require(drawable(offer.amountItem), "offer {} has no amount to draw", offer.idPack);
            Require(offer.idItemChange >= MarketItem::PAY_COIN && offer.idItemChange <= MarketItem::PAY_VIDEO,
                    "offer {} is paid in an unknown way ({})", offer.idPack, offer.idItemChange);
            // A video has no price, so its price array may stay empty; `DrawAmount` then gives 0.
            Require(offer.idItemChange == MarketItem::PAY_VIDEO || drawable(offer.amountItemChange),
                    "offer {} has no price to draw", offer.idPack);
        }
    }
}

int DrawAmount(const std::vector<int>& range, RandomSource& random) {
    if (range.empty()) return 0;
    if (range.size() == 1) return range[0];
    return random.Int(range[0], range[1]);
}

void MarketDataController::OnRegistered() {
    const auto firebase = FirebaseServiceController::Find();
    const DocumentSource::Text remote = firebase ? firebase->GetMarketData() : std::nullopt;
    // With no usable document all lists are empty, so code that draws from `List` can't count on
    // an offer being there.
    marketData = ReadDocument<MarketData>(DOCUMENT, remote, CheckMarketData).value_or(MarketData{});
}

int MarketDataController::CountDay() {
    return Prefs().GetInt(COUNT_DAY, 0);
}

void MarketDataController::SetCountDay(int day) {
    Prefs().SetInt(COUNT_DAY, day);
}

double MarketDataController::TimeCountDown() {
    return Utils::timeCountDownNextDay();
}

std::array<int, MarketDataController::SALE_TYPES> MarketDataController::SaleWeights(int playerClass) {
    // Each row adds up to 100, so the sums in `PickSaleType` end at 1000 and every draw below
    // `WEIGHT_DRAWS` finds a type. Keep that total when changing a weight.
    switch (playerClass) {
        case 3:
        case 4: return {10, 35, 45, 10};
        case 5: return {5, 15, 55, 25};
        case 6: return {3, 5, 30, 62};
        default: return {20, 50, 30, 0};
    }
}

int MarketDataController::PickSaleType(int playerClass, int draw) {
    const auto weights = SaleWeights(playerClass);
    int sum = 0;
    for (int type = 0; type < SALE_TYPES; ++type) {
        // For class 5 the sums run 50, 200, 750, 1000: draw 199 gives type 1 and draw 200 gives
        // type 2. A weight of 0 leaves the sum as it was, so that type is never picked.
        sum += weights[std::size_t(type)] * 10;
        if (draw < sum) return type;
    }
    return 0;
}

std::string MarketDataController::DailyPackPrefix() {
    return AppSettings().Text(DAILY_PACK_PREFIX);
}

std::string MarketDataController::DailyPackId(int indexTypeDaily, int idPack) {
    // Guards the index into `SALE_WORDS`. The pack number is not checked: type 1 with number 3
    // gives the prefix followed by "low3", whether or not the catalogue has it.
    if (indexTypeDaily < 0 || indexTypeDaily >= SALE_TYPES) return DailyPackPrefix();
    return DailyPackPrefix() + std::string(SALE_WORDS[std::size_t(indexTypeDaily)]) + std::to_string(idPack);
}

const Pack* MarketDataController::GetPackDaily(int indexTypeDaily, int idPack) {
    const auto catalogue = IAPPackController::Find();
    return catalogue ? catalogue->GetPackById(DailyPackId(indexTypeDaily, idPack)) : nullptr;
}

}  // namespace corvessa
