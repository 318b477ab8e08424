#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_data.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// Owns the save record for the whole run: loads it, starts whatever needs it, writes it back at each change and
/// pushes it to the cloud once the changes have settled. Setters save unless they say otherwise; whoever changes
/// `gameData` directly calls `SaveData`.
class DataController : public Singleton<DataController> {
public:
    /// Seconds for one heart to come back.
    static constexpr int HEART_REPLENISH_TIME = 1800;
    static constexpr int MAX_ENERGY = GameData::FULL_HEARTS;

    /// Something that can start only once the record is there. The name is for the log.
    struct StartUpStep {
        std::string name;
        std::function<void()> run;
    };

    /// Empty until `IsLoaded`.
    GameData gameData;

    /// Run in order after the load. One that throws is logged, and the rest still run.
    std::vector<StartUpStep> startUpSteps;
    /// Run in order when a record from elsewhere takes the place of the one in use, to point whatever keeps state
    /// drawn from the record at the new one.
    std::vector<StartUpStep> adoptionSteps;
    /// Run in order once a wipe has given the player a new record.
    std::vector<StartUpStep> wipeSteps;
    /// The cloud save. Without these nothing is pushed.
    std::function<bool()> isLoggedIn;
    std::function<void()> postData;
    /// Reports the use of a boost to analytics, if set.
    std::function<void(std::string_view eventName, const std::string& levelName)> logBoostUse;

    // The record as a whole

    Async LoadData();
    /// The record is there. From outside the start-up steps, this also means that they have run.
    bool IsLoaded() const { return isLoaded; }
    /// A write that fails is logged and leaves the old file whole. Before the load it writes nothing.
    void SaveData();
    /// Replaces the record by a new player's. Does not save.
    void ResetData();
    /// Runs `wipeSteps`, for a wipe that has called `ResetData`.
    void AfterWipe() const { RunSteps(wipeSteps); }
    /// Replaces the record by one from elsewhere, migrated to the configuration. Does not save.
    void ReplaceData(GameData record);
    /// Replaces the record by one from elsewhere, as a load would: migrated, saved, with `adoptionSteps` run and
    /// `OnDataChange` announced. Throws, changing nothing, when the record cannot be migrated.
    void AdoptRecord(GameData record);

    // Currencies and hearts. None goes below 0, and sums stop at the largest int.

    int Coin() const { return gameData.coin; }
    void SetCoin(int value);
    /// A negative amount spends.
    void AddCoin(int amount);
    int Gem() const { return gameData.gem; }
    void SetGem(int value);
    void AddGem(int amount);

    int Heart() const { return gameData.heart; }
    /// Restarts the refill clock when hearts rise or the first is spent, and announces `OnDataChange`.
    void SetHeart(int value);

    /// The seconds that there were when it was last set.
    int UnlimitedHeartDuration() const { return gameData.unlimitedHeartDuration; }
    /// They count from now.
    void SetUnlimitedHeartDuration(int seconds);
    /// To what is left of them now.
    void AddUnlimitedHeartDuration(int seconds);

    // Items and levels. Nothing here saves, and setting an item that the record lacks does nothing.

    bool HasItem(int id) { return gameData.GetItem(id) != nullptr; }
    /// At least 1. A saved level above the item's highest is lowered to that first.
    int GetItemLevel(int id);
    void SetItemLevel(int id, int level);
    /// A stamp of 0 ends the upgrade, and has its station show that at the next level's start.
    void SetItemStamp(int id, double stamp);
    LevelState* GetLevelById(int chapter, int id) { return gameData.GetLevel(chapter, id); }

    // Boosts. One that the record lacks has a stock of 0.

    int GetBoostQuantity(int id);
    void AddBoost(int id, int quantity);
    /// The first use of each is free, and is neither reported nor saved.
    void UseBoost(int id);

    // Flags

    /// The local day of the year of the last start.
    int dayPlayGame() const;
    void SetDayPlayGame(int day);
    /// Today is free of interstitial ads.
    bool RemoveAdsInDay() const;
    void SetRemoveAdsInDay(bool removed);
    /// The player is a VIP member.
    bool HaveUnlockInstantUpgrade() const;

    void OnRegistered() override;
    void OnUpdate() override;

private:
    void ReadRecord();
    static void RunSteps(const std::vector<StartUpStep>& steps);
    BoostState* StockOf(int id);

    bool isLoaded = false;
    /// Saved since the last chance to push, at game time `timeStamp`.
    bool isDataDirty = false;
    double timeStamp = 0;
};

}  // namespace corvessa
