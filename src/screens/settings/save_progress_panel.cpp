/*
 * Starts a sign-in, if a FacebookController is found, or a sign-out, then closes the prompt
 * straight after the call, whatever came of it.
 */
#include "screens/settings/save_progress_panel.h"

#include "online/account/account_transaction_controller.h"
#include "online/account/facebook_controller.h"

namespace corvessa {

void SaveProgressPanel::OnClickSignIn() {
    if (const auto facebook = FacebookController::Find()) facebook->LoginWithFaceBook();
    Close();
}

void SaveProgressPanel::OnClickSignOut() {
    AccountTransactionController::LogOut();
    Close();
}

}  // namespace corvessa
