/*
 * Checks what the game takes from its hosted services: remote configuration with built-in
 * fallbacks, the flags that mark a device as a designer's or tester's, and the analytics events.
 * Tests write a configuration into the test's folder and start the game again; RestartWith also
 * waits a second for the fetch, while a bare Launch shows the state before the fetch is done. The
 * event test reads its results through Sent, which also drops what came before, so each check sees
 * just the events since the last call.
 */
#include "core/config/level_data_controller.h"
#include "engine/storage/assets.h"
#include "engine/storage/preferences.h"
#include "online/hosted/firebase_service_controller.h"
#include "support/game_test.h"
#include "support/outside_services.h"

namespace corvessa {
namespace {

using testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr, testing::IsEmpty;
using Firebase = FirebaseServiceController;

class Hosted : public GameTest {
protected:
    static Firebase& firebase() { return *Firebase::Instance(); }

    void RestartWith(std::string_view remoteConfig) {
        WriteRemoteConfig(folder.path(), remoteConfig);
        Restart();
        driver.Wait(1);
    }

    std::vector<std::string> Sent() { return TakeEvents(driver, "analytics", {"name", "parameters"}); }
};

TEST_F(Hosted, EachGetterTakesItsRemoteValueOnlyWhenThatIsUsable) {
    struct Getter {
        std::string key;
        std::function<DocumentSource::Text(const Firebase&)> get;
        // Built from key, so key must stay declared before it. Rows that give no third value
        // expect the built-in document of the same name; "hotel_99" has none and expects nullopt.
        DocumentSource::Text fallback = FindDocument(key);
    };
    const std::vector<Getter> getters = {
        {"hotel_1", [](auto& f) { return f.GetHotelData("hotel_1"); }, FindDocument("HotelsData/hotel_1")},
        {"hotel_99", [](auto& f) { return f.GetHotelData("hotel_99"); }, std::nullopt},
        {"level_1_1", [](auto& f) { return f.GetLevelData("level_1_1"); }, FindDocument("LevelsData/level_1_1")},
        {"skin_data", &Firebase::GetSkinData},
        {"spin_packs", &Firebase::GetLuckyWheelPacks},
        {"lucky_wheel_ratio", &Firebase::GetLuckyWheelRatios},
        {"market_data", &Firebase::GetMarketData},
        {"ad_rewards", &Firebase::GetAdRewardsData},
        {"mission_targets", &Firebase::GetMissionTargetConfigs},
        {"battle_pass_data", &Firebase::GetBattlePassLevelData},
        {"inhouse_unlock", &Firebase::GetAdsInhouseUnlockData, "1_10"},
        {"build_version", &Firebase::GetVersion, "1.4"},
    };
    const auto expectFallbacks = [&getters](const char* why) {
        for (const Getter& getter : getters) EXPECT_EQ(getter.get(firebase()), getter.fallback) << getter.key << why;
    };
    NameMap<std::string> empty, filled;
    for (const Getter& getter : getters) {
        empty[getter.key] = "";
        // The " b " matters for GetVersion: the built-in "1.4b77" is expected as "1.4", but a
        // remote text must come back whole.
        filled[getter.key] = "remote b " + getter.key;
    }
    SetBuiltIn("build_version", "1.4b77");

    RestartWith(ToJson(empty));
    expectFallbacks(" is empty");

    RestartWith(ToJson(filled));
    for (const Getter& getter : getters) EXPECT_EQ(getter.get(firebase()), filled[getter.key]);
    // The remote values are still loaded at this point, so the flag alone must bring the fallbacks
    // back.
    firebase().isTestMode = true;
    expectFallbacks(" in test mode");

    // The filled configuration is still in the folder, but nothing waits for its fetch here.
    Launch();
    expectFallbacks(" before this run's fetch");
}

TEST_F(Hosted, TheSwitchesNeedNoFetchInThisRun) {
    // "3" is not accepted as a ratio, so "2/5" is returned; the missing "rate_us" counts as false.
    RestartWith(R"({"test_energy_ratio": "3"})");
    EXPECT_EQ(Firebase::GetTestEnergyBuffRatio(), "2/5");
    EXPECT_FALSE(Firebase::ShouldShowGoodRate());

    RestartWith(R"({"test_energy_ratio": "1/3", "rate_us": true})");
    // The second start reads at once, so the values must come from what the run before it fetched.
    Launch();
    EXPECT_EQ(Firebase::GetTestEnergyBuffRatio(), "1/3");
    EXPECT_TRUE(Firebase::ShouldShowGoodRate());
}

TEST_F(Hosted, DefaultsAreResetOnlyForANewBuild) {
    const auto defaultAfterStart = [this] {
        Launch();
        // Set after the launch and before the step, so that a reset done in that step wipes it.
        // The key then reads "" for a new build and "default" for a known one.
        Service<RemoteConfig>().ResetDefaults({{"key", "default"}});
        driver.Step();
        return Service<RemoteConfig>().Text("key");
    };
    EXPECT_EQ(defaultAfterStart(), "default");
    SetBuiltIn("build_version", "9.9");
    EXPECT_EQ(defaultAfterStart(), "");
    EXPECT_EQ(Prefs().GetString("firebase_cache_ver"), "9.9");
}

TEST_F(Hosted, AListedDeviceIsADesignersHalfASecondAfterTheFetch) {
    for (const char* ids : {R"({"ids": ["another"]})", R"("junk")"}) {
        RestartWith(fmt::format(R"({{"gd_ids": {}}})", ids));
        EXPECT_FALSE(Firebase::IsTestDevice()) << ids;
    }
    // The right id as bare text, not in an object with an "ids" list, does not count and is logged
    // as an error.
    RestartWith(R"({"gd_ids": "lab-device"})");
    EXPECT_FALSE(Firebase::IsTestDevice());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"gd_ids\"")));

    WriteRemoteConfig(folder.path(), R"({"gd_ids": {"ids": ["another", "lab-device"]}})");
    // RestartWith would wait a full second and miss the moment; the waits of 0.45 and 0.15 s fall
    // on either side of the half second.
    Launch();
    driver.Wait(0.45);
    EXPECT_FALSE(Firebase::IsTestDevice());
    driver.Wait(0.15);
    EXPECT_TRUE(Firebase::IsTestDevice() && Firebase::IsGameDesigner() && !Firebase::IsTester());
}

