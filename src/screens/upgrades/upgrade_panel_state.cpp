/*
 * Runs the screen where a player picks an item, pays for its next level, and waits out, shortens
 * or buys off its delivery. OnEnable puts up the list of the current chapter's hotel, gathers its
 * elements and starts their countdowns, and a short wait later the first choice is made. Upgrades,
 * finishes and video rewards lead back to OnClickElement, which redraws the details from the saved
 * level and the element's remaining time. The upgrade, finish and video handlers act on
 * `currentElement` and ignore taps once `isLeaving` is set.
 */
#include "screens/upgrades/upgrade_panel_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/audio/audio_controller.h"
#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "flow/level/second_chance_state.h"
#include "online/ads/ads_controller.h"
#include "online/hosted/firebase_service_controller.h"
#include "screens/upgrades/no_coin_panel.h"
#include "screens/upgrades/upgrade_element.h"
#include "screens/upgrades/upgrade_list.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Values as a person writes them: 2.5, 10.
std::string General(float value) {
    return fmt::format("{:g}", value);
}

/// The button's look and whether it takes a tap.
void SetUsable(Object* buttonObject, bool usable) {
    if (buttonObject) SetButtonUsable(*buttonObject, usable);
}

// The currency bar, when there is one, takes the spending in place of a direct change to the saved
// data. Exactly one of the two paths runs.
void SpendCoins(int amount) {
    if (const auto bar = CurrencyState::Find()) {
        bar->DecreaseCoinEffect(amount);
    } else {
        DataController::Instance()->AddCoin(-amount);
    }
}

void SpendGems(int amount) {
    if (const auto bar = CurrencyState::Find()) {
        bar->DecreaseGemEffect(amount);
    } else {
        DataController::Instance()->AddGem(-amount);
    }
}

}  // namespace

// A begun share costs a whole gem: 1.2 times SECONDS_PER_GEM rounds up to 2 gems, and 0 seconds
// cost nothing.
int UpgradePanelState::FinishPrice(float secondsLeft) {
    return int(std::ceil(secondsLeft / float(SECONDS_PER_GEM)));
}

// Lets tables of whole numbers go through FillStatPanel, which takes fractions for the sake of
// times.
std::vector<float> UpgradePanelState::IntToFloat(const std::vector<int>& values) {
    return {values.begin(), values.end()};
}

// Looked up on first use and kept. A failed search is tried again on the next call, and the result
// may be null.
StateMachine* UpgradePanelState::Shop() {
    if (!sub2StateMachine) {
        if (const Object* holder = FindObject("Sub2Canvas")) sub2StateMachine = holder->Get<StateMachine>();
    }
    return sub2StateMachine.get();
}

void UpgradePanelState::OnEnable() {
    isLeaving = false;
    if (Animator* animator = object().Get<Animator>()) animator->Restart("Appear");
    Subscribe(*this, {YarroMessageType::OnBuyIAP});
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    const int chapter = current ? current->chapter : 1;
    // The list is kept between visits to the same hotel. It is also rebuilt when an earlier
    // attempt left none.
    if (currentWorldIndex != chapter || !activeUpgradePanel) {
        currentWorldIndex = chapter;
        RebuildList();
    }
    // Gathered anew on each enable, because a rebuild replaces the elements that the old
    // references meant.
    elements.clear();
    if (activeUpgradePanel) {
        for (UpgradeElement* element : activeUpgradePanel->GetAllInChildren<UpgradeElement>()) {
            element->screen = this;
            elements.emplace_back(element);
        }
    }
    for (const Ref<UpgradeElement>& element : elements) {
        // The stamp comes before the countdown, which counts from it. The countdown is started on
        // this screen rather than on the element, so it ends when the screen's own routines do.
        element->ReadStamp();
        Start(UpgradeElement::UpgradeRoutine(element));
        element->InitiateElement();
    }
    const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(currentWorldIndex);
    if (hotelTittle && hotel) hotelTittle->SetText(hotel->hotelName);
    if (const auto audio = AudioController::Find(); audio && openClip) audio->PlaySfx(openClip);
    // Gives the handlers a target before the first choice is made; null if the list is empty.
    currentElement = GetElement(0);
    barMode.Enter("CoinGemState");
    Start(ClickElementOnEnable());
    RefreshVipIcon();
}

