/*
 * Signs the player in to the hosted backend, merges the local save record with the cloud copy,
 * uploads it and deletes it on request. A sign-in fills firebaseUser, and the merge, the uploads
 * and the deletion leave the cloud alone without it, so it has to come first. The slow steps are
 * coroutines that go on after their caller has returned; their results come back through
 * callbacks, the log or the status overlay. The pending flag lives in the preferences, which lets
 * a later start repeat a merge that did not succeed.
 */
#include "core/save/data_controller.h"
#include "core/save/player_wipe.h"
#include "core/scenes/scene_controller.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/preferences.h"
#include "online/account/account_transaction_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

constexpr std::string_view SIGN_IN_ERROR = "SignInWithCredentialAsync encountered an error:";
/// Followed by the fault's text.
constexpr std::string_view SIGN_IN_FAULT = "SignInWithCredentialAsync encountered an error: ";
constexpr std::string_view SIGN_IN_CANCELED = "SignInWithCredentialAsync was canceled.";
constexpr std::string_view NO_DATABASE = "Can't connect to database.";

void Call(const FirebaseServiceController::TextCallback& callback, const std::string& message) {
    if (callback) callback(message);
}

// Null if no such service is registered. Callers test for that, except RemoveNode, which relies on
// the test in DeleteAccount.
template <class Interface>
Interface* ServiceOf() {
    return Runtime::Current().services().Find<Interface>();
}

}  // namespace

// Signing in

void FirebaseServiceController::SignInWithFBToken(const std::string& token, TextCallback successCallback,
                                                  TextCallback failCallback) {
    SignIn({.provider = BackendCredential::Provider::Facebook, .token = token}, false, std::move(successCallback),
           std::move(failCallback));
}

void FirebaseServiceController::SignInWithAppleId(const std::string& identityToken,
                                                  const std::string& authorizationCode, const std::string& rawNonce,
                                                  TextCallback successCallback, TextCallback failCallback) {
    SignIn({.provider = BackendCredential::Provider::Apple,
            .token = identityToken,
            .rawNonce = rawNonce,
            .authorizationCode = authorizationCode},
           true, std::move(successCallback), std::move(failCallback));
}

// The credential is taken by value because the coroutine can outlive the caller's arguments.
// isApple changes only what is logged; the callbacks get the same texts for both providers.
Async FirebaseServiceController::SignIn(BackendCredential credential, bool isApple, TextCallback successCallback,
                                        TextCallback failCallback) {
    // The backend's services are there once its dependency check has succeeded.
    co_await Until{[this] { return firebaseAuth || hasLoadSplash; }};
    // The wait also ends once the splash scene has been asked for, be it by the start-up timer, so
    // firebaseAuth can still be null here; the sign-in then fails instead of waiting on.
    BackendAuth* auth = firebaseAuth;
    if (!auth) {
        Log::Warning("{} the hosted backend is not available", SIGN_IN_ERROR);
        co_return Call(failCallback, std::string(SIGN_IN_ERROR));
    }
    const BackendSignInResult result = co_await auth->SignInWithCredential(std::move(credential));
    switch (result.status) {
        case BackendSignInResult::Status::Canceled:
            if (isApple) {
                Log::Warning("Firebase auth was canceled");
            } else {
                Log::Error("{}", SIGN_IN_CANCELED);
            }
            co_return Call(failCallback, std::string(SIGN_IN_CANCELED));
        case BackendSignInResult::Status::Faulted:
            if (isApple) {
                Log::Warning("Firebase auth failed");
            } else {
                Log::Error("{}{}", SIGN_IN_FAULT, result.fault);
            }
            co_return Call(failCallback, fmt::format("{}{}", SIGN_IN_FAULT, result.fault));
        case BackendSignInResult::Status::Completed: break;
    }
    // Set before the success callback runs, since a merge started from there fails without a user.
    firebaseUser = result.user;
    if (isApple) {
        Log::Info("Firebase auth completed | User ID:{}", result.user.userId);
    } else {
        Log::Info("User signed in successfully: {} ({})", result.user.displayName, result.user.userId);
    }
    Call(successCallback, "Logged in successfully");
}

void FirebaseServiceController::SignOutAuth() {
    if (BackendAuth* auth = ServiceOf<BackendAuth>()) auth->SignOut();
}

std::string FirebaseServiceController::UserId() {
    const auto self = Find();
    return self && self->firebaseUser ? self->firebaseUser->userId : std::string(NOT_LOGGED_IN);
}

// The merge

bool FirebaseServiceController::IsMergePending() {
    return Prefs().GetInt(MERGE_PENDING_KEY, 0) == 1;
}

// True is stored as 1 and false as a missing key, which IsMergePending reads as 0.
void FirebaseServiceController::SetMergePending(bool pending) {
    if (pending) {
        Prefs().SetInt(MERGE_PENDING_KEY, 1);
    } else {
        Prefs().DeleteKey(MERGE_PENDING_KEY);
    }
    Prefs().Save();
}

void FirebaseServiceController::SaveDataToDatabase(MergeCallback successCallback, TextCallback failCallback) {
    Merge(std::move(successCallback), std::move(failCallback));
}

