#pragma once

#include "engine/runtime/singleton.h"
#include "engine/services/account.h"

namespace corvessa {

/// Signing in through the sign-in platform. At registration a player who is still logged in there is signed in to
/// the backend again without a word; the save-progress panel's button starts an interactive sign-in, whose merge and
/// status are shown on the overlay.
class FacebookController : public Singleton<FacebookController> {
public:
    static constexpr std::string_view READ_PERMISSION = "public_profile";
    static constexpr std::string_view FAILED_TITLE = "Failed to log in Facebook. Try again later";

    void OnRegistered() override;
    void InitCallback();
    void OnHideGame(bool isGameShown);
    void LoginWithFaceBook();
    void AuthCallback(const PlatformLogInResult& result);
    void LogOutFacebook();

private:
    void SignInSilently();
    Async LogIn();
};

}  // namespace corvessa
