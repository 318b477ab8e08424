/*
 * Decides when rewarded videos and interstitials may show, and mutes the game during a rewarded
 * video. LoadAdsData reads the stored counters and then fits them to the placements of the
 * player's class; the checks by placement pair a record with the setting of the same name.
 * ShowVideoReward mutes before it asks the base class for a video, and whichever ending comes
 * first brings the sound back through RestoreSound. Interstitials pass checks on class, purchases,
 * level, counters and cooldown, whose state lasts only for the run.
 */
#include "online/ads/ads_controller.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/preferences.h"
#include "online/adjust_controller.h"
#include "online/ads/iron_source_ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "online/nuvex_controller.h"
#include "sdk/ad_inhouse_controller.h"

namespace corvessa {
namespace {

/// The switches as they were before a video that has not ended, kept so that a run that ends during one gives them
/// back at the next start: 1 + sound effects + 2 × music.
constexpr std::string_view HELD_SOUND_KEY = "ads_held_sound";

constexpr double COUNT_RESET_SECONDS = 64800;

// Cuts off the fraction, then lifts the result to 1: 90 seconds left are 1.5 minutes and give 1. A
// cooldown that ended 30 seconds ago gives 1 as well, so the result cannot tell whether the wait
// is over; CanShowAds can.
int AtLeastOne(double value) {
    return std::max(1, int(std::trunc(value)));
}

// Before the audio controller exists, or once it is gone, the switches are written straight to its
// preference keys.
void SetSwitches(bool sfx, bool music) {
    if (const Ref<AudioController> audio = AudioController::Find()) {
        audio->SetSFX(sfx);
        audio->SetMusic(music);
    } else {
        Prefs().SetInt(AudioController::SFX_KEY, sfx);
        Prefs().SetInt(AudioController::MUSIC_KEY, music);
    }
}

}  // namespace

// The records

bool AdsData::CanShowAds(const AdsSetting& setting) {
    const double now = Utils::Now();
    if (now - adsTimeStamp > COUNT_RESET_SECONDS) adsCount = 0;
    // Both comparisons are strict. With a quota of 3 and a cooldown of 300, a second view is
    // followed by a refusal at 300 seconds and a yes at 301; after the third view the answer stays
    // no until more than 64800 seconds have passed.
    return adsCount < setting.adsQuota && now - adsTimeStamp > double(setting.adsCooldown);
}

void AdsData::OnWatchAdsCompleted() {
    ++adsCount;
    adsTimeStamp = Utils::Now();
}

int AdsData::GetAdsCooldown(const AdsSetting& setting) const {
    return AtLeastOne((adsTimeStamp + setting.adsCooldown - Utils::Now()) / 60);
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting) const {
    return AtLeastOne(adsTimeStamp + setting.adsCooldown - Utils::Now());
}

AdsDataCollection::AdsDataCollection(const std::vector<AdsSetting>& settings) {
    for (const AdsSetting& setting : settings) adsCollection.push_back({.adsName = setting.adsName});
}

AdsData& AdsDataCollection::GetAdsDataByName(std::string_view name) {
    // Searched from the back, so that the last of several records with one name wins, as in
    // GetAdsSettingByName.
    for (auto record = adsCollection.rbegin(); record != adsCollection.rend(); ++record) {
        if (record->adsName == name) return *record;
    }
    // Overwritten at every miss: a reference from an earlier miss then shows the fresh record, and
    // anything counted in it is lost.
    spare_ = AdsData{.adsName = "default"};
    return spare_;
}

void AdsDataCollection::UpdateAdsCollection(const std::vector<AdsSetting>& settings) {
    AdsDataCollection fresh(settings);
    if (adsCollection.size() >= fresh.adsCollection.size()) return;
    // Known placements keep their counters, new ones start at zero, and records without a setting
    // are dropped.
    for (AdsData& record : fresh.adsCollection) {
        for (auto stored = adsCollection.rbegin(); stored != adsCollection.rend(); ++stored) {
            if (stored->adsName == record.adsName) {
                record = *stored;
                break;
            }
        }
    }
    adsCollection = std::move(fresh.adsCollection);
}

// The controller

void AdsController::OnCreate() {
    // A second controller removes itself before it touches the shared instance or the held
    // switches.
    if (instance && instance.get() != this) {
        Destroy(object());
        return;
    }
    instance = this;
    Scenes::Instance().KeepAlive(object());
    // Far enough back that the first interstitial need not wait: 10 seconds into the game with a
    // cooldown of 90, 10 + 1000 is well above 90.
    adsFullTimestamp = -1000;
    // A run that ended while a video played left the switches off.
    if (const int held = Prefs().GetInt(HELD_SOUND_KEY); held > 0) {
        // A missing key reads as 0, which is why the stored value starts at 1. For example 3 gives
        // 2, so effects off and music on.
        SetSwitches((held - 1) & 1, (held - 1) & 2);
        Prefs().DeleteKey(HELD_SOUND_KEY);
    }
}

void AdsController::StartUp() {
    NuvexAdManager::StartUp();
    AdInhouseController::OnAdLoadFailEvent.Add(*this, [this](const std::string&) { RestoreSound(); });
    // A video that the mediation fails to show calls neither of its actions.
    IronSourceAdsController::OnVideoShowFailed.Add(*this, [this] { RestoreSound(); });
}

void AdsController::OnAppQuit() {
    RestoreSound();
}

void AdsController::LoadAdsData() {
    DataFolder& folder = Runtime::Current().dataFolder();
    bool loaded = false;
    try {
        if (const auto stream = folder.Read(FILE_NAME)) {
            adsDataCollection = FromJson<AdsDataCollection>(nrbf::ReadString(*stream));
            loaded = true;
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    // A missing or unreadable file starts fresh records from the placements known so far. The
    // class's list is applied only below, where UpdateAdsCollection adds what is lacking.
    if (!loaded) ResetData();

    const Ref<PlayerClassifyController> classes = PlayerClassifyController::Instance();
    adsSettings = classes->GetAdsSettings().adsSettings;
    adsFullCondition = classes->GetAdsFullCondition();
    adsDataCollection.UpdateAdsCollection(adsSettings);
}

void AdsController::SaveAdsData() const {
    try {
        Runtime::Current().dataFolder().Replace(FILE_NAME, nrbf::WriteString(ToJson(adsDataCollection)));
    } catch (const FileError& error) {
        Log::Error("The ad counters were not saved: {}", error.what());
    }
}

void AdsController::ResetData() {
    adsDataCollection = AdsDataCollection(adsSettings);
    SaveAdsData();
}

const AdsSetting& AdsController::GetAdsSettingByName(std::string_view adsName) const {
    for (auto setting = adsSettings.rbegin(); setting != adsSettings.rend(); ++setting) {
        if (setting->adsName == adsName) return *setting;
    }
    return defaultSetting_;
}

bool AdsController::CanShowAds(const std::string& adsName) {
    AdsData& record = adsDataCollection.GetAdsDataByName(adsName);
    // Uses the record's name, not the argument: an unknown placement has become "default" by now,
    // and gets the setting of that name or else defaultSetting_.
    return record.CanShowAds(GetAdsSettingByName(record.adsName));
}

int AdsController::GetAdsCooldown(const std::string& adsName) {
    AdsData& record = adsDataCollection.GetAdsDataByName(adsName);
    return record.GetAdsCooldown(GetAdsSettingByName(record.adsName));
}

int AdsController::GetAdsCooldownSecond(const std::string& adsName) {
    AdsData& record = adsDataCollection.GetAdsDataByName(adsName);
    return record.GetAdsCooldownSecond(GetAdsSettingByName(record.adsName));
}

void AdsController::ShowVideoReward(Action onUserEarnedReward, Action onAdClosed) {
    // Must come before the request. If no video shows, OnVideoNotShown may restore the sound
    // during the call, and muting after that would leave it off.
    HoldSound();
    const Ref<AdsController> self = this;
    Action closed = [self, onAdClosed = std::move(onAdClosed)] {
        if (onAdClosed) onAdClosed();
        if (self) self->RestoreSound();
    };
    // Starts the interstitial cooldown too, so that an interstitial does not follow close on a
    // rewarded video.
    adsFullTimestamp = float(Time::Now());
    ShowVideoAds(std::move(onUserEarnedReward), std::move(closed));
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    // Counted before the save below, so that the file includes this view.
    adsDataCollection.OnWatchAdsCompleted(adsName);
    RestoreSound();
    SaveAdsData();
    FirebaseServiceController::TrackAdViewed(adsName);
    NuvexController::LogAdViewed(adsName);
}

void AdsController::HoldSound() {
    // While a hold is on, the switches are already off; reading them again would take the muted
    // state for the player's choice.
    if (!holdingSound_) {
        if (const Ref<AudioController> audio = AudioController::Find()) {
            sfx = audio->SFX();
            music = audio->Music();
        }
        // Stored before the muting, so that a run cut off in between can still be put right.
        // Effects on and music off give 1 + 1 + 0 = 2.
        Prefs().SetInt(HELD_SOUND_KEY, 1 + int(sfx) + 2 * int(music));
        holdingSound_ = true;
    }
    SetSwitches(false, false);
}

void AdsController::RestoreSound() {
    // Several endings of one video may call this; only the first has an effect, so later changes
    // by the player are not overwritten.
    if (!holdingSound_) return;
    holdingSound_ = false;
    SetSwitches(sfx, music);
    Prefs().DeleteKey(HELD_SOUND_KEY);
}

bool AdsController::HasBoughtAnyPack() {
    return Prefs().GetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, 0) > 0;
}

void AdsController::ShowInterstitial(int trigger) {
    if (PlayerClassifyController::Instance()->GetPlayerClassifyLevel() > 2 || HasBoughtAnyPack() ||
        DataController::Instance()->RemoveAdsInDay()) {
        return;
    }
    const AdsFullCondition& condition = adsFullCondition;
    const LevelData* latest = LevelDataController::Instance()->GetLatestLevel();
    // With a condition of chapter 2, level 5, level 4 of chapter 2 is refused, while level 5 and
    // all of chapter 3 pass.
    if (!latest || latest->chapter < condition.chapter ||
        (latest->chapter == condition.chapter && latest->id < condition.level)) {
        return;
    }
    int* counter = nullptr;
    int threshold = 0;
    switch (trigger) {
        case Pause: counter = &adsFullConditionPauseCount, threshold = condition.pauseThreshold; break;
        case Win: counter = &adsFullConditionWinCount, threshold = condition.winThreshold; break;
        case Fail: counter = &adsFullConditionFailCount, threshold = condition.failThreshold; break;
        case GiveUp: counter = &adsFullConditionGiveUpCount, threshold = condition.giveUpThreshold; break;
        default: break;
    }
    // A threshold of 2 lets two wins go by, and the third goes on to the cooldown. If it is
    // stopped there, the counter stays at 2 and the next win tries again.
    if (counter && *counter < threshold) {
        ++*counter;
        return;
    }
    const float now = float(Time::Now());
    if (!(now - adsFullTimestamp > float(condition.adsCooldown)) || !IsInterstitialReady()) return;
    // One interstitial restarts the count for all four moments, not just for the one that led to
    // it.
    adsFullConditionWinCount = adsFullConditionFailCount = adsFullConditionPauseCount = adsFullConditionGiveUpCount = 0;
    adsFullTimestamp = now;
    NuvexAdManager::ShowInterstitial();
    AdjustController::LogCountAdFull();
}

}  // namespace corvessa
