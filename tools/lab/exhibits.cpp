#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "engine/graphics/camera.h"
#include "flow/tutorial/tutorial_steps.h"
#include "flow/tutorial/tutorial_target.h"
#include "lab/bot.h"
#include "lab/gallery.h"
#include "simulation/characters/assistant_character.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/items/hotel_items.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

using Stage = std::function<void(Driver&)>;

/// The courtyard stands in for the lobby.
void EnterCourtyard(Driver& driver) {
    driver.Until("Splash");
    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    driver.Wait(1.5);
}

/// A level of the first hotel, after the bot has played it for some seconds.
Stage Level(int id, double seconds, bool start = true) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        const auto levels = LevelDataController::Instance();
        levels->currentLevel = levels->GetLevelData(1, id);
        SceneController::Instance()->LoadScene(id == 1 ? SceneName::FIRST_LEVEL : "Hotel_1", false);
        driver.Until("TargetState");
        driver.Wait(0.6);
        if (!start) return;
        driver.Tap("Start");
        Bot bot;
        for (double left = seconds; left > 0; left -= Driver::FRAME_SECONDS) {
            driver.Step();
            bot.Act(driver);
        }
    };
}

/// The tap area of the tutorial's step once it asks for a tap, other than `last`.
TutorialTapArea* WaitForTutorialTap(Driver& driver, const TutorialTapArea* last = nullptr) {
    TutorialTapArea* found = nullptr;
    const bool asked = driver.RunUntil([&] {
        auto* tutorial = FindOfType<TutorialRoot>();
        Object* step = tutorial ? tutorial->CurrentStep() : nullptr;
        found = step ? step->GetInChildren<TutorialTapArea>() : nullptr;
        return found && found != last && found->running() && (found->target.IsAnywhere() || found->Spot());
    });
    if (!asked) throw DriverError("the tutorial asked for no tap");
    return found;
}

/// The guided first level, after the player has done what its first `done` steps asked.
Stage GuidedStep(int done) {
    return [=](Driver& driver) {
        Level(1, 0)(driver);
        const TutorialTapArea* last = nullptr;
        for (int step = 0; step < done; ++step) {
            TutorialTapArea* area = WaitForTutorialTap(driver, last);
            driver.Wait(0.5);
            const Vec2 at = area->target.IsAnywhere() ? area->object().WorldPosition() : area->Spot()->point;
            driver.Tap(View::Current().WorldToScreen()(at));
            last = area;
        }
        WaitForTutorialTap(driver, last);
        driver.Wait(0.6);
    };
}

/// The served bubble: shown for a while after the croissant is served, and waits for no tap.
void GuidedServed(Driver& driver) {
    GuidedStep(4)(driver);
    driver.Tap(View::Current().WorldToScreen()(WaitForTutorialTap(driver)->Spot()->point));
    if (!driver.RunUntil([] { return FindObject("Step6_bubble/Speech/Bubble") != nullptr; }, 20)) {
        throw DriverError("the guest was not served");
    }
    driver.Wait(0.8);
}

/// A level of the first hotel while it shows a tutorial, on a save that has seen those that would come first.
Stage LevelTutorial(int id, std::vector<int> seen = {}) {
    return [=](Driver& driver) {
        driver.Until("Splash");
        auto& record = DataController::Instance()->gameData.tutorialsData;
        record.insert(record.end(), seen.begin(), seen.end());
        EventManager::Instance()->ResetData();
        Level(id, 0)(driver);
        // The bot plays until the tutorial comes.
        Bot bot;
        for (double left = 120; !FindOfType<TutorialRoot>(); left -= Driver::FRAME_SECONDS) {
            if (left <= 0) throw DriverError("no tutorial came");
            driver.Step();
            bot.Act(driver);
        }
        driver.Wait(0.8);
    };
}