Async FirebaseServiceController::Merge(MergeCallback successCallback, TextCallback failCallback) {
    CloudDatabase* database = ServiceOf<CloudDatabase>();
    const auto data = DataController::Find();
    if (!firebaseUser || !database || !data || !data->IsLoaded())
        co_return Call(failCallback, std::string(NO_DATABASE));
    // A copy, because firebaseUser can change while the read is awaited; the comparison after it
    // drops an answer that belongs to another user.
    const std::string userId = firebaseUser->userId;

    const DatabaseResult read = co_await database->ReadOnce(userId);
    if (read.fault) co_return Call(failCallback, fmt::format("Can't connect to database: {}", *read.fault));
    // The user may have gone while the answer was on its way.
    if (!firebaseUser || firebaseUser->userId != userId) co_return Call(failCallback, std::string(NO_DATABASE));

    // An answer with neither fault nor value means an empty node, which is taken as the user's
    // first sign-in.
    const bool isFirstTimeLoggedIn = !read.value;
    if (read.value) {
        try {
            // Parsing comes first, so an unreadable copy throws before the local record is
            // touched. The comparison is strict: with 12 levels here and 15 in the cloud the cloud
            // record is adopted, with 15 on both sides the local one stays.
            GameData cloud = FromJson<GameData>(*read.value);
            if (data->gameData.GetTotalLevel() < cloud.GetTotalLevel()) data->AdoptRecord(std::move(cloud));
        } catch (const std::exception& error) {
            Log::Warning("The cloud copy of {} cannot be read: {}", userId, error.what());
            co_return Call(failCallback, fmt::format("The cloud copy cannot be read: {}", error.what()));
        }
    } else {
        PostData();
    }
    // A failed read, a changed user or an unreadable copy has returned before this point and
    // leaves the flag as it was, so that the merge can be tried again.
    SetMergePending(false);
    if (successCallback) successCallback("Data has saved", isFirstTimeLoggedIn);
}

void FirebaseServiceController::ResumePendingMerge() {
    if (IsMergePending()) ResumeMerge();
}

Async FirebaseServiceController::ResumeMerge() {
    co_await Until{[] {
        const auto data = DataController::Find();
        return data && data->IsLoaded();
    }};
    // Asked again after the wait, as another merge may have succeeded meanwhile and cleared the
    // flag.
    if (!IsMergePending()) co_return;
    Log::Info("Trying an unfinished merge with the cloud save again");
    SaveDataToDatabase(
        [](const std::string& message, bool isFirstTimeLoggedIn) {
            // A first sign-in's reward is due once its merge succeeds, now as then.
            const auto overlay = AccountTransactionController::Find();
            if (!isFirstTimeLoggedIn || !overlay) return;
            overlay->OpenTransactionOverlay();
            overlay->ShowStatus("Logged in successful", message, true);
            overlay->isFirstTimeLoggedIn = true;
        },
        [](const std::string& message) { Log::Warning("The merge with the cloud save failed again: {}", message); });
}

// Uploads

void FirebaseServiceController::PostData() {
    try {
        const auto data = DataController::Find();
        if (!firebaseUser || firebaseUser->userId.empty()) {
            return Log::Warning("firebaseUser or firebaseUser.UserId is null");
        }
        if (!data || !data->IsLoaded())
            return Log::Warning("Not uploading, as the save record has not been loaded yet");
        // The record becomes text before the upload starts, so later changes to gameData are not
        // part of it. An exception from this step is logged and does not reach the caller.
        Upload(firebaseUser->userId, ToJson(data->gameData));
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

// Both strings are taken by value, since PostData does not wait and its own would be gone before
// the write has finished.
Async FirebaseServiceController::Upload(std::string userId, std::string json) {
    CloudDatabase* database = ServiceOf<CloudDatabase>();
    if (!database) co_return Log::Warning("There is no cloud database to upload to");
    const DatabaseResult written = co_await database->SetRawJsonValue(userId, std::move(json));
    if (written.fault) Log::Warning("Could not upload the save record: {}", *written.fault);
}

// Deletion

void FirebaseServiceController::DeleteAccount() {
    if (!firebaseUser || !ServiceOf<CloudDatabase>()) {
        // The player may see the button before the backend's sign-in has answered; then nothing can be deleted yet,
        // and nothing is.
        Log::Warning("Not deleting the account, as no backend user is signed in");
        if (const auto overlay = AccountTransactionController::Find()) {
            overlay->OpenTransactionOverlay();
            overlay->ShowStatus("Could not delete your data",
                                "You are not connected to your account yet, so nothing was deleted. Try again later.",
                                false);
        }
        return;
    }
    RemoveNode(firebaseUser->userId);
}

Async FirebaseServiceController::RemoveNode(std::string userId) {
    ReloadAfterDeleteAcc(co_await ServiceOf<CloudDatabase>()->RemoveValue(std::move(userId)));
}

void FirebaseServiceController::ReloadAfterDeleteAcc(const DatabaseResult& deleteTask) {
    // A failed removal ends here with the device's data untouched.
    if (deleteTask.fault) return Log::Error("can't delete data: {}", *deleteTask.fault);
    WipePlayerData();
    AccountTransactionController::LogOut();
    // Saving comes after the wipe and the logout so that it writes the state they leave behind,
    // before the scene change starts the game afresh from it.
    DataController::Instance()->SaveData();
    if (const auto scenes = SceneController::Find()) scenes->LoadScene(SceneName::RESET, true);
}

}  // namespace corvessa
