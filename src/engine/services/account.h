#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/future.h"
#include "engine/services/services.h"

namespace corvessa {

// The outside services behind a player's account: the platform on which the player signs in, the hosted backend's
// authentication and realtime database, and the device's store of secrets. Each delivers its answers on the main
// thread, at the start of a later frame.

/// The answer to an interactive log-in of the sign-in platform.
struct PlatformLogInResult {
    bool cancelled = false;
    /// Why there is no logged-in user, when there is none.
    std::string error;
};

/// The platform on which a player signs in with an account of their own, and which vouches for them with an access
/// token.
class SignInPlatform : public ServiceBase {
public:
    /// `onInitComplete` comes once the platform can be used; `onHideGame` says whether the game is shown (false while
    /// the platform's own screens cover it).
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    /// Tells the platform that the app has come to the front.
    virtual void ActivateApp() = 0;
    /// Asks the player to log in, granting the permissions named.
    virtual Future<PlatformLogInResult> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// The current access token, or empty when nobody is logged in.
    virtual std::string AccessToken() const = 0;
    virtual void LogOut() = 0;
};

/// What the hosted backend's authentication accepts as proof of who the player is.
struct BackendCredential {
    enum class Provider { Facebook, Apple };
    Provider provider = Provider::Facebook;
    /// The platform's access token, or Apple's identity token.
    std::string token;
    /// Apple's only.
    std::string rawNonce, authorizationCode;
};

/// Who the hosted backend knows the player as.
struct BackendUser {
    std::string userId;
    std::string displayName;
};

/// How a sign-in with the hosted backend ended, and as whom.
struct BackendSignInResult {
    enum class Status { Completed, Canceled, Faulted };
    Status status = Status::Faulted;
    std::string fault;
    BackendUser user;
};

/// The hosted backend's authentication: one signed-in user at a time, whose id names their node in the database.
class BackendAuth : public ServiceBase {
public:
    virtual Future<BackendSignInResult> SignInWithCredential(BackendCredential credential) = 0;
    virtual void SignOut() = 0;
    virtual std::optional<BackendUser> CurrentUser() const = 0;
};

/// The answer of a database operation. A node without a value reads as no `value`.
struct DatabaseResult {
    /// Why the operation did not complete, when it did not.
    std::optional<std::string> fault;
    std::optional<std::string> value;
};

/// The hosted backend's realtime database, as far as the signed-in user may reach it: the children of the root, each
/// holding a JSON value. A user reaches only the child named by their own id.
class CloudDatabase : public ServiceBase {
public:
    virtual Future<DatabaseResult> ReadOnce(std::string child) = 0;
    /// Replaces the child's value by that JSON text.
    virtual Future<DatabaseResult> SetRawJsonValue(std::string child, std::string json) = 0;
    virtual Future<DatabaseResult> RemoveValue(std::string child) = 0;
};

/// The device's store of secrets, which outlives the app's own data where the platform has one.
class SecureStore : public ServiceBase {
public:
    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    virtual void Write(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

/// What Sign in with Apple hands back: a credential, or an error.
struct AppleAuthResult {
    /// Empty when there is no credential.
    std::string userId;
    /// Only an Apple ID credential carries these.
    bool isAppleIdCredential = false;
    std::string identityToken, authorizationCode;
    /// The authorisation error's code name and text, when it failed.
    std::optional<std::string> errorCode;
    std::string errorText;
};

enum class AppleCredentialState { Revoked, Authorized, NotFound, Transferred };

/// The state of an Apple credential, or why it could not be asked for.
struct AppleCredentialStateResult {
    std::optional<AppleCredentialState> state;
    std::string errorCode, errorText;
};

/// Sign in with Apple, where the platform offers it.
class AppleSignIn : public ServiceBase {
public:
    virtual bool IsSupported() const = 0;
    /// Neither name nor e-mail is asked for. `nonce` is the hashed one.
    virtual Future<AppleAuthResult> LogIn(std::string nonce) = 0;
    virtual Future<AppleAuthResult> QuickLogIn(std::string nonce) = 0;
    virtual Future<AppleCredentialStateResult> CredentialState(std::string userId) = 0;
};

}  // namespace corvessa
