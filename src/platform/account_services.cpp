/*
 * Keeps the account's secrets and talks to the backend that signs players in and holds their data.
 * The dialog trades an account name for an access token, which goes into the secure store;
 * `HttpBackendAuth` trades a credential's token for a user and an id token, held in its fields;
 * the database sends that id token with each request, so it needs a signed-in user. All of them
 * queue their requests in one `AccountHost`, and their futures resolve when
 * `HttpBackendAuth::Poll` polls it.
 */
#include "platform/account_services.h"

#include <cstdlib>
#include <utility>

#include <dlfcn.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/services/device.h"
#include "engine/storage/json.h"
#include "engine/ui/text_input.h"
#include "platform/stand_in_views.h"

namespace corvessa {
namespace {

constexpr std::string_view HOST_SETTING = "accountHost";

/// The message of an answer that failed: the backend's own when it gave one.
std::string FaultOf(const HttpResponse& response) {
    // Only an answer with a status has its body searched. A body of {"Message": "Name taken"}
    // gives "Name taken" followed by `Failure()` in brackets; a missing `Message`, or one that is
    // no string, gives `Failure()` alone.
    if (response.status > 0) {
        try {
            const std::shared_ptr<const Json> body = ParseJson(response.body);
            if (body->is_object() && body->contains("Message") && (*body)["Message"].is_string()) {
                return fmt::format("{} ({})", (*body)["Message"].get<std::string>(), response.Failure());
            }
            // NOLINTNEXTLINE(bugprone-empty-catch): a body that is no JSON leaves the status to say it
        } catch (const JsonError&) {
        }
    }
    return response.Failure();
}

// A member that is missing or no string reads as empty, and so does each member of a body that is
// no object, since `find` then returns `end()`. Callers therefore test for empty instead of
// catching an error.
std::string Member(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : std::string();
}

}  // namespace

// The memory

std::optional<std::string> MemorySecureStore::Read(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void MemorySecureStore::Write(std::string_view key, std::string_view value) {
    values_[std::string(key)] = value;
}

void MemorySecureStore::Remove(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) values_.erase(found);
}

// The keyring. libsecret's few calls are declared here as the library exports them, so that the game neither links it
// nor needs its headers where there is no keyring.

/// The keyring library, loaded when the game starts, and the calls the store makes.
struct KeyringSecureStore::Library {
    // `Attribute`, `Schema` and `Error` are read and written by the libraries themselves, so the
    // order, types and array length must stay those of libsecret's schema and GLib's error, the
    // reserved fields included.
    struct Attribute {
        const char* name;
        int type;
    };
    struct Schema {
        const char* name;
        int flags;
        Attribute attributes[32];
        int reserved;
        void* reserved1;
        void* reserved2;
        void* reserved3;
        void* reserved4;
        void* reserved5;
        void* reserved6;
        void* reserved7;
    };
    struct Error {
        unsigned domain;
        int code;
        char* message;
    };
    using Store = int (*)(const Schema*, const char*, const char*, const char*, void*, Error**, ...);
    using Lookup = char* (*)(const Schema*, void*, Error**, ...);
    using Clear = int (*)(const Schema*, void*, Error**, ...);
    using Free = void (*)(char*);
    using FreeError = void (*)(Error*);

    void* handle = nullptr;
    Store store = nullptr;
    Lookup lookup = nullptr;
    Clear clear = nullptr;
    Free free = nullptr;
    FreeError freeError = nullptr;
    // Zeroed as a whole, because the attribute list ends at the first entry without a name.
    Schema schema{};

    ~Library() {
        // Also closes the library when `Open` finds a call missing and drops its half-filled
        // `Library`.
        if (handle) dlclose(handle);
    }

