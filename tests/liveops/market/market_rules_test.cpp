/*
 * Checks the rules by which the market picks its sale packs and exchanges, turns an exchange into
 * a reward and reads its tables. The draws take a RandomSource with a fixed seed, so a run repeats
 * exactly and the statistical checks cannot fail by chance from one run to the next. Exchange
 * draws work on the small table built by ThreeLists(), whose pack ids reveal the list they came
 * from. The last two tests need the runtime fixture, because they read documents and look at
 * logged errors.
 */
#include <algorithm>
#include <array>
#include <set>

#include "core/config/document.h"
#include "liveops/market/market.h"
#include "liveops/market/market_data.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::HasSubstr;

// These values index the percent and counts arrays below, so their order from 0 to 3 matters.
constexpr int SUPER = 0, LOW = 1, MEDIUM = 2, HIGH = 3;

TEST(MarketSaleType, ADrawFallsInTheTypeWhoseShareHoldsIt) {
    // Draws run from 0 to 999 and the cases sit on both sides of the borders. Class 6 has shares
    // of 3, 5, 30 and 62 percent, so SUPER holds 0 to 29, LOW 30 to 79, MEDIUM 80 to 379 and HIGH
    // the rest. Classes outside the usual range still give a type: -1 at 999 yields MEDIUM, as
    // class 2 does.
    const struct {
        int playerClass, draw, type;
    } cases[] = {
        {6, 0, SUPER},    {6, 29, SUPER},   {6, 30, LOW},      {6, 79, LOW},    {6, 80, MEDIUM}, {6, 379, MEDIUM},
        {6, 380, HIGH},   {6, 999, HIGH},   {5, 49, SUPER},    {5, 50, LOW},    {5, 750, HIGH},  {3, 99, SUPER},
        {4, 100, LOW},    {4, 899, MEDIUM}, {4, 900, HIGH},    {0, 199, SUPER}, {1, 200, LOW},   {2, 699, LOW},
        {2, 700, MEDIUM}, {2, 999, MEDIUM}, {-1, 999, MEDIUM}, {9, 0, SUPER},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarketDataController::PickSaleType(c.playerClass, c.draw), c.type)
            << "class " << c.playerClass << ", draw " << c.draw;
    }
}

TEST(MarketSaleType, SeededRollsFollowTheWeightsOfTheClass) {
    constexpr int ROLLS = 20000;
    const struct {
        int playerClass;
        std::array<int, 4> percent;
    } cases[] = {
        {6, {3, 5, 30, 62}}, {5, {5, 15, 55, 25}}, {3, {10, 35, 45, 10}}, {2, {20, 50, 30, 0}}, {0, {20, 50, 30, 0}}};
    for (const auto& c : cases) {
        RandomSource random(1234 + c.playerClass);
        std::array<int, 4> counts{};
        for (int roll = 0; roll < ROLLS; ++roll) ++counts[Market::RollSalePacks(1, c.playerClass, random)[0].first];
        for (std::size_t type = 0; type < counts.size(); ++type) {
            // At 20000 rolls the standard deviation of a 50 percent share is about 0.35 points, so
            // a margin of one point leaves room for chance and still notices a shifted weight.
            EXPECT_NEAR(100.0 * counts[type] / ROLLS, c.percent[type], 1.0)
                << "class " << c.playerClass << ", type " << type;
        }
        // The margin above would let up to 200 of 20000 rolls pass as zero percent, so a type
        // without any share is checked exactly.
        if (c.percent[HIGH] == 0) EXPECT_EQ(counts[HIGH], 0) << "class " << c.playerClass;
    }
}

TEST(MarketSaleType, NoTwoSlotsOfARollShareAPackNumberAndSuperHasTwo) {
    RandomSource random(77);
    std::set<int> superNumbers;
    for (int roll = 0; roll < 2000; ++roll) {
        // The remainder walks through classes 0 to 6, so the rule is tried under the different
        // weights.
        const int playerClass = roll % 7;
        const auto sales = Market::RollSalePacks(5, playerClass, random);
        ASSERT_EQ(sales.size(), 5u);
        std::set<int> numbers;
        for (const auto& [type, number] : sales) {
            numbers.insert(number);
            EXPECT_GE(number, 1);
            // Five different numbers from 1 to 5 mean each number appears once per roll. As SUPER
            // has just the numbers 1 and 2, at most two of the five slots can be SUPER.
            EXPECT_LE(number, type == SUPER ? 2 : 5);
            if (type == SUPER) superNumbers.insert(number);
        }
        EXPECT_EQ(numbers.size(), 5u) << "roll " << roll;
    }
    EXPECT_EQ(superNumbers, (std::set<int>{1, 2}));
    // Asking for nine slots is cut down to the maximum instead of failing.
    EXPECT_EQ(Market::RollSalePacks(9, 6, random).size(), std::size_t(Market::MOST_SALE_SLOTS));
}

