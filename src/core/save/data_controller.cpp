/*
 * Loads the player's save record, brings it up to date with the configuration, changes it and
 * writes it back. Registering starts a delayed load, which ends in either the stored record or a
 * new one, and then runs the start-up steps. The hotel, level and boost controllers must be ready
 * by then, as both ways draw on them. `SaveData` writes the file at once and marks the record
 * dirty; `OnUpdate` later hands it on through `postData`. Coin, gem, heart and boost changes save
 * themselves, but `SetItemLevel` and `SetItemStamp` leave saving to the caller.
 */
#include "core/save/data_controller.h"

#include <algorithm>
#include <utility>

#include "core/config/boost_data_controller.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/constant.h"
#include "core/lookup.h"
#include "core/messages/message_manager.h"
#include "core/save/save_file.h"
#include "core/utils.h"
#include "engine/base/saturate.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"

namespace corvessa {
namespace {

constexpr int LOAD_DELAY_MS = 500;
constexpr double PUSH_DELAY_SECONDS = 5;
constexpr std::string_view DAY_KEY = "DayPlayGame";
constexpr std::string_view REMOVE_ADS_KEY = "RemoveAdsInDay";

// Any other id gives an empty name, for which `UseBoost` logs no event.
std::string_view UseEventOf(BoostType boost) {
    switch (boost) {
        case BoostType::MoveSpeed: return "used_booster_speed";
        case BoostType::WorkSpeed: return "used_booster_time";
        case BoostType::DoubleCoin: return "used_booster_x2coin";
        case BoostType::Magic: return "used_booster_hat";
        case BoostType::Candy: return "used_booster_candy";
        default: return {};
    }
}

}  // namespace

void DataController::OnRegistered() {
    // This waits before it reads, so the record is not there yet during the day check below, which
    // uses only preferences.
    LoadData();
    const int today = Time::Local().DayOfYear();
    // Any difference counts as a new day, so the turn of the year from 365 to 1 does too.
    if (dayPlayGame() != today) {
        SetDayPlayGame(today);
        SetRemoveAdsInDay(false);
    }
}

Async DataController::LoadData() {
    co_await Milliseconds{LOAD_DELAY_MS};
    ReadRecord();
    // Set before the steps run, because `SaveData` refuses to write until then and a step may
    // save.
    isLoaded = true;
    RunSteps(startUpSteps);
}

void DataController::ReadRecord() {
    DataFolder& folder = Runtime::Current().dataFolder();
    try {
        if (const auto bytes = folder.Read(save_file::NAME)) return ReplaceData(save_file::Decode(*bytes));
    } catch (const std::exception& error) {
        Log::Error("Could not load {}: {}", save_file::NAME, error.what());
        // Has to happen before the next save, which writes under the same name.
        folder.KeepUnreadable(save_file::NAME);
    }
    // Reached when there is no file as well as after an error; a good read has returned above.
    ResetData();
}

void DataController::RunSteps(const std::vector<StartUpStep>& steps) {
    for (const StartUpStep& step : steps) {
        // The try block sits inside the loop so that one failing step does not keep the later ones
        // from running.
        try {
            step.run();
        } catch (...) {
            Log::CurrentException("starting " + step.name);
        }
    }
}

void DataController::ResetData() {
    gameData = GameData(HotelDataController::Instance()->hotelsData(), LevelDataController::Instance()->levelsData(),
                        BoostDataController::Instance()->Boosts());
}

void DataController::ReplaceData(GameData record) {
    // The update works on the local copy, so if it throws, `gameData` is untouched.
    record.UpdateGamedata(HotelDataController::Instance()->hotelsData(), LevelDataController::Instance()->levelsData(),
                          BoostDataController::Instance()->Boosts());
    gameData = std::move(record);
}

void DataController::AdoptRecord(GameData record) {
    ReplaceData(std::move(record));
    SaveData();
    RunSteps(adoptionSteps);
    // Comes last, so that listeners see the adopted record with the changes the steps made.
    Announce(YarroMessageType::OnDataChange);
}

void DataController::SaveData() {
    // Before the load, `gameData` is not the player's record, and writing it would replace their
    // progress on disk.
    if (!isLoaded) return Log::Warning("Not saving, as the save record has not been loaded yet");
    try {
        Runtime::Current().dataFolder().Replace(save_file::NAME, save_file::Encode(gameData));
    } catch (const FileError& error) {
        Log::Error("Could not save: {}", error.what());
    }
    // Reached after a failed write too, so the push still follows. Each save restarts the wait:
    // saves at 0 and 3 seconds lead to one push, just after second 8.
    timeStamp = Time::Now();
    isDataDirty = true;
}

void DataController::OnUpdate() {
    if (!isDataDirty || Time::Now() - timeStamp <= PUSH_DELAY_SECONDS) return;
    // Cleared whether or not a push follows, so what is saved while logged out goes up with the
    // first save after login.
    isDataDirty = false;
    if (isLoggedIn && postData && isLoggedIn()) postData();
}

void DataController::SetCoin(int value) {
    gameData.coin = std::max(value, 0);
    SaveData();
}

void DataController::AddCoin(int amount) {
    // A negative amount spends, and `SetCoin` stops at 0: 30 coins and an amount of -50 leave 0.
    SetCoin(SaturatingAdd(Coin(), amount));
}

void DataController::SetGem(int value) {
    gameData.gem = std::max(value, 0);
    SaveData();
}

void DataController::AddGem(int amount) {
    SetGem(SaturatingAdd(Gem(), amount));
}

void DataController::SetHeart(int value) {
    // The heart clock restarts on a gain, or when the first heart is taken from a full stock.
    // Taking another leaves it running, so the time already waited is kept. Both tests need the
    // old count and must stay above the assignment.
    const bool spendsFirst = Heart() == MAX_ENERGY && value == MAX_ENERGY - 1;
    if (value > Heart() || spendsFirst) gameData.heartTimeStamp = Utils::Now();
    gameData.heart = std::clamp(value, 0, MAX_ENERGY);
    Announce(YarroMessageType::OnDataChange);
    SaveData();
}

void DataController::SetUnlimitedHeartDuration(int seconds) {
    gameData.unlimitedHeartDuration = std::max(seconds, 0);
    gameData.unlimitedHeartTimeStamp = Utils::Now();
    SaveData();
}

void DataController::AddUnlimitedHeartDuration(int seconds) {
    // Setting the duration restarts its clock, so adding to the stored figure would bring back time that has been used.
    const int elapsed = std::max(SaturateToInt(Utils::Now() - gameData.unlimitedHeartTimeStamp), 0);
    // With 600 seconds stored and 200 elapsed, 400 are left, and adding 300 stores 700. A period
    // that has run out counts as 0, not as a debt.
    const int left = std::max(SaturatingSubtract(UnlimitedHeartDuration(), elapsed), 0);
    SetUnlimitedHeartDuration(SaturatingAdd(left, seconds));
}

int DataController::GetItemLevel(int id) {
    ItemState* item = gameData.GetItem(id);
    if (!item) return 1;
    if (const ItemData* configured = HotelDataController::Instance()->GetItemDataById(id)) {
        // The lowered level is written back into the record, so this getter can change it.
        item->level = std::min(item->level, configured->MaxLevel());
    }
    return std::max(item->level, 1);
}

void DataController::SetItemLevel(int id, int level) {
    // Held only to the general limit here; `GetItemLevel` applies the item's own maximum when the
    // level is read.
    if (ItemState* item = gameData.GetItem(id)) item->level = std::clamp(level, 1, ItemData::HIGHEST_LEVEL);
}

void DataController::SetItemStamp(int id, double stamp) {
    ItemState* item = gameData.GetItem(id);
    if (!item) return;
    item->timeStamp = stamp;
    if (stamp == 0) Prefs().SetInt(std::to_string(id), 1);
}

int DataController::GetBoostQuantity(int id) {
    const BoostState* boost = gameData.GetBoost(id);
    return boost ? boost->quantity : 0;
}

/// The migration can leave a boost without an entry. It gets one here, so that nothing the player is given is lost.
BoostState* DataController::StockOf(int id) {
    if (BoostState* boost = gameData.GetBoost(id)) return boost;
    // Growing the vector can move its entries, so pointers to boosts obtained earlier must not be
    // used after this.
    if (Holds(STOCKED_BOOSTS, BoostType(id))) return &gameData.boosts.emplace_back(BoostState{id, 0});
    Log::Error("There is no boost {}", id);
    return nullptr;
}

void DataController::AddBoost(int id, int quantity) {
    BoostState* boost = StockOf(id);
    if (!boost) return;
    boost->quantity = SaturatingAdd(boost->quantity, quantity);
    SaveData();
}

void DataController::UseBoost(int id) {
    BoostState* boost = StockOf(id);
    // The first use of a boost is free: the exchange clears the flag and returns its old value, so
    // nothing is logged, announced or taken from stock.
    if (!boost || std::exchange(boost->firstTime, false)) return;

    const LevelData* level = LevelDataController::Instance()->currentLevel;
    const std::string_view event = UseEventOf(BoostType(id));
    if (logBoostUse && level && !event.empty()) logBoostUse(event, level->Name());
    // `BoostUsed` divides the id by 1000000 and adds 6, so 3000000 counts towards mission 9.
    Announce(YarroMessageType::OnProgressingMission, {MissionId::BoostUsed(id), 1});

    // Looked up again, since a handler may have changed the record.
    if (BoostState* spent = gameData.GetBoost(id)) spent->quantity = std::max(spent->quantity, 1) - 1;
    SaveData();
}

int DataController::dayPlayGame() const {
    return Prefs().GetInt(DAY_KEY);
}

void DataController::SetDayPlayGame(int day) {
    Prefs().SetInt(DAY_KEY, day);
}

bool DataController::RemoveAdsInDay() const {
    return Prefs().GetInt(REMOVE_ADS_KEY) == 1;
}

void DataController::SetRemoveAdsInDay(bool removed) {
    Prefs().SetInt(REMOVE_ADS_KEY, removed ? 1 : 0);
}

bool DataController::HaveUnlockInstantUpgrade() const {
    // The regular and the sale pack grant the same membership, so owning either is enough.
    return Holds(gameData.packsHaveBuy, Constant::IdPackVipmember) ||
           Holds(gameData.packsHaveBuy, Constant::IdPackVipmemberSale);
}

}  // namespace corvessa