    /// The message of an error, which is freed.
    std::string Take(Error* error) const {
        // The text is copied before the error that owns it is freed. The caller must not use the
        // error afterwards.
        std::string message = error && error->message ? error->message : "unknown failure";
        if (error) freeError(error);
        return message;
    }
};

// Defined here and not in the header, as is the destructor: `Library` is complete only in this
// file, and the `unique_ptr` needs that to delete it.
KeyringSecureStore::KeyringSecureStore() = default;

void KeyringSecureStore::Open() const {
    // Only when a secret is first asked for, so that a run that keeps none says nothing of the keyring.
    if (opened_) return;
    // Set before the attempt, so a keyring that could not be opened is not tried again in this
    // run.
    opened_ = true;
    // Without a session bus the library would try to start one.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        GiveUp("there is no session bus");
        return;
    }
    auto library = std::make_unique<Library>();
    // `RTLD_NOW` resolves everything at once, so a library with unmet dependencies fails here and
    // not in the middle of a later call.
    library->handle = dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library->handle) {
        GiveUp("libsecret is not installed");
        return;
    }
    library->store = reinterpret_cast<Library::Store>(dlsym(library->handle, "secret_password_store_sync"));
    library->lookup = reinterpret_cast<Library::Lookup>(dlsym(library->handle, "secret_password_lookup_sync"));
    library->clear = reinterpret_cast<Library::Clear>(dlsym(library->handle, "secret_password_clear_sync"));
    library->free = reinterpret_cast<Library::Free>(dlsym(library->handle, "secret_password_free"));
    library->freeError = reinterpret_cast<Library::FreeError>(dlsym(library->handle, "g_error_free"));
    // All five or none: the other methods call through these pointers without checking them.
    if (!library->store || !library->lookup || !library->clear || !library->free || !library->freeError) {
        {
            GiveUp("libsecret lacks the calls it should have");
            return;
        }
    }
    // The attribute names must match the "app" and "key" that the lookup, store and clear calls
    // pass.
    library->schema.name = "org.corvessa.HotelCorvessa.Secret";
    library->schema.attributes[0] = {"app", 0};
    library->schema.attributes[1] = {"key", 0};
    // Handed over only when complete, so a `keyring_` that is set can be used without further
    // checks.
    keyring_ = std::move(library);
}

KeyringSecureStore::~KeyringSecureStore() = default;

// May open the keyring as a side effect. The answer can turn from true to false later, when a call
// fails.
bool KeyringSecureStore::HasKeyring() const {
    Open();
    return keyring_ != nullptr;
}

// Final for the run: with `keyring_` gone each method stays with the memory, and `Open` does not
// look again. That also keeps the warning to a single line. `why` must not point into the library,
// which is unloaded here; `Take` returns a copy for that reason.
void KeyringSecureStore::GiveUp(std::string_view why) const {
    Log::Warning("Secrets are kept in memory for this run alone: {}", why);
    keyring_.reset();
}

std::optional<std::string> KeyringSecureStore::Read(std::string_view key) const {
    Open();
    if (!keyring_) return memory_.Read(key);
    Library::Error* error = nullptr;
    // The C calls need text that ends in a null character, which a `string_view` does not promise.
    const std::string name(key), app(AppInfo::IDENTIFIER);
    // The names and values after `error` are a variable list, which the last `nullptr` closes;
    // without it the library would read on past the arguments.
    char* value =
        keyring_->lookup(&keyring_->schema, nullptr, &error, "app", app.c_str(), "key", name.c_str(), nullptr);
    // The memory holds what this run has written, so those values survive the loss of the keyring.
    // Secrets of earlier runs read as missing from here on.
    if (error) {
        GiveUp(keyring_->Take(error));
        return memory_.Read(key);
    }
    // Null without an error means that the keyring has no such secret.
    if (!value) return std::nullopt;
    // Copied first, because the library owns the text and must free it with its own call.
    std::string text = value;
    keyring_->free(value);
    return text;
}

void KeyringSecureStore::Write(std::string_view key, std::string_view value) {
    Open();
    // Written to memory even while the keyring works, so that `Read` still finds the value if a
    // later keyring call fails, or this one does.
    memory_.Write(key, value);
    if (!keyring_) return;
    Library::Error* error = nullptr;
    const std::string name(key), app(AppInfo::IDENTIFIER), secret(value);
    const std::string label = fmt::format("{}: {}", AppInfo::NAME, name);
    keyring_->store(&keyring_->schema, nullptr, label.c_str(), secret.c_str(), nullptr, &error, "app", app.c_str(),
                    "key", name.c_str(), nullptr);
    if (error) GiveUp(keyring_->Take(error));
}

void KeyringSecureStore::Remove(std::string_view key) {
    Open();
    // Removed from both places; a copy left in memory would come back once the keyring is given
    // up.
    memory_.Remove(key);
    if (!keyring_) return;
    Library::Error* error = nullptr;
    const std::string name(key), app(AppInfo::IDENTIFIER);
    keyring_->clear(&keyring_->schema, nullptr, &error, "app", app.c_str(), "key", name.c_str(), nullptr);
    if (error) GiveUp(keyring_->Take(error));
}