// Replaces the list with the one for `currentWorldIndex`.
void UpgradePanelState::RebuildList() {
    if (activeUpgradePanel) Destroy(*activeUpgradePanel);
    // Cleared before the checks below, so that a failed rebuild leaves an empty reference and the
    // next OnEnable tries again.
    activeUpgradePanel = {};
    // Chapter 3 uses index 2; a chapter below 1 uses the first list.
    const std::size_t index = std::size_t(std::max(currentWorldIndex, 1) - 1);
    if (!listHolder || index >= upgradePanels.size() || !upgradePanels[index]) {
        Log::Warning("No upgrade list for hotel {}", currentWorldIndex);
        return;
    }
    activeUpgradePanel = InstantiateUnder(*listHolder, upgradePanels[index]);
}

void UpgradePanelState::OnDisable() {
    Unsubscribe(*this);
    barMode.Leave();
}

void UpgradePanelState::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnBuyIAP) RefreshVipIcon();
}

// Runs on enable and again after a purchase, so the icon goes away as soon as the instant upgrade
// is owned. A missing level record hides it too.
void UpgradePanelState::RefreshVipIcon() {
    DataController& data = *DataController::Instance();
    const LevelState* gate = data.GetLevelById(2, 15);
    Show(vipIcon, gate && gate->level == 1 && !data.HaveUnlockInstantUpgrade());
}

// Null when no listed element has that place; references that have become empty are passed over.
UpgradeElement* UpgradePanelState::GetElement(int elementID) const {
    for (const Ref<UpgradeElement>& element : elements) {
        if (element && element->elementID == elementID) return element.get();
    }
    return nullptr;
}

void UpgradePanelState::OnClickElement(int elementID) {
    if (running()) Start(OnClickElementRoutine(elementID));
}

// Translates an item's id into its place in the list, which is what the selection works with. An
// id that is not listed does nothing.
void UpgradePanelState::SelectElementWithId(int id) {
    for (const Ref<UpgradeElement>& element : elements) {
        if (element && element->id == id) OnClickElement(element->elementID);
    }
}

// Makes the first choice after the screen opens: nothing on the first level, the first element
// when the hotel has no advice, and otherwise the advised item, scrolled into view.
Routine UpgradePanelState::ClickElementOnEnable() {
    co_await Milliseconds{100};
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    // Nothing is selected here, so the groups and rows that a selection would have filled are
    // hidden instead.
    if (!current || current->id == 1) {
        Show(upgradeBtnPanel, false);
        Show(upgradeBtnFinishPanel, false);
        for (StatRow& row : statRows) Show(row.statPanel, false);
        co_return;
    }
    const auto advice = HotelDataController::Instance()->GetUpgradeProgress(current->chapter, current->id);
    if (!advice) {
        OnClickElement(0);
        co_return;
    }
    DataController& data = *DataController::Instance();
    // The advised item may be further down the list than the screen shows.
    for (const Ref<UpgradeElement>& element : elements) {
        if (element && element->id == advice->itemId && activeUpgradePanel) {
            ScrollToElement(*activeUpgradePanel, element->elementID);
        }
    }
    const int seen = advice->itemId + advice->itemLevel;
    // The number is stored and saved at once, so that later visits with the same advice select the
    // item without the tutorial.
    if (std::ranges::find(data.gameData.tutorialsData, seen) == data.gameData.tutorialsData.end()) {
        if (upgradeTutorialTemplate) InstantiateUnder(object(), upgradeTutorialTemplate, advice->itemId);
        data.gameData.tutorialsData.push_back(seen);
        data.SaveData();
    }
    SelectElementWithId(advice->itemId);
}

