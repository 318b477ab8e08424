/*
 * Runs the daily mission button of the lobby: its notice mark, its countdown, its locked or open
 * look, and a toast that shows recent mission progress. Enabling it sets the mark at once and
 * leaves the rest to `Settle` after a short wait; mission messages then update the mark, and
 * progress also restarts the toast. The state itself stays in `MissionController`, which may be
 * absent. The countdown and the toast each keep a handle that is stopped before a new start, so
 * that two never write to the same widgets.
 */
#include "liveops/missions/daily_mission_lobby.h"

#include <algorithm>

#include "core/config/level_data_controller.h"
#include "engine/motion/tween.h"
#include "liveops/missions/daily_mission_state.h"
#include "liveops/missions/mission_controller.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

// Counted in passed levels, while the caption names the level to play, one higher: if this were 9,
// the button would look open after 9 passed levels and the caption would say level 10.
constexpr int OPEN_FROM = MissionController::PROGRESS_FROM + 1;

MissionController* Missions() {
    return MissionController::Find().get();
}

void SetFill(Image* bar, double fraction) {
    // Progress can run past its target, and the clamp keeps the bar full then.
    if (bar) bar->fillAmount = float(std::clamp(fraction, 0.0, 1.0));
}

}  // namespace

bool DailyMissionLobby::IsUnlock() {
    return DailyMissionState::IsUnlock();
}

void DailyMissionLobby::OnCreate() {
    SetFill(progressMask.get(), 0);
    Start(StartToastLater());
}

Routine DailyMissionLobby::StartToastLater() {
    co_await RealSeconds{SETTLE_SECONDS};
    RestartToast();
}

void DailyMissionLobby::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnProgressingMission, YarroMessageType::OnCompleteMission});
    // Hidden first, so that without a controller, or while missions are locked, no mark is left
    // from an earlier time.
    if (missionNoti) missionNoti->SetActive(false);
    if (missionPanel) missionPanel->SetActive(false);
    const MissionController* missions = Missions();
    if (missions && IsUnlock() && missionNoti) {
        const auto& day = missions->MissionProgresses();
        missionNoti->SetActive(
            std::ranges::any_of(day, [&](const MissionProgress& m) { return missions->IsClaimable(m); }));
    }
    Start(Settle());
}

void DailyMissionLobby::OnDisable() {
    Unsubscribe(*this);
}

Routine DailyMissionLobby::Settle() {
    co_await RealSeconds{SETTLE_SECONDS};
    // The object can be enabled again while an older countdown still runs; without the stop both
    // would go on.
    countDown.Stop();
    countDown = Start(CountDown());
    const bool unlocked = IsUnlock();
    if (unlockText) {
        unlockText->SetText(Tr("level_unlock_daily", "Level {0}").With(OPEN_FROM + 1));
        unlockText->object().SetActive(!unlocked);
    }
    if (missionRealText) missionRealText->object().SetActive(unlocked);
    const auto levels = LevelDataController::Find();
    // The look goes by the passed levels, not by `IsUnlock()` as the texts do, and stays locked
    // when there is no level controller.
    SetLook(levels && levels->GetCurrentTotalPassedLevel() >= OPEN_FROM);
}

void DailyMissionLobby::SetLook(bool unlocked) {
    if (!missionDailyBtnImage) return;
    ButtonEffect* effect = missionDailyBtnImage->GetInChildren<ButtonEffect>();
    if (!effect) return;
    const auto& looks = effect->Effects();
    const std::size_t look = unlocked ? ButtonEffect::NORMAL : ButtonEffect::LOCKED;
    // A missing face or a list of looks that is too short leaves the material as it was.
    if (Visual* face = effect->object().visual; face && look < looks.size()) face->material = looks[look];
}