// The host

void AccountHost::Send(std::string method, const std::string& path, std::string body, const std::string& token,
                       Answer answer) {
    HttpRequest request{.method = std::move(method), .url = HostUrl(HOST_SETTING) + path, .body = std::move(body)};
    request.headers.emplace_back("Content-Type", "application/json");
    // The sign-in by name comes before there is any token and passes an empty one, which sends no
    // such header.
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    pending_.push_back({Service<HttpClient>().Send(std::move(request)), std::move(answer)});
}

void AccountHost::Poll() {
    // An answer may send again, which would move the list under the loop.
    std::vector<Pending> ready;
    std::erase_if(pending_, [&ready](Pending& pending) {
        if (!pending.response.Ready()) return false;
        ready.push_back(std::move(pending));
        return true;
    });
    // Runs once `pending_` is settled. A request sent from an answer joins the list and is looked
    // at in a later `Poll` at the earliest.
    for (const Pending& pending : ready) pending.answer(pending.response.Value());
}

// The sign-in platform

void SignInDialogStandIn::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    onInitComplete_ = std::move(onInitComplete);
    onHideGame_ = std::move(onHideGame);
}

// Completion is told from here and not from `Init`, so the callback does not run inside the
// caller's own `Init` call. Without a callback the platform stays uninitialized.
void SignInDialogStandIn::Poll() {
    if (initialized_ || !onInitComplete_) return;
    initialized_ = true;
    // Emptied before the call, so it runs once. `initialized_` is already true by then, should the
    // callback ask.
    std::exchange(onInitComplete_, nullptr)();
}

// Read from the store at each call, and `IsLoggedIn` goes through it, so the stored token is the
// only record of being logged in.
std::string SignInDialogStandIn::AccessToken() const {
    return secrets_->Read(TOKEN_KEY).value_or("");
}

// Drops the access token alone. The backend is not told, and the user in `HttpBackendAuth` stays
// until its own `SignOut`.
void SignInDialogStandIn::LogOut() {
    secrets_->Remove(TOKEN_KEY);
}

Future<PlatformLogInResult> SignInDialogStandIn::LogInWithReadPermissions(std::vector<std::string> /*permissions*/) {
    Future<PlatformLogInResult> result;
    SignInDialog& dialog = Instantiate(BuildSignInDialog);
    if (onHideGame_) onHideGame_(false);
    // The game is shown again as soon as the dialog answers, before the backend is asked. No name
    // resolves the result as cancelled; with a name it stays open until the backend's answer. The
    // dialog keeps a bare `this`, so this object must outlive it.
    dialog.onAnswer = [this, result](std::optional<std::string> name) {
        if (onHideGame_) onHideGame_(true);
        if (!name) return result.Resolve({.cancelled = true});
        LogIn(*name, result);
    };
    return result;
}

void SignInDialogStandIn::LogIn(const std::string& name, const Future<PlatformLogInResult>& result) {
    host_->Send("POST", "/api/sign-in/platform", PrintJson(Json{{"name", name}}), {},
                [this, result](const HttpResponse& response) {
                    if (!response.Succeeded()) return result.Resolve({.error = FaultOf(response)});
                    try {
                        const std::string token = Member(*ParseJson(response.body), "accessToken");
                        // An empty token counts as a failure: stored, it would report success
                        // while `IsLoggedIn` stays false.
                        if (token.empty()) return result.Resolve({.error = "The log-in gave no token"});
                        // Stored before the result resolves, so that whoever waits for it can read
                        // `AccessToken` at once.
                        secrets_->Write(TOKEN_KEY, token);
                        result.Resolve({});
                    } catch (const JsonError& error) {
                        result.Resolve({.error = error.what()});
                    }
                });
}

// The dialog

void SignInDialog::Confirm() {
    // "  Ann " is sent as "Ann". A name of blanks alone shows the fault line and leaves the dialog
    // open, with nothing reported.
    const std::string name(Trim(nameField ? nameField->text() : std::string()));
    if (name.empty()) {
        if (fault) fault->SetActive(true);
        return;
    }
    Answer(name);
}

void SignInDialog::Answer(std::optional<std::string> name) {
    // A second press on a dialog already on its way out does nothing.
    if (object().Doomed()) return;
    // The name is reported while the object is only marked for destruction. `OnDestroy` must come
    // later: run at once, it would report a cancel first and the name would be dropped.
    Destroy(object());
    Report(std::move(name));
}