// Redraws the whole detail side for one element. It also serves as the refresh after a change, by
// being started again for the element already shown.
Routine UpgradePanelState::OnClickElementRoutine(int elementID) {
    UpgradeElement* found = GetElement(elementID);
    // Looks again once a frame until an element reports that place. Past this loop there is no
    // further wait, so the details are written in one go.
    while (!found) {
        co_await NextFrame{};
        found = GetElement(elementID);
    }
    const Ref<UpgradeElement> element = found;
    currentElement = element;
    element->InitiateElement();
    if (machineTittle) machineTittle->SetText(element->ElementName());
    // Must come before the rows are filled: FillStatPanel takes the first row that is switched
    // off.
    for (StatRow& row : statRows) Show(row.statPanel, false);
    DataController& data = *DataController::Instance();
    const int level = data.GetItemLevel(element->id);
    const int top = element->MaxLevel();
    // FillStatPanel reads these two, so they are set before the first call to it.
    shownLevel = level;
    shownMaxLevel = top;
    const bool upgradable = level < top;
    Show(coinIcon, upgradable);

    const auto hotels = HotelDataController::Instance();
    // A kind of stat without an entry gives a null sprite, and the row is still shown.
    const auto icon = [this](StatType type) {
        const auto found = iconDictionary.find(type);
        return found == iconDictionary.end() ? nullptr : found->second;
    };
    switch (element->idType) {
        case IdType::Ingredient:
            if (const IngredientData* ingredient = hotels->GetIngredientById(element->id)) {
                FillStatPanel(Tr("cost", "Cost").str(), icon(StatType::Cost), IntToFloat(ingredient->golds), 1);
            }
            break;
        case IdType::Machine:
            if (const MachineData* machine = hotels->GetMachineDataById(element->id)) {
                // The count at the highest level, not the present one, so a machine that will only
                // later reach two slots shows the row from the start.
                const int slots = EffectAt(machine->count, top);
                if (slots >= 2)
                    FillStatPanel(Tr("slot", "Slot").str(), icon(StatType::Slot), IntToFloat(machine->count), 0);
                if (EffectAt(machine->activeTimes, top) > 0) {
                    FillStatPanel(Tr("active_time", "Active Time").str(), icon(StatType::ProductionTime),
                                  machine->activeTimes, 2);
                }
                if (!machine->workTimes.empty() && machine->workTimes[0] > 0) {
                    // Both branches show the same table; only the label and icon differ. A machine
                    // that stays below two slots and whose first count is -2 shows its times as a
                    // bonus to waiting.
                    if (slots < 2 && !machine->count.empty() && machine->count[0] == -2) {
                        FillStatPanel(Tr("wait_time", "Bonus wait time").str(), icon(StatType::Patience),
                                      machine->workTimes, 2);
                    } else {
                        FillStatPanel(Tr("work_time", "Work time").str(), icon(StatType::ProductionTime),
                                      machine->workTimes, 2);
                    }
                }
                // A machine has no cost table of its own here, so the row comes from its first
                // linked ingredient. Links of other kinds, or without a kind, are passed over, and
                // the search ends at the first ingredient even if it is not configured.
                for (std::size_t i = 0; i < element->additionalIds.size(); ++i) {
                    if (i >= element->additionalIdTypes.size() || element->additionalIdTypes[i] != IdType::Ingredient) {
                        continue;
                    }
                    if (const IngredientData* linked = hotels->GetIngredientById(element->additionalIds[i])) {
                        FillStatPanel(Tr("cost", "Cost").str(), icon(StatType::Cost), IntToFloat(linked->golds), 1);
                    }
                    break;
                }
            }
            break;
        case IdType::RestRoom:
            if (const RoomData* room = hotels->GetRoomDataById(element->id)) {
                FillStatPanel(Tr("check_in_cost", "Check in cost").str(), icon(StatType::CheckInCost),
                              IntToFloat(room->checkInRewards), 1);
                FillStatPanel(Tr("check_out_cost", "Check out cost").str(), icon(StatType::CheckOutCost),
                              IntToFloat(room->checkoutReward), 1);
                FillStatPanel(Tr("order_wait_time", "Order wait time").str(), icon(StatType::Patience),
                              IntToFloat(room->ordersWaitTime), 2);
            }
            break;
    }

    const ItemData* item = element->Item();
    if (upgradable && item) {
        // All three tables are asked for the step that starts at the present level, as
        // OnClickUpgrade does for the prices, so the price shown is the price charged.
        const int coins = UpgradeFrom(item->upgradePrices, level);
        const int gems = UpgradeFrom(item->upgradeGem, level);
        const int minutes = UpgradeFrom(item->upgradeDuration, level);
        if (coinText) coinText->SetText(std::to_string(coins));
        if (gemText) gemText->SetText(std::to_string(gems));
        Show(gemUpgradePanel, gems > 0);
        if (durationText) {
            durationText->SetText(
                Tr("duration", "Duration").str() + " " +
                (data.HaveUnlockInstantUpgrade() ? std::string("0:00:00") : Utils::FormatTime(minutes)));
        }
        // The table is in minutes and an element's `waitTime` in seconds: 30 minutes become 1800,
        // the full length of the wait bar.
        maxWaitTime = float(minutes * 60);
        Show(arrowUpgrade, true);
        if (nextItemImage) nextItemImage->object().SetActive(true);
        if (currentItemImage) currentItemImage->sprite = element->SpriteAt(level);
        if (nextItemImage) nextItemImage->sprite = element->SpriteAt(level + 1);
    } else {
        Show(gemUpgradePanel, false);
        if (durationText) durationText->SetText("");
        // Zero makes OnUpdate leave the bar and countdown alone, which also keeps it from dividing
        // by zero.
        maxWaitTime = 0;
        Show(arrowUpgrade, false);
        if (nextItemImage) nextItemImage->object().SetActive(false);
        if (currentItemImage) currentItemImage->sprite = element->SpriteAt(level);
    }
    for (const Ref<UpgradeElement>& listed : elements) {
        if (listed) listed->Select(listed->elementID == elementID);
    }
    const bool delivering = element->waitTime > 0;
    if (upgradable && deliverText) {
        deliverText->SetText(delivering ? Tr("upgrading_des", "Item is being delivered")
                                        : Tr("to_be_upgrade_des", "Item will be delivered in"));
    }
    // Exactly one of these three groups is on: buy, finish early, or done.
    Show(upgradeBtnPanel, upgradable && !delivering);
    Show(upgradeBtnFinishPanel, upgradable && delivering);
    Show(upgradeBtnDonePanel, !upgradable);
    Show(upgradeBackground, upgradable);
    // After the groups: a button that is switched off is made interactable again by its press effect.
    SetUsable(upgradeBtn.get(), upgradable);
    if (gemTextFinish) {
        gemTextFinish->SetText(Tr("finish", "Finish").str() + " " + std::to_string(FinishPrice(element->waitTime)));
    }
    const Ref<AdsController> ads = AdsController::Instance();
    // The offer needs a running delivery as well as a ready video, since its reward is time off
    // the wait. Each redraw that shows it is tracked.
    const bool video = ads && ads->IsRewardVideoAdsReady() && ads->CanShowAds(adsName) && delivering;
    Show(watchAdButton, video);
    if (video) FirebaseServiceController::TrackAdShow(adsName);
    // Fills the countdown and bar now, so they do not keep the previous element's values for a
    // frame.
    OnUpdate();
}

