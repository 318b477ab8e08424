#pragma once

#include <optional>
#include <string>

#include "engine/runtime/singleton.h"
#include "engine/services/account.h"

namespace corvessa {

/// Sign in with Apple, where the platform offers it; on this desktop it does not, and the controller stays idle. The
/// last Apple user's id is a preference; the credential that went with it is kept in the secure store.
class AppleSignInController : public Singleton<AppleSignInController> {
public:
    static constexpr std::string_view APPLE_USER_ID = "apple_user_id";
    static constexpr std::string_view APPLE_TOKEN = "apple_token";
    static constexpr std::string_view APPLE_AUTH_CODE = "apple_auth_code";
    static constexpr std::string_view APPLE_RAW_NONCE = "apple_raw_nonce";
    static constexpr std::string_view FAILED_TITLE = "Failed to log in using Apple ID. Try again later";
    static constexpr std::string_view APPLE_FAILED_TITLE = "Failed to log in using Apple ID . Try again later";
    static constexpr int RAW_NONCE_LENGTH = 32;

    /// Only where the platform supports Apple sign-in.
    AppleSignIn* appleAuthManager = nullptr;

    /// Whether the platform offers Apple sign-in at all.
    static bool IsSupported();
    /// The preference "apple_user_id" exists.
    static bool IsLoggedIn();

    void OnRegistered() override;
    /// With the status overlay.
    void LoginWithAppleIdAndFirebase();
    /// Without the overlay, for a returning player; the full log-in on any error.
    void QuickLoginWithFirebase();
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void LogOut();

    /// A credential value from the secure store. One that an earlier installation left in the preferences is moved
    /// to the secure store first.
    static std::optional<std::string> ReadSecret(std::string_view key);
    static void StoreSecret(std::string_view key, const std::string& value);

private:
    Async LogIn(bool quick);
    Async CheckCredential(std::string appleUserId);
};

}  // namespace corvessa