void SignInDialog::Report(std::optional<std::string> name) {
    // The first report wins. After "Ann" the one from `OnDestroy` is ignored; when the dialog is
    // taken down unanswered, that one is the first and counts as a cancel.
    if (std::exchange(reported_, true)) return;
    if (onAnswer) onAnswer(std::move(name));
}

// Builds the view and wires it up, but leaves `onAnswer` empty. The caller has to set it before
// the player can press anything, because a report without a listener is still used up.
SignInDialog& BuildSignInDialog(Object& parent) {
    constexpr TextStyle TITLE{.size = 42, .minSize = 30, .color = stand_in::INK};
    constexpr TextStyle BODY{.size = 27, .minSize = 20, .color = stand_in::INK, .weight = Weight::Bold, .wraps = true};
    constexpr TextStyle CAPTION{.size = 32, .minSize = 22, .outline = stand_in::INK};
    // With `readsTags` off, a name that contains tag characters is shown as it was typed.
    constexpr TextStyle FIELD{
        .size = 30, .minSize = 22, .color = stand_in::INK, .align = Align::Start, .readsTags = false};

    const stand_in::Overlay overlay = stand_in::MakeOverlay(parent, "SignInDialog", "ui/panel", 660, {58, 46, 58, 46});
    auto& dialog = overlay.root.Add<SignInDialog>();
    Stack& column = overlay.card;
    column.gap = 20;

    stand_in::Text(column, "Title", Tr("sign_in_title"), TITLE);
    stand_in::Text(column, "Text", Tr("sign_in_text"), BODY);

    Object& field = column.object().AddChild("AccountName");
    Box::Of(field).Sized(AUTO, 72);
    field.Add<Image>(FindSprite("ui/field"));
    auto& input = field.Add<TextInput>();
    input.characterLimit = 40;
    // The hint differs from the typed text in colour alone, and both get the same insets below, so
    // the text appears just where the hint stood.
    TextStyle hint = FIELD;
    hint.color = Color::Hex(0x8a7a8c);
    input.placeholder =
        Box::Of(stand_in::Text(field, "Placeholder", Tr("sign_in_placeholder"), hint)).Fill({20, 6, 20, 6}).object();
    input.label = stand_in::Text(field, "Label", {}, FIELD);
    Box::Of(*input.label).Fill({20, 6, 20, 6});
    Object& caret = input.label->object().AddChild("Caret");
    caret.Add<Image>(FindSprite("ui/white")).color = stand_in::INK;
    input.caret = Box::Of(caret).Sized(3, 30).At(Anchor::LEFT).object();
    // Submitting the field takes the same path as the "SignIn" button, the check for an empty name
    // included.
    input.onSubmit.Add(dialog, [&dialog](const std::string&) { dialog.Confirm(); });
    dialog.nameField = input;

    Label& fault = stand_in::Text(column, "Fault", Tr("sign_in_name_missing"), BODY.Colored(Color::Hex(0xc0392b)));
    dialog.fault = fault.object();
    // Hidden until `Confirm` meets an empty name.
    fault.object().SetActive(false);

    auto& buttons = column.object().AddChild("Buttons").Add<Stack>(Stack::Flow::Row, 24);
    stand_in::TextButton(buttons, "Cancel", "ui/button_blue", {230, 80}, Tr("sign_in_cancel"), CAPTION)
        .onClick.Add(dialog, &SignInDialog::Cancel);
    stand_in::TextButton(buttons, "SignIn", "ui/button_green", {230, 80}, Tr("sign_in_confirm"), CAPTION)
        .onClick.Add(dialog, &SignInDialog::Confirm);
    return dialog;
}

// The backend's sign-in

