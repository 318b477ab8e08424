/*
 * Runs the daily missions popup and its rows. Opening it starts a short wait, after which
 * InitPanel sorts the day's missions into the rows and a countdown begins. A row's claim goes
 * through the shared MissionController and comes back as InitPanel(true), which moves the bar on
 * and, at the last claim, starts the delayed bonus. The flag bonusDue is taken by whichever comes
 * first, the end of that delay, the popup's disabling or the app's quitting, so one completion
 * pays one bonus. Close and Go both leave through Leave, and isLeaving lets only the first of them
 * in.
 */
#include "liveops/missions/daily_mission_state.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "liveops/rewards/reward_panel.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/currency/currency_state.h"

namespace corvessa {
namespace {

constexpr float SCATTER = 1.5f, RISE = 3, STAGGER = 0.06f;

// Clamped because a saved progress can exceed a target that has since been lowered: 7 of 5 still
// draws as a full bar.
void SetFill(Image* bar, double fraction) {
    if (bar) bar->fillAmount = float(std::clamp(fraction, 0.0, 1.0));
}

void Show(const Ref<Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

MissionController* Missions() {
    return MissionController::Find().get();
}

void Animate(Object* part, std::string_view state) {
    if (auto* animator = part ? part->Get<Animator>() : nullptr) animator->Restart(state);
}

}  // namespace

// Both moments become Unix seconds before the subtraction. At 22:58:30 there are 3690 seconds
// left, which reads "01:01:30".
std::string MissionCountDown() {
    const DateTime now = Time::Local();
    const double left = Utils::ConvertToUnixTime(now.At().AddDays(1)) - Utils::ConvertToUnixTime(now);
    if (left <= 0) return {};
    const auto seconds = float(left);
    return fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(seconds), Utils::GetMinutes(seconds),
                       Utils::GetSeconds(seconds));
}

// A row

void DailyMissionElement::InitElement(int missionId) {
    MissionController* missions = Missions();
    if (!missions) return;
    id = missionId;
    // The definition is a copy, but the progress is a pointer into the controller's vector, and
    // adding or erasing entries there can invalidate it. Each InitElement looks it up afresh.
    mission = missions->GetMission(id);
    missionProgress = missions->GetMissionProgress(id);
    const int progress = missionProgress ? missionProgress->progress : 0;
    if (progressText) progressText->SetText(fmt::format("{}/{}", progress, mission.target));
    if (title) title->SetText(Tr(mission.nameKey, mission.nameKey));
    if (description) description->SetText(Tr(mission.descriptionKey, mission.descriptionKey));
    if (icon) icon->sprite = FindSprite(mission.missionIcon);
    // A mission with no definition has target 0; it gets a full bar instead of a division by zero.
    SetFill(progressMask.get(), mission.target > 0 ? double(progress) / mission.target : 1.0);

    const bool claimed = missionProgress && missionProgress->isDone;
    const bool reached = progress >= mission.target;
    // The three conditions exclude each other, so one end of the row shows at a time: at 3/5 Go,
    // at 5/5 Claim, and after the claim the tick.
    Show(completedPanel, claimed);
    Show(claimBtn, !claimed && reached);
    Show(goBtn, !claimed && !reached);
}

void DailyMissionElement::OnClickClaim() {
    MissionController* missions = Missions();
    // A second tap finds the mission claimed, and credits nothing.
    if (!missions || !missions->Claim(id)) return;
    // The gems start before the refresh: InitPanel deals the missions out to the rows again and
    // may hide the button whose position SpawnEffect reads.
    SpawnEffect(MissionController::CLAIM_GEMS);
    if (panel) panel->InitPanel(true);
}

void DailyMissionElement::OnClickFinish() {
    MissionController* missions = Missions();
    const auto data = DataController::Find();
    if (!missions || !data) return;
    if (data->Gem() < MissionController::FINISH_GEMS) {
        if (const auto bar = CurrencyState::Find()) bar->OnClickShop();
        return;
    }
    // Finishing is not claiming. The row turns to Claim and keeps its place until the next
    // InitPanel; the claimed count does not change.
    if (missions->FinishNow(id)) InitElement(id);
}

void DailyMissionElement::OnClickGo() {
    if (panel) panel->GoTo(mission.navigationState);
}

void DailyMissionElement::SpawnEffect(int amount) {
    if (!gemProp || !gemIcon) return;
    const Vec2 origin = gemIcon->WorldPosition();
    Object& scene = Scenes::Instance().Active();
    for (int i = 0; i < amount; ++i) {
        Object& gem = InstantiateUnder(scene, gemProp);
        gem.SetWorldPosition(origin);
        // Each gem flies a little slower than the one before. For the third, lag is 0.12 and d is
        // 0.62: it scatters until 0.62 s and rises until 1.24 s, while its fade starts at 0.72 s
        // and lasts 0.52 s, ending at 1.24 s too. Change these numbers together, because the gem
        // is destroyed when the rise ends.
        const float lag = STAGGER * float(i);
        const float d = 0.5f + lag;
        const Vec2 turn = origin + Vec2{Random().Float(-SCATTER, SCATTER), Random().Float(-SCATTER, SCATTER)};
        tween::Move(gem, turn, {.seconds = d, .ease = Ease::OutStrong, .clock = TimeBase::Real});
        tween::Move(gem, turn + Vec2{0, RISE}, {.seconds = d, .delay = d, .ease = Ease::InOut, .clock = TimeBase::Real})
            .Then([&gem, clip = rewardClip] {
                if (const auto audio = AudioController::Find(); audio && clip) audio->PlaySfx(clip);
                Destroy(gem);
            });
        tween::Fade(gem, 0, {.seconds = 0.4f + lag, .delay = 0.6f + lag, .clock = TimeBase::Real});
    }
}

// The popup

bool DailyMissionState::IsUnlock() {
    // The comparison is strict: with 22 passed levels the popup is still locked, although
    // MissionController::Handle already counts progress.
    const auto levels = LevelDataController::Find();
    return levels && levels->GetCurrentTotalPassedLevel() > MissionController::PROGRESS_FROM;
}

Pack DailyMissionState::BonusPack() {
    Pack pack;
    pack.id = MissionController::EVENT;
    pack.gem = MissionController::BONUS_GEMS;
    return pack;
}

void DailyMissionState::OnEnable() {
    // Leave never clears the flag, so without this a reopened popup would ignore Close and Go.
    isLeaving = false;
    Animate(&object(), "Appear");
    barMode.Enter("GemState");
    Start(Enter());
}

void DailyMissionState::OnDisable() {
    barMode.Leave();
    countDown.Stop();
    // Closed in the second before the bonus: its wait stops with the popup, so the panel comes at once.
    if (std::exchange(bonusDue, false)) SpawnBonus();
}

void DailyMissionState::SpawnBonus() const {
    RewardPanel::Spawn(
        rewardPanel, BonusPack(), true, [] { Announce(YarroMessageType::OnDataChange); }, true, false, "default", 2);
}

Routine DailyMissionState::Enter() {
    co_await Milliseconds{ENTER_MS};
    InitPanel(false);
    // The old countdown is stopped before its handle is replaced, so that only one writes the
    // time.
    countDown.Stop();
    countDown = Start(CountDown());
}

// Every pass reads the clock again, so late wake-ups do not add up. Only the text changes here; a
// new day's missions are drawn by MissionController::InitializeMissionController.
Routine DailyMissionState::CountDown() {
    while (true) {
        const std::string left = MissionCountDown();
        if (left.empty()) co_return;
        if (timeText) timeText->SetText(left);
        co_await RealSeconds{1};
    }
}

void DailyMissionState::InitPanel(bool justClaim) {
    MissionController* missions = Missions();
    if (!missions) return;
    // Three passes put claimable missions first, then unfinished ones, then claimed ones, each
    // group in the order of the day's list. Their conditions do not overlap, so a mission gets one
    // row. A claimed, a running and a claimable mission, listed in that order, come out reversed.
    std::vector<int> order;
    const auto& day = missions->MissionProgresses();
    for (const MissionProgress& m : day) {
        if (!m.isDone && missions->IsClaimable(m)) order.push_back(m.id);
    }
    for (const MissionProgress& m : day) {
        if (!m.isDone && !missions->IsClaimable(m)) order.push_back(m.id);
    }
    for (const MissionProgress& m : day) {
        if (m.isDone) order.push_back(m.id);
    }
    for (std::size_t row = 0; row < missionPanels.size(); ++row) {
        DailyMissionElement* element = missionPanels[row].get();
        if (!element) continue;
        // A day with fewer missions than rows leaves the rest out.
        element->object().SetActive(row < order.size());
        if (row < order.size()) element->InitElement(order[row]);
    }

    const int unclaimed =
        int(std::min<std::size_t>(std::size_t(MissionController::DAILY_COUNT),
                                  std::size_t(std::ranges::count(day, false, &MissionProgress::isDone))));
    if (progressTextMain) progressTextMain->SetText(fmt::format("{}/5", MissionController::DAILY_COUNT - unclaimed));
    Show(tickCompleted, unclaimed == 0);
    Show(completedMask, unclaimed == 0);
    Show(gemCompletedText, unclaimed > 0);

    const double full = MissionController::DAILY_COUNT;
    // After a claim the bar starts from the count before it. With two of five claimed, unclaimed
    // is 3, so the fill runs from 1/5 to 2/5 while the label already says "2/5".
    if (justClaim) {
        SetFill(progressMask.get(), (4 - unclaimed) / full);
        if (progressMask) {
            tween::Value(*progressMask, (4 - unclaimed) / full, (5 - unclaimed) / full, {.seconds = 1, .delay = 0.5f},
                         [bar = progressMask](double fill) { SetFill(bar.get(), fill); });
        }
        // Only a claim can start the bonus, so reopening a completed day pays nothing more. The
        // bonusDue test keeps a second wait from starting beside the first.
        if (unclaimed == 0 && !bonusDue) Start(DelayReward());
        if (scrollRect) {
            tween::Value(*scrollRect, scrollRect->NormalizedPosition().y, 1,
                         {.seconds = 0.5f, .ease = Ease::OutBack, .clock = TimeBase::Real},
                         [list = scrollRect](double at) { list->SetVerticalPosition(float(at)); });
        }
    } else {
        if (scrollRect) scrollRect->SetVerticalPosition(1);
        SetFill(progressMask.get(), (5 - unclaimed) / full);
    }
}

Routine DailyMissionState::DelayReward() {
    // Set before the wait, so that OnDisable and OnAppQuit can see an unpaid bonus while it lasts.
    bonusDue = true;
    if (!FirebaseServiceController::IsTestDevice()) {
        FirebaseServiceController::LogEvent(MissionController::EVENT, {{"source", std::string("finish_all_mission")}});
    }
    co_await RealSeconds{BONUS_DELAY_SECONDS};
    // False when another path has already taken the bonus during the wait.
    if (std::exchange(bonusDue, false)) SpawnBonus();
}

void DailyMissionState::OnAppQuit() {
    // The app went in the second before the bonus panel: the bonus is credited all the same.
    if (!std::exchange(bonusDue, false)) return;
    // Credited directly, with the same pack that the panel would have shown.
    CreditReward(BonusPack(), 1);
}

void DailyMissionState::OnClickClose() {
    if (std::exchange(isLeaving, true)) return;
    Start(Leave({}, true));
}

void DailyMissionState::GoTo(std::string state) {
    if (std::exchange(isLeaving, true)) return;
    Start(Leave(std::move(state), false));
}

Routine DailyMissionState::Leave(std::string state, bool closing) {
    Animate(&object(), "Disappear");
    co_await Milliseconds{CLOSE_MS};
    if (closing) {
        // Only closing destroys the queue's holder; leaving through Go keeps it. The reference is
        // emptied first, so the holder cannot be destroyed twice.
        if (const Ref<Object> holder = std::exchange(popupHolder, {})) Destroy(*holder);
    }
    barMode.Leave();
    // A mission without a navigation state leads to state 0, just as Close does.
    if (closing || state.empty()) {
        machine().ChangeState(0);
    } else {
        machine().ChangeState(state);
    }
}

}  // namespace corvessa
