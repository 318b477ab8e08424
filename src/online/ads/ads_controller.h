#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/player_classify_controller.h"
#include "engine/storage/json.h"
#include "sdk/nuvex_ad_manager.h"

namespace corvessa {

/// The stored counters of one rewarded placement.
struct AdsData {
    std::string adsName;
    int adsCount = 0;
    /// The game's time stamp of the last completed view.
    double adsTimeStamp = 0;
    JSON_FIELDS(adsName, adsCount, adsTimeStamp)

    /// Forgets the count once 18 hours have passed since the last view.
    bool CanShowAds(const AdsSetting& setting);
    void OnWatchAdsCompleted();
    void ResetAdsCount() { adsCount = 0; }
    /// Whole minutes, and whole seconds, until the cooldown ends; at least 1.
    int GetAdsCooldown(const AdsSetting& setting) const;
    int GetAdsCooldownSecond(const AdsSetting& setting) const;
};

/// What "ads_data.dat" holds: one record for each placement.
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;
    JSON_FIELDS(adsCollection)

    AdsDataCollection() = default;
    /// A fresh record for each setting, in order.
    explicit AdsDataCollection(const std::vector<AdsSetting>& settings);

    /// The last record of that name; else a fresh "default", which is not kept.
    AdsData& GetAdsDataByName(std::string_view name);
    /// Rebuilds the records in the settings' order when there are fewer of them than settings.
    void UpdateAdsCollection(const std::vector<AdsSetting>& settings);

    bool CanShowAds(std::string_view name, const AdsSetting& setting) {
        return GetAdsDataByName(name).CanShowAds(setting);
    }
    void OnWatchAdsCompleted(std::string_view name) { GetAdsDataByName(name).OnWatchAdsCompleted(); }
    void ResetAdsCount(std::string_view name) { GetAdsDataByName(name).ResetAdsCount(); }
    int GetAdsCooldown(std::string_view name, const AdsSetting& setting) {
        return GetAdsDataByName(name).GetAdsCooldown(setting);
    }
    int GetAdsCooldownSecond(std::string_view name, const AdsSetting& setting) {
        return GetAdsDataByName(name).GetAdsCooldownSecond(setting);
    }

private:
    AdsData spare_;
};

/// The game's one ad manager: the SDK's choice of source, with the game's pacing on top. Rewarded videos are asked
/// for by placement, each with a quota and a cooldown kept in "ads_data.dat"; interstitials come at four moments of
/// a level, held back by counters, a cooldown and the player's class. Sound and music are off while a video plays.
class AdsController final : public NuvexAdManager {
public:
    /// Interstitial moments.
    enum Trigger { Pause = 0, Win = 1, Fail = 2, GiveUp = 3 };

    static constexpr std::string_view FILE_NAME = "ads_data.dat";

    static Ref<AdsController> Instance() { return instance; }

    /// The placements in force: the scene's list until `LoadAdsData`, then the player class's.
    std::vector<AdsSetting> adsSettings;
    AdsDataCollection adsDataCollection;
    AdsFullCondition adsFullCondition;
    int adsFullConditionWinCount = 0, adsFullConditionFailCount = 0, adsFullConditionPauseCount = 0,
        adsFullConditionGiveUpCount = 0;
    /// Game time of the last interstitial, or of the last rewarded video asked for.
    float adsFullTimestamp = -1000;
    /// The switches as they were when the video was asked for.
    bool sfx = true, music = true;

    void LoadAdsData();
    /// A file that cannot be written is logged, and the counters held until the next write: a full disk neither
    /// takes the reward of a watched video nor leaves the placements of the player class unread.
    void SaveAdsData() const;
    void ResetData();
    bool CanShowAds(const std::string& adsName) override;
    bool IsRewardVideoAdsReady() override { return NuvexAdManager::IsRewardVideoAdsReady(); }
    /// Mutes, and shows a rewarded video. The sound comes back however the video ends, and also when none shows.
    void ShowVideoReward(Action onUserEarnedReward, Action onAdClosed = {});
    void OnWatchAdsCompleted(const std::string& adsName);
    using NuvexAdManager::ShowInterstitial;
    /// May show an interstitial at that moment of a level, or at another trigger, which skips the counters.
    void ShowInterstitial(int trigger);
    static bool HasBoughtAnyPack();
    int GetAdsCooldown(const std::string& adsName);
    int GetAdsCooldownSecond(const std::string& adsName);
    void ResetAdsCount(const std::string& adsName) { adsDataCollection.ResetAdsCount(adsName); }
    const AdsSetting& GetAdsSettingByName(std::string_view adsName) const;

    /// Whether the switches are off for a video that has not yet ended.
    bool IsHoldingSound() const { return holdingSound_; }

    void OnCreate() override;
    void StartUp() override;
    void OnAppQuit() override;

protected:
    void OnVideoNotShown() override { RestoreSound(); }

private:
    void HoldSound();
    void RestoreSound();

    static inline Ref<AdsController> instance;
    AdsSetting defaultSetting_;
    bool holdingSound_ = false;
};

}  // namespace corvessa
