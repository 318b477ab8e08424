/*
 * Drives the sign-in overlay through its states: opening it disarms closing, an answer or a timer
 * arms it, and OnUpdate then closes it after a minute or at a double tap. The waits run beside the
 * frames, so each carries the number of its opening and does nothing once the counter has moved
 * on. The controller also tells whether the player is signed in, and logs out.
 */
#include "online/account/account_transaction_controller.h"

#include "core/scenes/scene_controller.h"
#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/services/account.h"
#include "online/account/apple_sign_in_controller.h"
#include "online/account/facebook_controller.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa {
namespace {

constexpr double HIDE_DELAY_SECONDS = 0.25;

}  // namespace

void AccountTransactionController::OpenTransactionOverlay() {
    const int opening = ++openings;
    if (transactionStatus) transactionStatus->SetText("Processing");
    if (detailStatus) {
        detailStatus->SetText("");
        // The detail's well stands empty until an answer fills it.
        detailStatus->object().parent()->SetActive(false);
    }
    if (panel) panel->SetActive(true);
    if (animator) animator->Restart("Appear");
    isOverlayActive = true;
    autoClose = false;
    ArmLater(opening);
}

Async AccountTransactionController::ArmLater(int opening) {
    co_await Milliseconds{ARM_DELAY_MS};
    // A wait of an earlier opening arms nothing.
    if (opening != openings) co_return;
    timeStamp = Time::Now();
    autoClose = true;
}

void AccountTransactionController::ShowStatus(const std::string& tittle, const std::string& message,
                                              bool isLoginSuccessful_) {
    if (transactionStatus) transactionStatus->SetText(tittle);
    if (detailStatus) {
        detailStatus->SetText(message + "\n\n<color=#005ed2>Double tap to close.</color>");
        detailStatus->object().parent()->SetActive(true);
    }
    timeStamp = Time::Now();
    isLoginSuccessful = isLoginSuccessful_;
    autoClose = true;
}

bool AccountTransactionController::IsLoggedIn() {
    const SignInPlatform* platform = Runtime::Current().services().Find<SignInPlatform>();
    return (platform && platform->IsLoggedIn()) || AppleSignInController::IsLoggedIn();
}

void AccountTransactionController::LogOut() {
    const SignInPlatform* platform = Runtime::Current().services().Find<SignInPlatform>();
    // The platform and Apple are tested separately, as both can be logged in at once. Either
    // log-out also signs out of the backend; dropping firebaseUser at the end covers the case
    // where neither was logged in.
    if (platform && platform->IsLoggedIn()) {
        if (const auto facebook = FacebookController::Find()) facebook->LogOutFacebook();
    }
    if (AppleSignInController::IsLoggedIn()) {
        if (const auto apple = AppleSignInController::Find()) apple->LogOut();
    }
    if (const auto firebase = FirebaseServiceController::Find()) firebase->firebaseUser.reset();
}

void AccountTransactionController::OnUpdate() {
    if (!isOverlayActive || !autoClose) return;
    const double now = Time::Now();
    if (now - timeStamp > AUTO_CLOSE_SECONDS) return Close();
    if (!Input::Instance().PointerWentDown()) return;
    // Taps at 10.0 and 10.3 s are too far apart, but the second becomes the new first, so one at
    // 10.5 s closes the overlay. Presses made before closing is armed never get this far and don't
    // count.
    if (now - clickTimeStamp < DOUBLE_TAP_SECONDS) return Close();
    clickTimeStamp = now;
}

void AccountTransactionController::Close() {
    // With both flags cleared, OnUpdate returns early and can't close the overlay a second time.
    autoClose = isOverlayActive = false;
    // At −1, the last tap of this opening can't pair with the first tap of the next.
    clickTimeStamp = -1;
    if (isFirstTimeLoggedIn && isLoginSuccessful) {
        Pack pack;
        pack.id = LOGIN_REWARD_ID;
        pack.gem = LOGIN_REWARD_GEMS;
        if (rewardPanelTemplate) rewardPanelTemplate(std::move(pack));
    } else if (const auto scenes = SceneController::Find()) {
        scenes->LoadScene(SceneName::MENU, false);
    }
    if (animator) animator->Restart("Disappear");
    Hide(openings);
}

Async AccountTransactionController::Hide(int opening) {
    co_await RealSeconds{HIDE_DELAY_SECONDS};
    // The delay gives "Disappear" time to play. If the overlay was opened again meanwhile, the
    // numbers differ and the panel stays.
    if (opening == openings && !isOverlayActive && panel) panel->SetActive(false);
}

}  // namespace corvessa
