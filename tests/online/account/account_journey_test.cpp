/*
 * Plays sign-in, merging and account deletion through the whole game against a backend server that
 * the test runs itself. A test puts a simulated device in the lobby, gives it progress and signs
 * in through the dialogs. It then looks at the record in memory, the account's file on the backend
 * and, in places, the save file on the device. Uploads follow a save with some delay, so checks
 * for them come after a wait. Faults come from a database wrapper whose static switches make reads
 * or removals fail while the server itself keeps working.
 */
#include <nlohmann/json.hpp>

#include "backend/account_routes.h"
#include "backend/server/backend_server.h"
#include "core/config/gift_box_data.h"
#include "core/config/level_data.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/save/save_file.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/state_machine.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "online/account/account_transaction_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "platform/account_services.h"
#include "scenes/game.h"
#include "support/daily_reward_taken.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The database of the account host, with reads that fail while `failReads` is set: a backend that breaks down in
/// the middle of a merge.
class FlakyDatabase final : public CloudDatabase {
public:
    FlakyDatabase(std::shared_ptr<HttpBackendAuth> auth) : inner_(host_, std::move(auth)) {}

    // Static because the object is made inside the game's start, where a test has no hold on it.
    // The values outlast a test, so the fixture clears both before and after each one.
    static inline bool failReads = false, failRemoves = false;

    // The fault is answered as a finished result, without asking the server. SetRawJsonValue has
    // no such switch, so an upload that should have been held back would reach the server and be
    // seen.
    Future<DatabaseResult> ReadOnce(std::string child) override {
        if (failReads) return Future<DatabaseResult>::Resolved({.fault = "the connection was reset"});
        return inner_.ReadOnce(std::move(child));
    }
    Future<DatabaseResult> SetRawJsonValue(std::string child, std::string json) override {
        return inner_.SetRawJsonValue(std::move(child), std::move(json));
    }
    Future<DatabaseResult> RemoveValue(std::string child) override {
        if (failRemoves) return Future<DatabaseResult>::Resolved({.fault = "permission denied"});
        return inner_.RemoveValue(std::move(child));
    }
    void Poll() override { host_->Poll(); }

private:
    // Must stay above inner_: members are built in the order of their declaration, and the
    // constructor hands host_ to inner_.
    std::shared_ptr<AccountHost> host_ = std::make_shared<AccountHost>();
    HttpCloudDatabase inner_;
};

/// Two devices, each with a data folder and a keyring of its own, that reach one backend on a port of this machine.
class AccountJourney : public RuntimeTest {
protected:
    AccountJourney() : server(served.path(), served.path() / "creatives") {
        ReplaceFile(settings.path() / "settings.json", PrintJson(Json{{"accountHost", server.Url()}}));
        FlakyDatabase::failReads = FlakyDatabase::failRemoves = false;
    }
    // The driver is not a member of this class, but the folders are, and they go as soon as this
    // body ends. The game therefore has to be quit here.
    ~AccountJourney() override {
        // Before the devices' folders go: the lobby saves as the game quits.
        driver.Quit();
        FlakyDatabase::failReads = FlakyDatabase::failRemoves = false;
    }

    // The fixture holds the keyring, so it outlives a restart of the game: a second StartOn() with
    // the same device finds its sign-in again, while the other device knows nothing of it.
    struct Device {
        Path folder;
        std::shared_ptr<SecureStore> keyring = std::make_shared<MemorySecureStore>();
    };

    /// The game on that device, in the lobby.
    void StartOn(const Device& device) {
        driver.options().dataFolder = device.folder;
        driver.options().keyring = device.keyring;
        driver.options().settingsFile = settings.path() / "settings.json";
        driver.options().start = StartGame;
        driver.options().adjustSetup = [](RuntimeSetup& setup) {
            // The same services, with a database that can be made to fail.
            auto* auth = dynamic_cast<HttpBackendAuth*>(setup.services.Find<BackendAuth>());
            // The services go on owning the auth object, so the shared pointer made here gets a
            // deleter that does nothing; a normal one would destroy the object a second time.
            setup.services.Provide<CloudDatabase>(
                std::make_shared<FlakyDatabase>(std::shared_ptr<HttpBackendAuth>(auth, [](HttpBackendAuth*) {})));
        };
        driver.Restart();
        driver.Until("Splash");
        ASSERT_TRUE(driver.RunUntil([] { return DataController::Instance()->IsLoaded(); }));
        TakeTodaysDailyReward();
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(0.5);
    }

    static StateMachine& Panels() { return FindObject("SubCanvas")->Need<StateMachine>(); }

