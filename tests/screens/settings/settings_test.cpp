/*
 * Runs the game up to the lobby and tries the settings panel with what it leads to: signing in and
 * out, the account deletion, the gift code, the audio switches, outgoing links and the language
 * picker. Some tests go straight to the status overlay, the stored sign-in keys or the file wipe.
 * Open shows the panel; SignInAs goes on from there and leaves the status overlay standing, which
 * a test has to tap away before it opens the settings again. Links and analytics are read as
 * events from the driver.
 */
#include "core/audio/audio_controller.h"
#include "core/save/data_controller.h"
#include "core/save/player_wipe.h"
#include "core/scenes/scene_controller.h"
#include "engine/runtime/state_machine.h"
#include "engine/storage/localization.h"
#include "engine/storage/preferences.h"
#include "online/account/account_transaction_controller.h"
#include "online/account/apple_sign_in_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "scenes/game.h"
#include "screens/settings/language_panel.h"
#include "screens/settings/setting_state.h"
#include "support/outside_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The game in the lobby, with the backend inside it.
class Settings : public RuntimeTest {
protected:
    // The start function has to be set before Restart, which runs it. The record is awaited before
    // the lobby loads, because the tests read and change gameData.
    void SetUp() override {
        driver.options().start = StartGame;
        driver.Restart();
        driver.Until("Splash");
        ASSERT_TRUE(driver.RunUntil([] { return DataController::Instance()->IsLoaded(); }));
        SceneController::Instance()->LoadScene(SceneName::MENU, false);
        driver.Until(SceneName::MENU);
        driver.Wait(0.5);
    }

    // Changes the state whatever was open before, so a test can call it again after the panel has
    // given way to another.
    SettingState& Open() {
        FindObject("SubCanvas")->Need<StateMachine>().ChangeState("SettingState");
        driver.Wait(0.5);
        return Panel();
    }

    static SettingState& Panel() { return FindObject("SubCanvas")->Need("SettingState").Need<SettingState>(); }

    // Needs the settings to be open and nobody signed in, as the same button otherwise signs out.
    // It returns once the status has moved on from "Processing" and fails if that takes longer
    // than the limit of 10. A failed assertion ends this helper but not the test that called it.
    void SignInAs(const std::string& name) {
        driver.Tap("LogButton");
        driver.Wait(0.5);
        driver.Tap("SaveProgressPanel/Window/Body/SignIn");
        driver.Until("SignInDialog");
        driver.Tap("AccountName");
        driver.Type(name);
        driver.Tap("Buttons/SignIn");
        ASSERT_TRUE(driver.RunUntil([] { return Overlay().transactionStatus->text() != "Processing"; }, 10));
    }

    static AccountTransactionController& Overlay() { return *AccountTransactionController::Instance(); }

    // Sets the whole record instead of adding to it: levels 1 to `count` of chapter 1 become
    // passed and all others not passed. The change stays in memory until SaveData is called.
    static void Pass(int count) {
        for (LevelState& level : DataController::Instance()->gameData.levels) {
            level.level = level.chapterId == 1 && level.id <= count ? 1 : 0;
        }
    }

    // Also called with the result dropped, so that links opened before the tap under test do not
    // get into the list.
    std::vector<std::string> Links() { return TakeEvents(driver, "link", {"url"}); }
};

TEST_F(Settings, SignedOutTheSignButtonOffersToSaveProgressAndTheDeletionIsHidden) {
    SettingState& panel = Open();
    EXPECT_EQ(driver.TextOf("LogButton"), "Save Progress");
    EXPECT_FALSE(driver.IsShown("DeleteAccount"));
    EXPECT_EQ(driver.TextOf("Language/Code"), "EN");
    driver.Tap("LogButton");
    driver.Wait(0.5);
    EXPECT_TRUE(driver.IsShown("SaveProgressPanel/Window/Body/SignIn"));
    EXPECT_FALSE(panel.object().active()) << "the settings give way to the prompt at once";
}

