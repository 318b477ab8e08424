/*
 * Switches the panels of the bar and keeps its hearts running. ChangeState shows panels at once or
 * goes through PushAndShow, which waits, saves the shown mode on a stack and then switches;
 * ReturnToPreviousState calls off a waiting change or pops that stack. Independently, a routine
 * started in OnEnable calls TickHearts every real second to give hearts and redraw the countdown.
 * The coin and gem labels are refreshed on enabling and on each data change message.
 */
#include "widgets/currency/currency_state.h"

#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/saturate.h"
#include "engine/motion/animator.h"

namespace corvessa {
namespace {

constexpr double PUSH_DELAY_MILLISECONDS = 20;
constexpr std::string_view REFILL_STATE = "RefillEnergyState";
/// Up to this level of the first hotel, the shop does not call attention to itself.
constexpr int LAST_QUIET_LEVEL = 18;

Ref<StateMachine> FindMachine(std::string_view name) {
    const Object* holder = FindObject(name);
    return holder ? holder->Get<StateMachine>() : nullptr;
}

/// The minutes run on past the hour.
std::string MinutesAndSeconds(int seconds) {
    // 3725 seconds give "62:05".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

/// Gives a heart if one is due. Returns the seconds that had passed since the last.
double Regenerate(DataController& data) {
    const double now = Utils::Now();
    const double elapsed = now - data.gameData.heartTimeStamp;
    // A stamp that lies ahead of now by no more than one replenish time is kept, and the elapsed
    // time returned is then negative.
    if (elapsed < -DataController::HEART_REPLENISH_TIME) {
        // The clock was set back.
        data.gameData.heartTimeStamp = now;
        return 0;
    }
    // One call gives at most one heart, however long the gap. The returned time is the one
    // measured before the gift.
    if (elapsed > DataController::HEART_REPLENISH_TIME) data.SetHeart(SaturatingAdd(data.Heart(), 1));
    return elapsed;
}

}  // namespace

void CurrencyState::OnRegistered() {
    subStateMachine = FindMachine("SubCanvas");
    sub2StateMachine = FindMachine("Sub2Canvas");
    // Hiding all three agrees with the "Empty" entry that the stack starts with.
    for (const Ref<Object>& panel : {gemPanel, coinPanel, energyPanel}) panel->SetActive(false);
}

void CurrencyState::OnEnable() {
    // The handle guards against a second routine beside a running one, which would take two
    // seconds off the unlimited time every second.
    if (unlimitedHeartIcon && !replenishing) replenishing = Start(ReplenishEnergy());
    UpdateStatus();
    Subscribe(*this, {YarroMessageType::OnDataChange});
    SetNotiShop();
}

void CurrencyState::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnDataChange) UpdateStatus();
}

void CurrencyState::UpdateStatus() const {
    if (gemCount) gemCount->Refresh();
    if (coinCount) coinCount->Refresh();
}

int CurrencyState::ChangeState(std::string state, bool saveToStack) {
    const int change = ++lastChange;
    DropIn();
    if (saveToStack) {
        PushAndShow(change, std::move(state));
    } else {
        ShowPanels(state);
    }
    return change;
}

Async CurrencyState::PushAndShow(int change, std::string state) {
    waitingChanges.push_back(change);
    co_await Milliseconds{PUSH_DELAY_MILLISECONDS};
    // A change that was called off during the wait is no longer in the list. It must not push,
    // because the call that cancelled it did not pop.
    if (std::erase(waitingChanges, change) == 0) co_return;
    // The shown panels have to be recorded before ShowPanels replaces them.
    stateQueue.push_back(ActiveStates());
    ShowPanels(state);
}

void CurrencyState::ReturnToPreviousState() {
    // With nothing waiting, lastChange cannot be found in the list either, so the overload goes on
    // to pop.
    ReturnToPreviousState(waitingChanges.empty() ? lastChange : waitingChanges.back());
}

