/*
 * Checks the generator that turns each hotel's difficulty curve into level documents. One test
 * compares its output with the committed files; the others build single levels in memory from the
 * real hotel and curve documents. Most of them look at the extra stops that a curve can add to a
 * guest's stay: when they begin, how many guests make them and what they add to the level's goal.
 * To isolate a cause, they change a curve or a copy and compare the goals.
 */
#include "levels/level_documents.h"

#include <gmock/gmock.h>

#include "core/config/document.h"
#include "core/lookup.h"
#include "engine/storage/assets.h"
#include "levels/level_maker.h"

namespace corvessa::levels {
namespace {

Path DataPath(std::string_view name) {
    return Assets::DefaultFolder() / "data" / name;
}

TEST(LevelDocuments, TheCommittedOnesAreWhatTheGeneratorWrites) {
    // Documents are keyed by file name, and each committed file takes its own out of the set. A
    // file without a match fails in the loop, and whatever remains at the end was generated but
    // never committed, so the two sets must agree exactly.
    auto generated = MakeLevelDocuments(CORVESSA_CURVES, DataPath("HotelsData"));
    for (const Path& file : std::filesystem::directory_iterator(DataPath("LevelsData"))) {
        const auto document = generated.extract(file.filename());
        ASSERT_TRUE(document) << "No curve makes " << file.filename();
        EXPECT_EQ(ReadRequiredFile(file), document.mapped()) << "Run corvessa-levels to renew " << document.key();
    }
    EXPECT_THAT(generated, testing::IsEmpty()) << "Run corvessa-levels";
}

TEST(Curve, PressureClimbsToEachHardLevelAndFallsAfterIt) {
    // Only the third of the five levels is marked as hard. Pressure rises from 0 through 0.375 to
    // 0.75 there, drops to half of that on the fourth, and ends at 1 on the last level, which
    // needs no mark.
    Curve curve{.toothDepth = 0.5, .levels = {{}, {}, {.difficulty = 1}, {}, {}}};
    std::vector<double> pressures;
    for (int id = 1; id <= 5; ++id) pressures.push_back(curve.Pressure(id));
    EXPECT_THAT(pressures, testing::ElementsAre(0, 0.375, 0.75, 0.375, 1));
}

TEST(LevelMaker, RefusesACurveThatDoesNotFitItsHotel) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_1.json")));
    // The real curve of the first hotel is the starting point, so each refusal below comes from
    // the one thing that was spoiled.
    const auto sound = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_1.json"));
    const std::vector<void (*)(Curve&)> faults = {
        [](Curve& curve) { curve.products.clear(); },
        [](Curve& curve) { curve.products[0].ingredientIds = {999}; },
        [](Curve& curve) { curve.objectiveWeights.clear(); },
        [](Curve& curve) { curve.levels[0].guests = 0; },
        [](Curve& curve) { curve.levels[0].objectiveId = -1; },
        [](Curve& curve) { curve.afterCheckOut = Visit{.station = 999}; },
        [](Curve& curve) { curve.afterCheckOut = Visit{.station = 1050, .ingredientIds = {999}}; },
        [](Curve& curve) { curve.beforeCheckIn = Visit{.station = 999}; },
    };
    for (const auto spoil : faults) {
        // A fresh copy each time, so that the faults do not add up and hide one another.
        Curve curve = sound;
        spoil(curve);
        EXPECT_THROW(MakeLevel(hotel, curve, 1), DocumentError);
    }
}

TEST(LevelMaker, SendsGuestsOnToTheTaxiOnlyOnceItOpensAndTheFirstGuestOnTheDayItDoes) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_2.json")));
    const auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_2.json"));
    ASSERT_TRUE(curve.afterCheckOut);
    // The station's unlock level marks the boundary, so the test follows the documents when they
    // are rebalanced. It needs a level before that one, as it also builds opens - 1.
    const int opens = FindById(hotel.machines, curve.afterCheckOut->station)->unlock;
    // One entry per guest in the order of the level's list, 1 for a guest who rides on and 0 for
    // one who does not.
    const auto riders = [&](int levelId) {
        const LevelData level = MakeLevel(hotel, curve, levelId);
        std::vector<int> going;
        for (const CustomerData& guest : level.customers) going.push_back(guest.postOrder);
        return going;
    };
    EXPECT_THAT(riders(opens - 1), testing::Each(0));
    EXPECT_EQ(riders(opens).front(), 1);
    const std::vector<int> last = riders(int(curve.levels.size()));
    EXPECT_THAT(last, testing::Each(testing::AnyOf(0, 1)));
    // Half of the last level's guests ride, rounded.
    EXPECT_EQ(std::ranges::count(last, 1), std::lround(double(last.size()) * curve.afterCheckOut->share.to));
}