Future<BackendSignInResult> HttpBackendAuth::SignInWithCredential(BackendCredential credential) {
    Future<BackendSignInResult> result;
    // Refused without a request, and whoever is signed in stays so.
    if (credential.provider != BackendCredential::Provider::Facebook) {
        result.Resolve({.fault = "This backend does not accept Apple credentials"});
        return result;
    }
    // The platform's token travels as the bearer token; the body names only the provider.
    host_->Send("POST", "/api/auth/sign-in", PrintJson(Json{{"provider", "facebook"}}), credential.token,
                [this, result](const HttpResponse& response) {
                    if (!response.Succeeded()) return result.Resolve({.fault = FaultOf(response)});
                    try {
                        const std::shared_ptr<const Json> body = ParseJson(response.body);
                        BackendUser user{.userId = Member(*body, "userId"),
                                         .displayName = Member(*body, "displayName")};
                        std::string token = Member(*body, "idToken");
                        // Both are needed, the id to name the user and the token for the database.
                        // A missing display name is accepted. On this or another failure the
                        // earlier user and token stay as they were.
                        if (user.userId.empty() || token.empty()) {
                            return result.Resolve({.fault = "The sign-in gave no user"});
                        }
                        // Copied, because `user` is moved into the result below. User and token
                        // are both set before the result resolves, so its listener can use the
                        // database straight away.
                        user_ = user;
                        idToken_ = std::move(token);
                        result.Resolve({.status = BackendSignInResult::Status::Completed, .user = std::move(user)});
                    } catch (const JsonError& error) {
                        result.Resolve({.fault = error.what()});
                    }
                });
    return result;
}

// The two go together: with the token empty, `HttpCloudDatabase::Send` refuses further requests.
// Those already sent carry the token they left with.
void HttpBackendAuth::SignOut() {
    user_.reset();
    idToken_.clear();
}

// The database

Future<DatabaseResult> HttpCloudDatabase::ReadOnce(std::string child) {
    return Send("GET", child, {});
}

Future<DatabaseResult> HttpCloudDatabase::SetRawJsonValue(std::string child, std::string json) {
    return Send("PUT", child, std::move(json));
}

Future<DatabaseResult> HttpCloudDatabase::RemoveValue(std::string child) {
    return Send("DELETE", child, {});
}

Future<DatabaseResult> HttpCloudDatabase::Send(std::string method, const std::string& child, std::string body) {
    Future<DatabaseResult> result;
    // Resolved at once with a fault; no request goes out without a token.
    if (auth_->idToken().empty()) {
        result.Resolve({.fault = "Nobody is signed in"});
        return result;
    }
    // Encoded so that characters in `child` are not taken for URL syntax.
    host_->Send(std::move(method), "/api/database/" + PercentEncode(child), std::move(body), auth_->idToken(),
                [result](const HttpResponse& response) {
                    if (!response.Succeeded()) return result.Resolve({.fault = FaultOf(response)});
                    // A bare null is JSON for nothing there, and resolves with neither value nor
                    // fault, so callers can tell a missing entry from a failed request. The string
                    // "null" in its quotes is a value and is passed on.
                    if (Trim(response.body) == "null") return result.Resolve({});
                    // Handed on as raw JSON text, unparsed.
                    result.Resolve({.value = response.body});
                });
    return result;
}

// Apple

Future<AppleAuthResult> UnsupportedAppleSignIn::LogIn(std::string /*nonce*/) {
    // Already resolved, so a caller that waits without asking `IsSupported` gets an error instead
    // of hanging.
    return Future<AppleAuthResult>::Resolved(
        {.errorCode = "NotHandled", .errorText = "Sign in with Apple is not available on this platform"});
}

Future<AppleAuthResult> UnsupportedAppleSignIn::QuickLogIn(std::string nonce) {
    return LogIn(std::move(nonce));
}

Future<AppleCredentialStateResult> UnsupportedAppleSignIn::CredentialState(std::string /*userId*/) {
    return Future<AppleCredentialStateResult>::Resolved(
        {.errorCode = "NotHandled", .errorText = "Sign in with Apple is not available on this platform"});
}

void ProvideAccountServices(Services& services, const std::shared_ptr<SecureStore>& secrets) {
    const auto host = std::make_shared<AccountHost>();
    // Kept as `HttpBackendAuth` because the database reads `idToken()` from it. Both must be the
    // same object, or the database would not see the sign-in. The host is shared for a like
    // reason: the poll through `auth` also delivers the answers for the dialog and the database.
    const auto auth = std::make_shared<HttpBackendAuth>(host);
    services.Provide<SecureStore>(secrets);
    services.Provide<SignInPlatform>(std::make_shared<SignInDialogStandIn>(host, secrets));
    services.Provide<BackendAuth>(auth);
    services.Provide<CloudDatabase>(std::make_shared<HttpCloudDatabase>(host, auth));
    services.Provide<AppleSignIn>(std::make_shared<UnsupportedAppleSignIn>());
}

}  // namespace corvessa
