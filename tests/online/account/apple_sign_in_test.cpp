/*
 * Runs the game's Apple sign-in against a fake platform service and checks what it leaves behind:
 * the secrets in the secure store, the user id in the preferences and the texts on the transaction
 * overlay. The fake answers at once from static fields, which the fixture fills before it restarts
 * the game with the fake as its AppleSignIn service. A login test changes an answer if it needs
 * another, calls the controller, lets the driver run for half a second and reads the results. The
 * last test goes through a restart with a user id already stored.
 */
#include "core/save/data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "online/account/account_transaction_controller.h"
#include "online/account/apple_sign_in_controller.h"
#include "scenes/game.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

using testing::HasSubstr;

/// Sign in with Apple as a platform that offers it would answer.
class FakeApple final : public AppleSignIn {
public:
    // Static, because adjustSetup makes a new FakeApple each time it runs; the tests set answers
    // and read nonces without holding the instance.
    static inline AppleAuthResult answer, quickAnswer;
    static inline AppleCredentialStateResult state;
    static inline std::vector<std::string> nonces;

    bool IsSupported() const override { return true; }
    Future<AppleAuthResult> LogIn(std::string nonce) override {
        nonces.push_back(std::move(nonce));
        return Future<AppleAuthResult>::Resolved(answer);
    }
    Future<AppleAuthResult> QuickLogIn(std::string nonce) override {
        nonces.push_back(std::move(nonce));
        return Future<AppleAuthResult>::Resolved(quickAnswer);
    }
    Future<AppleCredentialStateResult> CredentialState(std::string /*userId*/) override {
        return Future<AppleCredentialStateResult>::Resolved(state);
    }
};

/// The game on a device that offers Apple sign-in, with a backend that takes no Apple credentials.
class AppleSignInTest : public RuntimeTest {
protected:
    void SetUp() override {
        FakeApple::answer = {.userId = "apple.0042",
                             .isAppleIdCredential = true,
                             .identityToken = "identity-token",
                             .authorizationCode = "auth-code"};
        FakeApple::quickAnswer = {.errorCode = "Canceled", .errorText = "no saved credential"};
        FakeApple::state = {.state = AppleCredentialState::Revoked};
        // Static fields outlive a test, so nonces left from an earlier one would upset the exact
        // counts below.
        FakeApple::nonces.clear();
        driver.options().start = StartGame;
        driver.options().adjustSetup = [](RuntimeSetup& setup) {
            setup.services.Provide<AppleSignIn>(std::make_shared<FakeApple>());
        };
        driver.Restart();
        driver.Until("Splash");
        // A failed assertion in SetUp keeps the test body from running on a game whose data is not
        // loaded.
        ASSERT_TRUE(driver.RunUntil([] { return DataController::Instance()->IsLoaded(); }));
    }

    static AccountTransactionController& Overlay() { return *AccountTransactionController::Instance(); }
};

TEST_F(AppleSignInTest, TheCredentialIsKeptInTheSecureStoreAndTheUserInThePreferences) {
    ASSERT_TRUE(AppleSignInController::IsSupported());
    AppleSignInController::Instance()->LoginWithAppleIdAndFirebase();
    driver.Wait(0.5);
    EXPECT_EQ(Prefs().GetString(AppleSignInController::APPLE_USER_ID), "apple.0042");
    EXPECT_TRUE(AppleSignInController::IsLoggedIn());
    const SecureStore& secrets = Service<SecureStore>();
    EXPECT_EQ(secrets.Read(AppleSignInController::APPLE_TOKEN), "identity-token");
    EXPECT_EQ(secrets.Read(AppleSignInController::APPLE_AUTH_CODE), "auth-code");
    const std::optional<std::string> rawNonce = secrets.Read(AppleSignInController::APPLE_RAW_NONCE);
    ASSERT_TRUE(rawNonce);
    EXPECT_EQ(rawNonce->size(), 32u);
    ASSERT_EQ(FakeApple::nonces.size(), 1u);
    // The raw nonce has 32 characters and the one handed to Apple 64, so the stored value and the
    // sent value cannot be the same.
    EXPECT_EQ(FakeApple::nonces[0].size(), 64u) << "Apple is given the hash of the raw nonce";
    for (const std::string_view key : {AppleSignInController::APPLE_TOKEN, AppleSignInController::APPLE_AUTH_CODE,
                                       AppleSignInController::APPLE_RAW_NONCE}) {
        EXPECT_FALSE(Prefs().HasKey(key)) << key << " is not kept in the plain preferences";
    }
    // This backend takes no Apple credential, and says so.
    EXPECT_EQ(Overlay().transactionStatus->text(), AppleSignInController::APPLE_FAILED_TITLE);
    EXPECT_THAT(Overlay().detailStatus->text(), HasSubstr("does not accept Apple credentials"));
}

TEST_F(AppleSignInTest, AQuickLogInThatFailsFallsBackToTheFullOneWithTheOverlay) {
    AppleSignInController::Instance()->QuickLoginWithFirebase();
    driver.Wait(0.5);
    // One nonce from QuickLogIn, which answers "Canceled", and one from the LogIn that follows it.
    EXPECT_EQ(FakeApple::nonces.size(), 2u);
    EXPECT_TRUE(Overlay().isOverlayActive);
}

TEST_F(AppleSignInTest, AnAppleErrorIsShownWithItsCodeAndText) {
    // Replaces the good answer from SetUp; it must be set before the login, since LogIn copies it
    // into its result when called.
    FakeApple::answer = {.errorCode = "Failed", .errorText = "the user said no"};
    AppleSignInController::Instance()->LoginWithAppleIdAndFirebase();
    driver.Wait(0.5);
    EXPECT_EQ(Overlay().transactionStatus->text(), AppleSignInController::APPLE_FAILED_TITLE);
    EXPECT_THAT(Overlay().detailStatus->text(), HasSubstr("Failed the user said no"));
    EXPECT_FALSE(AppleSignInController::IsLoggedIn());
}

TEST_F(AppleSignInTest, ARevokedCredentialSignsTheAppleUserOutAtTheNextStart) {
    Prefs().SetString(AppleSignInController::APPLE_USER_ID, "apple.0042");
    // No login takes place here: the id is written by hand and saved, so that the restarted game
    // finds an Apple user for whom the fake reports Revoked.
    Prefs().Save();
    driver.Restart();
    driver.Until("Splash");
    EXPECT_FALSE(AppleSignInController::IsLoggedIn());
}

}  // namespace
}  // namespace corvessa
