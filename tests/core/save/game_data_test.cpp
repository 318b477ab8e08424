/*
 * Checks what a saved player record turns into when it is migrated to a configuration of two
 * hotels, four levels and two boosts. Most tests fill one list or field of an empty record, pass
 * it through the fixture's Migrated helpers and compare the JSON text of the result, so the order
 * of entries counts as much as their values. The last tests pin the stored form instead: a sample
 * save has to decode and encode to the exact bytes of its counterpart, and the members of an entry
 * have to appear in a fixed order.
 */
#include "core/save/game_data.h"

#include <limits>

#include "core/config/boost_data_controller.h"
#include "core/config/hotel_data.h"
#include "core/config/level_data.h"
#include "core/save/save_file.h"
#include "core/utils.h"
#include "support/runtime_test.h"
#include "support/test_data.h"

namespace corvessa {
namespace {

using Items = std::vector<ItemState>;
using Levels = std::vector<LevelState>;
using Boosts = std::vector<BoostState>;

class SaveRecord : public RuntimeTest {
protected:
    // Works on its own copy, so a test can still compare the untouched record with the migrated
    // one.
    GameData Migrated(GameData record) const {
        record.UpdateGamedata(hotels, levels, boosts);
        return record;
    }

    /// The list after the migration of a record that has nothing else.
    template <class List>
    std::string Migrated(List GameData::* list, const List& saved) const {
        GameData record;
        record.*list = saved;
        return ToJson(Migrated(record).*list);
    }

