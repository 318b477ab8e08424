/*
 * Checks the game's real configuration documents against each other: hotels, levels, upgrades,
 * floor plans, gift boxes, packs and reward tables. The fixture runs the game on these documents,
 * and a test either asks the controllers of that game or parses a document itself through Read or
 * ReadPacks. The functions between the tests search a hotel's floor plan: NeedsOf follows a
 * product back to the stations and ingredients behind it, and the station finders return an id, or
 * 0 for none. The test of what guests ask for joins their answers with the unlock levels of the
 * items.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "core/config/boost_data_controller.h"
#include "core/config/document.h"
#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/constant.h"
#include "core/lookup.h"
#include "engine/storage/assets.h"
#include "liveops/events/reputation_event.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "scenes/hotel/hotel_plan.h"
#include "support/game_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// A tier of the piggy bank.
struct Tier {
    std::string id;
    int milestone1 = 0, milestone2 = 0, step = 0;
    // The member names double as the keys of the JSON document, so a rename here has to go along
    // with one there.
    JSON_FIELDS(id, milestone1, milestone2, step)
};

/// An exchange offer of the market.
struct Offer {
    int idPack = 0, idItem = -1, idItemChange = -1;
    // Each list holds either one number or two in rising order; the market test at the end accepts
    // nothing else.
    std::vector<int> amountItem, amountItemChange;
    JSON_FIELDS(idPack, idItem, amountItem, idItemChange, amountItemChange)
};

/// The game on its real documents. Its own checks run as it starts, and a complaint of theirs fails the test.
class BuiltInData : public GameTest {
protected:
    static const HotelDataController& hotels() { return *HotelDataController::Instance(); }
    static const LevelDataController& levels() { return *LevelDataController::Instance(); }
    static const Packs& catalogue() { return IAPPackController::Instance()->packs; }

    template <class T>
    static T Read(std::string_view name) {
        // A name without a document makes value() throw, which fails the test instead of letting
        // it go on with empty data.
        return FromJson<T>(FindDocument(name).value());
    }

    static std::vector<Pack> ReadPacks(std::string_view name) {
        const auto document = Read<Packs>(name);
        CheckPacks(document);
        // The lookup has to lead back to the very same element. If two packs shared an id, it
        // could return the address of only one of them, and the other would fail. This compares
        // addresses inside the document, so it has to happen before the packs are copied out.
        for (const Pack& pack : document.packs) EXPECT_EQ(document.GetPackById(pack.id), &pack) << "Twice: " << pack.id;
        return document.packs;
    }

    static int ContentsOf(const Pack& pack) {
        // Counts kinds, not amounts: a pack with 50 gems and two items has 3 contents. Each entry
        // in items counts, even a repeated one, while a skin does not.
        return (pack.gem > 0) + (pack.coin > 0) + (pack.unlimitedHeartTime > 0) + int(pack.items.size());
    }

    // Coins, gems and hearts are accepted by their id alone; any other id needs an entry in the
    // boost configuration.
    static bool IsCreditable(int itemId) {
        return itemId == RewardId::COIN || itemId == RewardId::GEM || BoostType(itemId) == BoostType::Heart ||
               BoostDataController::Instance()->GetBoostData(BoostType(itemId));
    }
};

TEST_F(BuiltInData, EveryHotelHasItsLevelsWithoutGaps) {
    // An empty list would let the loop below pass without having checked anything.
    ASSERT_THAT(hotels().hotelsData(), testing::Not(testing::IsEmpty()));
    std::size_t total = 0;
    for (const HotelData& hotel : hotels().hotelsData()) {
        const int count = levels().GetTotalHotelLevels(hotel.id);
        EXPECT_GE(count, hotel.requirement);
        // A gap shows up as a missing id: with levels 1, 2 and 4 the count is 3, and the lookup of
        // level 3 fails.
        for (int id = 1; id <= count; ++id) EXPECT_TRUE(levels().GetLevelData(hotel.id, id)) << hotel.id << "_" << id;
        total += count;
    }
    // The counts of the hotels have to add up to the number of documents, which uncovers a level
    // that belongs to no configured hotel.
    EXPECT_THAT(ListDocuments("LevelsData"), SizeIs(total));
    const LevelData& first = *levels().GetLevelData(1, 1);
    // The suffix brings its own underscore, since the two parts are joined without one.
    EXPECT_EQ(hotels().GetHotelDataById(1)->sceneName + first.suffix, "Hotel_1_1");
}

TEST_F(BuiltInData, ItemIdsLeaveRoomForTheirTutorials) {
    std::set<int> taken;
    for (const ItemData* item : hotels().GetAllItem()) {
        // Integer division leaves the hotel: 2110 / 1000 is 2.
        EXPECT_EQ(item->id / 1000, item->hotelId);
        EXPECT_TRUE(levels().GetLevelData(item->hotelId, item->unlock)) << item->id;
        // An item occupies its id and the numbers after it, up to and including its highest level.
        // With a highest level of 3, item 2100 would take 2100 to 2103, and another item with the
        // id 2102 would fail to insert.
        for (int level = 0; level <= item->MaxLevel(); ++level)
            EXPECT_TRUE(taken.insert(item->id + level).second) << item->id;
    }
}

TEST_F(BuiltInData, RecommendedUpgradesCanBeBoughtWithCoinsOneStepAtATime) {
    for (const HotelData& hotel : hotels().hotelsData()) {
        // Counts the recommendations seen so far for each item; it starts afresh for each hotel.
        std::map<int, int> steps;
        for (const UpgradeRecommend& entry : hotel.Recommends()) {
            SCOPED_TRACE(fmt::format("item {} before level {}", entry.itemId, entry.levelId));
            const ItemData* item = hotels().GetItemDataById(entry.itemId);
            // Has to stop the test, because the lines below dereference the item.
            ASSERT_TRUE(item && item->hotelId == hotel.id);
            EXPECT_TRUE(levels().GetLevelData(hotel.id, entry.levelId));
            // Strictly less: an upgrade may not be recommended for the very level that unlocks the
            // item.
            EXPECT_LT(item->unlock, entry.levelId);
            // The first recommendation for an item must lead one level above its start, the second
            // two levels, and so on. An item that starts at 1 is recommended for 2 and then 3; a
            // skipped, repeated or reversed step fails. This relies on Recommends() returning the
            // entries in playing order.
            EXPECT_EQ(entry.itemLevel, item->level + ++steps[item->id]);
            EXPECT_LE(entry.itemLevel, item->MaxLevel());
            // Prices are looked up by the level that the upgrade starts from, so the step to level
            // 3 is found under 2. Its price in gems has to be 0.
            EXPECT_EQ(UpgradeFrom(item->upgradeGem, entry.itemLevel - 1), 0);
        }
    }
}

/// The items that a product of a hotel needs in play: its ingredients, the station that makes it, and what that station
/// is brought to work on.
std::set<int> NeedsOf(const HotelPlan& plan, int product) {
    std::set<int> needs;
    const auto made = std::ranges::find(plan.products, product, &FoodBaseData::foodId);
    // The failure is recorded here and the set stays empty, so a caller that loops over the needs
    // has nothing more to check for this product.
    if (made == plan.products.end()) {
        ADD_FAILURE() << "The floor plan of hotel " << plan.chapter << " has no product " << product;
        return needs;
    }
    needs.insert(made->ingredientIds.begin(), made->ingredientIds.end());
    for (const HotelPlan::Station& station : plan.stations) {
        int input = 0;
        if (station.kind == "converter") {
            const auto output = std::ranges::find(station.outputs, product);
            if (output == station.outputs.end()) continue;
            // Outputs and inputs are parallel lists: the output at position 1 is made from the
            // input at position 1. With a shorter list of inputs, at() throws rather than reading
            // past the end.
            input = station.inputs.at(std::size_t(output - station.outputs.begin()));
        } else if (station.item != product || station.kind == "supply") {
            // A supply station is passed over even if its item is the product, so it does not
            // count as a maker.
            continue;
        } else if (station.kind == "topping") {
            input = station.input;
        }
        needs.insert(station.id);
        // An input of 0 means that the station works from ingredients alone, and the recursion
        // ends there. Otherwise the needs of the input are added, and ids already in the set are
        // not doubled. The chain of inputs must not lead back to the product, or the recursion
        // would not end.
        if (input) needs.merge(NeedsOf(plan, input));
    }
    return needs;
}

/// The station of a hotel that guests visit after they check out, or 0.
int AfterCheckOutStation(const HotelPlan& plan) {
    const auto found = std::ranges::find_if(plan.stations, [](const HotelPlan::Station& station) {
        return station.kind == "taxi" || station.kind == "floats";
    });
    // If a plan had several such stations, the one listed first would be returned. Callers use the
    // 0 as "false" before they look up a machine.
    return found == plan.stations.end() ? 0 : found->id;
}

/// The welcome gate of a hotel, or 0.
int GateStation(const HotelPlan& plan) {
    const auto found = std::ranges::find(plan.stations, "gate", &HotelPlan::Station::kind);
    return found == plan.stations.end() ? 0 : found->id;
}

/// The station of a hotel that guests visit between check-in and their room orders, or 0.
int BeforeOrdersStation(const HotelPlan& plan) {
    const auto found =
        std::ranges::find_if(plan.stations, [](const HotelPlan::Station& station) { return station.kind == "garden"; });
    return found == plan.stations.end() ? 0 : found->id;
}

/// The station of a hotel that guests visit before they check out, or 0.
int BeforeCheckOutStation(const HotelPlan& plan) {
    const auto found = std::ranges::find(plan.stations, "stall", &HotelPlan::Station::kind);
    return found == plan.stations.end() ? 0 : found->id;
}

TEST_F(BuiltInData, NeedsOfAProductFollowTheStationsThatMakeIt) {
    const auto plan = HotelPlan::Of(2);
    ASSERT_TRUE(plan);
    EXPECT_THAT(NeedsOf(*plan, 2100), testing::UnorderedElementsAre(2100, 2110));
    // Two stations in a row: one works on what the other makes, so the ids of both are needed. The
    // product's own id is not in the set, and its thousands do not name the hotel, as those of an
    // item do.
    EXPECT_THAT(NeedsOf(*plan, 4520), testing::UnorderedElementsAre(2200, 2210, 2300, 2310));
    EXPECT_EQ(AfterCheckOutStation(*plan), 2600);
    EXPECT_EQ(AfterCheckOutStation(*HotelPlan::Of(1)), 0);
    // Sydney's sauce bench tops a pie from the oven; its guests hire floats after they check out.
    const auto sydney = HotelPlan::Of(4);
    ASSERT_TRUE(sydney);
    EXPECT_THAT(NeedsOf(*sydney, 4430), testing::UnorderedElementsAre(4100, 4110, 4300, 4310));
    EXPECT_EQ(AfterCheckOutStation(*sydney), 4700);
}

TEST_F(BuiltInData, TokyosDrinkAndItsYuzuTeaNeedTheWhiskBehindTheTeaCounter) {
    const auto plan = HotelPlan::Of(6);
    ASSERT_TRUE(plan);
    EXPECT_THAT(NeedsOf(*plan, 6200), testing::UnorderedElementsAre(6200, 6210));
    // As with 4520 in hotel 2, a product of two steps brings in the station and the ingredient of
    // the step before.
    EXPECT_THAT(NeedsOf(*plan, 12520), testing::UnorderedElementsAre(6200, 6210, 6300, 6310));
    EXPECT_EQ(GateStation(*plan), 6500);
    // The counterpart without a gate makes sure that 0 is really returned and no other station is
    // taken for one.
    EXPECT_EQ(GateStation(*HotelPlan::Of(2)), 0);
    EXPECT_EQ(AfterCheckOutStation(*plan), 6600);
}

TEST_F(BuiltInData, GoudasCocoaComesFromItsKettleAndItsBouquetsFromItsGarden) {
    const auto plan = HotelPlan::Of(3);
    ASSERT_TRUE(plan);
    EXPECT_THAT(NeedsOf(*plan, 3200), testing::UnorderedElementsAre(3200, 3210));
    EXPECT_THAT(NeedsOf(*plan, 3600), testing::UnorderedElementsAre(3600, 3610));
    EXPECT_EQ(BeforeOrdersStation(*plan), 3600);
    EXPECT_EQ(BeforeOrdersStation(*HotelPlan::Of(2)), 0);
    // The cocoa counter hands out what the kettle has poured.
    const auto counter = std::ranges::find(plan->stations, std::string("pickup"), &HotelPlan::Station::kind);
    // The iterator is dereferenced next, so the test has to stop if no pickup station was found.
    ASSERT_NE(counter, plan->stations.end());
    EXPECT_EQ(counter->producer, 3200);
}

TEST_F(BuiltInData, GuestsAskOnlyForWhatIsInPlay) {
    for (const LevelData& level : levels().levelsData()) {
        SCOPED_TRACE(level.Name());
        const auto plan = HotelPlan::Of(level.chapter);
        ASSERT_TRUE(plan);
        // A null item counts as not in play. An item is in play from its unlock level on, that
        // level included: unlock 5 passes in level 5 but not in level 4.
        const auto inPlay = [&level](const ItemData* item) {
            return item && item->hotelId == level.chapter && item->unlock <= level.id;
        };
        float lastArrival = 0;
        for (const CustomerData& guest : level.customers) {
            EXPECT_TRUE(inPlay(hotels().GetRoomDataById(guest.roomId))) << guest.roomId;
            // Delays run from guest to guest, so they are summed: 0, 10 and 15 put the last
            // arrival at 25 seconds.
            lastArrival += guest.appearDelay;
            if (guest.postOrder > 0) {
                const int station = AfterCheckOutStation(*plan);
                // A hotel without such a station yields 0, which fails here before any machine is
                // looked up.
                EXPECT_TRUE(station && inPlay(hotels().GetMachineDataById(station))) << "after check-out";
            }
            if (guest.preCheckIn > 0) {
                const int gate = GateStation(*plan);
                EXPECT_TRUE(gate && inPlay(hotels().GetMachineDataById(gate))) << "before check-in";
            }
            if (guest.preOrder > 0) {
                const int station = BeforeOrdersStation(*plan);
                EXPECT_TRUE(station && inPlay(hotels().GetMachineDataById(station))) << "before the orders";
            }
            if (guest.preCheckOut > 0) {
                const int station = BeforeCheckOutStation(*plan);
                EXPECT_TRUE(station && inPlay(hotels().GetMachineDataById(station))) << "before check-out";
            }
        }
        // At least 30 seconds have to remain after the last guest has arrived. With a last arrival
        // at 25, the limit must be 55 or more.
        EXPECT_LE(lastArrival + 30, level.limitTime);
        for (const OrderData& group : level.orders) {
            for (const int product : group.orderIds) {
                // Goes down to the ingredients of each step, so an order fails even if only the
                // first station of a chain is still locked.
                for (const int id : NeedsOf(*plan, product)) EXPECT_TRUE(inPlay(hotels().GetItemDataById(id))) << id;
            }
        }
    }
}

TEST_F(BuiltInData, EveryHotelStandsOnItsFloorPlanWithAllItsItems) {
    for (const HotelData& hotel : hotels().hotelsData()) {
        SCOPED_TRACE(hotel.hotelName);
        const auto plan = HotelPlan::Of(hotel.id);
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->chapter, hotel.id);
        EXPECT_EQ(hotel.sceneName, fmt::format("Hotel_{}", hotel.id));
        // The reception and the cleaning station are kept apart from the list of stations. Without
        // them here, machines with those ids would be reported as having no place.
        std::set<int> placed = {plan->reception.id, plan->cleaning.station};
        for (const HotelPlan::Station& station : plan->stations) placed.insert(station.id);
        // Checked in one direction only: each machine needs a place on the plan, but the plan may
        // hold stations that are not machines.
        for (const MachineData& machine : hotel.machines) EXPECT_TRUE(placed.contains(machine.id)) << machine.id;
        std::set<int> rooms;
        for (const HotelPlan::Room& room : plan->rooms) rooms.insert(room.id);
        for (const RoomData& room : hotel.rooms) EXPECT_TRUE(rooms.contains(room.id)) << room.id;
        // Two rooms at first, four or more by the end.
        const auto openAt = [&hotel](int levelId) {
            return std::ranges::count_if(hotel.rooms,
                                         [levelId](const RoomData& room) { return room.unlock <= levelId; });
        };
        // Exactly two rooms, not at least two, have to be open in the first level.
        EXPECT_EQ(openAt(1), 2);
        EXPECT_GE(openAt(levels().GetTotalHotelLevels(hotel.id)), 4);
    }
}

TEST_F(BuiltInData, TheWallsBetweenRoomsStandOverAnUpperAndALowerRoom) {
    for (const HotelData& hotel : hotels().hotelsData()) {
        SCOPED_TRACE(hotel.hotelName);
        const auto plan = HotelPlan::Of(hotel.id);
        ASSERT_TRUE(plan);
        for (const float x : plan->dividers) {
            std::set<float> heights;
            for (const HotelPlan::Room& room : plan->rooms) {
                // Positions are compared exactly, so a divider has to carry the same x as its
                // rooms, not one that is merely close.
                if (room.at.at(0) == x) heights.insert(room.at.at(1));
            }
            // Rooms at the same height count once. Rooms at heights 1 and -2 above each other give
            // the required two; a lone room gives one and fails.
            EXPECT_EQ(heights.size(), 2u) << x;
        }
    }
}

TEST_F(BuiltInData, EachLaterHotelOpensTheNextAfterTwentyToTwentyFiveLevels) {
    // Chosen by the highest id, so the order of the hotels in the list does not matter.
    const int last = std::ranges::max(hotels().hotelsData(), {}, &HotelData::id).id;
    for (const HotelData& hotel : hotels().hotelsData()) {
        if (hotel.id == 1) {
            // The first hotel has a fixed value outside the range that applies to the hotels
            // between it and the last.
            EXPECT_EQ(hotel.requirement, 26);
        } else if (hotel.id == last) {
            // The last hotel opens none: its requirement is all its levels, after which the lobby says more are coming.
            EXPECT_EQ(hotel.requirement, levels().GetTotalHotelLevels(hotel.id));
        } else {
            EXPECT_THAT(hotel.requirement, testing::AllOf(testing::Ge(20), testing::Le(25))) << hotel.id;
        }
    }
}

TEST_F(BuiltInData, EveryHotelsReputationEventFitsAStreakOfFifteenAndPaysWhatCanBeCredited) {
    const auto unlocks = Read<UnlockCollection>("reputation_unlock_levels");
    CheckUnlockLevels(unlocks);
    for (const HotelData& hotel : hotels().hotelsData()) {
        const auto entry = std::ranges::find(unlocks.unlockLevels, hotel.id, &UnlockLevel::hotelId);
        // The entry is dereferenced below, so a hotel without one has to end the test here.
        ASSERT_NE(entry, unlocks.unlockLevels.end()) << "hotel " << hotel.id << " has no event";
        // Fifteen wins in a row from the unlock level, among the hotel's levels.
        EXPECT_LE(entry->level + 14, levels().GetTotalHotelLevels(hotel.id)) << hotel.id;
        // The unlock level itself is the first of the fifteen. An event from level 12 runs to
        // level 26, one from level 15 to level 29, which the hotel must have.
        EXPECT_THAT(entry->level, testing::AllOf(testing::Ge(12), testing::Le(15))) << hotel.id;
    }
    const std::vector<Pack> milestones = ReadPacks("reputation_rewards");
    // The comparison at the end reads positions 0 and 2, so a shorter list has to stop the test.
    ASSERT_THAT(milestones, SizeIs(3));
    for (const Pack& pack : milestones) {
        EXPECT_GT(ContentsOf(pack), 0) << pack.id;
        for (const int item : pack.items) EXPECT_TRUE(IsCreditable(item)) << pack.id << " " << item;
    }
    // Compares the number of contents of the first and the last milestone, not their amounts.
    EXPECT_LT(ContentsOf(milestones[0]), ContentsOf(milestones[2])) << "the longer streak pays more";
}

TEST_F(BuiltInData, EachBoostUnlocksAtALevelOfItsOwn) {
    std::set<const LevelData*> unlocks;
    for (const BoostData& boost : BoostDataController::Instance()->Boosts()) {
        // The unlock is a text of exactly two numbers, the hotel and the level.
        const std::vector<int> at = ParseJoinedInts(boost.unlock, 2).value();
        unlocks.insert(levels().GetLevelData(at[0], at[1]));
    }
    // Two boosts that unlock at the same level would give the same pointer and make the set too
    // small.
    EXPECT_THAT(unlocks, SizeIs(STOCKED_BOOSTS.size()));
    // Needed beside the size: a single boost with a nonexistent level would add one null pointer
    // and leave the size right.
    EXPECT_FALSE(unlocks.contains(nullptr));
}

TEST_F(BuiltInData, SkinsShowTheBonusesThatTheyGive) {
    for (const SkinModel& skin : SkinDataController::Instance()->skinData().arrSkin) {
        // The order matters as well: movement, work time, coins, green time.
        EXPECT_THAT(skin.arrStat,
                    ElementsAre(skin.movementBonus, skin.workTimeBonus, skin.coinBonus, skin.greenTimeBonus));
    }
}

TEST_F(BuiltInData, GiftBoxesCanBeReachedAndCredited) {
    const auto& all = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel;
    EXPECT_THAT(all, SizeIs(6));
    for (const GiftBoxHotel& hotel : all) {
        for (const GiftBoxModel& box : hotel.arrGiftBoxModel) {
            // A box may belong to a hotel that is not configured. Its level is then not checked,
            // but its bonuses still are, since the condition covers only the statement that
            // follows it.
            if (hotels().GetHotelDataById(hotel.idHotel))
                EXPECT_TRUE(levels().GetLevelData(hotel.idHotel, box.levelBonus));
            for (const GiftBoxBonus& bonus : box.arrGiftBoxBonus)
                EXPECT_TRUE(IsCreditable(bonus.idBonus)) << bonus.idBonus;
        }
    }
}

TEST_F(BuiltInData, EveryClassPacesEveryPlacement) {
    for (const AdsSettings& settings : Read<PlayerClassifyData>("player_classify_data").adsSettingsCollection) {
        std::vector<std::string> names;
        for (const AdsSetting& setting : settings.adsSettings) names.push_back(setting.adsName);
        // Any order will do, but each placement has to appear exactly once in every class; a
        // missing, doubled or additional name fails.
        EXPECT_THAT(names, testing::UnorderedElementsAre("freeGem", "x2Lobby", "x2Win", "market", "upgradeTime",
                                                         "heart", "freeBoost", "secondChance"));
    }
}

TEST_F(BuiltInData, TheCatalogueHoldsEveryPackThatIsOffered) {
    struct Family {
        std::string_view prefix;
        // Both ends are included, so 0 to 6 stands for seven packs.
        int first, last;
        bool timed = false;
        /// Between the prefix and the number.
        std::string_view joint = "_";
    };
    std::set<std::string> offered = {"unlimited_hearts", std::string(Constant::IdPackVipmember),
                                     std::string(Constant::IdPackVipmemberSale)};
    // Most families use the default joint, as in shop_gems_1, while the market ones set an empty
    // one, as in market_super1.
    for (const Family family : {Family{"shop_gems", 1, 6},
                                {"shop_bundle", 1, 4},
                                {"starter", 1, 3, true},
                                {"flash", 0, 6, true},
                                {"daily_offer", 3, 6, true},
                                {"weekend", 3, 6, true},
                                {"progress", 0, 3, true},
                                {"market_super", 1, 2, false, ""},
                                {"market_low", 1, 5, false, ""},
                                {"market_medium", 1, 5, false, ""},
                                {"market_high", 1, 5, false, ""},
                                {"piggy", 0, 6}}) {
        for (int number = family.first; number <= family.last; ++number) {
            const std::string id = fmt::format("{}{}{}", family.prefix, family.joint, number);
            // Works both ways: a timed pack without a lifetime fails, and so does an untimed pack
            // that has one.
            EXPECT_EQ(catalogue().GetPackLifeTime(id) > 0, family.timed) << id;
            offered.insert(id);
        }
    }
    for (const std::string& id : offered) EXPECT_GT(catalogue().GetPackPrice(id), 0) << id;
    // Closes the check from the other side. The ids offered were looked up above and ReadPacks
    // rejects doubles, so equal sizes mean that the catalogue holds no pack that is not offered.
    // The families alone contribute 56 ids.
    EXPECT_THAT(ReadPacks("iap_packs"), SizeIs(offered.size()));
}

TEST_F(BuiltInData, PiggyTiersAreInTheCatalogueAndTakeSeveralWinsToFill) {
    const auto tiers = Read<NameMap<std::vector<Tier>>>("piggy_banks").at("piggyPacks");
    // One tier for each player class, so a new class needs a tier too.
    EXPECT_THAT(tiers, SizeIs(PlayerClassifyController::CLASS_COUNT));
    for (const Tier& tier : tiers) {
        EXPECT_TRUE(catalogue().GetPackById(tier.id)) << tier.id;
        // The strict order keeps a single step from reaching the first milestone: with a step of
        // 10 and a milestone of 30 it takes three.
        EXPECT_TRUE(0 < tier.step && tier.step < tier.milestone1 && tier.milestone1 < tier.milestone2) << tier.id;
    }
}

TEST_F(BuiltInData, RewardTablesFitTheirScreens) {
    struct Table {
        std::string_view name;
        int packs, mostContents;
    };
    // The number of packs has to match exactly, while the last number is an upper limit for the
    // contents of one pack. The lower limit is 1 throughout, so an empty pack fails.
    for (const Table table : {Table{"spin_packs", 10, 1}, {"ad_rewards", 20, 1}, {"daily_rewards", 8, 3}}) {
        const std::vector<Pack> packs = ReadPacks(table.name);
        EXPECT_THAT(packs, SizeIs(table.packs)) << table.name;
        for (const Pack& pack : packs)
            EXPECT_TRUE(ContentsOf(pack) >= 1 && ContentsOf(pack) <= table.mostContents) << pack.id;
    }
    // Checked separately because ContentsOf leaves the skin out of its count.
    EXPECT_TRUE(ReadPacks("daily_rewards").back().skin1);

    const auto odds = Read<NameMap<std::vector<int>>>("lucky_wheel_ratio").at("ratio");
    EXPECT_THAT(odds, SizeIs(10));
    // The odds are shares of 100: raising one means lowering another.
    EXPECT_EQ(std::reduce(odds.begin(), odds.end()), 100);

    const auto targets = Read<NameMap<std::vector<int>>>("mission_targets").at("missionTargets");
    EXPECT_THAT(targets, testing::AllOf(SizeIs(16), testing::Each(testing::Gt(0))));
}

TEST_F(BuiltInData, EveryMarketOfferCanBeDrawnAndCredited) {
    const auto canBeDrawn = [](const std::vector<int>& range) {
        // A list of {5} or {5, 10} passes; {10, 5}, {5, 5}, an empty list and one of three numbers
        // do not.
        return range.size() == 1 || (range.size() == 2 && range[0] < range[1]);
    };
    const auto market = Read<NameMap<std::vector<Offer>>>("market_data");
    for (const char* list : {"arrPackChange1", "arrPackChange2", "arrPackChange3"}) {
        // Without this, an empty list would skip the loop and pass.
        EXPECT_FALSE(market.at(list).empty()) << list;
        for (const Offer& offer : market.at(list)) {
            SCOPED_TRACE(offer.idPack);
            EXPECT_TRUE(IsCreditable(offer.idItem));
            EXPECT_THAT(offer.idItemChange, testing::AnyOf(RewardId::COIN, RewardId::GEM, 2));
            EXPECT_TRUE(canBeDrawn(offer.amountItem) && canBeDrawn(offer.amountItemChange));
        }
    }
}

}  // namespace
}  // namespace corvessa
