#pragma once

#include <functional>

#include "engine/runtime/state_machine.h"
#include "flow/tutorial/lobby_targets.h"
#include "flow/tutorial/lobby_tutorials.h"

namespace corvessa {

class ItemSpin;
class LuckyWheel;

/// What the lucky wheel's tutorial reaches of the wheel: its free spin.
class LuckyWheelTarget : public Component, public ITutorialLuckyWheel {
public:
    Ref<LuckyWheel> wheel;
    void btnFreeSpin_Onclick() override;
};

/// And of the wheel's button in the lobby, which opens the wheel.
class SpinItemTarget : public Component, public ITutorialSpinItem {
public:
    Ref<ItemSpin> item;
    void btnFreeSpin_Onclick() override;
};

/// Hangs the tutorial's targets on the wheel and on its lobby button.
void AddLuckyWheelTargets(LuckyWheel& wheel, ItemSpin& item);

/// Leads the wheel's tutorial on: once the player has been shown the wheel's button, it opens the wheel, where the
/// player takes the day's free spin.
class LuckyWheelTutorialFlow : public Component {
public:
    Ref<StateMachine> steps;
    Ref<TutorialClickButton> click;

    /// The step of the tutorial's document "lucky_wheel" at which the wheel opens.
    static constexpr int SPIN_STEP = 1;

    void OnCreate() override;

private:
    void OnStep(Object* step);
};

/// The wheel's tutorial, which the lobby copies when 16 levels are passed.
Object& BuildLuckyWheelTutorial(Object& parent);

/// Places the coin-shortfall panel for a paid spin of the wheel under `parent`.
void OpenWheelShortfall(Object& parent, int coinLack, std::function<void()> purchase, std::function<void()> noGems);

}  // namespace corvessa