    const std::vector<HotelData> hotels{
        {.rooms = {{{.id = 15, .level = 2}}}, .ingredients = {{{.id = 13}}}, .machines = {{{.id = 11, .level = 3}}}},
        {.ingredients = {{{.id = 23, .level = 2}}}, .machines = {{{.id = 21}}}},
    };
    const std::vector<LevelData> levels{{1, 1}, {1, 2}, {1, 3}, {2, 1}};
    const std::vector<BoostData> boosts{{100}, {200}};
};

TEST_F(SaveRecord, AFreshOneFollowsTheConfiguration) {
    const GameData fresh(hotels, levels, boosts);
    // Machines of both hotels come first, then ingredients, then rooms. Machine 11 and ingredient
    // 23 take their configured levels 3 and 2, while room 15 starts at 1 although its entry says
    // 2.
    EXPECT_EQ(ToJson(fresh.items), ToJson(Items{{11, 3}, {21, 1}, {13, 1}, {23, 2}, {15, 1}}));
    EXPECT_EQ(ToJson(fresh.boosts), ToJson(Boosts{{100, 3, true}, {200, 3, true}}));
    EXPECT_EQ(ToJson(fresh.levels), ToJson(Levels{{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {2, 1, 0}}));
    // The exact match with Now() needs a clock that stands still between the construction and this
    // line.
    EXPECT_EQ(std::tuple(fresh.heart, fresh.heartTimeStamp, fresh.firstDayTimeStamp, fresh.skins),
              std::tuple(5, Utils::Now(), Utils::Now(), std::vector{0}));
    EXPECT_EQ(ToJson(Migrated(fresh)), ToJson(fresh));
}

TEST_F(SaveRecord, ItemsKeepTheirHighestLevel) {
    // Below its new starting level; the last of equals; a running upgrade at the start level; no longer configured.
    const Items saved{{11, 2, 5}, {21, 4, 6}, {21, 4, 7}, {21, 3, 8}, {15, 1, 9}, {99, 5}};
    // The result has the order of the configuration: 13 and 23, absent from the save, come before
    // the saved 15.
    EXPECT_EQ(Migrated(&GameData::items, saved), ToJson(Items{{11, 3, 0}, {21, 4, 7}, {13, 1}, {23, 2}, {15, 1, 9}}));
}

TEST_F(SaveRecord, TheOlderListsAreFoldedIntoItems) {
    GameData old;
    old.machines = {{21, 3, 5}, {21, 2}, {21, 4, 6}, {11, 1, 7}};
    old.ingredients = {{13, 1, 8}};
    old.rooms = {{99, 2}};
    const GameData migrated = Migrated(old);
    // Machines go first, then rooms, then ingredients, and 23 and 15, which no older list names,
    // are appended at their start levels. Unlike an unconfigured id in items, 99 survives here.
    EXPECT_EQ(ToJson(migrated.items), ToJson(Items{{21, 4, 6}, {11, 3, 0}, {99, 2}, {13, 1, 8}, {23, 2}, {15, 1}}));
    EXPECT_TRUE(migrated.machines.empty() && migrated.ingredients.empty() && migrated.rooms.empty());
}

TEST_F(SaveRecord, BoostsAreRebuiltOnlyWhenThereAreTooFew) {
    // One saved boost against two configured ones is too few: 100 gets the values of a fresh
    // record and 200 keeps its own.
    EXPECT_EQ(Migrated(&GameData::boosts, {{200, 9, false}}), ToJson(Boosts{{100, 3, true}, {200, 9, false}}));
    const Boosts others{{300, 1}, {200, 2}};
    // Two entries are enough, so the list stays as it is, although 300 is not configured and 100
    // is absent.
    EXPECT_EQ(Migrated(&GameData::boosts, others), ToJson(others));
}

TEST_F(SaveRecord, LevelsLoseTheirDuplicatesAndGainWhatIsNew) {
    // Of the two entries for level 3 the one with the higher last value stays, and it moves ahead
    // of level 2.
    EXPECT_EQ(Migrated(&GameData::levels, {{1, 2, 0}, {1, 3, 1}, {1, 2, 0}, {1, 3, 0}}),
              ToJson(Levels{{1, 3, 1}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}}));
    const Levels longer(5, {1, 1, 1});
    // Five entries exceed the four configured levels, so even the duplicates remain.
    EXPECT_EQ(Migrated(&GameData::levels, longer), ToJson(longer));
}

TEST_F(SaveRecord, TheFirstSkinIsAlwaysOwned) {
    EXPECT_EQ(Migrated(&GameData::skins, {2}), "[2,0]");
}

TEST_F(SaveRecord, WhatNoSetterStoresIsBroughtIntoBounds) {
    // A file or a cloud copy with amounts that the game itself never writes.
    struct Case {
        int GameData::* field;
        int saved, migrated;
    };
    constexpr int MOST = std::numeric_limits<int>::max(), LEAST = std::numeric_limits<int>::min();
    const Case cases[] = {
        {&GameData::coin, -1250, 0},   {&GameData::gem, LEAST, 0},
        {&GameData::gem, MOST, MOST},  {&GameData::heart, -3, 0},
        {&GameData::heart, 99, 5},     {&GameData::heart, 4, 4},
        {&GameData::lostCount, -1, 0}, {&GameData::unlimitedHeartDuration, -60, 0},
    };
    for (const Case& entry : cases) {
        GameData record;
        record.*entry.field = entry.saved;
        EXPECT_EQ(Migrated(record).*entry.field, entry.migrated) << entry.saved;
    }
    // Both boosts are present, so nothing is rebuilt and only the negative amount changes.
    EXPECT_EQ(Migrated(&GameData::boosts, {{100, -4, false}, {200, 7, true}}),
              ToJson(Boosts{{100, 0, false}, {200, 7, true}}));
}

TEST_F(SaveRecord, IsReadAndWrittenByteForByteAsAnIndependentSerialiserDid) {
    EXPECT_EQ(ToJson(save_file::Decode(TestData("save.dat"))), TestData("save.json"));
    EXPECT_EQ(save_file::Encode(FromJson<GameData>(TestData("save.json"))), TestData("save.dat"));
}

TEST_F(SaveRecord, TheEntriesThatTheSampleLacksHaveTheirMembersInOrder) {
    EXPECT_EQ(ToJson(EventProgress(1, 2, 3, 4.5)),
              R"({"id":1,"progress":2,"milestone":0,"rewardProgress":[],"lifeTime":10800,"firstSpawn":4.5,)"
              R"("isDone":false})");
    // The constructor takes the progress before the type, but the type is written first.
    EXPECT_EQ(ToJson(MissionProgress(7, 2, MissionType::Daily)),
              R"({"id":7,"type":0,"progress":2,"time":4,"isDone":false})");
    EXPECT_EQ(ToJson(ProgressSale{1, 2, 3}), R"({"iapType":1,"hotel":2,"timeStamp":3.0,"packs":[1,1,1,2,3,3,4]})");
    EXPECT_EQ(ToJson(GiftBoxHotel{1, {{6, {{0, 50}}}}}),
              R"({"idHotel":1,"arrGiftBoxModel":[{"levelBonus":6,"arrGiftBoxBonus":[{"idBonus":0,"amount":50}]}]})");
}

}  // namespace
}  // namespace corvessa
