// The lobby's side of the reputation events: the event's button and the unlock countdown's, the like that flies after
// a win, and the entry check that starts and shows the events.

#include <algorithm>

#include <fmt/core.h>

#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "screens/lobby/lobby_effect.h"
#include "screens/lobby/lobby_state.h"

namespace corvessa {
namespace {

// Looked up afresh on every call, and null when there is no such event, which each caller checks.
ReputationEvent* Reputation() {
    return FindOfType<ReputationEvent>();
}

template <class T>
T* ChildOf(const Ref<Object>& holder, std::string_view name) {
    // A missing holder, child or component gives null, so a badge may lack a part and the others
    // still update.
    Object* child = holder ? holder->Find(name) : nullptr;
    return child ? child->Get<T>() : nullptr;
}

}  // namespace

Phrase LobbyCountDownText(double remaining) {
    const auto seconds = float(remaining);
    // The comparisons are strict: 90000 seconds is 1.04 days and takes the day form, while exactly
    // 3600 seconds takes the minutes and seconds form.
    if (remaining / 86400 > 1) return fmt::format("{}d{:02}h", Utils::GetDays(seconds), Utils::GetHoursInDay(seconds));
    if (remaining / 3600 > 1) return fmt::format("{}h{:02}m", Utils::GetHours(seconds), Utils::GetMinutes(seconds));
    return fmt::format("{}:{:02}", Utils::GetMinutes(seconds), Utils::GetSeconds(seconds));
}

// Last of the checks in the entry sequence, so the panels and tutorials of the other checks have
// had their turn to start.
void LobbyState::SpawnEvent() {
    const auto events = EventsController::Find();
    if (!events) return;
    events->InitEvents();
    // On the controller, which outlives the lobby: leaving the screen does not stop it.
    events->SilentSpawnLater();
}

bool LobbyState::HasReputationEvent() const {
    return Reputation() != nullptr;
}

void LobbyState::OnClickReputationEvent() {
    if (ReputationEvent* reputation = Reputation()) reputation->OnClickOpenMainButton();
}

void LobbyState::OnClickReputationNoti() {
    if (ReputationEvent* reputation = Reputation()) reputation->OnClickOpenNotiButton();
}

// Counts up towards the event's unlock. If v comes to 7 the badge reads 7/10 with its bar at 0.7.
// Before the like lands, isBeforePropReaching takes one off, so the same badge reads 6/10 first.
void LobbyState::UpdateReputationNotiButton(bool isBeforePropReaching) {
    ReputationEvent* reputation = Reputation();
    if (!reputation || !reputationNotiBtn) return;
    const int until = reputation->LevelUntilUnlockEvent();
    // A hotel without an event gives a count far out of range.
    const long v = long(ReputationEvent::NOTICE_LEVELS) - until - (isBeforePropReaching ? 1 : 0);
    if (v < 0 || v > 9 || worldIndex() == 1) {
        reputationNotiBtn->SetActive(false);
        return;
    }
    reputationNotiBtn->SetActive(true);
    if (Label* number = ChildOf<Label>(reputationNotiBtn, "ProgressNumber")) number->SetText(fmt::format("{}/10", v));
    if (Image* fill = ChildOf<Image>(reputationNotiBtn, "ProgressFill")) fill->fillAmount = float(v) / 10;
}

void LobbyState::UpdateReputationButton(bool isBeforePropReaching) {
    ReputationEvent* reputation = Reputation();
    const auto events = EventsController::Find();
    if (!reputationBtn || !reputation || !events) return;
    // The event panel's last claim ends the event; then this button has to go.
    reputation->onEventEnded = [self = Ref<LobbyState>(*this)] {
        if (self) self->UpdateReputationButton(false);
    };
    const int id = ReputationEvent::IdOf(worldIndex());
    const EventProgress* entry = events->GetEventProgressById(id);
    const int most = reputation->MaxMilestone() * ReputationEvent::STREAK_STEP;
    // NO_EVENT has to stay outside the range from 0 to most - 1, even after the decrement, because
    // the code past the range test reads entry without another null check.
    long p = entry && !entry->isDone && events->HasTime(id) ? entry->progress : ReputationEvent::NO_EVENT;
    if (isBeforePropReaching) --p;
    if (p < 0 || p >= most) {
        reputationBtn->SetActive(false);
        return;
    }
    reputationBtn->SetActive(true);
    // This method runs several times in one visit. Without the stop, an older countdown would go
    // on writing to the same label.
    reputationCountDown.Stop();
    reputationCountDown = Start(CountDown(ChildOf<Label>(reputationBtn, "Countdown"), id));
    // The total at which the next milestone is reached: milestone 1 gives two steps, capped at
    // most. Since p counts from the event's start, the bar does not restart at zero after a
    // milestone; a p of one step then fills half of it.
    const int goal =
        std::clamp(entry->milestone * ReputationEvent::STREAK_STEP + ReputationEvent::STREAK_STEP, 0, most);
    if (Label* number = ChildOf<Label>(reputationBtn, "ProgressNumber")) number->SetText(fmt::format("{}/{}", p, goal));
    if (Image* fill = ChildOf<Image>(reputationBtn, "ProgressFill")) {
        fill->fillAmount = float(p) / float(std::clamp(entry->milestone + 1, 0, reputation->MaxMilestone()) *
                                            ReputationEvent::STREAK_STEP);
    }
    if (Image* chest = ChildOf<Image>(reputationBtn, "Reward")) {
        // Milestones 2 and above share the third chest, so rewardSprite needs three entries.
        chest->sprite = rewardSprite[std::size_t(std::clamp(entry->milestone, 0, 2))];
    }
}

Routine LobbyState::CountDown(Ref<Label> countDownText, int eventId) {
    const auto events = EventsController::Find();
    const EventProgress* entry = events ? events->GetEventProgressById(eventId) : nullptr;
    if (!entry) co_return;
    // The end is worked out once, so entry is not touched again after the waits. Each tick
    // measures against the clock, so a late tick does not make the countdown drift.
    const double end = entry->firstSpawn + entry->lifeTime;
    while (true) {
        const double remaining = end - Utils::Now();
        if (remaining <= 0) {
            if (countDownText && countDownText->object().parent()) countDownText->object().parent()->SetActive(false);
            // Looked up again, as the controller may have gone during the waits.
            if (const auto still = EventsController::Find()) {
                still->ConfirmActiveEvents();
                still->SilentSpawn();
            }
            co_return;
        }
        if (countDownText) countDownText->SetText(LobbyCountDownText(remaining));
        co_await Seconds{1};
    }
}

// DelayReward starts this without awaiting it. The like flies for a running event, or when one to
// nine levels remain before an event unlocks; both badges are refreshed in either case.
Async LobbyState::SpawnEffectReputation() {
    const auto events = EventsController::Find();
    ReputationEvent* reputation = Reputation();
    if (!events || !reputation) co_return;
    const int id = ReputationEvent::IdOf(worldIndex());
    bool flies = false;
    if (const EventProgress* entry = events->GetEventProgressById(id)) {
        // A progress equal to the last goal still counts, so the win that completes the event gets
        // its like before the button hides.
        flies = entry->progress <= reputation->MaxMilestone() * ReputationEvent::STREAK_STEP && events->HasTime(id) &&
                !entry->isDone;
    } else {
        const int until = reputation->LevelUntilUnlockEvent();
        flies = until >= 1 && until <= 9;
    }
    if (flies && lobbyEffect && leftSideBtns) {
        lobbyEffect->SpawnLikeEffect(PlayPosition(), leftSideBtns->object().WorldPosition());
    }
    // Matches the one-second flight in LobbyEffect, so the badges change as the like lands. The
    // two times have to be changed together.
    co_await Milliseconds{1000};
    UpdateReputationNotiButton(false);
    UpdateReputationButton(false);
}

}  // namespace corvessa
