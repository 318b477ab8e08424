#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/services/account.h"
#include "engine/services/http.h"
#include "engine/storage/localization.h"

namespace corvessa {

/// The secrets of one run, gone when it ends: the store of a device without a keyring, and of the tests.
class MemorySecureStore final : public SecureStore {
public:
    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;

private:
    NameMap<std::string> values_;
};

/// The desktop's keyring, through libsecret, which is loaded when the store is made. Where the library or a keyring
/// service is missing, or a call fails, the secrets are kept in memory for this run alone, and the failure is logged
/// once as a warning. Each value is stored under the app's identifier and its key.
class KeyringSecureStore final : public SecureStore {
public:
    KeyringSecureStore();
    ~KeyringSecureStore() override;
    KeyringSecureStore(const KeyringSecureStore&) = delete;
    KeyringSecureStore& operator=(const KeyringSecureStore&) = delete;

    std::optional<std::string> Read(std::string_view key) const override;
    void Write(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;

    /// Whether the keyring answers, rather than the memory.
    bool HasKeyring() const;

private:
    struct Library;
    /// Finds the keyring, or gives up on it.
    void Open() const;
    void GiveUp(std::string_view why) const;

    mutable bool opened_ = false;
    mutable std::unique_ptr<Library> keyring_;
    mutable MemorySecureStore memory_;
};

/// What the sign-in dialog and the backend's account services share: the host of "accountHost" (the local backend
/// when it is empty) and the requests under way, which are answered at the start of a frame.
class AccountHost {
public:
    using Answer = std::function<void(const HttpResponse&)>;

    void Send(std::string method, const std::string& path, std::string body, const std::string& token, Answer answer);
    void Poll();

private:
    struct Pending {
        Future<HttpResponse> response;
        Answer answer;
    };
    std::vector<Pending> pending_;
};

/// The sign-in platform as a dialog of its own that asks for an account name, which the backend of "accountHost"
/// vouches for with a token. The token is kept in the secure store, so a player stays logged in across runs where the
/// store lasts. The dialog is no part of the game's look: it stands for the platform's own log-in screen.
class SignInDialogStandIn final : public SignInPlatform {
public:
    static constexpr std::string_view TOKEN_KEY = "sign_in_access_token";

    SignInDialogStandIn(std::shared_ptr<AccountHost> host, std::shared_ptr<SecureStore> secrets)
        : host_(std::move(host)), secrets_(std::move(secrets)) {}

    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideGame) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override {}
    Future<PlatformLogInResult> LogInWithReadPermissions(std::vector<std::string> permissions) override;
    bool IsLoggedIn() const override { return !AccessToken().empty(); }
    std::string AccessToken() const override;
    void LogOut() override;
    void Poll() override;

private:
    void LogIn(const std::string& name, const Future<PlatformLogInResult>& result);

    std::shared_ptr<AccountHost> host_;
    std::shared_ptr<SecureStore> secrets_;
    std::function<void()> onInitComplete_;
    std::function<void(bool)> onHideGame_;
    bool initialized_ = false;
};

/// The dialog on screen: a field for the account name, and the buttons "Cancel" and "SignIn". It reports once: the
/// name, or none when it is cancelled or taken down.
class SignInDialog final : public Component {
public:
    std::function<void(std::optional<std::string> name)> onAnswer;
    Ref<Object> fault;

    void Confirm();
    void Cancel() { Answer(std::nullopt); }
    void OnDestroy() override { Report(std::nullopt); }

    Ref<class TextInput> nameField;

private:
    void Answer(std::optional<std::string> name);
    void Report(std::optional<std::string> name);

    bool reported_ = false;
};

SignInDialog& BuildSignInDialog(Object& parent);

/// The hosted backend's sign-in over the account host. It accepts the sign-in platform's tokens alone.
class HttpBackendAuth final : public BackendAuth {
public:
    explicit HttpBackendAuth(std::shared_ptr<AccountHost> host) : host_(std::move(host)) {}

    Future<BackendSignInResult> SignInWithCredential(BackendCredential credential) override;
    void SignOut() override;
    std::optional<BackendUser> CurrentUser() const override { return user_; }
    /// The id token of the signed-in user, for the database.
    const std::string& idToken() const { return idToken_; }
    void Poll() override { host_->Poll(); }

private:
    std::shared_ptr<AccountHost> host_;
    std::optional<BackendUser> user_;
    std::string idToken_;
};

/// The realtime database over the account host, as the user signed in with `auth`.
class HttpCloudDatabase final : public CloudDatabase {
public:
    explicit HttpCloudDatabase(std::shared_ptr<AccountHost> host, std::shared_ptr<HttpBackendAuth> auth)
        : host_(std::move(host)), auth_(std::move(auth)) {}

    Future<DatabaseResult> ReadOnce(std::string child) override;
    Future<DatabaseResult> SetRawJsonValue(std::string child, std::string json) override;
    Future<DatabaseResult> RemoveValue(std::string child) override;

private:
    Future<DatabaseResult> Send(std::string method, const std::string& child, std::string body);

    std::shared_ptr<AccountHost> host_;
    std::shared_ptr<HttpBackendAuth> auth_;
};

/// This desktop has no Sign in with Apple.
class UnsupportedAppleSignIn final : public AppleSignIn {
public:
    bool IsSupported() const override { return false; }
    Future<AppleAuthResult> LogIn(std::string nonce) override;
    Future<AppleAuthResult> QuickLogIn(std::string nonce) override;
    Future<AppleCredentialStateResult> CredentialState(std::string userId) override;
};

/// Provides the account's services over one store of secrets: the sign-in dialog as the sign-in platform, the backend's
/// sign-in and database on the account host, and no Apple sign-in.
void ProvideAccountServices(Services& services, const std::shared_ptr<SecureStore>& secrets);

}  // namespace corvessa
