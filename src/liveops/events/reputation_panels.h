#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"
#include "widgets/panels/popup.h"

namespace corvessa {

class EventsController;
class ReputationEvent;
struct EventProgress;

/// The reputation event's milestones, and the two scales of its streak bars.
namespace reputation {

inline constexpr int MILESTONES = 3;
/// From this streak on the event panel's bar is full.
inline constexpr int FULL_STREAK = 15;
/// The event panel's bar grows this much per win: a little short of a fifteenth, so that the bar's end stays for
/// the fifteenth win.
inline constexpr float PANEL_FILL_PER_WIN = 0.061f;

float PanelBarFill(int progress);
float ConfirmBarFill(int progress);
/// The time left on the event panel: "1d 01h", "24h 00m", "59m"; "Ended" once it is over.
Phrase PanelCountDown(double secondsLeft);
/// The star of milestone `index` + 1 is shown on the event panel: reached and, as the claims go in order, claimed.
bool PanelStarShown(const EventProgress& entry, int index);

}  // namespace reputation

/// A preview of one milestone's pack: up to three slots of icon and amount, shown for three seconds at a time.
class RewardBoxElement : public Component {
public:
    static constexpr double SHOWN_SECONDS = 3;

    /// The milestone's position in `ReputationEvent::rewards`.
    int packId = 0;
    /// Each has the children "Icon" (an image) and "Amount" (a label).
    std::vector<Ref<Object>> elements;
    /// By `RewardIcon`.
    std::vector<const Sprite*> itemIcons;
    /// What it stands over, faded out while it shows.
    Ref<Object> covers;

    void OnEnable() override;
    void OnDisable() override;
    /// Fills the slots from the pack; the first showing does it.
    void Fill();

private:
    Routine HideLater();
    bool filled = false;
    RoutineHandle hideRoutine;
};

/// The event panel: the streak, the three milestones with their rewards, and the time left. When it opens on a
/// reached milestone whose reward is not claimed, it hands that reward out.
class ReputationEventPanel : public Popup {
public:
    static constexpr double START_MS = 50, STAR_MS = 350, BURST_MS = 200, REWARD_MS = 667;
    static constexpr double CLOSE_MS = 250, PLAY_MS = 200, PLAY_DESTROY_MS = 50;
    static constexpr int REWARD_SKIN = 2;

    int eventId = 300001;
    Ref<ReputationEvent> reputationController;
    Ref<Image> progressBar;
    Ref<Label> countDown;
    Template tutorialTemplate;
    Ref<Object> starAnim, highLightParticle;
    std::array<Ref<Object>, reputation::MILESTONES> stars, rewardBtns, highlights;
    std::array<Ref<RewardBoxElement>, reputation::MILESTONES> rewardBoxes;
    Template rewardPanel;

    void InitPanel(ReputationEvent& controller, int id);
    void UpdateRewardProgress();
    /// Hands out the reward of milestone `rewardIndex`, counted from 1.
    Async ReceiveReward(int rewardIndex);
    void OnClickCloseBtn();
    void OnClickPlay();
    void OnClickTutorial();
    void OnClickRewardBox(int id);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override { barMode.Leave(); }

    /// The panel that is open, or null.
    static ReputationEventPanel* Open();

private:
    EventProgress* Entry() const;
    Routine Begin();
    Routine CountDown();
    Routine Leave(bool thenPlay);
    void RecordClaim(int rewardIndex);
    BarMode barMode;
    bool leaving = false, claiming = false;
};

/// The warning of a player about to leave a level: the streak will be lost. It passes straight through when the
/// event is over or was never started.
class ReputationConfirmEvent : public Popup {
public:
    static constexpr double CONFIRM_MS = 200, CONFIRM_DESTROY_MS = 50, CANCEL_MS = 250;

    /// The caller's own closing, set right after the popup is made.
    std::function<void()> onConfirm;
    /// The event of the level being played; set by the caller with `onConfirm`.
    int eventId = 0;
    std::array<Ref<Object>, reputation::MILESTONES> stars;
    /// By the milestones reached, 0 to 3.
    std::array<const Sprite*, reputation::MILESTONES + 1> rewardSprite{};
    Ref<Image> reward;
    Ref<Image> progressBar;

    void OnEnable() override {}
    void OnFirstFrame() override;
    void OnClickConfirm();
    void OnClickCancel();

private:
    Async Confirm();
    bool answered = false;
};

/// The result screen: the milestones reached, revealed as stars, and the result to share.
class ReputationEndEvent : public Popup {
public:
    static constexpr double REVEAL_SECONDS = 0.35, STAR_SECONDS = 0.2, HIGHLIGHT_SECONDS = 0.1, CLOSE_MS = 150;

    Ref<Object> shareBtn;
    std::array<Ref<Object>, reputation::MILESTONES> stars, highlights;
    Ref<Label> description;
    int milestone = 0;

    void InitPanel(int reached);
    void OnFirstFrame() override;
    void OnDestroy() override { barMode.Leave(); }
    void OnClickClose();
    void OnClickShare();

private:
    Routine Reveal();
    Async Leave();
    BarMode barMode;
    bool leaving = false;
};

ReputationEventPanel& BuildReputationEventPanel(Object& parent);
ReputationConfirmEvent& BuildReputationConfirmEvent(Object& parent);
ReputationEndEvent& BuildReputationEndEvent(Object& parent);
/// The explanation of the event: `firstTime` the longer one, with the streak, the stars and the time.
Object& BuildReputationTutorial(Object& parent, bool firstTime);
/// The first notice of a coming event, which introduces the event itself.
Object& BuildReputationNoticeIntro(Object& parent);

/// Opens the streak warning of that event over the level, with the action that leaves it.
void OpenReputationConfirm(int eventId, std::function<void()> onConfirm);
/// The save record holds that event, ended or not.
bool HasReputationProgress(int eventId);

/// The event's object under the live events' controller, switched off until the record is loaded, with the panels
/// above as its templates.
ReputationEvent& BuildReputationEvent(EventsController& events);

}  // namespace corvessa
