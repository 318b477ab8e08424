/*
 * Carries out the testers' actions on the same records that the game itself plays from. Winning
 * writes through pointers into the running level, while a jump rewrites the progress of all
 * levels, picks the target and enters the lobby after a save. The methods that return false check
 * their input before they change anything.
 */
#include "core/cheat/cheat_button.h"

#include <system_error>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "core/save/data_controller.h"
#include "core/save/player_wipe.h"
#include "core/scenes/scene_controller.h"
#include "core/tutorial/event_manager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

/// The lobby pays this for the level that a jump "after a win" names as won.
constexpr int WIN_COINS = 100;

/// Empty text counts as nothing typed.
std::optional<int> Typed(const std::string& text) {
    return text.empty() ? std::nullopt : ParseInt(text);
}

}  // namespace

void WinLevel(const CheatLevel& running) {
    if (!running.level) return;
    int* counter = nullptr;
    switch (running.level->objectiveId) {
        case 0: counter = running.coinGain; break;
        case 1: counter = running.likeGain; break;
        case 2: counter = running.happyGain; break;
        case 3: counter = running.servedGain; break;
        default: break;
    }
    // With objective 1 and an amount of 50, the likes become 50. An unknown objective has no
    // counter, and then only the time is spent.
    if (counter) *counter = running.level->objective;
    // A start at 100 with a total of 60 becomes 40, so at time 100 the whole 60 seconds have
    // passed.
    if (running.startTimeStamp) *running.startTimeStamp -= running.totalTime;
}

void CheatButton::OnFirstFrame() {
    // Without a callback this is false, and the panel hides.
    object().SetActive(isTester && isTester());
}

bool CheatButton::OnClickCheat() {
    const std::optional<CheatLevel> running = runningLevel ? runningLevel() : std::nullopt;
    if (!running || !running->level) return false;
    WinLevel(*running);
    return true;
}

bool CheatButton::OnClickGoToLevel() {
    return JumpTo(false);
}

bool CheatButton::OnClickGoToLevelAfterWin() {
    return JumpTo(true);
}

bool CheatButton::JumpTo(bool afterWin) {
    const std::optional<int> hotel = Typed(hotelText), level = Typed(levelText);
    if (!hotel || !level) return false;
    LevelDataController& levels = *LevelDataController::Instance();
    const LevelData* target = levels.GetLevelData(*hotel, *level);
    if (!target) return false;

    // Cleared first, so that a plain jump does not carry over a win from earlier play.
    levels.latestPassLevel = nullptr;
    for (LevelState& entry : DataController::Instance()->gameData.levels) {
        // A jump to level 3 of hotel 2 sets all of hotel 1 and the lower levels of hotel 2 to 1.
        // The target and everything after it go to 0, even if they had been passed.
        const bool before = entry.chapterId < *hotel || (entry.chapterId == *hotel && entry.id < *level);
        entry.level = before ? 1 : 0;
    }
    levels.currentLevel = target;
    if (afterWin) {
        const LevelData* previous = levels.GetLevelData(*hotel, *level - 1);
        // The first level of a hotel has none before it under the same hotel, so the hotel before
        // is asked for its latest.
        levels.latestPassLevel = previous ? previous : levels.GetLatestLevelByHotel(*hotel - 1);
        levels.totalCoinGain = WIN_COINS;
    }
    // The routine saves and changes the scene after a short wait, so both are still to come when
    // this returns true.
    Start(SaveAndEnterLobby(false));
    return true;
}

bool CheatButton::OnClickAddGem() {
    // Empty text adds 0 and succeeds, unlike in a jump, where an empty input is refused.
    const std::optional<int> amount = gemAdd.empty() ? 0 : ParseInt(gemAdd);
    if (!amount) return false;
    DataController::Instance()->AddGem(*amount);
    Announce(YarroMessageType::OnDataChange);
    return true;
}

void CheatButton::OnClickResetData() {
    WipePlayerData();
    if (onDataReset) onDataReset();
    DataController::Instance()->SaveData();
    // With no scene controller the data is still wiped and saved, and only the change of scene is
    // left out.
    if (const auto scenes = SceneController::Find()) scenes->LoadScene(SceneName::MENU, true);
}

void CheatButton::OnClickClearUpgrade() {
    DataController& data = *DataController::Instance();
    for (ItemState& item : data.gameData.items) item.level = 1;
    data.SaveData();
    Announce(YarroMessageType::OnDataChange);
}

void CheatButton::OnClickMaxUpgrade() {
    const HotelDataController& hotels = *HotelDataController::Instance();
    for (ItemState& item : DataController::Instance()->gameData.items) {
        const ItemData* config = hotels.GetItemDataById(item.id);
        // Levels count from 1, so the number of prices is the highest level: three prices give
        // level 3. Items without a configuration or prices keep their level.
        if (config && !config->upgradePrices.empty()) item.level = int(config->upgradePrices.size());
    }
}

Routine CheatButton::SaveAndEnterLobby(bool withSave) {
    co_await Milliseconds{100};
    DataController::Instance()->SaveData();
    if (const auto scenes = SceneController::Find()) scenes->LoadScene(SceneName::MENU, withSave);
}

}  // namespace corvessa