    void OpenSettings() {
        Panels().ChangeState("SettingState");
        driver.Wait(0.5);
    }

    /// Through the settings, the prompt and the sign-in dialog, as a player does; then until the overlay answers.
    std::string SignInAs(const std::string& name) {
        OpenSettings();
        driver.Tap("LogButton");
        driver.Wait(0.5);
        driver.Tap("SaveProgressPanel/Window/Body/SignIn");
        driver.Until("SignInDialog");
        driver.Tap("AccountName");
        driver.Type(name);
        driver.Tap("Buttons/SignIn");
        // The overlay reads "Processing" until the attempt has ended, so the text returned is its
        // outcome. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(driver.RunUntil([] { return Overlay().transactionStatus->text() != "Processing"; }, 10));
        return Overlay().transactionStatus->text();
    }

    /// Two taps in quick succession.
    void CloseOverlay() {
        // The second tap must have no effect of its own: the first test below expects the reward
        // to add 20 gems, not 40.
        driver.Tap("AccountOverlay/Window");
        driver.Tap("AccountOverlay/Window");
        driver.Wait(0.5);
    }

    static AccountTransactionController& Overlay() { return *AccountTransactionController::Instance(); }
    static GameData& Record() { return DataController::Instance()->gameData; }

    /// The first levels of hotel 1 passed, and saved, with the gift boxes that they earned opened on the way.
    static void Pass(int count) {
        // Sets every level and not just the first ones, so a smaller count takes progress back:
        // Pass(12) and then Pass(5) leaves 5 levels passed. The loop over the gift boxes only adds
        // claims.
        for (LevelState& level : Record().levels) level.level = level.chapterId == 1 && level.id <= count ? 1 : 0;
        for (const GiftBoxModel& box : GiftBoxData::Instance()->giftBoxDatas().arrGiftBoxHotel.at(0).arrGiftBoxModel) {
            if (box.levelBonus <= count) GiftBoxData::Instance()->SetHaveClaim(1, box.levelBonus);
        }
        DataController::Instance()->SaveData();
    }

    /// The cloud copy of that account, as the backend keeps it, or nothing.
    std::optional<GameData> Cloud(const std::string& name) const {
        // Reads the backend's own file, past the game and its database, so it works even while
        // reads are made to fail.
        const auto text = ReadFile(served.path() / "accounts" / (AccountUserId(name) + ".json"));
        if (!text) return std::nullopt;
        return FromJson<GameData>(*text);
    }
    void SetCloud(const std::string& name, const std::string& json) const {
        std::filesystem::create_directories(served.path() / "accounts");
        ReplaceFile(served.path() / "accounts" / (AccountUserId(name) + ".json"), json);
    }

    // The folders come first because the server and the devices take their paths when they are
    // built; they are also destroyed after both.
    TemporaryFolder served, settings, devices;
    BackendServer server;
    Device phone{devices.path() / "phone"}, tablet{devices.path() / "tablet"};
};

TEST_F(AccountJourney, ProgressMadeOnOneDeviceArrivesOnTheOtherBySigningInToTheSameAccount) {
    StartOn(phone);
    Pass(12);
    const int gems = Record().gem;
    // Signed in as "Alice" but looked up as "alice" below: both spellings must lead to one
    // account.
    EXPECT_EQ(SignInAs("Alice"), "Logged in successful");
    EXPECT_THAT(Overlay().detailStatus->text(), HasSubstr("Data has saved"));
    ASSERT_TRUE(driver.RunUntil([this] { return Cloud("alice").has_value(); }, 5));
    EXPECT_EQ(Cloud("alice")->GetTotalLevel(), 12);

    // The first sign-in of an empty node earns its reward.
    CloseOverlay();
    driver.Until("Continue");
    driver.Tap("Continue");
    EXPECT_TRUE(driver.RunUntil([&gems] { return Record().gem == gems + 20; }, 5));
    driver.Wait(6);
    EXPECT_EQ(Cloud("alice")->gem, gems + 20) << "the reward went up with the next upload";

    // The tablet has a folder and a keyring of its own, so it starts signed out and without
    // levels. At the merge, 12 levels beat 0.
    StartOn(tablet);
    EXPECT_EQ(Record().GetTotalLevel(), 0);
    EXPECT_EQ(SignInAs("alice"), "Welcome back");
    EXPECT_EQ(Record().GetTotalLevel(), 12) << "the cloud's better record took the place of the new one";
    EXPECT_EQ(save_file::Decode(*ReadFile(tablet.folder / "data.dat")).GetTotalLevel(), 12) << "and was saved";
    // No reward the second time; closing shows the lobby with the merged record.
    CloseOverlay();
    driver.Until(SceneName::MENU);
    driver.Wait(1);
    EXPECT_FALSE(driver.IsShown("Continue"));
    EXPECT_EQ(Record().gem, gems + 20);

    // What the tablet does next goes up once it has settled.
    Pass(14);
    driver.Wait(6);
    EXPECT_EQ(Cloud("alice")->GetTotalLevel(), 14);
}

