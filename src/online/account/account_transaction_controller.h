#pragma once

#include <functional>
#include <string>

#include "core/config/pack.h"
#include "engine/motion/animator.h"
#include "engine/runtime/singleton.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The status overlay of a sign-in, whether the player is signed in, and the log-out. The overlay says "Processing"
/// until the answer comes; from the answer on, or at the latest 15 s after it opened, it closes after a minute or at
/// a double tap. Closing after a first sign-in shows its reward; after any other, the lobby opens again, so that it
/// shows the merged record.
class AccountTransactionController : public Singleton<AccountTransactionController> {
public:
    static constexpr double ARM_DELAY_MS = 15000;
    static constexpr double AUTO_CLOSE_SECONDS = 60;
    static constexpr double DOUBLE_TAP_SECONDS = 0.25;
    static constexpr int LOGIN_REWARD_GEMS = 20;
    static constexpr std::string_view LOGIN_REWARD_ID = "login_reward";

    /// The overlay's title line and detail text.
    Ref<Label> transactionStatus, detailStatus;
    /// The overlay, shown while it is open.
    Ref<Object> panel;
    /// Shows and credits a reward bundle on the reward panel. The scenes set it; without it nothing is shown.
    std::function<void(Pack pack)> rewardPanelTemplate;
    Ref<Animator> animator;
    bool autoClose = false;
    bool isOverlayActive = false;
    bool isLoginSuccessful = false;
    /// Game time when closing was last armed, and of the last press seen while armed.
    double timeStamp = 0;
    double clickTimeStamp = -1;
    /// The last successful merge found an empty cloud node.
    bool isFirstTimeLoggedIn = false;

    /// Shows "Processing". Returns at once.
    void OpenTransactionOverlay();
    /// Shows a result on the overlay and arms closing; it does not show the overlay.
    void ShowStatus(const std::string& tittle, const std::string& message, bool isLoginSuccessful);
    /// The sign-in platform has a logged-in user, or the player signed in with Apple.
    static bool IsLoggedIn();
    /// Logs out of every platform, and out of the backend.
    static void LogOut();

    void OnUpdate() override;

private:
    Async ArmLater(int opening);
    void Close();
    Async Hide(int opening);

    int openings = 0;
};

/// The overlay, hidden, on a screen above the game's panels, with its controller.
AccountTransactionController& BuildAccountTransactionController(Object& parent);

}  // namespace corvessa