// Fills the next free row with one stat: its value now, its value after the upgrade, and both as
// bars. With no free row or an empty table it does nothing.
void UpgradePanelState::FillStatPanel(const std::string& statText, const Sprite* sprite,
                                      const std::vector<float>& stats, int statTypeIndex) {
    StatRow* row = nullptr;
    for (StatRow& candidate : statRows) {
        if (candidate.statPanel && !candidate.statPanel->activeSelf()) {
            row = &candidate;
            break;
        }
    }
    if (!row || stats.empty()) return;
    const int level = shownLevel, top = shownMaxLevel;
    const bool upgradable = level < top;
    // Level n is at index n - 1, so at(level) is the next level's value. Clamping lets a short
    // table repeat its end: index 3 of {10, 20, 40} reads 40.
    const auto at = [&stats](int index) { return stats[std::size_t(std::clamp(index, 0, int(stats.size()) - 1))]; };
    row->statPanel->SetActive(true);
    if (row->statText) row->statText->SetText(statText);
    if (row->icon) row->icon->sprite = sprite;
    if (row->currentBar && statTypeIndex >= 0 && statTypeIndex < int(progressSprites.size())) {
        row->currentBar->sprite = progressSprites[std::size_t(statTypeIndex)];
    }
    Show(row->upgradeValueArrow, upgradable);
    if (row->upgradeValueText) row->upgradeValueText->object().SetActive(upgradable);
    if (row->currentValueText) row->currentValueText->SetText(General(at(level - 1)));
    float current = 0, next = 0;
    bool mirrored = false;
    if (!upgradable) {
        // At the highest level the larger of the first and present values is the full bar, which
        // serves both directions: {10, 20, 40} gives 40/40 = 1 and {8, 6, 4} gives 4/8 = 0.5. The
        // upgrade bar stays at 0.
        const float best = std::max(at(0), at(level - 1));
        current = best > 0 ? at(level - 1) / best : 0;
    } else {
        if (row->upgradeValueText) row->upgradeValueText->SetText(General(at(level)));
        // The first value against the one at the highest level tells the direction. Rising {10,
        // 20, 40} at level 1 of 3 fills the current bar to 10/40 = 0.25 and the upgrade bar to
        // 20/40 = 0.5.
        if (at(0) <= at(top - 1)) {
            const float last = stats.back();
            current = last != 0 ? at(level - 1) / last : 0;
            next = last != 0 ? at(level) / last : 0;
        } else {
            // Falling values, such as work times: the shorter the better.
            current = at(0) != 0 ? at(level) / at(0) : 0;
            // Here the upgrade bar holds the present value and the current bar the next one, both
            // as shares of the first. {8, 6, 4} at level 1 gives 8/8 = 1 and 6/8 = 0.75, so the
            // gap between them is what the upgrade takes off.
            next = at(0) != 0 ? at(level - 1) / at(0) : 0;
            mirrored = true;
        }
    }
    if (row->currentBar) row->currentBar->fillAmount = std::clamp(current, 0.f, 1.f);
    if (row->upgradeBar) row->upgradeBar->fillAmount = std::clamp(next, 0.f, 1.f);
    // Set for both directions, because a row is reused and may still be flipped from the stat it
    // showed before.
    if (row->upgradeBarGraphic) row->upgradeBarGraphic->scale = Vec2{mirrored ? -1.f : 1.f, 1};
}