TEST_F(AccountJourney, AtASignInTheRecordWithMoreLevelsSurvives) {
    const struct {
        int local, cloud, after;
    } cases[] = {{5, 12, 12}, {7, 7, 7}, {9, 3, 9}};
    StartOn(phone);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.local << " levels here, " << c.cloud << " in the cloud");
        // Signed out first, so that the saves made by Pass() below do not go up to the account of
        // the case before.
        AccountTransactionController::LogOut();
        // The device's own record, set to the cloud's count, serves as the cloud copy; after that
        // the device is set to its local count.
        Pass(c.cloud);
        SetCloud("bob", ToJson(Record()));
        Pass(c.local);
        // Lets anything still due from these saves pass, so that the cloud check below speaks of
        // the merge alone: with 9 levels here and 3 there, the cloud must still have 3.
        driver.Wait(6);
        EXPECT_EQ(SignInAs("bob"), "Welcome back");
        EXPECT_EQ(Record().GetTotalLevel(), c.after);
        EXPECT_EQ(Cloud("bob")->GetTotalLevel(), c.cloud) << "the merge itself uploads nothing";
        CloseOverlay();
        driver.Until(SceneName::MENU);
    }
}

TEST_F(AccountJourney, WhenTheBackendFailsInMidMergeNothingIsUploadedAndTheNextStartMergesAgain) {
    StartOn(phone);
    Pass(12);
    SetCloud("carol", ToJson(Record()));
    Pass(5);

    // Set only after the start, so that the game comes up normally and the merge's read fails. The
    // sign-in itself succeeds, which is why the player counts as logged in below.
    FlakyDatabase::failReads = true;
    EXPECT_EQ(SignInAs("carol"), "Failed to log in Facebook. Try again later");
    EXPECT_THAT(Overlay().detailStatus->text(), HasSubstr("Can't connect to database: the connection was reset"));
    EXPECT_TRUE(AccountTransactionController::IsLoggedIn());

    // Saves while the merge is pending stay on the device.
    DataController::Instance()->AddGem(3);
    // Longer than the 6 seconds in which uploads arrive elsewhere in these tests, so an unchanged
    // cloud means that the upload was held back and not merely late.
    driver.Wait(8);
    EXPECT_EQ(Cloud("carol")->GetTotalLevel(), 12) << "the poorer record did not overwrite the cloud's";

    FlakyDatabase::failReads = false;
    // Folder and keyring are the same, so the game is still signed in and takes up the merge
    // without the dialog. The cloud's 12 levels beat the 5 here.
    StartOn(phone);
    EXPECT_TRUE(driver.RunUntil([] { return Record().GetTotalLevel() == 12; }, 10)) << "merged at the next start";
    EXPECT_FALSE(FirebaseServiceController::IsMergePending());
    Pass(13);
    driver.Wait(6);
    EXPECT_EQ(Cloud("carol")->GetTotalLevel(), 13) << "and uploads go on once it has succeeded";
}

TEST_F(AccountJourney, ACloudCopyThatCannotBeReadFailsTheMergeAndChangesNeitherSide) {
    StartOn(phone);
    Pass(4);
    // Valid JSON, but with text where the list of levels belongs: the read succeeds and the
    // conversion to a record fails.
    const std::string unreadable = R"({"levels": "all of them"})";
    SetCloud("dora", unreadable);
    EXPECT_EQ(SignInAs("dora"), "Failed to log in Facebook. Try again later");
    EXPECT_THAT(Overlay().detailStatus->text(), HasSubstr("The cloud copy cannot be read"));
    EXPECT_EQ(Record().GetTotalLevel(), 4);
    DataController::Instance()->AddGem(1);
    driver.Wait(8);
    // Compares the raw text, since Cloud() would have to turn it into a record.
    EXPECT_EQ(ReadFile(served.path() / "accounts" / (AccountUserId("dora") + ".json")), unreadable);
}

