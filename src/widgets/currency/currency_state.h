#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/messages/message_manager.h"
#include "engine/runtime/singleton.h"
#include "engine/runtime/state_machine.h"
#include "widgets/currency/counting_label.h"
#include "widgets/currency/flights.h"
#include "widgets/lobby_link.h"

namespace corvessa {

/// The bar of hearts, coins and gems at the top of the screen. It shows the panels that the open screen asks for,
/// regenerates hearts, and is where rewards fly to.
class CurrencyState : public Singleton<CurrencyState>, public IMessageHandle {
public:
    /// The refill panel hides the first while it is open, the shop and the market the second.
    Ref<Object> buyEnergyBtn, plusIcon;
    /// The VIP offer, which other screens switch on. Only the lobby sets these two.
    Ref<Object> popUpVipMember;
    Ref<ILobby> lobbyState;

    Ref<Object> topPanel, gemPanel, coinPanel, energyPanel, shopNoti;
    Ref<CountingLabel> heartCount, coinCount, gemCount;
    Ref<Label> heartCountDown;
    /// A bar without the last does not regenerate hearts.
    Ref<Object> gemIcon, coinIcon, heartIcon, unlimitedHeartIcon;

    Ref<Object> flightLayer;
    Template coinProp, gemProp, heartProp, heartUnlimitedProp, coinAddEffect;
    const AudioClip* increaseResourceClip = nullptr;
    const AudioClip* rewardClip = nullptr;

    // Modes. A screen is best served by a `BarMode`, which pairs these calls.

    /// Shows the panels whose words ("Gem", "Coin", "Energy") are in `state`. With `saveToStack` that happens 20 ms
    /// later, after pushing what is shown then: a screen that closes as this one opens has had its turn by that time.
    /// Returns a number for this change.
    int ChangeState(std::string state, bool saveToStack);
    /// Undoes the latest change: pops, or calls it off if it has not pushed yet.
    void ReturnToPreviousState();
    /// The same for the screen that made that change, which leaves another screen's waiting change alone.
    void ReturnToPreviousState(int change);
    std::string ActiveStates() const;

    void UpdateStatus() const;
    void SetNotiShop() const;
    /// Neither does anything in a scene without the panel machine that it needs.
    void OnClickBuyEnergy() const;
    void OnClickShop() const;

    // These only show a reward; the caller credits it afterwards. Positions are in the world.

    void IncreaseCoinEffect(Vec2 spawnPos, int totalCoin) const;
    void IncreaseCoinCurveEffect(Vec2 spawnPos, int totalCoin, int splitNumber, Spline curve) const;
    void IncreaseGemEffect(Vec2 spawnPos, int amount) const;
    void IncreaseHeartEffect(Vec2 spawnPos, int amount) const;
    void UnlimitedHeartEffect(Vec2 spawnPos) const;
    void UnlimitedHeart(Vec2 spawnPos) const { UnlimitedHeartEffect(spawnPos); }

    // These take the price at once, and count the label down.

    void DecreaseCoinEffect(int amount) const;
    void DecreaseGemEffect(int amount) const;

    void OnRegistered() override;
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(*this); }
    void Handle(const Message& message) override;

private:
    Async PushAndShow(int change, std::string state);
    void DropIn() const;
    void ShowPanels(std::string_view state) const;

    Routine ReplenishEnergy();
    void TickHearts() const;
    bool IsRefillPanelOpen() const;

    Flight FlightOf(const Template& prop, int count, Ref<Object> icon, const AudioClip* sound = nullptr) const;

    Ref<StateMachine> subStateMachine, sub2StateMachine;
    /// A stack, with its top at the back.
    std::vector<std::string> stateQueue{"Empty"};
    /// The changes that have yet to push, oldest first.
    std::vector<int> waitingChanges;
    int lastChange = 0;
    RoutineHandle replenishing;
};

CurrencyState& BuildCurrencyBar(Object& parent);

}  // namespace corvessa