TEST_F(Settings, SignedInTheSignButtonSignsOutAndTheDeletionShows) {
    Open();
    SignInAs("Hana");
    // Two taps in quick succession close the overlay now that the answer is there; a single one
    // would leave it open.
    driver.Tap("AccountOverlay/Window");
    driver.Tap("AccountOverlay/Window");
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);

    Open();
    EXPECT_EQ(driver.TextOf("LogButton"), "Sign Out");
    EXPECT_TRUE(driver.IsShown("DeleteAccount"));
    driver.Tap("LogButton");
    driver.Wait(0.5);
    driver.Tap("SaveProgressPanel/Window/Body/SignOut");
    driver.Wait(0.5);
    EXPECT_FALSE(AccountTransactionController::IsLoggedIn());
    // Both sides have to forget the player: the account controller and the backend, whose user id
    // falls back to a fixed marker.
    EXPECT_EQ(FirebaseServiceController::UserId(), FirebaseServiceController::NOT_LOGGED_IN);
    Open();
    EXPECT_EQ(driver.TextOf("LogButton"), "Save Progress");
}

TEST_F(Settings, TheGiftCodeButtonShowsFromTheSixthPassedLevelOnAndOpensThePanelTheLobbySets) {
    for (const auto& [passed, shown] : {std::pair{5, false}, {6, true}}) {
        // The count is set before the panel opens, so the button is judged by the new one. The
        // last round leaves 6 levels passed, which the tap on GiftCode further down depends on.
        Pass(passed);
        Open();
        EXPECT_EQ(driver.IsShown("GiftCode"), shown) << passed << " levels passed";
        driver.Tap("SettingState/Window/Close");
        driver.Wait(0.5);
    }
    int opened = 0;
    // The panel builds the gift code panel through this function, so the counter shows that one
    // tap builds exactly one. It has to be set before the tap.
    Open().giftCodePanelTemplate = [&opened](Object& parent) -> Object& {
        ++opened;
        return parent.AddChild("GiftCodePanel");
    };
    driver.Tap("GiftCode");
    EXPECT_EQ(opened, 1);
}

TEST_F(Settings, TheSwitchesTurnMusicSoundAndVibrationOffAndOn) {
    SettingState& panel = Open();
    const AudioController& audio = *AudioController::Instance();
    const struct {
        const char* button;
        // Pointers to members let one loop cover the three switches: `value` is read from the
        // audio controller and `icon` from the panel. A button that changed another setting than
        // its own would fail in its own round.
        bool (AudioController::*value)() const;
        Ref<Image> SettingState::* icon;
    } switches[] = {{"Music", &AudioController::Music, &SettingState::musicIcon},
                    {"Sound", &AudioController::SFX, &SettingState::sfxIcon},
                    {"Vibration", &AudioController::Vibration, &SettingState::vibrationIcon}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.button);
        ASSERT_TRUE((audio.*s.value)());
        driver.Tap(s.button);
        EXPECT_FALSE((audio.*s.value)());
        EXPECT_EQ((panel.*s.icon)->material, Material::Grey);
        // The pause keeps switching off and switching on again two separate presses of the same
        // button.
        driver.Wait(1.1);
        driver.Tap(s.button);
        EXPECT_TRUE((audio.*s.value)());
        EXPECT_EQ((panel.*s.icon)->material, Material::Normal);
        driver.Wait(1.1);
    }
}

TEST_F(Settings, TheContactMailEscapesWhatTheDeviceFillsIn) {
    // The id and the model hold characters that mean something in a link: a blank, &, =, # and ?.
    // "id 7&x=1" has to arrive as id%207%26x%3D1. Left as it is, the & would begin a new field and
    // the # would cut off the rest of the mail.
    driver.device().id = "id 7&x=1";
    driver.device().model = "Desk #2?";
    Open();
    Links();
    driver.Tap("Contact");
    const std::vector<std::string> links = Links();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_THAT(links[0],
                testing::StartsWith("mailto:feedback@corvessa.example?subject=Hotel%20Corvessa%20Feedback_id__"
                                    "id%207%26x%3D1_fbid_Not_Logged_In_Device_Desk%20%232%3F_"));
    EXPECT_THAT(links[0], testing::EndsWith("&body=Your%20feedback%20here:"));
    EXPECT_EQ(std::ranges::count(links[0], '&'), 1) << "the body's is the only one";
    // The one question mark opens the query; the model's own has become %3F.
    EXPECT_EQ(std::ranges::count(links[0], '?'), 1);
}

TEST_F(Settings, TheStoreAndPrivacyLinksComeFromTheSettings) {
    Open();
    Links();
    driver.Tap("Version");
    driver.Wait(1.1);
    driver.Tap("Privacy");
    // In the order of the taps: Version leads to the store, Privacy to the policy.
    EXPECT_THAT(Links(), ElementsAre("https://store.example.com/hotel-corvessa", "https://corvessa.example/privacy"));
}