// The bar fills as the wait runs down: 600 seconds left of 1800 give 1 - 1/3, about 0.67. The
// clamp covers a wait longer than the full length.
void UpgradePanelState::OnUpdate() {
    if (!currentElement || currentElement->waitTime <= 0 || maxWaitTime <= std::numeric_limits<float>::min()) return;
    if (waitTime) waitTime->SetText(Utils::FormatTimeSecond(int(std::floor(currentElement->waitTime))));
    if (waitBar) waitBar->fillAmount = std::clamp(1 - currentElement->waitTime / maxWaitTime, 0.f, 1.f);
}

// The level is read again from the saved data and the wait is checked, so a tap on an outdated
// display neither charges for a level beyond the highest nor starts a second delivery.
void UpgradePanelState::OnClickUpgrade() {
    if (isLeaving || !currentElement) return;
    const ItemData* item = currentElement->Item();
    DataController& data = *DataController::Instance();
    const int level = data.GetItemLevel(currentElement->id);
    if (!item || level >= currentElement->MaxLevel() || currentElement->waitTime > 0) return;
    const int coins = UpgradeFrom(item->upgradePrices, level);
    const int gems = UpgradeFrom(item->upgradeGem, level);
    // Gems come first: a lack of them leads to the shop before a lack of coins is looked at.
    // Nothing has been spent by then.
    if (data.Gem() < gems) return OpenShop(Shop());
    if (data.Coin() < coins) {
        if (!noCoinPanelTemplate) return;
        // Placed beside this screen rather than inside it, when there is a parent to hold it.
        Object& parent = object().parent() ? *object().parent() : object();
        NoCoinPanel& panel = InstantiateUnder(parent, noCoinPanelTemplate).Need<NoCoinPanel>();
        // The popup may answer after this screen is gone, so its callback holds a reference that
        // it can test.
        const Ref<UpgradePanelState> self = this;
        panel.SetPopup(
            [self] {
                // Starts the delivery without charging anything here, unlike the direct path
                // below. The popup is told the missing coins, such as 200 for a price of 500 with
                // 300 in hand, and the gem price.
                if (self) self->Upgrade();
            },
            coins - data.Coin(), "upgrade_cost", {}, Tr("upgrade", "Upgrade").str(), gems);
        return;
    }
    SpendCoins(coins);
    SpendGems(gems);
    FirebaseServiceController::LogCoinSpend("upgrade_cost", coins);
    FirebaseServiceController::LogGemSpend("upgrade_cost", gems);
    Upgrade();
}

