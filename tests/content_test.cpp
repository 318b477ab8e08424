#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "core/config/boost_data_controller.h"
#include "core/config/gift_box_data.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/localization.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_data.h"
#include "liveops/events/reputation_event.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "scenes/game.h"
#include "support/play_out.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::IsEmpty;

/// The whole game's content as a player meets it: every hotel's scenes at each level of their upgrades, the names
/// that the documents hold, and the first and the last level of each hotel played by taps. Whatever is looked up in
/// vain is reported by the engine, and a report fails the test.
class Content : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        // The level tutorials are seen, so that none stops a level to point at its rules.
        std::vector<int>& seen = DataController::Instance()->gameData.tutorialsData;
        for (const TutorialTriggerData& trigger : Tutorials().triggers) seen.push_back(trigger.id);
        seen.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL);
        DataController::Instance()->SaveData();
        driver.Restart();
        driver.Until("Splash");
    }

    static const HotelDataController& hotels() { return *HotelDataController::Instance(); }
    static const std::set<std::string>& Missing() { return Runtime::Current().assets().missing(); }

    /// Every item of the hotel at that level, or at its own highest when it has fewer.
    static void UpgradeEverything(const HotelData& hotel, int level) {
        const auto raise = [level](const ItemData& item) {
            DataController::Instance()->SetItemLevel(item.id, std::min(level, item.MaxLevel()));
        };
        std::ranges::for_each(hotel.rooms, raise);
        std::ranges::for_each(hotel.ingredients, raise);
        std::ranges::for_each(hotel.machines, raise);
    }

    /// Opens the level as the lobby does and starts it from its goal panel.
    void Open(const HotelData& hotel, const LevelData& level) {
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = &level;
        levels->boosts.clear();
        SceneController::Instance()->LoadScene(hotel.sceneName + level.suffix, false);
        driver.Until("TargetState");
        driver.Tap("Start");
    }
};

TEST_F(Content, EveryHotelFindsAllThatItsScenesNameAtEachLevelOfItsUpgrades) {
    for (const HotelData& hotel : hotels().hotelsData()) {
        SCOPED_TRACE(hotel.hotelName);
        const LevelData* first = LevelDataController::Instance()->GetLevelData(hotel.id, 1);
        const LevelData* last = LevelDataController::Instance()->GetLevelData(
            hotel.id, LevelDataController::Instance()->GetTotalHotelLevels(hotel.id));
        ASSERT_TRUE(first && last);
        // The first level shows the stations that are still locked, the last one every station open.
        UpgradeEverything(hotel, 1);
        Open(hotel, *first);
        driver.Wait(1);
        for (int level = 1; level <= ItemData::HIGHEST_LEVEL; ++level) {
            UpgradeEverything(hotel, level);
            Open(hotel, *last);
            driver.Wait(1);
        }
        EXPECT_THAT(Missing(), IsEmpty());
    }
}

TEST_F(Content, TheFirstAndTheLastLevelOfEveryHotelAreWonByTaps) {
    for (const HotelData& hotel : hotels().hotelsData()) {
        SCOPED_TRACE(hotel.hotelName);
        UpgradeEverything(hotel, 1);
        Open(hotel, *LevelDataController::Instance()->GetLevelData(hotel.id, 1));
        EXPECT_EQ(PlayOut(driver), "won") << "the first level, on a fresh hotel";
        // The last level, for a player who has bought every upgrade by then.
        UpgradeEverything(hotel, ItemData::HIGHEST_LEVEL);
        Open(hotel, *LevelDataController::Instance()->GetLevelData(
                        hotel.id, LevelDataController::Instance()->GetTotalHotelLevels(hotel.id)));
        EXPECT_EQ(PlayOut(driver), "won") << "the last level, with every upgrade";
    }
    EXPECT_THAT(Missing(), IsEmpty());
}

TEST_F(Content, EveryNameThatADocumentHoldsIsThere) {
    // What a tutorial says and shows is looked up only when it shows; here all of it at once.
    for (const auto& [name, tutorial] : Tutorials().tutorials) {
        for (const TutorialStepData& step : tutorial.steps) {
            if (!step.key.empty()) Tr(step.key).str();
            if (!step.title.empty()) Tr(step.title).str();
            if (!step.icon.empty()) FindSprite(step.icon);
        }
    }
    EXPECT_THAT(Missing(), IsEmpty());

    const auto& giftBoxes = GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel;
    for (const HotelData& hotel : hotels().hotelsData()) {
        SCOPED_TRACE(hotel.hotelName);
        EXPECT_TRUE(Scenes::Instance().IsDefined(hotel.sceneName));
        for (const LevelData& level : LevelDataController::Instance()->levelsData()) {
            if (level.chapter == hotel.id && !level.suffix.empty()) {
                EXPECT_TRUE(Scenes::Instance().IsDefined(hotel.sceneName + level.suffix)) << level.suffix;
            }
        }
        // Lists kept a hotel each are long enough for the last one.
        EXPECT_GE(int(giftBoxes.size()), hotel.id) << "gift boxes";
    }
}

TEST_F(Content, AnIdInTheListOfSeenTutorialsMeansOneThing) {
    std::map<int, std::string> meanings;
    const auto mean = [&meanings](int id, const std::string& what) {
        const auto [at, added] = meanings.emplace(id, what);
        EXPECT_TRUE(added || at->second == what) << id << " is both " << at->second << " and " << what;
    };
    std::set<int> triggers;
    for (const TutorialTriggerData& trigger : Tutorials().triggers) {
        EXPECT_TRUE(triggers.insert(trigger.id).second) << "two triggers have the id " << trigger.id;
        mean(trigger.id, "a level trigger");
    }
    for (const LevelData& level : LevelDataController::Instance()->levelsData()) {
        const HotelData* hotel = hotels().GetHotelDataById(level.chapter);
        ASSERT_TRUE(hotel);
        if (const auto scripted = ScriptedLevelOf(hotel->sceneName + level.suffix); scripted && scripted->tutorial) {
            mean(scripted->tutorial->id, "a level trigger");
        }
    }
    mean(SecondChanceState::FREE_CONTINUE_TUTORIAL, "the free continue");
    for (const BoostData& boost : BoostDataController::Instance()->Boosts()) mean(boost.id, "a boost's toggle");
    for (const HotelData& hotel : hotels().hotelsData()) {
        mean(hotel.id, "a world's welcome");
        for (const UpgradeRecommend& advice : hotel.Recommends()) {
            mean(advice.itemId + advice.itemLevel, "an upgrade advice");
        }
    }
    mean(PiggyBankController::TUTORIAL_ID, "the piggy bank");
    mean(ReputationEvent::NOTICE_INTRODUCED, "the reputation event's first notice");
    mean(ReputationEvent::START_EXPLAINED, "the reputation event's first start");
}

}  // namespace
}  // namespace corvessa
