#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/animation_controllers.h"
#include "core/messages/message_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/component.h"
#include "engine/runtime/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "liveops/piggy/piggy_bank_controller.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The piggy's look for the gems it holds: "empty" with none, "full" at its capacity, "filling" between. These are
/// the skins of the piggy's rig and the endings of the lobby button's pictures.
std::string_view PiggyFill(int progress, const PiggyPack* pack);

/// "05:03:09" for a number of seconds: whole hours, then minutes and seconds within them.
std::string PiggyCountDownText(double seconds);

/// The lobby's piggy button: shown while the current cycle's deadline lies ahead, with the last 24 hours of it
/// counting down.
class PiggyBankIcon : public Component, public IMessageHandle {
public:
    Ref<Object> countDownPanel;
    Ref<Label> countDownText;
    Ref<PiggyBankController> controller;
    /// The button's picture, which shows how full the piggy is.
    Ref<Image> picture;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;
    void OnClick();

private:
    Routine CheckVisible();
    Routine CountDown();
    RoutineHandle checkRoutine, countDownRoutine;
};

/// The piggy panel, in its normal and its full look: the gems saved, the two milestones, the deadline and the buy
/// button, which works from the first milestone on.
class PiggyBankPanel : public Component {
public:
    static constexpr double CLOSE_MS = 300;

    Ref<Label> currentGem, milestone1Text, milestone2Text, countDownText;
    Ref<Object> countDownPanel, tutorialPanel;
    Ref<Slider> sliderBarThreshold, sliderBarProgress;
    Ref<UiSkeletonAnimationController> skeleton;
    Ref<Button> btnBuy;
    Ref<PiggyBankController> controller;

    void OnCreate() override;
    void OnDestroy() override;
    void InitPanel(const PiggyPack& pack);
    void OnClickClose();
    void OnClickHelp();
    void OnClickCloseTut();
    static void EnableButton(Button& button);
    static void DisableButton(Button& button);

    /// Closes the panel that is open, if one is.
    static void CloseOpen();
    /// The panel that is open, or null.
    static PiggyBankPanel* Open();

private:
    Routine CountDown();
    Routine Leave();
    BarMode barMode;
    bool closing = false;
    RoutineHandle countDownRoutine;
};

/// The buy button's part: it offers the current tier's pack and credits the piggy once that pack is granted.
class PiggyIAPButton : public Component {
public:
    void OnCreate() override;
    void OnCompletePurchase();
};

/// The piggy over the screen, in one of three modes: gems dropping in after a won level, the piggy becoming full, the
/// piggy breaking after its purchase. It goes once its mode has played.
class PiggyBankInteractionPanel : public Component {
public:
    enum Mode { ADD_GEM = 0, COMPLETE = 1, BREAK = 2 };
    static constexpr int BURST_GEMS = 5;

    Ref<UiSkeletonAnimationController> skeleton;
    Template gemProp, completeFx;
    const AudioClip* rewardClip = nullptr;
    Ref<Label> textGem;
    int state = ADD_GEM;

    /// The piggy's clips: it hops in, a gem drops in, it wiggles full, it breaks and then lies in pieces.
    /// The piggy's clips. A name ending in "_x" is the same motion for a piggy below its first milestone.
    static constexpr std::string_view HOP = "jumpin", HOP_LOW = "jumpin_x", DROP = "suckindiamond",
                                      DROP_LOW = "suckindiamond_x", BREAK_CLIP = "break", BROKEN = "break_loop";

    void Init(int mode) { state = mode; }
    void InitAddGem() { Init(ADD_GEM); }
    void InitCompletePiggy() { Init(COMPLETE); }
    void InitBreakPiggy() { Init(BREAK); }
    void OnFirstFrame() override;

private:
    Routine Run();
    Routine AddGem();
    Routine Complete();
    Routine Break();
    void Play(std::string_view anim);
    void Dress(std::string_view fill);
    /// Where the burst's gems fly to: the gem counter of the currency bar, when there is one.
    std::optional<Vec2> GemCounter() const;
};

/// What the tutorial's buttons ask of the piggy.
class JunkFunctionHolder : public Component {
public:
    /// Does what a tap on the lobby's piggy button does.
    void OpenPiggyBank();
    /// Closes the open piggy panel when other popups wait in the queue.
    void ClosePiggyBankIfNeeded();
};

PiggyBankPanel& BuildPiggyBankPanel(Object& parent, bool full);
PiggyBankInteractionPanel& BuildPiggyBankInteraction(Object& parent);
/// The one-time introduction to the piggy bank.
Object& BuildPiggyBankTutorial(Object& parent);
/// The lobby's piggy button, as a captioned side-bar button.
PiggyBankIcon& BuildPiggyBankIcon(Object& parent);
/// Sets the controller's templates to the builders above.
void UsePiggyBankScreens(PiggyBankController& controller);

}  // namespace corvessa