TEST_F(Hosted, ATestDeviceHoldsBackTheEconomyAndNothingElse) {
    const auto sendEconomy = [] {
        Firebase::LogGemEarn("IAP", 30);
        Firebase::LogCoinEarn("", 1);
        Firebase::LogGemSpend("market", 2);
        Firebase::LogCoinSpend("lucky_wheel", 3);
        // Without a source nothing is sent, whereas the empty source above is sent as "". Six
        // calls therefore give five events.
        Firebase::LogCoinSpend(std::nullopt, 4);
        data().UseBoost(int(BoostType::Candy));
    };
    PassLevels(1, 6);
    LevelDataController::Instance()->InitCurrentLevel();
    // First_win below reports this count plus one: 3 losses give "numValue":4.
    record().lostCount = 3;
    data().UseBoost(int(BoostType::Candy));  // the free one
    Sent();                                  // what the start-up sent, such as the day's missions

    sendEconomy();
    EXPECT_THAT(Sent(),
                ElementsAreArray({
                    R"(earn_virtual_currency {"virtual_currency_name":"gem","value":30,"item_name":"IAP"})",
                    R"(earn_virtual_currency {"virtual_currency_name":"coin","value":1,"item_name":""})",
                    R"(spend_virtual_currency {"virtual_currency_name":"gem","value":2,"item_name":"market"})",
                    R"(spend_virtual_currency {"virtual_currency_name":"coin","value":3,"item_name":"lucky_wheel"})",
                    R"(used_booster_candy {"level_name":"1_7"})",
                }));

    // Set directly, without a fetch. The same six calls must now send nothing, the booster event
    // included.
    ClassWide<TestDeviceFlags>().isTester = true;
    sendEconomy();
    EXPECT_THAT(Sent(), IsEmpty());

    // The tester flag is still set, so these events show that it holds back the economy alone.
    Firebase::Tracklevel("quit");
    Firebase::FirstWin();
    Firebase::TrackAdShow("wheel");
    Firebase::TrackAdViewed("wheel");
    Firebase::LogDeleteAccount("No");
    EXPECT_THAT(Sent(), ElementsAreArray({
                            R"(track_level {"level_name":"1_7","quitTurn":1})",
                            R"(first_win {"level_name":"1_7","numValue":4})",
                            R"(track_ads_reward {"source":"wheel","adshow":1})",
                            R"(track_ads_reward {"source":"wheel","adviewed":1})",
                            R"(delete_account_data {"source":"No"})",
                        }));
}

}  // namespace
}  // namespace corvessa