/// The clerk with a croissant in each hand, asked to bake a third.
void FullHands(Driver& driver) {
    Level(2, 0)(driver);
    driver.Wait(0.5);
    auto& clerk = *CustomerFactory::Instance()->clerkCharacter;
    for (int hand = 0; hand < 2; ++hand) clerk.TakeItem(*FoodFactory::Instance()->SpawnFoodById(1100, clerk));
    driver.Tap("Station1100");
    if (!driver.RunUntil([] { return FindOfType<TutorialRoot>() != nullptr; }, 5)) {
        throw DriverError("no tutorial came");
    }
    driver.Wait(0.8);
}

/// A level played to its end.
void LevelWon(Driver& driver) {
    Level(1, 0)(driver);
    PlayLevel(driver);
    driver.Wait(0.6);
}

/// The courtyard, some seconds after the last of a number of taps on one thing.
Stage AfterTapping(const std::string& name, double seconds, int taps = 1) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        for (int tap = 1; tap <= taps; ++tap) {
            driver.Tap(name);
            driver.Wait(tap < taps ? 2.5 : seconds);
        }
    };
}

/// The currency bar of a player who is well into the game and has a free spin.
Stage BarWith(int coins, int unlimitedSeconds) {
    return [=](Driver& driver) {
        EnterCourtyard(driver);
        DataController& data = *DataController::Instance();
        data.SetCoin(coins);
        data.SetGem(65);
        data.SetUnlimitedHeartDuration(unlimitedSeconds);
        data.SetHeart(4);
        LevelDataController::Instance()->currentLevel = LevelDataController::Instance()->GetMaxLevelData();
        LobbyLink::Instance().countSpinInDay = [] { return 0; };
        CurrencyState::Instance()->SetNotiShop();
        driver.Wait(2);
    };
}

}  // namespace

std::vector<Exhibit> Exhibits() {
    return {
        {"boot", [](Driver& driver) { driver.Step(); }},
        {"loading", [](Driver& driver) { driver.Until("Mask"); }},
        {"splash", [](Driver& driver) { driver.Until("Splash"); }},
        {"courtyard", EnterCourtyard},
        {"information", AfterTapping("Info", 1)},
        {"toast", AfterTapping("Greet", 0.5)},
        {"confirm", AfterTapping("Ring", 1)},
        {"queued-popup", AfterTapping("Post", 1.5)},
        {"rate", AfterTapping("Review", 1)},
        {"controls", AfterTapping("Desk", 1)},
        {"flight-coins", AfterTapping("Fountain", 1.1)},
        {"flight-gems", AfterTapping("Fountain", 0.6, 2)},
        {"flight-heart", AfterTapping("Fountain", 0.75, 3)},
        {"flight-curve", AfterTapping("Fountain", 1.1, 4)},
        {"flight-unlimited", AfterTapping("Fountain", 0.6, 5)},
        {"bar-refilling", BarWith(2480, 0)},
        {"bar-unlimited", BarWith(2147483647, 7200)},
        {"hotel-1-goal", Level(1, 0, false)},
        {"hotel-1-start", Level(6, 12)},
        {"hotel-1-busy", Level(17, 40)},
        {"hotel-1-won", LevelWon},
        {"tutorial-welcome", GuidedStep(0)},
        {"tutorial-check-in", GuidedStep(1)},
        {"tutorial-room", GuidedStep(2)},
        {"tutorial-oven", GuidedStep(3)},
        {"tutorial-served", GuidedServed},
        {"tutorial-trolley", GuidedStep(5)},
        {"tutorial-check-out", GuidedStep(7)},
        {"tutorial-your-turn", GuidedStep(8)},
        {"tutorial-full-hands", FullHands},
        {"tutorial-rule-lose-no-guest", LevelTutorial(8)},
        {"tutorial-rule-throw-nothing", LevelTutorial(11, {120})},
        {"tutorial-rule-serve-all", LevelTutorial(12, {120, 121})},
        {"tutorial-coffee", LevelTutorial(3)},
        {"tutorial-strawberry-cream", LevelTutorial(13, {130})},
    };
}

}  // namespace corvessa