TEST(MarketAmounts, ARangeExcludesItsEndAndASingleValueIsAlwaysIt) {
    RandomSource random(5);
    std::set<int> drawn;
    for (int draw = 0; draw < 500; ++draw) drawn.insert(DrawAmount({5, 10}, random));
    // The pair {5, 10} gives 5 to 9. With 500 draws over five values, each value is practically
    // certain to turn up, so the whole set can be compared.
    EXPECT_EQ(drawn, (std::set<int>{5, 6, 7, 8, 9}));
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(DrawAmount({3}, random), 3);
    EXPECT_EQ(DrawAmount({}, random), 0);
}

MarketData ThreeLists() {
    // The hundreds of idPack name the list, so 302 / 100 gives list 3. No offer here has the
    // no-ads item, so a NO_ADS result can only come from the roll itself.
    const auto offer = [](int idPack, int idItem, int pay) {
        return MarketModelChange{idPack, idItem, {1}, pay, {10, 20}};
    };
    MarketData data;
    data.arrPackChange1 = {offer(101, 1000000, 2), offer(102, 0, 2)};
    data.arrPackChange2 = {offer(201, 2000000, 1)};
    data.arrPackChange3 = {offer(301, 3000000, 0), offer(302, 1, 0)};
    return data;
}

TEST(MarketExchanges, EachOfTheFirstThreeSlotsDrawsFromItsOwnList) {
    const MarketData data = ThreeLists();
    RandomSource random(9);
    for (int draw = 0; draw < 200; ++draw) {
        for (int slot = 0; slot < 3; ++slot) {
            // Slots count from 0 and lists from 1, hence slot + 1 below.
            const int list = Market::RollExchange(data, slot, 6, random).idPack / 100;
            EXPECT_EQ(list, slot + 1);
        }
    }
}

TEST(MarketExchanges, TheLastSlotDrawsAListAndBelowClassThreeIsADayWithoutAdsForAVideo) {
    const MarketData data = ThreeLists();
    RandomSource random(11);
    std::set<int> lists;
    for (int draw = 0; draw < 300; ++draw) {
        // Class 3 is the lowest class that still gets a drawn offer in the last slot; the inner
        // loop covers the classes below it, where item and payment are replaced.
        const MarketModelChange rich = Market::RollExchange(data, 3, 3, random);
        lists.insert(rich.idPack / 100);
        EXPECT_NE(rich.idItem, MarketItem::NO_ADS);
        for (int playerClass : {0, 1, 2}) {
            const MarketModelChange offer = Market::RollExchange(data, 3, playerClass, random);
            EXPECT_EQ(offer.idItem, MarketItem::NO_ADS);
            EXPECT_EQ(offer.idItemChange, MarketItem::PAY_VIDEO);
        }
    }
    EXPECT_EQ(lists, (std::set<int>{1, 2, 3}));
    // The configuration keeps its offers.
    EXPECT_EQ(data.arrPackChange1[0].idItem, 1000000);
    EXPECT_EQ(data.arrPackChange3[1].idItemChange, 0);
}

TEST(MarketExchanges, AnOfferIsNamedByHowItIsPaidAndWhatItGives) {
    // Payment 0 is coins, 1 is gems and 2 is a video. For a video the item matters too: the no-ads
    // item 2 gets a name of its own, while coins paid by video are an ordinary ads offer.
    const struct {
        int idItem, pay;
        std::string_view kind;
    } cases[] = {{1000000, 0, "offer3_gold_to_item"},
                 {1, 0, "offer3_gold_to_item"},
                 {6000000, 1, "offer2_gem_to_item"},
                 {2, 2, "offer4_ads_to_removead_or_reward"},
                 {0, 2, "offer1_ads_to_item"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MarketChangeItem::OfferKind({.idItem = c.idItem, .idItemChange = c.pay}), c.kind) << c.idItem;
    }
}