TEST_F(Settings, CancellingTheDeletionLogsClickAndNoAndChangesNothing) {
    Open();
    SignInAs("Ivo");
    driver.Tap("AccountOverlay/Window");
    driver.Tap("AccountOverlay/Window");
    driver.Until("Continue");
    driver.Tap("Continue");
    driver.Wait(2);
    // Saves some progress first, so that there is something a deletion would take away.
    Pass(3);
    DataController::Instance()->SaveData();
    Open();
    // Takes off the events of the sign-in, so the list read below starts with the tap on
    // DeleteAccount.
    TakeEvents(driver, "analytics", {"name"});
    driver.Tap("DeleteAccount");
    driver.Until("ConfirmPanel");
    driver.Tap("ConfirmPanel/Window/Body/Row/Cancel");
    driver.Wait(0.5);
    // Other events may be logged in between, so the two are looked for among them and in no fixed
    // order.
    EXPECT_THAT(
        TakeEvents(driver, "analytics", {"name", "parameters"}),
        testing::IsSupersetOf({R"(delete_account_data {"source":"Click"})", R"(delete_account_data {"source":"No"})"}));
    EXPECT_TRUE(AccountTransactionController::IsLoggedIn());
    EXPECT_EQ(DataController::Instance()->gameData.GetTotalLevel(), 3);
}

TEST_F(Settings, TheLanguagePickerListsTheLanguagesThatHaveTextsAndMarksTheCurrentOne) {
    Open();
    driver.Tap("Language");
    driver.Until("LanguagePanel");
    LanguagePanel& picker = FindObject("LanguagePanel")->Need<LanguagePanel>();
    EXPECT_EQ(picker.languages, Localization::Instance().languages());
    EXPECT_THAT(picker.languageCodes, testing::Contains("EN"));
    EXPECT_EQ(picker.GetCurrentLanguageCode(), "EN");
    // `items` and the row names use lower-case codes, while languageCodes and the panel's label
    // use upper-case ones: "en" and "EN" are the same language.
    ASSERT_TRUE(picker.items.contains("en"));
    EXPECT_TRUE(picker.items.at("en")->IsOn());
    driver.Tap("Row_en/Toggle");
    // The rows act like radio buttons: if a tap could switch the chosen one off, no language would
    // be marked.
    EXPECT_TRUE(picker.items.at("en")->IsOn()) << "choosing the current language keeps it chosen";
    EXPECT_EQ(driver.TextOf("Language/Code"), "EN");
}

TEST_F(Settings, AChosenLanguageRetranslatesWhatIsOpenAtOnceAndStaysForTheNextStart) {
    Open();
    driver.Tap("Language");
    driver.Until("LanguagePanel");
    EXPECT_EQ(driver.TextOf("SettingState/Window/Ribbon/Title"), "Settings");
    driver.Tap("Row_de/Toggle");
    EXPECT_EQ(Localization::Instance().language(), "de");
    EXPECT_EQ(driver.TextOf("Language/Code"), "DE");
    // Neither panel is reopened after the tap, so texts that are already on screen have to be set
    // again in place.
    EXPECT_EQ(driver.TextOf("SettingState/Window/Ribbon/Title"), "Einstellungen");
    EXPECT_EQ(driver.TextOf("LanguagePanel/Window/Ribbon/Title"), "Sprache");
    EXPECT_EQ(driver.TextOf("Row_fr/Name"), "Français") << "each language is named in its own words";
    LanguagePanel& picker = FindObject("LanguagePanel")->Need<LanguagePanel>();
    EXPECT_TRUE(picker.items.at("de")->IsOn());
    EXPECT_FALSE(picker.items.at("en")->IsOn());

    // The panels and the picker found above belong to the run that ends here, so the checks that
    // follow ask the localization itself.
    driver.Restart();
    driver.Until("Splash");
    EXPECT_EQ(Localization::Instance().language(), "de");
    EXPECT_EQ(Tr("settings_title").str(), "Einstellungen");
}

TEST_F(Settings, TheScrollShowsTheCurrentLanguagesRow) {
    // The values fit row / 6 - 0.1 with a cap of 0.9: row 3 gives 0.5 - 0.1 = 0.4, and row 9 would
    // give 1.4 but stays at 0.9. The first row is not held at zero and gives -0.1.
    const std::pair<int, float> cases[] = {{0, -0.1f}, {3, 0.4f}, {6, 0.9f}, {9, 0.9f}};
    for (const auto& [row, position] : cases) EXPECT_FLOAT_EQ(LanguagePanel::ScrollPositionOf(row), position) << row;
}

