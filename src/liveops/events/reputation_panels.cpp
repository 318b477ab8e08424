/*
 * Drives the reputation event's panel with its milestone previews, the warning before a level is
 * left, and the result screen. The panel and the warning look up the saved record by event id
 * through EntryOf and do not keep that pointer across a wait, since it may be null the next time.
 * InitPanel has to run before the first frame: OnFirstFrame starts the routines that read the id,
 * the controller or the milestone it stored. On the panel, Begin refreshes the chests, starts the
 * countdown and may start a claim. The flags `leaving`, `claiming` and `answered` let the first
 * action win and drop repeats.
 */
#include "liveops/events/reputation_panels.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/runtime/runtime.h"
#include "liveops/events/events_controller.h"
#include "liveops/events/reputation_event.h"
#include "liveops/rewards/reward_icon.h"
#include "liveops/rewards/reward_panel.h"
#include "online/hosted/firebase_service_controller.h"
#include "widgets/lobby_link.h"

namespace corvessa {
namespace {

// Claims are stored as milestone numbers counted from 1, so a caller that loops over array
// positions has to pass the position plus 1.
bool IsClaimed(const EventProgress& entry, int milestone) {
    return std::ranges::find(entry.rewardProgress, milestone) != entry.rewardProgress.end();
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The source is the chapter of the level in play, or the lobby's world index when no level is
// current. A current level in chapter 3 logs "hotel3".
void LogResult(std::string_view event) {
    const auto levels = LevelDataController::Find();
    const LevelData* current = levels ? levels->currentLevel : nullptr;
    const int hotel = current ? current->chapter : LobbyLink::Instance().worldIndex;
    FirebaseServiceController::LogEvent(event, {{"source", "hotel" + std::to_string(hotel)}});
}

EventProgress* EntryOf(int eventId) {
    const auto events = EventsController::Find();
    return events ? events->GetEventProgressById(eventId) : nullptr;
}

/// Every component of that class alive in the loaded scenes.
template <class T>
T* FirstOpen() {
    for (T* found : Scenes::Instance().Active().GetAllInChildren<T>()) {
        // Panels that are switched off are passed over; null means that none is open.
        if (found->object().active()) return found;
    }
    return nullptr;
}

}  // namespace

// The scales and the countdown

namespace reputation {

// 5 wins fill 0.305 and 14 wins 0.854; the fifteenth jumps to 1. A negative streak counts as 0.
float PanelBarFill(int progress) {
    return progress >= FULL_STREAK ? 1.f : float(std::max(0, progress)) * PANEL_FILL_PER_WIN;
}

// An even share of FULL_STREAK, unlike the panel's scale: 5 wins give 0.333 here.
float ConfirmBarFill(int progress) {
    return std::clamp(float(progress) / float(FULL_STREAK), 0.f, 1.f);
}

Phrase PanelCountDown(double secondsLeft) {
    if (secondsLeft <= 0) return Tr("ended", "Ended");
    const long whole = long(std::trunc(secondsLeft));
    // The comparison is strict, so exactly 86400 seconds still read "24h 00m", while 90000 read
    // "1d 01h". The remainders keep each lower unit within its range. In the last minute the text
    // is "00m" until the time is up.
    if (secondsLeft / 86400 > 1) return fmt::format("{}d {:02}h", whole / 86400, (whole / 3600) % 24);
    if (secondsLeft / 3600 > 1) return fmt::format("{}h {:02}m", whole / 3600, (whole / 60) % 60);
    return fmt::format("{:02}m", (whole / 60) % 60);
}

// Counts the claims and does not look at which they are. With milestone 2 reached and one claim
// stored, index 0 is shown; index 1 is not, because 1 < 1 fails.
bool PanelStarShown(const EventProgress& entry, int index) {
    return entry.milestone >= index + 1 && index < int(entry.rewardProgress.size());
}

}  // namespace reputation

// The milestone preview

void RewardBoxElement::OnEnable() {
    Fill();
    if (covers) covers->opacity = 0;
    // A timer left from an earlier showing would hide the box before its new three seconds are
    // over.
    hideRoutine.Stop();
    hideRoutine = Start(HideLater());
}

void RewardBoxElement::OnDisable() {
    if (covers) covers->opacity = 1;
}

// Switching the object off runs OnDisable, which brings the covered text back. The wait is in real
// time, so a changed game speed does not alter it.
Routine RewardBoxElement::HideLater() {
    co_await RealSeconds{SHOWN_SECONDS};
    object().SetActive(false);
}

void RewardBoxElement::Fill() {
    if (std::exchange(filled, true)) return;
    ReputationEvent* event = FindOfType<ReputationEvent>();
    if (!event) return;
    // The list of rewards is checked and read only after this call, so that packId is tested
    // against what it leaves there.
    event->ReadDocuments();
    if (packId < 0 || packId >= int(event->rewards.size())) return;
    const Pack& pack = event->rewards[std::size_t(packId)];
    std::size_t used = 0;
    // Takes the next slot from the left. Both children are looked up by name, and a missing one is
    // skipped, so a renamed child just stays as it was built.
    const auto put = [&](RewardIcon icon, std::string amount) {
        if (used >= elements.size() || !elements[used]) return;
        Object& slot = *elements[used++];
        if (auto* image = slot.Find("Icon") ? slot.Find("Icon")->Get<Image>() : nullptr) {
            if (std::size_t(icon) < itemIcons.size()) image->sprite = itemIcons[std::size_t(icon)];
        }
        if (auto* label = slot.Find("Amount") ? slot.Find("Amount")->Get<Label>() : nullptr) {
            label->SetText(std::move(amount));
        }
    };
    if (pack.gem > 0) put(RewardIcon::Gem, "x" + std::to_string(pack.gem));
    if (pack.coin > 0) put(RewardIcon::Coin, "x" + std::to_string(pack.coin));
    // Whole minutes, rounded down: 1800 gives "30m".
    if (pack.unlimitedHeartTime > 0) put(RewardIcon::Heart, std::to_string(pack.unlimitedHeartTime / 60) + "m");
    // Items get the slots that gems, coins and hearts left over. With three slots, a pack of gems,
    // coins and two items shows the first item that has an icon and drops the other.
    for (std::size_t at = 0; at < pack.items.size() && used < elements.size(); ++at) {
        const std::optional<RewardIcon> icon = IconOfItem(pack.items[at]);
        if (!icon) continue;
        put(*icon, "x" + std::to_string(pack.AmountAt(at)));
    }
    // Slots that the pack did not need are hidden.
    for (std::size_t at = 0; at < elements.size(); ++at) Show(elements[at], at < used);
}

// The event panel

ReputationEventPanel* ReputationEventPanel::Open() {
    return FirstOpen<ReputationEventPanel>();
}

void ReputationEventPanel::OnEnable() {
    Popup::OnEnable();
    for (const Ref<RewardBoxElement>& box : rewardBoxes) {
        if (box) box->object().SetActive(false);
    }
}

EventProgress* ReputationEventPanel::Entry() const {
    return EntryOf(eventId);
}

void ReputationEventPanel::InitPanel(ReputationEvent& controller, int id) {
    reputationController = controller;
    // Stored before Entry() is called, which searches by this id.
    eventId = id;
    const EventProgress* entry = Entry();
    if (!entry) return;
    if (progressBar) progressBar->fillAmount = reputation::PanelBarFill(entry->progress);
    for (int i = 0; i < reputation::MILESTONES; ++i) Show(stars[std::size_t(i)], reputation::PanelStarShown(*entry, i));
    Show(highLightParticle, false);
    Show(starAnim, false);
}

void ReputationEventPanel::UpdateRewardProgress() {
    const EventProgress* entry = Entry();
    if (!entry) return;
    // With milestone 2 reached and only 1 claimed, chest 1 is gone, chests 2 and 3 stand, and only
    // the second glows.
    for (int i = 0; i < reputation::MILESTONES; ++i) {
        const bool claimed = IsClaimed(*entry, i + 1);
        Show(rewardBtns[std::size_t(i)], !claimed);
        Show(highlights[std::size_t(i)], i < entry->milestone && !claimed);
    }
}

void ReputationEventPanel::OnFirstFrame() {
    Start(Begin());
}

Routine ReputationEventPanel::Begin() {
    co_await Milliseconds{START_MS};
    barMode.Enter("EmptyState");
    UpdateRewardProgress();
    const EventProgress* entry = Entry();
    if (!entry) co_return;
    Start(CountDown());
    // Only the current milestone's reward is handed out by itself.
    const int milestone = entry->milestone;
    // A streak of 0 passes the division test too, so the lower bound on the milestone is what
    // keeps a fresh event from claiming a milestone 0.
    if (entry->progress % ReputationEvent::STREAK_STEP == 0 && milestone >= 1 && milestone <= reputation::MILESTONES &&
        !entry->isDone && !IsClaimed(*entry, milestone)) {
        ReceiveReward(milestone);
    }
}

Async ReputationEventPanel::ReceiveReward(int rewardIndex) {
    // The exchange comes last in the condition, so a number out of range returns without locking
    // later claims out.
    if (rewardIndex < 1 || rewardIndex > reputation::MILESTONES || std::exchange(claiming, true)) co_return;
    Object* star = stars[std::size_t(rewardIndex - 1)].get();
    co_await Milliseconds{STAR_MS};
    if (starAnim && star) {
        // The effect moves into the star's slot, next to the star, because the star itself may
        // still be hidden until its claim is recorded.
        starAnim->SetParent(*star->parent());
        starAnim->SetActive(true);
    }
    co_await Milliseconds{BURST_MS};
    if (highLightParticle && star) {
        highLightParticle->SetParent(*star->parent());
        highLightParticle->SetActive(true);
    }
    co_await Milliseconds{REWARD_MS};
    // The waits add up to 1217 ms, in which the player may have closed the panel. The record, the
    // claim and the reward list are therefore checked only now, right before the claim is written.
    if (leaving) co_return;
    const Ref<ReputationEvent> controller = reputationController;
    EventProgress* entry = Entry();
    if (!controller || !entry || IsClaimed(*entry, rewardIndex) || rewardIndex > int(controller->rewards.size())) {
        claiming = false;
        co_return;
    }
    RecordClaim(rewardIndex);
    const Ref<ReputationEventPanel> self = *this;
    const int id = eventId;
    // Runs when the reward panel closes. This panel may be gone by then, so it is held as a Ref
    // and tested before each use, and the record is looked up afresh.
    const auto closed = [self, controller, id] {
        if (self) self->UpdateRewardProgress();
        const EventProgress* claimedEntry = EntryOf(id);
        if (!claimedEntry || !controller) return;
        // One unclaimed milestone is enough to keep the event going; the panel is then free to
        // take another claim. Only when all are claimed does the event end and the panel close.
        for (int milestone = 1; milestone <= controller->MaxMilestone(); ++milestone) {
            if (!IsClaimed(*claimedEntry, milestone)) {
                if (self) self->claiming = false;
                return;
            }
        }
        controller->EndEvent(id);
        if (controller->onEventEnded) controller->onEventEnded();
        if (self) self->OnClickCloseBtn();
    };
    RewardPanel::Spawn(rewardPanel, controller->rewards[std::size_t(rewardIndex - 1)], true, closed, true, false,
                       "default", REWARD_SKIN);
}

// Appends without looking for a duplicate: ReceiveReward tests IsClaimed just before, with no wait
// in between.
void ReputationEventPanel::RecordClaim(int rewardIndex) {
    // Recorded as the reward panel takes the pack, which it credits on its claim or at the app's quit: a claim noted
    // only when the panel closed would be offered again after a quit, and paid twice.
    EventProgress* entry = Entry();
    if (!entry) return;
    entry->rewardProgress.push_back(rewardIndex);
    DataController::Instance()->SaveData();
}

Routine ReputationEventPanel::CountDown() {
    const EventProgress* entry = Entry();
    if (!entry) co_return;
    // The end is computed once and each tick reads the clock again, so late ticks do not add up to
    // an error.
    const double end = entry->firstSpawn + entry->lifeTime;
    while (true) {
        const double left = end - Utils::Now();
        if (countDown) countDown->SetText(reputation::PanelCountDown(left));
        if (left <= 0) co_return;
        co_await Seconds{1};
    }
}

void ReputationEventPanel::OnClickCloseBtn() {
    if (std::exchange(leaving, true)) return;
    Start(Leave(false));
}

void ReputationEventPanel::OnClickPlay() {
    if (std::exchange(leaving, true)) return;
    Start(Leave(true));
}

// Both ways take 250 ms in all. On the way to play, the lobby is called after 200 ms, while the
// panel still exists, and the panel goes 50 ms later.
Routine ReputationEventPanel::Leave(bool thenPlay) {
    barMode.Leave();
    animator().Play("Disappear");
    if (!thenPlay) {
        co_await Milliseconds{CLOSE_MS};
        Destroy(object());
        co_return;
    }
    co_await Milliseconds{PLAY_MS};
    if (ILobby* lobby = FindOfType<ILobby>()) lobby->OnClickPlay();
    co_await Milliseconds{PLAY_DESTROY_MS};
    Destroy(object());
}

void ReputationEventPanel::OnClickTutorial() {
    if (tutorialTemplate) Instantiate(tutorialTemplate);
}

void ReputationEventPanel::OnClickRewardBox(int id) {
    // The id counts from 0 here, whereas ReceiveReward counts from 1.
    if (id < 0 || id >= reputation::MILESTONES || !rewardBoxes[std::size_t(id)]) return;
    // The previews share one place: the one asked for takes it.
    for (const Ref<RewardBoxElement>& other : rewardBoxes) {
        // The others go off first because their OnDisable restores the text that all the boxes
        // cover. Done after the chosen box is on, it would bring the text back under it.
        if (other && other.get() != rewardBoxes[std::size_t(id)].get()) other->object().SetActive(false);
    }
    Object& box = rewardBoxes[std::size_t(id)]->object();
    // A second tap shows it for three seconds more.
    box.SetActive(false);
    box.SetActive(true);
}

// The confirm popup

void ReputationConfirmEvent::OnFirstFrame() {
    const EventProgress* entry = EntryOf(eventId);
    if (!entry || entry->isDone) {
        // Nothing to lose: the caller closes at once.
        answered = true;
        if (onConfirm) onConfirm();
        Destroy(object());
        return;
    }
    for (int i = 0; i < reputation::MILESTONES; ++i) Show(stars[std::size_t(i)], i < entry->milestone);
    // Four pictures for 0 to 3 milestones; the clamp keeps a stored number beyond that inside the
    // array.
    if (reward) reward->sprite = rewardSprite[std::size_t(std::clamp(entry->milestone, 0, reputation::MILESTONES))];
    if (progressBar) progressBar->fillAmount = reputation::ConfirmBarFill(entry->progress);
    // Built hidden, so that a popup with nothing to warn of never shows.
    for (Object* part : object().Children()) part->SetActive(true);
    animator().Restart("Appear");
}

void ReputationConfirmEvent::OnClickConfirm() {
    if (std::exchange(answered, true)) return;
    Confirm();
}

// The caller's action runs after 200 ms, with the popup still there, and the popup is destroyed 50
// ms later.
Async ReputationConfirmEvent::Confirm() {
    animator().Play("Disappear");
    LogResult("ere_cancel_keep");
    co_await Milliseconds{CONFIRM_MS};
    if (onConfirm) onConfirm();
    co_await Milliseconds{CONFIRM_DESTROY_MS};
    Destroy(object());
}

// Staying in the level only removes the popup; onConfirm is not called.
void ReputationConfirmEvent::OnClickCancel() {
    if (std::exchange(answered, true)) return;
    animator().Play("Disappear");
    DestroyAfter(object(), float(CANCEL_MS / 1000), TimeBase::Real);
}

// The result screen

void ReputationEndEvent::InitPanel(int reached) {
    milestone = reached;
    if (description) {
        description->SetText(
            milestone == reputation::MILESTONES
                ? Tr("reputation_win",
                     "Congratulations! The world has recognize your hotel as one of the best around "
                     "the globe. Great job!")
                : Tr("reputation_lose",
                     "Nice try. Your hotel was recognized by many. Not as the best, but people still like it."));
    }
    for (const Ref<Object>& star : stars) Show(star, false);
    for (const Ref<Object>& highlight : highlights) Show(highlight, false);
}

void ReputationEndEvent::OnFirstFrame() {
    barMode.Enter("");
    Start(Reveal());
}

// Stars land at 0.35, 0.65 and 0.95 seconds, each glow 0.2 after its star. Milestones not reached
// use up the same time but show nothing.
Routine ReputationEndEvent::Reveal() {
    co_await RealSeconds{REVEAL_SECONDS};
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const bool reached = int(i) < milestone;
        if (reached) Show(stars[i], true);
        co_await RealSeconds{STAR_SECONDS};
        if (reached) Show(highlights[i], true);
        co_await RealSeconds{HIGHLIGHT_SECONDS};
    }
}

void ReputationEndEvent::OnClickClose() {
    // Only tested here, since Leave sets the flag itself. Setting it here would make Leave return
    // at once and keep the screen open.
    if (leaving) return;
    LogResult("ere_close_result");
    Leave();
}

Async ReputationEndEvent::Leave() {
    if (std::exchange(leaving, true)) co_return;
    animator().Play("Disappear");
    barMode.Leave();
    co_await Milliseconds{CLOSE_MS};
    Destroy(object());
}

void ReputationEndEvent::OnClickShare() {
    if (leaving) return;
    // Out of the picture.
    Show(shareBtn, false);
    const auto events = EventsController::Find();
    if (!events) return;
    // Sharing may outlast the screen, so the callback holds a Ref and does nothing once the screen
    // is gone.
    const Ref<ReputationEndEvent> self = *this;
    events->ShareToFacebook(
        Tr("reputation_share_title", "Reputation to uphold - Can you reach the star?"),
        Tr("reputation_share_content",
           "What would you do if you owned your Quillby Hotels? Are you ready to be renowned across the world?"),
        AppSettings().Text("storeUrl"), true, [self] {
            if (!self) return;
            LogResult("ere_share_result");
            self->Leave();
        });
}

}  // namespace corvessa