void CurrencyState::ReturnToPreviousState(int change) {
    // Erasing a waiting change is the whole undo, since it has neither pushed nor shown anything
    // yet. An empty stack leaves the bar as it is.
    if (std::erase(waitingChanges, change) > 0 || stateQueue.empty()) return;
    const std::string state = std::move(stateQueue.back());
    stateQueue.pop_back();
    DropIn();
    ShowPanels(state);
}

// Gems and coins together give "GemCoin". ShowPanels looks for the words inside the string, so a
// saved mode restores the same panels, and "Empty" contains none of them.
std::string CurrencyState::ActiveStates() const {
    std::string shown;
    if (gemPanel->activeSelf()) shown += "Gem";
    if (coinPanel->activeSelf()) shown += "Coin";
    if (energyPanel->activeSelf()) shown += "Energy";
    return shown.empty() ? "Empty" : shown;
}

void CurrencyState::DropIn() const {
    topPanel->SetActive(false);
    topPanel->SetActive(true);
    topPanel->Need<Animator>().Restart("TopAnimOn");
}

void CurrencyState::ShowPanels(std::string_view state) const {
    const bool gems = Contains(state, "Gem"), coins = Contains(state, "Coin"), hearts = Contains(state, "Energy");
    gemPanel->SetActive(gems);
    coinPanel->SetActive(coins);
    energyPanel->SetActive(hearts);
    if (lobbyState) lobbyState->SetUIActive(gems || coins || hearts);
}

void CurrencyState::SetNotiShop() const {
    const auto& spins = LobbyLink::Instance().countSpinInDay;
    const LevelData* level = LevelDataController::Instance()->currentLevel;
    // No current level counts as early. Level 18 of chapter 1 is still quiet; level 19, or level 1
    // of chapter 2, shows the badge if the spin counter is set and reads 0.
    const bool isEarly = !level || (level->chapter == 1 && level->id <= LAST_QUIET_LEVEL);
    shopNoti->SetActive(!isEarly && spins && spins() == 0);
}

void CurrencyState::OnClickBuyEnergy() const {
    const DataController& data = *DataController::Instance();
    const bool lacksHearts = data.Heart() < DataController::MAX_ENERGY && data.UnlimitedHeartDuration() <= 0;
    if (lacksHearts && subStateMachine) subStateMachine->ChangeState(REFILL_STATE);
}

void CurrencyState::OnClickShop() const {
    if (sub2StateMachine) sub2StateMachine->ChangeState("ShopPanel");
}

Routine CurrencyState::ReplenishEnergy() {
    co_await NextFrame{};
    while (true) {
        TickHearts();
        // The interval must match the single second that TickHearts takes off the unlimited time.
        // Real time keeps it going while the game stands still.
        co_await RealSeconds{1};
    }
}

void CurrencyState::TickHearts() const {
    DataController& data = *DataController::Instance();
    // Comes first, so that the checks and the label below already see a heart given in this tick.
    const double elapsed = Regenerate(data);
    const bool isUnlimited = data.UnlimitedHeartDuration() > 0;
    const bool refills = !isUnlimited && data.Heart() < DataController::MAX_ENERGY;
    heartCount->Refresh();
    unlimitedHeartIcon->SetActive(isUnlimited);
    buyEnergyBtn->SetActive(refills && !IsRefillPanelOpen());

    if (isUnlimited) {
        data.SetUnlimitedHeartDuration(data.UnlimitedHeartDuration() - 1);
        heartCountDown->SetText(MinutesAndSeconds(data.UnlimitedHeartDuration()));
    } else if (refills) {
        // In the tick that gives a heart, the elapsed time has passed the replenish time and the
        // difference is zero or less; the clamp then shows 00:00.
        const int left = SaturatingSubtract(DataController::HEART_REPLENISH_TIME, SaturateToInt(elapsed));
        heartCountDown->SetText(MinutesAndSeconds(std::max(0, left)));
    } else {
        heartCountDown->SetText(Tr("MAX", "MAX"));
    }
}

bool CurrencyState::IsRefillPanelOpen() const {
    const Object* state = subStateMachine ? subStateMachine->currentState() : nullptr;
    return state && state->active() && state->name == REFILL_STATE;
}

}  // namespace corvessa