TEST(LevelMaker, CountsTheRidesInTheGoal) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_2.json")));
    auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_2.json"));
    const int levelId = int(curve.levels.size());
    // Built before the curve is changed in place on the next line.
    const LevelData riding = MakeLevel(hotel, curve, levelId);
    // The stop itself stays in the curve but has nothing left to sell, so the drop in the goal is
    // what the rides were worth.
    curve.afterCheckOut->ingredientIds.clear();
    EXPECT_GT(riding.objective, MakeLevel(hotel, curve, levelId).objective);
}

TEST(LevelMaker, SendsGuestsThroughTheGateOnlyOnceItOpensAndPricesThePassAtTheGatesLevel) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_6.json")));
    auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_6.json"));
    ASSERT_TRUE(curve.beforeCheckIn);
    const int opens = FindById(hotel.machines, curve.beforeCheckIn->station)->unlock;
    // The same reading as for the taxi, but of the flag for a stop before check-in.
    const auto passing = [&](int levelId) {
        std::vector<int> going;
        for (const CustomerData& guest : MakeLevel(hotel, curve, levelId).customers) going.push_back(guest.preCheckIn);
        return going;
    };
    EXPECT_THAT(passing(opens - 1), testing::Each(0));
    EXPECT_EQ(passing(opens).front(), 1);
    const int last = int(curve.levels.size());
    const std::vector<int> lastGuests = passing(last);
    // The last level uses the upper end of the share. lround rounds halves up here: 15 guests at a
    // share of 0.5 would give 7.5, and so 8.
    EXPECT_EQ(std::ranges::count(lastGuests, 1),
              std::lround(double(lastGuests.size()) * curve.beforeCheckIn->share.to));

    // The pass is priced at the level that the gate is advised to have by then, its third, and not at the first
    // level of its ingredient.
    const int goal = MakeLevel(hotel, curve, last).objective;
    // Sets one price of the pass to `gold` in a copy of the hotel and builds the last level again.
    // Gate levels count from 1 and the price list from 0, so level 3 changes entry 2.
    const auto goalWithPass = [&](std::size_t gateLevel, int gold) {
        HotelData changed = hotel;
        FindById(changed.ingredients, curve.beforeCheckIn->ingredientIds.at(0))->golds.at(gateLevel - 1) = gold;
        return MakeLevel(changed, curve, last).objective;
    };
    // A free pass at level 1 leaves the goal as it was, while a free one at level 3 lowers it,
    // which tells the two prices apart.
    EXPECT_EQ(goalWithPass(1, 0), goal);
    EXPECT_LT(goalWithPass(3, 0), goal);
}

TEST(LevelMaker, SendsGuestsToTheGardenOnlyOnceItOpensAndTheFirstGuestOnTheDayItDoes) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_3.json")));
    const auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_3.json"));
    ASSERT_TRUE(curve.beforeOrders);
    // This hotel has no stop after check-out, which is why every guest's postOrder must be 0
    // below.
    EXPECT_FALSE(curve.afterCheckOut);
    const int opens = FindById(hotel.machines, curve.beforeOrders->station)->unlock;
    const auto visitors = [&](int levelId) {
        const LevelData level = MakeLevel(hotel, curve, levelId);
        std::vector<int> going;
        for (const CustomerData& guest : level.customers) {
            going.push_back(guest.preOrder);
            EXPECT_EQ(guest.postOrder, 0);
        }
        return going;
    };
    EXPECT_THAT(visitors(opens - 1), testing::Each(0));
    // The first guest goes on the opening day, so the player meets the new station at once,
    // whatever the share is then.
    EXPECT_EQ(visitors(opens).front(), 1);
    const std::vector<int> last = visitors(int(curve.levels.size()));
    EXPECT_THAT(last, testing::Each(testing::AnyOf(0, 1)));
    EXPECT_EQ(std::ranges::count(last, 1), std::lround(double(last.size()) * curve.beforeOrders->share.to));
}