TEST_F(AccountJourney, ACloudRecordIsMigratedAndTheCurrentLevelFollowsIt) {
    StartOn(phone);
    Pass(8);
    // An old copy that lacks the boosts and names no item.
    Json old = *ParseJson(ToJson(Record()));
    old["boosts"] = Json::array();
    old["items"] = Json::array();
    SetCloud("erin", PrintJson(old));
    Pass(2);
    EXPECT_EQ(SignInAs("erin"), "Welcome back");
    EXPECT_EQ(Record().GetTotalLevel(), 8);
    EXPECT_FALSE(Record().boosts.empty()) << "migrated as a loaded record is";
    EXPECT_FALSE(Record().items.empty());
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    ASSERT_NE(current, nullptr);
    // Levels 1 to 8 are passed, so 9 comes next; a level kept from the device's own record of 2
    // would be 3.
    EXPECT_EQ(current->id, 9) << "the next level to play is the cloud record's";
}

TEST_F(AccountJourney, DeletingTheAccountWipesTheNodeAndTheDeviceAndASignInAfterwardsEarnsTheRewardAgain) {
    StartOn(phone);
    Pass(6);
    EXPECT_EQ(SignInAs("fay"), "Logged in successful");
    CloseOverlay();
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);
    ASSERT_TRUE(Cloud("fay"));
    // Stands for settings outside the record: its key has to be gone afterwards, which shows that
    // the deletion clears the preferences too.
    Prefs().SetInt("rate_us", 1);

    SceneController::Instance()->LoadScene(SceneName::MENU, false);
    driver.Until(SceneName::MENU);
    OpenSettings();
    driver.Tap("DeleteAccount");
    driver.Until("ConfirmPanel");
    driver.Tap("Confirm");
    driver.Until(SceneName::SPLASH);
    EXPECT_FALSE(Cloud("fay"));
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    EXPECT_EQ(FirebaseServiceController::UserId(), FirebaseServiceController::NOT_LOGGED_IN);
    EXPECT_FALSE(Prefs().HasKey("rate_us"));
    EXPECT_EQ(Record().GetTotalLevel(), 0);
    EXPECT_EQ(save_file::Decode(*ReadFile(phone.folder / "data.dat")).GetTotalLevel(), 0);
    EXPECT_THAT(TakeEvents(driver, "analytics", {"name", "parameters"}),
                testing::IsSupersetOf(
                    {R"(delete_account_data {"source":"Click"})", R"(delete_account_data {"source":"Yes"})"}));

    // The title screen leads a new player to the first level.
    driver.Tap("Play");
    driver.Until(SceneName::FIRST_LEVEL);

    StartOn(phone);
    EXPECT_EQ(SignInAs("fay"), "Logged in successful") << "the node is empty again";
    EXPECT_TRUE(Overlay().isFirstTimeLoggedIn);
}

TEST_F(AccountJourney, DeletingWithoutABackendUserKeepsEverythingAndSaysSo) {
    StartOn(phone);
    Pass(6);
    EXPECT_EQ(SignInAs("gus"), "Logged in successful");
    CloseOverlay();
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);
    // Signed in on the platform, but the backend's sign-in has not answered yet.
    FirebaseServiceController::Instance()->firebaseUser.reset();
    // Called directly, without the settings and the confirm prompt. With firebaseUser gone, the
    // deletion has to end in a message, and node, record and sign-in are all kept.
    FirebaseServiceController::Instance()->DeleteAccount();
    driver.Wait(0.5);
    EXPECT_TRUE(driver.IsShown("AccountOverlay"));
    EXPECT_EQ(Overlay().transactionStatus->text(), "Could not delete your data");
    EXPECT_TRUE(Cloud("gus"));
    EXPECT_EQ(Record().GetTotalLevel(), 6);
    EXPECT_TRUE(AccountTransactionController::IsLoggedIn());
}

TEST_F(AccountJourney, ADeletionThatTheBackendRefusesKeepsEverythingHere) {
    StartOn(phone);
    Pass(6);
    EXPECT_EQ(SignInAs("hugo"), "Logged in successful");
    CloseOverlay();
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);
    // Set after the sign-in, so that only the removal is refused. The device may be wiped only
    // once the backend has removed the node.
    FlakyDatabase::failRemoves = true;
    FirebaseServiceController::Instance()->DeleteAccount();
    driver.Wait(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("can't delete data: permission denied")));
    EXPECT_TRUE(Cloud("hugo"));
    EXPECT_EQ(Record().GetTotalLevel(), 6);
    EXPECT_TRUE(AccountTransactionController::IsLoggedIn());
    // A deletion that succeeds leads to the splash, so still being in the lobby shows that no
    // reset was begun.
    EXPECT_EQ(Scenes::Instance().Active().name, SceneName::MENU);
}

}  // namespace
}  // namespace corvessa
