/*
 * Logs the player in with Apple and passes the credential on to the backend. An interactive log-in
 * goes from the nonce through Apple's answer, the stored credential and the backend sign-in to the
 * merge of the saved data, and reports to the status overlay. At start-up, OnRegistered instead
 * has a known user's credential checked and signs in with the stored values, without the overlay.
 * IsLoggedIn goes by the user id in the preferences alone, so whatever writes or deletes that id
 * changes its answer.
 */
#include "online/account/apple_sign_in_controller.h"

#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "online/account/account_transaction_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

std::string_view StateName(AppleCredentialState state) {
    switch (state) {
        case AppleCredentialState::Revoked: return "Revoked";
        case AppleCredentialState::Authorized: return "Authorized";
        case AppleCredentialState::NotFound: return "NotFound";
        default: return "Transferred";
    }
}

void ShowFailure(std::string_view title, const std::string& message) {
    if (const auto overlay = AccountTransactionController::Find())
        overlay->ShowStatus(std::string(title), message, false);
}

}  // namespace

bool AppleSignInController::IsSupported() {
    const AppleSignIn* apple = Runtime::Current().services().Find<AppleSignIn>();
    return apple && apple->IsSupported();
}

bool AppleSignInController::IsLoggedIn() {
    return Prefs().HasKey(APPLE_USER_ID);
}

std::optional<std::string> AppleSignInController::ReadSecret(std::string_view key) {
    SecureStore* secrets = Runtime::Current().services().Find<SecureStore>();
    if (!secrets) return std::nullopt;
    if (std::optional<std::string> kept = secrets->Read(key)) return kept;
    // The value is written to the store before the old copy is deleted, so a stop in between
    // leaves two copies rather than none. Once the key is gone from the preferences, the move
    // isn't repeated.
    if (!Prefs().HasKey(key)) return std::nullopt;
    std::string value = Prefs().GetString(key);
    secrets->Write(key, value);
    Prefs().DeleteKey(key);
    Prefs().Save();
    return value;
}

void AppleSignInController::StoreSecret(std::string_view key, const std::string& value) {
    if (SecureStore* secrets = Runtime::Current().services().Find<SecureStore>()) secrets->Write(key, value);
    // An older copy in the preferences is out of date once a new value arrives.
    if (Prefs().HasKey(key)) Prefs().DeleteKey(key);
}

void AppleSignInController::OnRegistered() {
    if (!IsSupported()) return;
    // The pointer stays null where Apple sign-in isn't supported, which is why LogIn and
    // CheckCredential test it first.
    appleAuthManager = Runtime::Current().services().Find<AppleSignIn>();
    if (IsLoggedIn()) CheckCredentialStatusForUserId(Prefs().GetString(APPLE_USER_ID));
}

void AppleSignInController::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    CheckCredential(appleUserId);
}

// Takes the id by value, because the coroutine can outlive the temporary string that OnRegistered
// passes in.
Async AppleSignInController::CheckCredential(std::string appleUserId) {
    if (!appleAuthManager) co_return;
    const AppleCredentialStateResult result = co_await appleAuthManager->CredentialState(appleUserId);
    // A failed check says nothing about the credential itself, so the id stays and the player
    // still counts as logged in.
    if (!result.state) {
        co_return Log::Warning("Error while trying to get credential state {} {}", result.errorCode, result.errorText);
    }
    switch (*result.state) {
        case AppleCredentialState::Revoked:
        case AppleCredentialState::NotFound:
            // Without the id, IsLoggedIn is false and the next start makes no check.
            Prefs().DeleteKey(APPLE_USER_ID);
            Prefs().Save();
            break;
        case AppleCredentialState::Authorized:
            FirebaseServiceController::Instance()->SignInWithAppleId(
                ReadSecret(APPLE_TOKEN).value_or(""), ReadSecret(APPLE_AUTH_CODE).value_or(""),
                ReadSecret(APPLE_RAW_NONCE).value_or(""),
                [](const std::string&) {
                    if (const auto firebase = FirebaseServiceController::Find()) firebase->ResumePendingMerge();
                },
                nullptr);
            break;
        // Only states not handled above come here; the id is kept and no sign-in is started.
        default: Log::Info("Apple credential {}", StateName(*result.state)); break;
    }
}

void AppleSignInController::LoginWithAppleIdAndFirebase() {
    if (const auto overlay = AccountTransactionController::Find()) overlay->OpenTransactionOverlay();
    FirebaseServiceController::SetMergePending(true);
    LogIn(false);
}

void AppleSignInController::QuickLoginWithFirebase() {
    FirebaseServiceController::SetMergePending(true);
    LogIn(true);
}

Async AppleSignInController::LogIn(bool quick) {
    if (!appleAuthManager) {
        co_return ShowFailure(APPLE_FAILED_TITLE, "NotHandled Sign in with Apple is not available on this platform");
    }
    const std::string rawNonce = Utils::GenerateRandomString(RAW_NONCE_LENGTH);
    // Apple gets only the hash, while the backend gets the raw value. The backend can then hash
    // the raw nonce and compare it with the one in Apple's token, which ties the token to this
    // request.
    const std::string nonce = Utils::GenerateSHA256NonceFromRawNonce(rawNonce);
    const AppleAuthResult result =
        co_await (quick ? appleAuthManager->QuickLogIn(nonce) : appleAuthManager->LogIn(nonce));
    if (result.errorCode) {
        // The full log-in calls LogIn again with quick set to false, so this falls back once at
        // most.
        if (quick) co_return LoginWithAppleIdAndFirebase();
        co_return ShowFailure(APPLE_FAILED_TITLE, *result.errorCode + " " + result.errorText);
    }
    if (!result.isAppleIdCredential) co_return;

    Prefs().SetString(APPLE_USER_ID, result.userId);
    Prefs().Save();
    StoreSecret(APPLE_TOKEN, result.identityToken);
    StoreSecret(APPLE_AUTH_CODE, result.authorizationCode);
    // Kept with the token because the two belong together: CheckCredential has to present both at
    // a later start.
    StoreSecret(APPLE_RAW_NONCE, rawNonce);
    const std::string successTitle = quick ? "Logged in successfull" : "Logged in successful";
    // Can run after LogIn has ended, so it holds its own copy of the title. Setting
    // isFirstTimeLoggedIn after ShowStatus is still in time, as Close, which reads it, runs only
    // from OnUpdate.
    const auto merged = [successTitle](const std::string& message, bool isFirstTimeLoggedIn) {
        const auto overlay = AccountTransactionController::Find();
        if (!overlay) return;
        overlay->ShowStatus(isFirstTimeLoggedIn ? successTitle : "Welcome back", message, true);
        overlay->isFirstTimeLoggedIn = isFirstTimeLoggedIn;
    };
    // The merge starts only once the backend has accepted the credential. The failure title tells
    // the stages apart: APPLE_FAILED_TITLE for the sign-in, FAILED_TITLE for the merge.
    FirebaseServiceController::Instance()->SignInWithAppleId(
        result.identityToken, result.authorizationCode, rawNonce,
        [merged](const std::string&) {
            FirebaseServiceController::Instance()->SaveDataToDatabase(
                merged, [](const std::string& message) { ShowFailure(FAILED_TITLE, message); });
        },
        [](const std::string& message) { ShowFailure(APPLE_FAILED_TITLE, message); });
}

void AppleSignInController::LogOut() {
    Prefs().DeleteKey(APPLE_USER_ID);
    Prefs().Save();
    if (const auto firebase = FirebaseServiceController::Find()) firebase->SignOutAuth();
}

}  // namespace corvessa
