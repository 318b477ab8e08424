/*
 * Signs the player in through the Facebook platform and hands its access token to the backend. At
 * start-up, OnRegistered initialises the platform if need be and then signs in silently, while
 * LoginWithFaceBook opens the overlay, asks the player and goes on to merge the saved data. Both
 * ways use SignInWithFBToken and differ in what follows it.
 */
#include "online/account/facebook_controller.h"

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "online/account/account_transaction_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

SignInPlatform* Platform() {
    return Runtime::Current().services().Find<SignInPlatform>();
}

}  // namespace

void FacebookController::OnRegistered() {
    SignInPlatform* platform = Platform();
    if (!platform) return;
    if (!platform->IsInitialized()) {
        // The callbacks may come after this controller is gone, so they hold a Ref and test it
        // before each call.
        platform->Init(
            [self = Ref(this)] {
                if (self) self->InitCallback();
            },
            [self = Ref(this)](bool shown) {
                if (self) self->OnHideGame(shown);
            });
        return;
    }
    SignInSilently();
}

void FacebookController::InitCallback() {
    const SignInPlatform* platform = Platform();
    if (!platform || !platform->IsInitialized()) return Log::Warning("Failed to Initialize the Facebook SDK");
    SignInSilently();
}

void FacebookController::SignInSilently() {
    // Needs a platform: both callers have made sure there is one, so the pointer isn't tested
    // here.
    SignInPlatform& platform = *Platform();
    platform.ActivateApp();
    if (!platform.IsLoggedIn()) return;
    // No merge and no overlay, unless an interactive sign-in left its merge unfinished.
    FirebaseServiceController::Instance()->SignInWithFBToken(
        platform.AccessToken(),
        [](const std::string&) {
            if (const auto firebase = FirebaseServiceController::Find()) firebase->ResumePendingMerge();
        },
        nullptr);
}

void FacebookController::OnHideGame(bool isGameShown) {
    // Game time stands still while the platform hides the game. Whatever must go on meanwhile has
    // to run in real time, as the wait in AccountTransactionController::Hide does.
    Time::SetScale(isGameShown ? 1.f : 0.f);
}

void FacebookController::LoginWithFaceBook() {
    if (const auto overlay = AccountTransactionController::Find()) overlay->OpenTransactionOverlay();
    // From here on nothing is uploaded until a merge has succeeded.
    FirebaseServiceController::SetMergePending(true);
    LogIn();
}

Async FacebookController::LogIn() {
    SignInPlatform* platform = Platform();
    if (!platform) co_return AuthCallback({.error = "There is no sign-in platform"});
    AuthCallback(co_await platform->LogInWithReadPermissions({std::string(READ_PERMISSION)}));
}

void FacebookController::AuthCallback(const PlatformLogInResult& /*result*/) {
    const auto showFailure = [](const std::string& message) {
        if (const auto overlay = AccountTransactionController::Find()) {
            overlay->ShowStatus(std::string(FAILED_TITLE), message, false);
        }
    };
    const SignInPlatform* platform = Platform();
    // A missing platform and one without a logged-in user end the same way, before the backend is
    // asked for anything.
    if (!platform || !platform->IsLoggedIn()) return showFailure("");
    const auto merged = [](const std::string& message, bool isFirstTimeLoggedIn) {
        const auto overlay = AccountTransactionController::Find();
        if (!overlay) return;
        overlay->ShowStatus(isFirstTimeLoggedIn ? "Logged in successful" : "Welcome back", message, true);
        overlay->isFirstTimeLoggedIn = isFirstTimeLoggedIn;
    };
    // The backend session has to stand before SaveDataToDatabase can merge into it. The inner
    // callbacks are captured by copy, since they may run after AuthCallback has returned.
    FirebaseServiceController::Instance()->SignInWithFBToken(
        platform->AccessToken(),
        [merged, showFailure](const std::string&) {
            FirebaseServiceController::Instance()->SaveDataToDatabase(merged, showFailure);
        },
        showFailure);
}

void FacebookController::LogOutFacebook() {
    // The two steps don't depend on each other: the backend is signed out even where there is no
    // platform.
    if (SignInPlatform* platform = Platform()) platform->LogOut();
    if (const auto firebase = FirebaseServiceController::Find()) firebase->SignOutAuth();
}

}  // namespace corvessa