TEST_F(Settings, TheStatusOverlayClosesAtADoubleTapOrAfterAMinuteButNotAtOneTap) {
    AccountTransactionController& overlay = Overlay();
    int rewards = 0;
    // Takes the place of the reward panel, checks the pack it is handed and counts the calls, so a
    // reward given twice would show.
    overlay.rewardPanelTemplate = [&rewards](const Pack& pack) {
        EXPECT_EQ(pack.id, "login_reward");
        EXPECT_EQ(pack.gem, 20);
        ++rewards;
    };
    overlay.isFirstTimeLoggedIn = true;
    overlay.OpenTransactionOverlay();
    driver.Wait(1);
    driver.Tap("AccountOverlay/Window");
    driver.Tap("AccountOverlay/Window");
    EXPECT_TRUE(overlay.isOverlayActive) << "a double tap closes nothing before an answer or 15 s";
    overlay.ShowStatus("Logged in successful", "Data has saved", true);
    EXPECT_THAT(overlay.detailStatus->text(), HasSubstr("Data has saved\n\n"));
    driver.Tap("AccountOverlay/Window");
    // The half second keeps the single tap from counting as the first half of the double tap that
    // follows.
    driver.Wait(0.5);
    EXPECT_TRUE(overlay.isOverlayActive) << "one tap";
    driver.Tap("AccountOverlay/Window");
    driver.Tap("AccountOverlay/Window");
    EXPECT_FALSE(overlay.isOverlayActive);
    EXPECT_EQ(rewards, 1);

    overlay.isFirstTimeLoggedIn = false;
    overlay.OpenTransactionOverlay();
    // The overlay arms itself after 15 s and closes a minute later, at 75 s. At 15.2 + 59 = 74.2 s
    // it has to stand and at 75.7 s it has to be gone.
    driver.Wait(15.2);
    EXPECT_TRUE(overlay.autoClose) << "armed after 15 s without an answer";
    driver.Wait(59);
    EXPECT_TRUE(overlay.isOverlayActive);
    driver.Wait(1.5);
    EXPECT_FALSE(overlay.isOverlayActive);
    EXPECT_EQ(rewards, 1) << "no reward for a sign-in that was not a first one";
    driver.Until(SceneName::MENU);
}

TEST_F(Settings, AppleSignInIsNotOfferedHereAndItsStoredKeysMoveToTheSecureStore) {
    EXPECT_FALSE(AppleSignInController::IsSupported());
    EXPECT_EQ(AppleSignInController::Instance()->appleAuthManager, nullptr);
    // Puts the key where it used to be kept. One call of ReadSecret then has to return it, remove
    // it from the preferences and write it to the secure store. A key that is in neither place
    // gives nullopt.
    Prefs().SetString(AppleSignInController::APPLE_TOKEN, "left by an earlier installation");
    EXPECT_EQ(AppleSignInController::ReadSecret(AppleSignInController::APPLE_TOKEN), "left by an earlier installation");
    EXPECT_FALSE(Prefs().HasKey(AppleSignInController::APPLE_TOKEN)) << "no longer in the plain preferences";
    EXPECT_EQ(Service<SecureStore>().Read(AppleSignInController::APPLE_TOKEN), "left by an earlier installation");
    EXPECT_EQ(AppleSignInController::ReadSecret(AppleSignInController::APPLE_RAW_NONCE), std::nullopt);
}

TEST_F(Settings, TheWipeLooksAtEachFilesOwnNameNotAtItsFolder) {
    // The folder's own name contains "data" and a dot, so a check made on the whole path could
    // match the other files in it too. One file, data.dat, may go.
    const Path dotted = folder.path() / "my.data";
    std::filesystem::create_directories(dotted);
    for (const char* name : {"data.dat", "notes.txt", "preferences.json"}) ReplaceFile(dotted / name, name);
    EXPECT_EQ(DeleteRecordFiles(dotted), 1);
    EXPECT_FALSE(std::filesystem::exists(dotted / "data.dat"));
    EXPECT_TRUE(std::filesystem::exists(dotted / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(dotted / "preferences.json"));
}

}  // namespace
}  // namespace corvessa