TEST(LevelMaker, CountsTheGardenVisitsInTheGoalOfCoinsAndOfLikes) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_3.json")));
    const auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_3.json"));
    // Objective 0 counts coins and 1 counts likes; a garden visit has to raise both kinds of goal.
    for (const int objective : {0, 1}) {
        SCOPED_TRACE(objective);
        Curve visiting = curve;
        const int levelId = int(visiting.levels.size());
        // Level ids start at 1 and the list at 0. The objective is forced, so both kinds are tried
        // on the same last level.
        visiting.levels[levelId - 1].objectiveId = objective;
        Curve staying = visiting;
        // The two curves differ in the share alone, so the garden is still configured and only the
        // visits to it make the difference.
        staying.beforeOrders->share = {};
        EXPECT_GT(MakeLevel(hotel, visiting, levelId).objective, MakeLevel(hotel, staying, levelId).objective);
    }
}

TEST(LevelMaker, SendsGuestsToTheStallOnlyOnceItOpensAndTheFirstGuestOnTheDayItDoes) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_5.json")));
    const auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_5.json"));
    ASSERT_TRUE(curve.beforeCheckOut);
    const int opens = FindById(hotel.machines, curve.beforeCheckOut->station)->unlock;
    // Reads the flag for a stop before check-out, and checks on the way that no guest is also sent
    // on afterwards.
    const auto buyers = [&](int levelId) {
        const LevelData level = MakeLevel(hotel, curve, levelId);
        std::vector<int> going;
        for (const CustomerData& guest : level.customers) {
            EXPECT_EQ(guest.postOrder, 0);
            going.push_back(guest.preCheckOut);
        }
        return going;
    };
    EXPECT_THAT(buyers(opens - 1), testing::Each(0));
    EXPECT_EQ(buyers(opens).front(), 1);
    const std::vector<int> last = buyers(int(curve.levels.size()));
    EXPECT_EQ(std::ranges::count(last, 1), std::lround(double(last.size()) * curve.beforeCheckOut->share.to));
}

TEST(LevelMaker, CountsTheStallsSalesInTheGoalAtTheStallsOwnLevel) {
    const auto hotel = FromJson<HotelData>(ReadRequiredFile(DataPath("HotelsData/hotel_5.json")));
    const auto curve = FromJson<Curve>(ReadRequiredFile(Path(CORVESSA_CURVES) / "hotel_5.json"));
    const int levelId = int(curve.levels.size());
    // The checks below move prices, which tell on a goal of coins.
    ASSERT_EQ(MakeLevel(hotel, curve, levelId).objectiveId, 0) << "a level of coins";
    // Hands the change its own copies of the hotel and the curve, so each comparison starts from
    // the documents as they were loaded.
    const auto goalWith = [&](auto change) {
        HotelData changed = hotel;
        Curve other = curve;
        change(changed, other);
        return MakeLevel(changed, other, levelId).objective;
    };
    // The unchanged goal, which the three comparisons below are measured against.
    const int sound = goalWith([](HotelData&, Curve&) {});
    // Without the stall the goal is lower; a dearer souvenir at the stall's recommended level raises it.
    EXPECT_LT(goalWith([](HotelData&, Curve& other) { other.beforeCheckOut.reset(); }), sound);
    // All four prices of the souvenir are set to 100, so the check does not hang on which level
    // the stall is advised to have.
    EXPECT_GT(goalWith([](HotelData& changed, Curve&) {
                  for (IngredientData& item : changed.ingredients) {
                      if (item.id == 5610) item.golds = {100, 100, 100, 100};
                  }
              }),
              sound);
    // The souvenir's own upgrades are not what the stall charges, so they leave the goal alone.
    EXPECT_EQ(goalWith([](HotelData& changed, Curve&) {
                  // Adds an entry for the souvenir, id 5610, to the hotel's advised upgrades,
                  // joined by a dash. The goal must stay equal, since the souvenir's price follows
                  // the level of the stall.
                  changed.upgradeRecommends =
                      changed.upgradeRecommends.empty() ? "" : changed.upgradeRecommends + "-30_5610_3";
              }),
              sound);
}

}  // namespace
}  // namespace corvessa::levels
