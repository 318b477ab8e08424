#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/config/boost_type.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "engine/graphics/camera.h"
#include "engine/input/pointer_handler.h"
#include "engine/world/nav_agent.h"
#include "flow/game_controller.h"
#include "flow/level/second_chance_state.h"
#include "flow/tutorial/tutorial_data.h"
#include "scenes/game.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/characters/customer_controller.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/stations/producers.h"
#include "simulation/stations/rest_room.h"
#include "support/outside_services.h"
#include "support/ready_ads.h"
#include "support/runtime_test.h"

namespace corvessa {

/// The game from its title screen, for a player who has seen the level's tutorials (which would stop a level to point
/// at its rules) and the boosts' first toggles (which would point at a boost on the play panel), and has had the free
/// continue. The game's own adverts are taken away, so that a video is ready only
/// when a test gives one. Levels of the first hotel are opened as the lobby will open them, and are played by taps.
class LevelJourney : public RuntimeTest {
protected:
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        std::vector<int>& seen = record().tutorialsData;
        for (const TutorialTriggerData& trigger : Tutorials().triggers) seen.push_back(trigger.id);
        seen.push_back(SecondChanceState::FREE_CONTINUE_TUTORIAL);
        for (const BoostType type : STOCKED_BOOSTS) seen.push_back(int(type));
        DataController::Instance()->SaveData();
        driver.Restart();
        driver.Until("Splash");
        TakeAwayAdSources(driver);
        driver.TakeEvents();
    }

    /// Opens that level, with other conditions when they are given, and starts it from its goal panel.
    void Open(int id, std::optional<std::vector<int>> conditions = std::nullopt) {
        const auto levels = LevelDataController::Instance();
        level = *levels->GetLevelData(1, id);
        if (conditions) level.conditions = std::move(*conditions);
        levels->currentLevel = &level;
        // A level opened here, as from the lobby, starts with no boost picked.
        levels->boosts.clear();
        SceneController::Instance()->LoadScene("Hotel_1", false);
        driver.Until("TargetState");
        driver.Tap("Start");
        // The goal panel takes a quarter of a second to close and start the level.
        driver.Wait(0.5);
    }

    /// Gives up the open level through its pause panel, and waits for the lobby.
    void Quit() {
        driver.Tap("Pause");
        driver.Wait(0.5);
        driver.Tap("Quit");
        driver.Wait(0.5);
        driver.Tap("Confirm");
        driver.Until(SceneName::MENU);
    }

    /// A tap on what is drawn at that place of the hotel.
    void TapWorld(Vec2 world) { driver.Tap(View::Current().WorldToScreen()(world)); }

    /// Checks the first guest of the line in, once it waits at the desk, into the first room.
    void CheckInAGuest() {
        ASSERT_TRUE(driver.RunUntil([] {
            const auto& line = factory().waitingCustomers;
            return !line.empty() && line.front() && line.front()->activeProp;
        }));
        TapWorld(factory().waitingCustomers.front()->object().WorldPosition() + Vec2{0, 0.4f});
        ASSERT_TRUE(driver.RunUntil([] { return factory().isRoomEffectActive; }, 2));
        const Object& room = FindObject("Room1010")->Need<RestRoom>().object();
        TapWorld(room.WorldTransform()(room.Need<Selectable>().area.Center()));
    }

    /// Has the clerk bake a croissant, and throws it away from the hand.
    void ThrowACroissant() {
        TapOven();
        ASSERT_TRUE(driver.RunUntil([] { return clerk().HaveItem(CROISSANT); }, 10));
        driver.Tap("Hands/LeftHand");
    }

    void TapOven() { TapWorld(oven().object().WorldPosition() + Vec2{0, 0.6f}); }

    static constexpr int CROISSANT = 1100;
    static CustomerFactory& factory() { return *CustomerFactory::Instance(); }
    static AssistantCharacter& clerk() { return *factory().clerkCharacter; }
    static float ClerkSpeed() { return clerk().object().Need<NavAgent>().speed; }
    static ProducerMachine& oven() { return FindObject("Station1100")->Need<ProducerMachine>(); }
    static GameController& game() { return *GameController::Instance(); }
    static GameData& record() { return DataController::Instance()->gameData; }
    static int Coins() { return DataController::Instance()->Coin(); }
    static int TotalCoinGain() { return LevelDataController::Instance()->totalCoinGain; }
    static int StockOf(BoostType type) { return DataController::Instance()->GetBoostQuantity(int(type)); }

    /// The longest that a guest of the level has waited so far for what it waits for.
    static float LongestWait() {
        float most = 0;
        for (const CustomerController* guest : Scenes::Instance().Active().GetAllInChildren<CustomerController>()) {
            most = std::max(most, guest->timeEslapse);
        }
        return most;
    }

    /// Levels 1 to `count` of the first hotel are passed, without saving.
    static void PassLevels(int count) {
        for (LevelState& saved : record().levels) {
            if (saved.chapterId == 1 && saved.id <= count) saved.level = 1;
        }
    }

    /// A player who has used each boost before: the next use of one takes it from the stock.
    static void UsedBoostsBefore() {
        for (const BoostType type : STOCKED_BOOSTS) record().GetBoost(int(type))->firstTime = false;
    }

    std::vector<std::string> Analytics() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }

    LevelData level;
};

}  // namespace corvessa
