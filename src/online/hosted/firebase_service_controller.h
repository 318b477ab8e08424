#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/document_source.h"
#include "engine/runtime/singleton.h"
#include "engine/services/account.h"
#include "engine/services/analytics.h"
#include "engine/services/hosted_backend.h"
#include "engine/storage/json.h"

namespace corvessa {

/// What marks this as a test device. Class-wide; each is false until the answer behind it has come.
struct TestDeviceFlags {
    /// The backend SDK was told of the development environment.
    bool isTester = false;
    /// This is a game designer's device: its id is listed in the remote key "gd_ids".
    bool isGD = false;
};

/// The game's one gateway to the hosted backend. It fetches remote configuration and then hands over to the scene
/// "Splash", gives out the configuration documents, and reports to analytics. Each subject has a source file.
class FirebaseServiceController : public Singleton<FirebaseServiceController>, public DocumentSource {
public:
    /// The preference that holds the build for which the remote defaults were last reset.
    static constexpr std::string_view FIREBASE_CACHE = "firebase_cache_ver";

    /// The remote value "gd_ids".
    struct TestIdCollection {
        std::vector<std::string> ids;
        JSON_FIELDS(ids)
    };

    // Start-up

    /// While this is set, no remote document is used.
    bool isTestMode = false;
    /// The backend's authentication, taken once the dependency check has succeeded; without it nobody can sign in.
    BackendAuth* firebaseAuth = nullptr;
    /// This run's fetch has completed without a fault, perhaps only after "Splash" was asked for.
    bool hasCompleteInitFirebase = false;
    /// "Splash" has been asked for, and will not be again.
    bool hasLoadSplash = false;

    static bool IsTester();
    static bool IsGameDesigner();
    static bool IsTestDevice() { return IsTester() || IsGameDesigner(); }

    void OnFirstFrame() override;

    // Configuration, besides the getters of `DocumentSource`. Each gives the remote value if the fetch has completed
    // and it is not empty, else the built-in document, else nothing.

    Text GetLuckyWheelPacks() const { return Get("spin_packs"); }
    Text GetLuckyWheelRatios() const { return Get("lucky_wheel_ratio"); }
    Text GetMarketData() const { return Get("market_data"); }
    Text GetAdRewardsData() const { return Get("ad_rewards"); }
    Text GetMissionTargetConfigs() const override { return Get("mission_targets"); }
    Text GetBattlePassLevelData() const { return Get("battle_pass_data"); }
    Text GetLevelData(std::string_view key) const;
    /// The level from which the cross-promotion icon shows, such as "1_10".
    std::string GetAdsInhouseUnlockData() const;
    /// The built-in one is cut before its build number.
    Text GetVersion() const;

    // These read whatever is activated, also from an earlier run.

    /// A value that cannot be read is logged, and lists nobody.
    static std::vector<std::string> GetGameDesignerIds();
    static bool ShouldShowGoodRate();
    /// A fraction, such as "2/5".
    static std::string GetTestEnergyBuffRatio();
    NameMap<std::string> RemoteValues() const override;

    bool IsTestMode() const override { return isTestMode; }

    // Analytics that a test device keeps to itself. Without a source nothing is sent.

    using Source = std::optional<std::string_view>;
    static void LogGemEarn(Source source, int amount);
    static void LogCoinEarn(Source source, int amount);
    static void LogGemSpend(Source source, int amount);
    static void LogCoinSpend(Source source, int amount);
    static void LogBoostUse(std::string_view eventName, const std::string& levelName);

    // Analytics from every device

    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    /// What has happened in the current level: "start", "win", "lose" or "quit".
    static void Tracklevel(std::string_view eventName);
    /// At every win, before the losing streak is cleared: how many attempts it took.
    static void FirstWin();
    /// A rewarded ad is on offer at that placement.
    static void TrackAdShow(std::string_view sourceName);
    static void TrackAdViewed(std::string_view sourceName);
    /// "Click", then "Yes" or "No".
    static void LogDeleteAccount(std::string_view action);

    // Sign-in and the cloud save. Each signed-in user's save record is the node named by their id.

    /// The user id of a device on which nobody is signed in.
    static constexpr std::string_view NOT_LOGGED_IN = "Not_Logged_In_Device";
    /// The preference set while an interactive sign-in's merge has not succeeded. While it is set nothing is uploaded,
    /// so that a poorer local record cannot overwrite a better cloud copy, and the next start tries the merge again.
    static constexpr std::string_view MERGE_PENDING_KEY = "cloud_merge_pending";

    using TextCallback = std::function<void(const std::string& message)>;
    using MergeCallback = std::function<void(const std::string& message, bool isFirstTimeLoggedIn)>;

    /// The signed-in backend user, or none.
    std::optional<BackendUser> firebaseUser;

    /// Callbacks may be absent.
    void SignInWithFBToken(const std::string& token, TextCallback successCallback, TextCallback failCallback);
    void SignInWithAppleId(const std::string& identityToken, const std::string& authorizationCode,
                           const std::string& rawNonce, TextCallback successCallback, TextCallback failCallback);
    /// The merge on sign-in: the record with more passed levels wins, the local one on a tie, and an empty node is
    /// filled from the local one. A cloud copy that cannot be read fails the merge and changes neither side.
    void SaveDataToDatabase(MergeCallback successCallback, TextCallback failCallback);
    /// Writes the save record to the signed-in user's node, without waiting for the answer.
    void PostData();
    /// Removes the user's node, then wipes the device and starts afresh through the scene "Reset". Without a backend
    /// user nothing is deleted, and the status overlay tells the player so.
    void DeleteAccount();
    void SignOutAuth();
    /// The signed-in user's id, or `NOT_LOGGED_IN`.
    static std::string UserId();

    static bool IsMergePending();
    static void SetMergePending(bool pending);
    /// Once the record is loaded and a user signed in, runs a merge that an earlier interactive sign-in left
    /// unfinished. A first sign-in's result is shown on the status overlay, for its reward.
    void ResumePendingMerge();

private:
    Async SignIn(BackendCredential credential, bool isApple, TextCallback successCallback, TextCallback failCallback);
    Async Merge(MergeCallback successCallback, TextCallback failCallback);
    Async Upload(std::string userId, std::string json);
    Async RemoveNode(std::string userId);
    void ReloadAfterDeleteAcc(const DatabaseResult& deleteTask);
    Async ResumeMerge();

    Async CheckDependencies();
    Routine AutoLoadSplash();
    Async InitFirebase();
    void OnFetchCompleted(const FetchResult& fetchTask);
    Async CheckTestDevice();
    void LoadSplash();

    std::string UsableRemoteText(std::string_view key) const override;
    using DocumentSource::Get;
    Text Get(std::string_view key) const { return Get(key, key); }
};

}  // namespace corvessa