TEST(MarketExchanges, TheRewardOfAnExchangeHoldsExactlyItsItem) {
    // Each kind of item lands in its own field: hearts as a duration, gems and coins as counts,
    // and boosts as entries at the same position in items and amounts. The checks on the other
    // fields catch an item credited twice.
    const Pack hearts = MarketChangeItem::getPack({.idItem = 6000000, .amountItem = 7200});
    EXPECT_EQ(hearts.id, "market");
    EXPECT_EQ(hearts.unlimitedHeartTime, 7200);
    EXPECT_TRUE(hearts.items.empty());
    EXPECT_EQ(MarketChangeItem::getPack({.idItem = 1, .amountItem = 5}).gem, 5);
    EXPECT_EQ(MarketChangeItem::getPack({.idItem = 0, .amountItem = 300}).coin, 300);
    const Pack boost = MarketChangeItem::getPack({.idItem = 4000000, .amountItem = 2});
    EXPECT_EQ(boost.items, std::vector<int>{4000000});
    EXPECT_EQ(boost.amounts, std::vector<int>{2});
    EXPECT_EQ(boost.gem + boost.coin + boost.unlimitedHeartTime, 0);
}

TEST(MarketExchanges, OnlyCoinsGemsNoAdsBoostsAndHeartsHaveAStock) {
    for (int id : {0, 1, 2, 1000000, 3000000, 5000000, 6000000}) EXPECT_TRUE(MarketItem::HasStock(id)) << id;
    // The ids next to 1000000 are refused, so a stock needs an exact id and not merely one in the
    // right range.
    for (int id : {-1, 3, 999999, 1000001, 7000000, 8000000, 9000000}) EXPECT_FALSE(MarketItem::HasStock(id)) << id;
}

class MarketTables : public RuntimeTest {};

TEST_F(MarketTables, AShortOrOddRemoteTableIsLoggedAndTheBuiltInOneUsed) {
    // Amount and price are pasted in as raw JSON arrays, so a case can make either one empty or
    // reversed. The doubled braces are how fmt writes a literal brace.
    const auto offer = [](const char* amount, const char* price) {
        return fmt::format(
            R"({{"idPack": 9, "idItem": 1, "amountItem": {}, "idItemChange": 0, "amountItemChange": {}}})", amount,
            price);
    };
    const std::string good = offer("[1]", "[10]");
    // In the formats {0} is the good offer and {1} the broken one, so those tables differ from a
    // valid one in a single place.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"a missing list", fmt::format(R"({{"arrPackChange1": [{0}], "arrPackChange2": [{0}]}})", good)},
        {"an empty list",
         fmt::format(R"({{"arrPackChange1": [{0}], "arrPackChange2": [], "arrPackChange3": [{0}]}})", good)},
        {"an amount without values",
         fmt::format(R"({{"arrPackChange1": [{0}], "arrPackChange2": [{0}], "arrPackChange3": [{1}]}})", good,
                     offer("[]", "[10]"))},
        {"a price without values",
         fmt::format(R"({{"arrPackChange1": [{1}], "arrPackChange2": [{0}], "arrPackChange3": [{0}]}})", good,
                     offer("[1]", "[]"))},
        {"a range the wrong way round",
         fmt::format(R"({{"arrPackChange1": [{1}], "arrPackChange2": [{0}], "arrPackChange3": [{0}]}})", good,
                     offer("[10, 5]", "[10]"))},
        {"not a table", R"({"arrPackChange1": 4})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto data = ReadDocument<MarketData>("market_data", c.text, CheckMarketData);
        ASSERT_TRUE(data);
        // The remote offers carry idPack 9, so 101 proves that the whole table was replaced and no
        // remote part was kept.
        EXPECT_EQ(data->arrPackChange1.at(0).idPack, 101) << "the built-in copy";
        EXPECT_FALSE(data->arrPackChange3.empty());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("market_data")));
    }
}

TEST_F(MarketTables, EveryDailyPackThatCanBeDrawnIsInTheCatalogue) {
    const Packs catalogue = IAPPackController::ReadCatalogue();
    for (int type = 0; type < MarketDataController::SALE_TYPES; ++type) {
        for (int number = 1; number <= MarketDataController::PACKS_OF_TYPE[std::size_t(type)]; ++number) {
            const std::string id = MarketDataController::DailyPackId(type, number);
            EXPECT_TRUE(id.starts_with(MarketDataController::DailyPackPrefix())) << id;
            EXPECT_TRUE(catalogue.GetPackById(id)) << id;
        }
    }
    // Type 4 lies beyond HIGH and gives the bare prefix. The catalogue has no such pack, so an
    // invalid type cannot turn into something for sale.
    EXPECT_EQ(MarketDataController::DailyPackId(4, 1), MarketDataController::DailyPackPrefix());
    EXPECT_FALSE(catalogue.GetPackById(MarketDataController::DailyPackPrefix()));
}

}  // namespace
}  // namespace corvessa