Routine DailyMissionLobby::CountDown() {
    const bool unlocked = IsUnlock();
    if (countDownText) countDownText->object().SetActive(unlocked);
    if (timeMask) timeMask->SetActive(unlocked);
    if (!unlocked) co_return;
    while (true) {
        const std::string left = MissionCountDown();
        // An empty text ends the routine for good; the next `Settle` starts a new one.
        if (left.empty()) co_return;
        if (countDownText) countDownText->SetText(left);
        co_await RealSeconds{1};
    }
}

void DailyMissionLobby::Handle(const Message& message) {
    // Both are hidden for every message, even one without a mission id, and only the branches
    // below can show the mark again.
    if (missionNoti) missionNoti->SetActive(false);
    if (missionPanel) missionPanel->SetActive(false);
    const MissionController* missions = Missions();
    const int* id = message.Find<int>(0);
    if (!missions || !id) return;
    const auto& day = missions->MissionProgresses();
    if (message.type == YarroMessageType::OnCompleteMission) {
        // The mission just reported is left out, so the mark stays only if a different one can be
        // claimed.
        const bool other =
            std::ranges::any_of(day, [&](const MissionProgress& m) { return m.id != *id && missions->IsClaimable(m); });
        if (missionNoti && IsUnlock()) missionNoti->SetActive(other);
        return;
    }
    if (message.type != YarroMessageType::OnProgressingMission) return;
    // Heard before the controller applies the report, so the amount is added here.
    const int* amount = message.Find<int>(1);
    if (const MissionProgress* m = missions->GetMissionProgress(*id); m && amount && missionNoti && IsUnlock()) {
        const MissionDefinition definition = missions->GetMission(m->id);
        // With progress 7, an amount of 3 and a target of 10 the mark appears now, before the
        // controller holds the 10. The sum is taken in 64 bits so that a large amount can't
        // overflow it.
        const bool reaches =
            !m->isDone && definition.IsUnlock() && m->progress + std::int64_t(*amount) >= definition.target;
        missionNoti->SetActive(reaches);
    }
    RestartToast();
}

void DailyMissionLobby::RestartToast() {
    // Each report starts the wait afresh, so several in quick succession end in one toast.
    toast.Stop();
    toast = Start(Toast());
}

Routine DailyMissionLobby::Toast() {
    if (missionPanel) missionPanel->SetActive(false);
    if (!IsUnlock()) co_return;
    co_await RealSeconds{TOAST_WAIT_SECONDS};
    // If no mission has gained anything, the loop below waits for nothing and the panel is hidden
    // again in the same step.
    if (missionPanel) missionPanel->SetActive(true);
    if (MissionController* missions = Missions()) {
        // A copy: the list may be redrawn while the toast runs.
        const std::vector<MissionProgress> day = missions->MissionProgresses();
        for (const MissionProgress& m : day) {
            const int gain = missions->progressChanges[m.id];
            if (gain <= 0) continue;
            const MissionDefinition definition = missions->GetMission(m.id);
            // At least 1, so a target of 0 never divides, and a double, so the fractions are not
            // cut to whole numbers.
            const double target = std::max(1, definition.target);
            // Read anew, because progress may have moved on while earlier missions were shown; the
            // copy serves if the mission is gone.
            const MissionProgress* now = missions->GetMissionProgress(m.id);
            const int progress = now ? now->progress : m.progress;
            if (missionText) missionText->SetText(Tr(definition.nameKey, ""));
            if (tick) tick->SetActive(progress == definition.target);
            if (progressMask) {
                // The bar runs from before the gain to now: a gain of 2 that led to 5 of 10 fills
                // it from 0.3 to 0.5.
                tween::Value(*progressMask, (progress - gain) / target, progress / target, {.seconds = 1},
                             [bar = progressMask](double fill) { SetFill(bar.get(), fill); });
            }
            co_await RealSeconds{TOAST_SHOW_SECONDS};
        }
    }
    if (missionPanel) missionPanel->SetActive(false);
    // The gains are cleared only here, at the end. A toast stopped halfway leaves them in place,
    // and the one that replaces it shows them.
    if (MissionController* missions = Missions()) missions->ResetProgressChange();
}

}  // namespace corvessa
