#pragma once

#include "core/messages/message_manager.h"
#include "engine/runtime/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvessa {

/// The lobby's missions button: its mark while a mission can be claimed, a toast that replays the progress made since
/// the gains were last shown, the lock caption while the feature is closed, and the time left of the day.
class DailyMissionLobby : public Component, public IMessageHandle {
public:
    static constexpr double SETTLE_SECONDS = 0.5;
    static constexpr double TOAST_WAIT_SECONDS = 1, TOAST_SHOW_SECONDS = 2;

    Ref<Object> missionNoti, missionPanel, tick, timeMask, missionDailyBtnImage;
    Ref<Label> missionText, unlockText, missionRealText, countDownText;
    Ref<Image> progressMask;

    /// More than 22 passed levels.
    static bool IsUnlock();
    void Handle(const Message& message) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Settle();
    Routine CountDown();
    Routine Toast();
    Routine StartToastLater();
    void RestartToast();
    void SetLook(bool unlocked);

    RoutineHandle toast, countDown;
};

}  // namespace corvessa