// Expects the price to be settled. The redraw at the end swaps the buy group for the finish group
// once the element has a wait.
void UpgradePanelState::Upgrade() {
    if (!currentElement) return;
    currentElement->Upgrade();
    Announce(YarroMessageType::OnProgressingMission, {MissionId::UPGRADE_STARTED, 1});
    OnClickElement(currentElement->elementID);
}

void UpgradePanelState::OnClickFinish() {
    if (isLeaving || !currentElement || currentElement->waitTime <= 0) return;
    // Taken before the wait is cleared, since the price depends on it.
    const int price = FinishPrice(currentElement->waitTime);
    if (DataController::Instance()->Gem() < price) return OpenShop(Shop());
    SpendGems(price);
    // Ends the wait for the countdown, and makes a second tap fail the check at the top, so the
    // gems are not charged twice.
    currentElement->waitTime = 0;
    Start(DelayFinish(price));
}

// The redraw reads the saved level, so the short pause gives the countdown time to notice the zero
// first. The price comes as an argument because the wait it was worked out from is gone.
Routine UpgradePanelState::DelayFinish(int price) {
    co_await Milliseconds{34};
    if (currentElement) OnClickElement(currentElement->elementID);
    FirebaseServiceController::LogGemSpend("upgrade_finishtime", price);
}

void UpgradePanelState::OnClickWatchAd() {
    if (isLeaving || !currentElement) return;
    const Ref<AdsController> ads = AdsController::Instance();
    if (!ads) return Log::Warning("No ad manager: the delivery cannot be shortened");
    // A video can outlast the screen, so the callback tests its reference before it gives the
    // reward.
    const Ref<UpgradePanelState> self = this;
    ads->ShowVideoReward([self] {
        if (self) self->OnUserEarnReward();
    });
}

void UpgradePanelState::OnUserEarnReward() {
    if (running()) Start(DelayEarnReward());
}

// Shortens the wait first and redraws after it, so the finish price and the bar show the new time.
Routine UpgradePanelState::DelayEarnReward() {
    co_await RealSeconds{0.1};
    if (!currentElement) co_return;
    currentElement->ReduceTimeUpgrade();
    OnClickElement(currentElement->elementID);
}

void UpgradePanelState::OnClickVIP() {
    if (const auto bar = CurrencyState::Find(); bar && bar->popUpVipMember) bar->popUpVipMember->SetActive(true);
}

void UpgradePanelState::OnClickClose() {
    if (isLeaving) return;
    // Set before the routine starts, so a second tap cannot start another exit. OnEnable clears it
    // for the next visit.
    isLeaving = true;
    Start(Leave());
}

Routine UpgradePanelState::Leave() {
    if (Animator* animator = object().Get<Animator>()) animator->Play("Disappear");
    // Leaves the closing animation time to play before the state change takes the screen away.
    co_await RealSeconds{CLOSE_SECONDS};
    // OnDisable leaves the bar mode too, so leaving it twice must stay harmless.
    barMode.Leave();
    // Nonzero returns to the play panel; zero goes to the machine's state at index 0.
    if (shouldCloseToPlayPanel != 0) {
        machine().ChangeState("PlayPanelState");
    } else {
        machine().ChangeState(0);
    }
}

}  // namespace corvessa
