/*
 * Checks what the controllers work out from the saved record, the preferences and the
 * configuration together, from the next level to play to the player class. Tests that need special
 * configuration replace a built-in document with SetBuiltIn and must then call Restart, since the
 * controllers read documents at a start. Progress made through Reach is seen at once, without a
 * restart.
 */
#include <limits>

#include "core/config/boost_data_controller.h"
#include "core/config/pass_helper_controller.h"
#include "core/config/player_classify_controller.h"
#include "core/config/skin_data_controller.h"
#include "core/small_game_test.h"
#include "core/utils.h"
#include "core/version_text.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "engine/ui/label.h"

namespace corvessa {
namespace {

using testing::ElementsAre;

class Progress : public SmallGameTest {
protected:
    /// A fresh record with that many levels of each hotel passed.
    static void Reach(std::array<int, HOTELS> passed) {
        // Without the reset, levels passed in the previous case would still count.
        data().ResetData();
        for (int hotel = 1; const int count : passed) PassLevels(hotel++, count);
    }
};

TEST_F(Progress, KnowsWhichLevelComesNext) {
    // Three passed levels are enough to move on: {3, 0, 0} makes 2_1 the latest level, while hotel
    // 1 by itself still offers 1_4. The latest level follows the furthest hotel with a pass, so
    // {1, 1, 0} gives 2_2 although 1_2 is still open. Once the last hotel is finished, the answer
    // stays at 3_4 and is not null.
    const struct {
        std::array<int, HOTELS> passed;
        std::string_view latest, inHotel1, afterOpeningFromHotel1;
    } cases[] = {
        {{0, 0, 0}, "1_1", "1_1", "2_1"}, {{2, 0, 0}, "1_3", "1_3", "2_1"}, {{3, 0, 0}, "2_1", "1_4", "2_1"},
        {{1, 1, 0}, "2_2", "1_2", "3_1"}, {{4, 3, 3}, "3_4", "1_4", "3_4"}, {{3, 3, 1}, "3_2", "1_4", "3_2"},
        {{3, 3, 4}, "3_4", "1_4", "3_4"},
    };
    for (const auto& [passed, latest, inHotel1, afterOpeningFromHotel1] : cases) {
        SCOPED_TRACE(testing::PrintToString(passed));
        Reach(passed);
        EXPECT_EQ(levels().GetLatestLevel()->Name(), latest);
        EXPECT_EQ(levels().GetLatestLevelByHotel(1)->Name(), inHotel1);
        EXPECT_EQ(levels().GetNextIncompletedLevel(1, true)->Name(), afterOpeningFromHotel1);
        EXPECT_EQ(levels().GetCurrentTotalPassedLevel(), passed[0] + passed[1] + passed[2]);
    }
    Reach({4, 4, 1});
    levels().currentLevel = levels().GetNextIncompletedLevel(1, false);
    // 4 + 4 + 1 = 9 levels are passed, and the one to play counts as the tenth.
    EXPECT_EQ(levels().LevelConversionByTotal(), 10);
}

TEST_F(Progress, CopesWithARecordThatDoesNotMatchTheConfiguration) {
    record().levels = {{1, 1, 1}};
    EXPECT_EQ(levels().GetLatestLevel()->Name(), "1_2");

    // Adding one to this hotel number would overflow an int, so the lookups must limit it before
    // they step to a next hotel. They end at 3_4, the last level.
    const int far = std::numeric_limits<int>::max();
    record().levels.push_back({far, 1, 1});
    EXPECT_EQ(levels().GetLatestLevel()->Name(), "3_4");
    EXPECT_EQ(levels().GetNextIncompletedLevel(far, true)->Name(), "3_4");
    EXPECT_FALSE(levels().IsReadyToChangeWorld(far));
}

TEST_F(Progress, FindsItemsByKindAndKnowsTheirHotel) {
    HotelData hotel = Hotel(2);
    // The machine gets the id of a room and a false hotel. The lookup over all kinds then finds
    // the room, the machine lookup still finds the machine, and hotelId comes out as 2, the hotel
    // that lists it.
    hotel.machines[0].id = 2001;
    hotel.machines[0].hotelId = 9;
    SetBuiltIn("HotelsData/hotel_2", ToJson(hotel));
    Restart();

    EXPECT_EQ(hotels().GetItemDataById(2001), hotels().GetRoomDataById(2001));
    EXPECT_EQ(hotels().GetMachineDataById(2001)->hotelId, 2);
    EXPECT_EQ(hotels().GetItemDataById(42), nullptr);
    std::vector<int> ids;
    for (const ItemData* item : hotels().GetAllItem()) ids.push_back(item->id);
    EXPECT_THAT(ids, ElementsAre(1001, 2001, 3001, 1200, 2200, 3200, 1100, 2001, 3100));
}

TEST(PerLevelArrays, AreReadWithinTheirEnds) {
    // Levels count from 1: level 2 has the effect 20, and the upgrade from it leads to 30. Levels
    // beyond either end use the nearest entry. The limit has to come before the subtraction of 1,
    // which would overflow for the smallest int.
    const std::vector values{10, 20, 30};
    EXPECT_EQ(std::pair(EffectAt(values, 2), UpgradeFrom(values, 2)), std::pair(20, 30));
    EXPECT_EQ(std::pair(EffectAt(values, 9), UpgradeFrom(values, 3)), std::pair(30, 30));
    EXPECT_EQ(EffectAt(values, std::numeric_limits<int>::min()), 10);
    EXPECT_EQ(EffectAt(std::vector<float>{}, 1), 0);
}

TEST_F(Progress, RecommendsUpgrades) {
    HotelData hotel = Hotel(1);
    // Dashes separate the entries, each made of level, item and item level: 2_1100_3 wants item
    // 1100 at level 3 by level 2. The highest wish so far counts, so 4_1100_2 does not lower the
    // 3. Item 7 is not among the hotel's items and is passed over.
    hotel.upgradeRecommends = "2_7_2-2_1100_3-2_1200_2-4_1100_2-6_1100_5";
    SetBuiltIn("HotelsData/hotel_1", ToJson(hotel));
    Restart();

    for (const auto [level, recommended] : {std::pair{1, 1}, {2, 3}, {5, 3}, {6, 5}}) {
        EXPECT_EQ(hotels().GetItemRecommendLevel(1100, 1, level), recommended) << level;
    }
    EXPECT_EQ(hotels().GetUpgradeProgress(1, 2), (UpgradeRecommend{2, 1100, 3}));
    EXPECT_EQ(hotels().GetUpgradeProgress(1, 3), std::nullopt);
    EXPECT_EQ(hotels().GetUpgradeProgress(2, 2), std::nullopt);
    data().SetItemLevel(1100, 3);
    EXPECT_EQ(hotels().GetUpgradeProgress(1, 2), (UpgradeRecommend{2, 1200, 2}));
}

TEST_F(Progress, EachHotelCountsDownToItsOwnCoinBonus) {
    hotels().SetTimeStartCountDownBonus(1, Utils::Now());
    driver.ShiftClock(400);
    // With 400 seconds gone and 14000 left, the full countdown is 14400 seconds. A hotel whose
    // countdown was not started gives a negative rest.
    EXPECT_NEAR(hotels().getTimeCountDown(1), 14000, 1e-3);
    EXPECT_LT(hotels().getTimeCountDown(2), 0);

    // A stored time may have a decimal comma; text that is no number counts as not started.
    Prefs().SetString("TimeStartCountDownBonus_Map_1", "12,5");
    EXPECT_EQ(hotels().getTimeStartCountDownBonus(1), 12.5);
    Prefs().SetString("TimeStartCountDownBonus_Map_1", "noon");
    EXPECT_LT(hotels().getTimeCountDown(1), 0);
}

TEST_F(Progress, ABoostUnlocksWithTheNextLevelToPlay) {
    BoostWrap document;
    for (const BoostType type : STOCKED_BOOSTS) document.boosts.push_back({int(type), "2_3"});
    // There is no hotel 9, so this boost stays locked, and its message lacks the hotel's name but
    // keeps 05 as written.
    document.boosts[0].unlock = "9_05";
    SetBuiltIn("boost_data", ToJson(document));
    Restart();

    const auto boosts = BoostDataController::Instance();
    // The boosts open as soon as 2_3 is the next level, before it is passed: {3, 1, 0} leads to
    // 2_2 and is too early, {3, 2, 0} leads to 2_3.
    const std::pair<std::array<int, HOTELS>, bool> cases[] = {
        {{2, 0, 0}, false}, {{3, 1, 0}, false}, {{3, 2, 0}, true}, {{3, 3, 0}, true}};
    for (const auto& [passed, unlocked] : cases) {
        Reach(passed);
        EXPECT_EQ(boosts->IsBoostUnlocked(BoostType::Candy), unlocked) << levels().GetLatestLevel()->Name();
        EXPECT_EQ(boosts->UnlockedBoosts().size(), unlocked ? 4 : 0);
    }
    EXPECT_EQ(boosts->GetBoostUnlockMessage(BoostType::Candy).str(), "Unlock at Level 3 of Hotel 2.");
    EXPECT_EQ(boosts->GetBoostUnlockMessage(BoostType::MoveSpeed).str(), "Unlock at Level 05 of .");
}

TEST_F(Progress, TheLastRowOfHelpServesEveryLongerStreak) {
    const auto help = PassHelperController::Instance();
    EXPECT_EQ(help->GetHelperData(2)->id, 2);
    EXPECT_EQ(help->GetHelperData(7)->id, 4);
    EXPECT_EQ(help->GetHelperData(-1), nullptr);
}

TEST_F(Progress, SkinsEarnedElsewhereAreGrantedOnce) {
    EXPECT_THAT(record().skins, ElementsAre(0));
    Prefs().SetInt("UnlockUseSkin_1", 1);
    record().packsHaveBuy = {"vip_member_sale"};
    SkinDataController::Instance()->SetSkinSelect(2);
    for (int start = 0; start < 2; ++start) {
        // The restart loads the record from disk, so the changes must be saved first. The second
        // round would show a repeated grant as a duplicate skin.
        data().SaveData();
        Restart();
        EXPECT_THAT(record().skins, ElementsAre(0, 1, 2));
    }
    EXPECT_EQ(SkinDataController::Instance()->GetCurrentSkinData()->idSkin, 2);
}

TEST_F(Progress, AGiftBoxIsClaimedByItself) {
    const auto boxes = GiftBoxData::Instance();
    boxes->SetHaveClaim(2, 10);
    EXPECT_EQ(Prefs().GetInt("IsClaimGiftBox_2_10"), 1);
    EXPECT_TRUE(boxes->isClaim(2, 10));
    // The pair 21 and 0 has the same digits as 2 and 10; the underscore in the key keeps them
    // apart.
    EXPECT_FALSE(boxes->isClaim(21, 0) || boxes->isClaim(1, 10) || boxes->isClaim(2, 5));
}

TEST_F(Progress, MoneyAndThenLevelsDecideThePlayerClass) {
    PlayerClassifyData document{.levelThresholds = {1, 3}};
    for (int playerClass = 0; playerClass < PlayerClassifyController::CLASS_COUNT; ++playerClass) {
        // Each row carries its own class number, so the checks below show which row was picked.
        document.adsSettingsCollection.push_back({{{.adsQuota = playerClass}}});
        document.adsFullConditions.push_back({.level = playerClass});
    }
    SetBuiltIn("player_classify_data", ToJson(document));
    Restart();

    const auto classifier = PlayerClassifyController::Instance();
    // Without spending, the levels decide, and a threshold itself belongs to the lower class: with
    // 1 and 3, one passed level gives class 0, three give 1 and four give 2. Spending outweighs
    // levels, so 0.99 gives class 3 even with four levels passed.
    const std::tuple<float, int, int> cases[] = {{0, 1, 0},  {0, 2, 1},     {0, 3, 1},  {0, 4, 2}, {0.99f, 4, 3},
                                                 {10, 0, 3}, {10.5f, 0, 4}, {50, 0, 5}, {51, 0, 6}};
    for (const auto& [spent, passed, playerClass] : cases) {
        Prefs().SetFloat("total_spended", spent);
        Reach({passed, 0, 0});
        EXPECT_EQ(classifier->GetPlayerClassifyLevel(), playerClass) << spent << " " << passed;
        EXPECT_EQ(classifier->GetAdsSettings().adsSettings[0].adsQuota, playerClass);
        EXPECT_EQ(classifier->GetAdsFullCondition().level, playerClass);
    }
    EXPECT_TRUE(driver.device().keptAwake);
}

TEST_F(Progress, TheVersionLabelGainsThePlayerClassOnceThatIsKnown) {
    Prefs().SetFloat("total_spended", 1);
    Launch();
    Label& label = scene().AddChild("Version").Add<Label>();
    label.object().Add<VersionText>();
    const std::string version = "Ver " + *FindDocument("build_version");
    driver.Step(2);
    // The record has not loaded yet, so the class is unknown. Afterwards the 1 spent puts the
    // player in class 3, hence the t3.
    EXPECT_EQ(label.text(), version);
    WaitForRecord();
    driver.Step();
    EXPECT_EQ(label.text(), version + "t3");
}

}  // namespace
}  // namespace corvessa
