#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"

namespace corvessa {

/// How often one placement may show a rewarded ad.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;
    /// Seconds.
    int adsCooldown = 1800;
    JSON_FIELDS(adsName, adsQuota, adsCooldown)
};

/// The rewarded-ad placements of one player class.
struct AdsSettings {
    std::vector<AdsSetting> adsSettings;
    JSON_FIELDS(adsSettings)
};

/// When one player class is shown interstitial ads.
struct AdsFullCondition {
    /// They begin at this hotel and level.
    int chapter = 1, level = 13;
    /// How many of each are counted before one is shown.
    int pauseThreshold = 5, failThreshold = 5, winThreshold = 3, giveUpThreshold = 1;
    /// Seconds of game time.
    int adsCooldown = 0;
    JSON_FIELDS(chapter, level, pauseThreshold, failThreshold, winThreshold, giveUpThreshold, adsCooldown)
};

/// The document "player_classify_data".
struct PlayerClassifyData {
    /// More passed levels than these make classes 1 and 2.
    std::vector<int> levelThresholds{15, 40};
    /// Spending anything makes class 3, and more than these classes 4 to 6.
    std::vector<int> moneyThresholds{10, 20, 50};
    /// One for each class.
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;
    JSON_FIELDS(levelThresholds, moneyThresholds, adsSettingsCollection, adsFullConditions)
};

/// Sorts the player into a class by the money spent and the levels passed. The class picks ad settings and offers.
class PlayerClassifyController : public Singleton<PlayerClassifyController> {
public:
    /// The float preference that holds the money spent.
    static constexpr std::string_view TOTAL_IAP_SPENDED = "total_spended";
    static constexpr int CLASS_COUNT = 7;

    bool HasInit = false;

    /// One of the steps that follow the load of the save record.
    void LoadData();

    /// 0 to 6, worked out afresh at each call. This and the next two throw before `LoadData`.
    int GetPlayerClassifyLevel() const;
    const AdsSettings& GetAdsSettings() const;
    const AdsFullCondition& GetAdsFullCondition() const;

    /// Results have no bearing on the class.
    void SaveGameResult(bool /*gameResult*/, bool /*isUseItem*/) {}

    void OnRegistered() override;

private:
    PlayerClassifyData playerClassifyData;
};

}  // namespace corvessa
