/*
 * Shows the piggy bank's state in the lobby and after wins: an icon that hides itself once the
 * cycle is over, a panel with the fill and the buy button, and a timed overlay for gems added, a
 * full piggy and a broken one. All of them read the shared entry through `PiggyBankController`. A
 * tap on the icon opens the panel for the current tier; a granted purchase goes from the buy
 * button to `GrantPiggy`, which closes the panel and spawns the overlay again. Only one panel
 * holds the `openPanel` slot at a time.
 */
#include "liveops/piggy/piggy_bank_screens.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/audio/audio_controller.h"
#include "core/utils.h"
#include "engine/motion/animator.h"
#include "engine/motion/rig.h"
#include "engine/motion/tween.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "liveops/rewards/pack_button.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"
#include "widgets/popup_queue/queue_popup_controller.h"

namespace corvessa {
namespace {

constexpr double TICK_SECONDS = 1;

/// The open panel; one at a time.
Ref<PiggyBankPanel> openPanel;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Dims the labels as well as blocking the tap, and swaps the button's material only if its effect
// has one for that look.
void SetLook(Button& button, bool enabled) {
    button.interactable = enabled;
    Object& object = button.object();
    for (Label* label : object.GetAllInChildren<Label>()) {
        if (label->object().visual) label->object().visual->color.a = enabled ? 1.f : 0.5f;
    }
    if (auto* effect = object.GetInChildren<ButtonEffect>()) {
        const auto& looks = effect->Effects();
        const std::size_t look = enabled ? ButtonEffect::NORMAL : ButtonEffect::LOCKED;
        if (object.visual && look < looks.size()) object.visual->material = looks[look];
    }
}

void PlayAppear(Object& object, std::string_view state) {
    if (Animator* animator = object.Get<Animator>()) animator->Restart(state);
}

// Goes through `PiggyProgress()`, so merely asking for the deadline makes the entry when the
// record has none.
double Deadline(PiggyBankController& controller) {
    return controller.PiggyProgress().endEstimateTimeStamp;
}

}  // namespace

// The result serves both as the end of the icon's sprite name and as the skin name of the rig, so
// the three words must match both sets of assets. Without a pack, a positive amount counts as
// "filling".
std::string_view PiggyFill(int progress, const PiggyPack* pack) {
    if (progress <= 0) return "empty";
    return pack && progress >= pack->milestone2 ? "full" : "filling";
}

std::string PiggyCountDownText(double seconds) {
    // Fractions are cut and negatives become zero. Hours are not wrapped into days: 90061 seconds
    // give 25 hours, 1 minute and 1 second.
    const auto whole = static_cast<long long>(std::max(0.0, std::trunc(seconds)));
    return FillPlaceholders("{0:D2}:{1:D2}:{2:D2}", {std::to_string(whole / 3600), std::to_string(whole / 60 % 60),
                                                     std::to_string(whole % 60)});
}

// The icon

void PiggyBankIcon::OnCreate() {
    controller = PiggyBankController::Find();
}

void PiggyBankIcon::OnEnable() {
    checkRoutine = Start(CheckVisible());
    Subscribe(*this, {YarroMessageType::OnBuyIAP});
}

void PiggyBankIcon::OnDisable() {
    Unsubscribe(*this);
}

void PiggyBankIcon::Handle(const Message& message) {
    if (message.type != YarroMessageType::OnBuyIAP || !object().active()) return;
    // Stops a check that is still waiting for its frame to end, so that two never run side by
    // side.
    checkRoutine.Stop();
    checkRoutine = Start(CheckVisible());
}

Routine PiggyBankIcon::CheckVisible() {
    // Lets the other work of this frame finish first, so the check sees, for example, a purchase
    // granted in the same frame.
    co_await EndOfFrame{};
    if (!controller) controller = PiggyBankController::Find();
    // A purchase sets the deadline to its own moment, so a bought piggy hides here just like a
    // lapsed one.
    if (!controller || !PiggyBankController::IsUnlock() || Deadline(*controller) < Utils::Now()) {
        countDownRoutine.Stop();
        object().SetActive(false);
        co_return;
    }
    if (picture) {
        const std::string sprite = fmt::format(
            "piggy/icon_piggy_{}", PiggyFill(controller->PiggyProgress().progress, controller->CurrentPack()));
        picture->sprite = FindSprite(sprite);
    }
    // Before the first milestone the deadline is a century away and no countdown shows. Crossing
    // it sets the deadline one day ahead, so any later check falls inside the limit.
    const bool lastDay = Deadline(*controller) - Utils::Now() < piggy::DEADLINE_SECONDS;
    Show(countDownPanel, lastDay);
    // Two countdowns would write to the same label, so the old one ends before another starts.
    countDownRoutine.Stop();
    if (lastDay) countDownRoutine = Start(CountDown());
}

Routine PiggyBankIcon::CountDown() {
    // Read once: a deadline moved later is shown from the next entry on.
    const double deadline = Deadline(*controller);
    double left = deadline - Utils::Now();
    while (left > 0) {
        if (countDownText) countDownText->SetText(PiggyCountDownText(left));
        co_await RealSeconds{TICK_SECONDS};
        // Taken from the clock anew on each tick, so late ticks do not add up to an error.
        left = deadline - Utils::Now();
    }
    object().SetActive(false);
}

void PiggyBankIcon::OnClick() {
    if (!controller) controller = PiggyBankController::Find();
    if (!controller) return;
    const PiggyPack* pack = controller->CurrentPack();
    if (!pack) return;
    // Equality is enough, since `AddWin` caps the gems at `milestone2`.
    const bool full = controller->PiggyProgress().progress == pack->milestone2;
    const Template& view = full ? controller->piggyBankPanelFullTemplate : controller->piggyBankPanelTemplate;
    if (!view) return;
    if (auto* panel = Instantiate(view).Get<PiggyBankPanel>()) panel->InitPanel(*pack);
}

// The panel

void PiggyBankPanel::OnCreate() {
    if (!controller) controller = PiggyBankController::Find();
    // The earlier panel only begins to fade here and is destroyed later, after this one has taken
    // the slot.
    if (openPanel && openPanel.get() != this) openPanel->OnClickClose();
    openPanel = this;
    barMode.Enter("GemState");
}

void PiggyBankPanel::OnDestroy() {
    barMode.Leave();
    // A panel that was replaced is destroyed while the slot already belongs to its successor;
    // without this test it would clear the new panel's entry.
    if (openPanel.get() == this) openPanel = {};
}

PiggyBankPanel* PiggyBankPanel::Open() {
    return openPanel.get();
}

void PiggyBankPanel::CloseOpen() {
    if (openPanel) openPanel->OnClickClose();
}

void PiggyBankPanel::InitPanel(const PiggyPack& pack) {
    if (!controller) return;
    const int progress = controller->PiggyProgress().progress;
    const bool buyable = progress >= pack.milestone1;
    Show(countDownPanel, buyable);
    if (currentGem) currentGem->SetText(std::to_string(progress));
    if (milestone1Text) milestone1Text->SetText(std::to_string(pack.milestone1));
    if (milestone2Text) milestone2Text->SetText(std::to_string(pack.milestone2));
    // Keeps the divisions below away from zero. With milestones of 100 and 200 the threshold sits
    // at 0.5, and 108 gems fill the bar to 0.54.
    const float capacity = float(std::max(1, pack.milestone2));
    const float threshold = std::clamp(float(pack.milestone1) / capacity, 0.f, 1.f);
    if (milestone1Text) Box::Of(milestone1Text->object()).CenteredOn({threshold, 0.5f});
    if (sliderBarThreshold) {
        sliderBarThreshold->SetValue(threshold);
        // The threshold's handle marks a goal still ahead, so it goes once the piggy can be
        // bought.
        if (sliderBarThreshold->handle) sliderBarThreshold->handle->object().SetActive(!buyable);
    }
    if (sliderBarProgress) sliderBarProgress->SetValue(float(progress) / capacity);
    if (skeleton) {
        // The piggy shows its fill; one that can be broken wiggles for joy, any other hops in and breathes.
        skeleton->SetMachineSkin(PiggyFill(progress, &pack));
        skeleton->PlayAnimation(buyable ? "jumpin_loop" : "jumpin_loop_x", false);
    }
    if (btnBuy) buyable ? EnableButton(*btnBuy) : DisableButton(*btnBuy);
    countDownRoutine.Stop();
    // Runs only from the first milestone on, when a real deadline exists. If that has already
    // passed, the loop is skipped and the panel is destroyed at once.
    if (buyable) countDownRoutine = Start(CountDown());
    PlayAppear(object(), "Appear");
}

Routine PiggyBankPanel::CountDown() {
    const double deadline = Deadline(*controller);
    double left = deadline - Utils::Now();
    while (left > 0) {
        if (countDownText) countDownText->SetText(PiggyCountDownText(left));
        co_await RealSeconds{TICK_SECONDS};
        left = deadline - Utils::Now();
    }
    // The offer is over: the panel goes at once.
    Destroy(object());
}

void PiggyBankPanel::EnableButton(Button& button) {
    SetLook(button, true);
}

void PiggyBankPanel::DisableButton(Button& button) {
    SetLook(button, false);
}

void PiggyBankPanel::OnClickHelp() {
    Show(tutorialPanel, true);
}

void PiggyBankPanel::OnClickCloseTut() {
    Show(tutorialPanel, false);
}

void PiggyBankPanel::OnClickClose() {
    // The close button, `CloseOpen` and a newer panel can all call this; the flag keeps a second
    // call from starting `Leave` again.
    if (closing) return;
    closing = true;
    // Otherwise a deadline reached during the fade would destroy the panel before `Leave` does.
    countDownRoutine.Stop();
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    Start(Leave());
}

Routine PiggyBankPanel::Leave() {
    // Gives "Disappear" time to play. Until the panel is destroyed it stays in the slot, where
    // further calls to close it do nothing.
    co_await Milliseconds{CLOSE_MS};
    Destroy(object());
}

// The buy button

void PiggyIAPButton::OnCreate() {
    auto* button = object().Get<PackButton>();
    const auto controller = PiggyBankController::Find();
    const PiggyPack* pack = controller ? controller->CurrentPack() : nullptr;
    if (!button || !pack) return;
    // The button sells the pack of the tier current when it is created; the id has to be in place
    // before the price is refreshed.
    button->packId = pack->id;
    button->RefreshPrice();
    button->onPackGranted.Add(*this, [this](const std::string&) { OnCompletePurchase(); });
}

void PiggyIAPButton::OnCompletePurchase() {
    // A repeated grant in the same cycle credits nothing, as `GrantPiggy` checks the bought flag.
    if (const auto controller = PiggyBankController::Find()) controller->GrantPiggy();
}

// The overlay

void PiggyBankInteractionPanel::OnFirstFrame() {
    PlayAppear(object(), "Appear");
    // Cleared so that no text from the template shows before `AddGem` starts counting.
    if (textGem) textGem->SetText("");
    Start(Run());
}

void PiggyBankInteractionPanel::Play(std::string_view anim) {
    if (skeleton) skeleton->PlayAnimation(anim, false);
}

void PiggyBankInteractionPanel::Dress(std::string_view fill) {
    if (skeleton) skeleton->SetMachineSkin(fill);
}

std::optional<Vec2> PiggyBankInteractionPanel::GemCounter() const {
    // No position is given when the bar is absent or its gem icon is hidden; `Break` then sends
    // the gems upwards instead.
    const auto bar = CurrencyState::Find();
    if (!bar || !bar->gemIcon || !bar->gemIcon->active()) return std::nullopt;
    return bar->gemIcon->WorldPosition();
}

Routine PiggyBankInteractionPanel::Run() {
    co_await EndOfFrame{};
    if (state == COMPLETE) {
        co_await Complete();
    } else if (state == BREAK) {
        co_await Break();
    } else {
        co_await AddGem();
    }
}

Routine PiggyBankInteractionPanel::AddGem() {
    const auto controller = PiggyBankController::Find();
    const PiggyPack* pack = controller ? controller->CurrentPack() : nullptr;
    const int progress = controller ? controller->PiggyProgress().progress : 0;
    const int step = pack ? pack->step : 0;
    // The piggy comes in as it was before this win, and takes its new look as the gem lands in it.
    Dress(PiggyFill(std::max(0, progress - step), pack));
    const bool belowFirst = !pack || progress < pack->milestone1;
    Play(belowFirst ? HOP_LOW : HOP);
    co_await RealSeconds{1.5};
    if (skeleton) {
        if (Rig* rig = skeleton->object().Get<Rig>()) {
            // Added after the hop and before the drop starts, so only a landing from the drop
            // changes the skin. The fill is copied into a string that the callback owns.
            rig->onEvent.Add(*this, [this, fill = std::string(PiggyFill(progress, pack))](std::string_view event) {
                if (event == "landed") Dress(fill);
            });
        }
    }
    Play(belowFirst ? DROP_LOW : DROP);
    // Counts up to the step in 1.5 seconds, within the 1.75 second wait below, so the full number
    // stands before the overlay fades.
    tween::Value(*this, 0, step, {.seconds = 1.5f, .clock = TimeBase::Real}, [label = textGem](double value) {
        if (label) label->SetText(FillPlaceholders("+{0}", {std::to_string(int(value))}));
    });
    co_await RealSeconds{1.75};
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await RealSeconds{0.3};
    Destroy(object());
}

Routine PiggyBankInteractionPanel::Complete() {
    Dress("full");
    Play(HOP);
    co_await RealSeconds{1.5};
    Play(DROP);
    co_await RealSeconds{2};
    if (completeFx) Instantiate(completeFx);
    // Looked up only after the waits, so the panel opens with the tier and controller of this
    // moment.
    const auto controller = PiggyBankController::Find();
    const PiggyPack* pack = controller ? controller->CurrentPack() : nullptr;
    if (pack && controller->piggyBankPanelFullTemplate) {
        // The panel is opened before the overlay fades, so one gives way to the other without a
        // gap.
        if (auto* panel = Instantiate(controller->piggyBankPanelFullTemplate).Get<PiggyBankPanel>()) {
            panel->InitPanel(*pack);
        }
    }
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await RealSeconds{0.3};
    Destroy(object());
}

Routine PiggyBankInteractionPanel::Break() {
    // The gems were credited with the purchase; what follows is only for the eye.
    const auto controller = PiggyBankController::Find();
    // The purchase leaves `progress` alone, so the piggy still wears the look it had when it was
    // bought.
    Dress(controller ? PiggyFill(controller->PiggyProgress().progress, controller->CurrentPack()) : "full");
    Play(HOP);
    co_await RealSeconds{1};
    if (const auto audio = AudioController::Find(); audio && rewardClip) audio->PlaySfx(rewardClip, false, 0);
    co_await RealSeconds{0.5};
    Play(BREAK_CLIP);
    // Queued behind the breaking clip, so the broken pose follows when that ends.
    if (skeleton) skeleton->AddAnimation(BROKEN, true, 0);
    co_await RealSeconds{4};
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    co_await RealSeconds{0.2};
    // From the belly, where the rig's gems burst out.
    Vec2 origin = skeleton ? skeleton->object().WorldPosition() : object().WorldPosition();
    if (skeleton && skeleton->object().Find("Burst")) origin = skeleton->object().Find("Burst")->WorldPosition();
    const std::optional<Vec2> counter = GemCounter();
    for (int i = 0; gemProp && i < BURST_GEMS; ++i) {
        Object& gem = InstantiateAt(origin, gemProp);
        // Each gem flies two legs of this length, so gem 0 arrives after 1 second and gem 5, at
        // 0.8 seconds a leg, after 1.6.
        const float seconds = 0.5f + 0.06f * float(i);
        const Vec2 spread{Random().Float(-1.5f, 1.5f), Random().Float(-1.5f, 1.5f)};
        const Vec2 out = origin + spread;
        tween::Move(gem, out, {.seconds = seconds, .ease = Ease::OutStrong});
        // The delay equals the first leg, so this one begins just as the gem has reached its
        // spread point.
        tween::Move(gem, counter.value_or(out + Vec2{0, 3}),
                    {.seconds = seconds, .delay = seconds, .ease = Ease::InOut})
            .Then([made = Ref<Object>(gem)] {
                if (made) Destroy(*made);
            });
        // Delay and length add up to 1 second plus 0.12 for each index, the same as the two legs,
        // so a gem is gone from sight just as it arrives.
        tween::Fade(gem, 0,
                    {.seconds = 0.4f + 0.06f * float(i), .delay = 0.6f + 0.06f * float(i), .ease = Ease::InOut});
    }
    co_await RealSeconds{1};
    Destroy(object());
}

// The tutorial's buttons

void JunkFunctionHolder::OpenPiggyBank() {
    // Goes through the icon's own tap, so the choice between the full and the ordinary panel is
    // made in one place.
    if (auto* icon = Scenes::Instance().Active().GetInChildren<PiggyBankIcon>()) icon->OnClick();
}

void JunkFunctionHolder::ClosePiggyBankIfNeeded() {
    const auto queue = QueuePopupController::Find();
    // Closes the panel only while the queue holds at least two popups; with one or none it stays
    // open.
    if (queue && queue->queuePopups.size() > 1) PiggyBankPanel::CloseOpen();
}

}  // namespace corvessa
