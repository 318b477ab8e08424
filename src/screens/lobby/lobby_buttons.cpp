// The lobby's buttons, the gates that keep features closed until enough levels are passed, and the badges.

#include <algorithm>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/scenes/scene_controller.h"
#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "liveops/events/events_controller.h"
#include "liveops/vip/vip_member_data.h"
#include "online/account/account_transaction_controller.h"
#include "screens/lobby/lobby_state.h"
#include "screens/lock/lock_feature_panel.h"
#include "screens/upgrades/upgrade_panel_state.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"

namespace corvessa {
namespace {

constexpr int MISSION_PASSED = 23;
/// A side bar scrolls once it holds more buttons than this.
constexpr int SIDE_BAR_ROOM = 2;

// The total of passed levels, against which the gates in this file are compared.
int Passed() {
    return LevelDataController::Instance()->GetCurrentTotalPassedLevel();
}

// Counts only the buttons that are switched on: with 2 the arrows and backdrop are hidden and the
// bar stays fixed, with 3 they appear and it scrolls. The parts may be null, but without a bar or
// its content nothing is changed.
void ShowArrows(ScrollView* bar, Object* up, Object* down, Object* backdrop) {
    if (!bar || !bar->content) return;
    int active = 0;
    for (int child = 0; child < bar->content->object().ChildCount(); ++child) {
        if (bar->content->object().Child(child).activeSelf()) ++active;
    }
    const bool scrolls = active > SIDE_BAR_ROOM;
    for (Object* part : {up, down, backdrop}) {
        if (part) part->SetActive(scrolls);
    }
    bar->vertical = scrolls;
}

void PlayOn(Object* bar, std::string_view state) {
    if (!bar) return;
    if (Animator* animator = bar->Get<Animator>()) animator->Restart(state);
}

}  // namespace

// The cases are tried in order and the first that fits decides. A current level whose saved record
// stands at 1 goes to OpenEndGamePanel. Below PLAY_PANEL_PASSED the level's scene is loaded
// straight away. After that an upgrade hint not yet seen opens the upgrades, and only when there
// is none does the play panel open.
void LobbyState::OnClickPlay() {
    const LevelData* level = LevelDataController::Instance()->currentLevel;
    if (!level) return;
    DataController& data = *DataController::Instance();
    if (const LevelState* saved = data.GetLevelById(level->chapter, level->id); saved && saved->level == 1) {
        OpenEndGamePanel();
        return;
    }
    if (Passed() < PLAY_PANEL_PASSED) {
        if (const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(level->chapter)) {
            // The scene's name is the hotel's scene name with the level's suffix added.
            SceneController::Instance()->LoadScene(hotel->sceneName + level->suffix, false);
        }
        return;
    }
    const auto advice = HotelDataController::Instance()->GetUpgradeProgress(level->chapter, level->id);
    const std::vector<int>& seen = data.gameData.tutorialsData;
    // A hint is remembered under the sum of item id and item level: item 120 at level 2 is looked
    // up as 122. Once that number is in the list, the hint no longer comes before the play panel.
    if (advice && std::ranges::find(seen, advice->itemId + advice->itemLevel) == seen.end()) {
        OpenUpgrades(true);
        return;
    }
    if (subStateMachine) subStateMachine->ChangeState("PlayPanelState");
}

void LobbyState::OnClickUpgrade() {
    OpenUpgrades(false);
}

void LobbyState::OpenUpgrades(bool closeToPlayPanel) {
    // Set before the state changes, so the panel already knows where to return when it opens.
    if (upgradePanel) upgradePanel->shouldCloseToPlayPanel = closeToPlayPanel ? 1 : 0;
    if (subStateMachine) subStateMachine->ChangeState("UpgradePanelState");
}

void LobbyState::OpenLockPanel(FeatureType feature) {
    if (!subStateMachine) return;
    // The lock state is entered first and then told which feature it stands for. The name has to
    // be the same in both calls, or the panel opens without its feature.
    subStateMachine->ChangeState("LockFeatureState");
    Object* state = subStateMachine->object().Find("LockFeatureState");
    if (auto* panel = state ? state->Get<LockFeaturePanel>() : nullptr) panel->Init(feature);
}

void LobbyState::OnClickShop() {
    // The shop lives on the second machine, so opening it does not replace the panel open on the
    // first.
    if (sub2StateMachine) sub2StateMachine->ChangeState("ShopPanel");
}

void LobbyState::OnClickSetting() {
    if (subStateMachine) subStateMachine->ChangeState("SettingState");
}

void LobbyState::OnClickChangeWorld() {
    if (Passed() < MAP_PASSED) {
        OpenLockPanel(FeatureType::Map);
        return;
    }
    ChangeStateWithFogEffect("SelectHotelState");
}

void LobbyState::OnClickDailyMission() {
    // With 22 levels passed the lock panel opens, with 23 the missions.
    if (Passed() < MISSION_PASSED) {
        OpenLockPanel(FeatureType::Mission);
    } else if (subStateMachine) {
        subStateMachine->ChangeState("DailyMissionState");
    }
}

void LobbyState::OnClickMarket() {
    if (Passed() < MARKET_PASSED) {
        OpenLockPanel(FeatureType::Market);
    } else if (subStateMachine) {
        subStateMachine->ChangeState("MarketState");
    }
}

// Null for a feature without an icon here, and also when the icon was not set, so callers have to
// check.
Object* LobbyState::FeatureIcon(FeatureType feature) {
    if (feature == FeatureType::Mission) return missionIcon.get();
    if (feature == FeatureType::Market) return marketIcon.get();
    return feature == FeatureType::Map ? switchWorldBtn.get() : nullptr;
}

void LobbyState::OnClickLogBtn() {
    const bool signedIn = AccountTransactionController::IsLoggedIn();
    // The prompt depends on the account: logout when signed in, login otherwise. An empty template
    // shows nothing.
    if (const Template& prompt = signedIn ? logoutTemplate : loginTemplate) Instantiate(prompt);
}

void LobbyState::OnCloseAllSubState() {
    if (subStateMachine) subStateMachine->ChangeState(0);
}

void LobbyState::OpenEndGamePanel() {
    Log::Info("{}", END_OF_GAME_LOG);
}

void LobbyState::SetUIActive(bool isActive) {
    // The side buttons are brought up to date before the bars move, so a bar slides in with the
    // right buttons. This happens on hiding too.
    CheckForFreeGem();
    CheckForSubscription();
    if (facebookBtn) facebookBtn->SetActive(!AccountTransactionController::IsLoggedIn());
    if (isActive) {
        AnimShow();
    } else {
        AnimHide();
    }
}

void LobbyState::AnimShow() {
    // The side bars are scroll views and the other two plain objects, so they are brought to one
    // type here. PlayOn skips those that are null.
    for (Object* bar : {leftSideBtns ? &leftSideBtns->object() : nullptr,
                        rightSideBtns ? &rightSideBtns->object() : nullptr, topSideBtns.get(), botSideBtns.get()}) {
        PlayOn(bar, "Appear");
    }
}

void LobbyState::AnimHide() {
    for (Object* bar : {leftSideBtns ? &leftSideBtns->object() : nullptr,
                        rightSideBtns ? &rightSideBtns->object() : nullptr, topSideBtns.get(), botSideBtns.get()}) {
        PlayOn(bar, "Disappear");
    }
}

void LobbyState::CheckForSubscription() {
    if (subscribeBtn) {
        // Both must hold: no subscription yet, and enough levels passed.
        subscribeBtn->SetActive(!DataController::Instance()->gameData.hasSubscribe && Passed() >= SIDE_BUTTONS_PASSED);
    }
}

void LobbyState::CheckForFreeGem() {
    if (freeGemBtn) freeGemBtn->SetActive(Passed() >= SIDE_BUTTONS_PASSED);
}

void LobbyState::OnClickFreeGem() {
    if (subStateMachine) subStateMachine->ChangeState("FreeGemState");
}

void LobbyState::OnClickSubscribe() {
    if (subStateMachine) subStateMachine->ChangeState("SubscribeState");
}

void LobbyState::OnClickVIP() {
    if (const auto bar = CurrencyState::Find(); bar && bar->popUpVipMember) bar->popUpVipMember->SetActive(true);
}

bool LobbyState::IsVipOffered() {
    DataController& data = *DataController::Instance();
    // The offer starts when the record of chapter 2, level 15 stands at 1, and ends when the
    // instant upgrade is unlocked. No record means no offer.
    const LevelState* gate = data.GetLevelById(2, 15);
    return gate && gate->level == 1 && !data.HaveUnlockInstantUpgrade();
}

void LobbyState::CheckShowIconVip() {
    if (!vipIcon) return;
    const bool offered = IsVipOffered();
    vipIcon->SetActive(offered);
    // The old countdown is stopped first. This method runs again on each purchase message, and
    // without the stop several countdowns would write to the same text.
    vipCountDown.Stop();
    if (offered) vipCountDown = Start(CountDownSaleVipMember());
}

void LobbyState::Handle(const Message& message) {
    if (message.type == YarroMessageType::OnBuyIAP) CheckShowIconVip();
}

// Reads the time left anew on each frame instead of counting by itself. It ends when the time is
// used up or when there is no sale data. Then the tag and the parent of the text are hidden, while
// the icon itself is left as CheckShowIconVip set it.
Routine LobbyState::CountDownSaleVipMember() {
    while (true) {
        const auto sale = VipMemberData::Find();
        const float left = sale ? float(sale->timeCountDown) : 0.f;
        if (left <= 0) break;
        if (textCountDownVip) {
            textCountDownVip->SetText(FillPlaceholders(
                "{0:D2}:{1:D2}:{2:D2}", {std::to_string(Utils::GetHours(left)), std::to_string(Utils::GetMinutes(left)),
                                         std::to_string(Utils::GetSeconds(left))}));
        }
        if (tagVipIcon) tagVipIcon->SetActive(true);
        co_await NextFrame{};
    }
    if (tagVipIcon) tagVipIcon->SetActive(false);
    if (textCountDownVip && textCountDownVip->object().parent()) textCountDownVip->object().parent()->SetActive(false);
}

// Looks at both bars four times a second, since the number of visible buttons changes at several
// places. The loop has no end of its own and runs until the routine is stopped.
Routine LobbyState::SetArrowActive() {
    co_await RealSeconds{0.1};
    while (true) {
        ShowArrows(leftSideBtns.get(), leftSideArrowUp.get(), leftSideArrowDown.get(), leftSideBg.get());
        ShowArrows(rightSideBtns.get(), rightSideArrowUp.get(), rightSideArrowDown.get(), rightSideBg.get());
        co_await RealSeconds{0.25};
    }
}

Routine LobbyState::CheckForMissionActive() {
    // The gate is read once, after the wait, so a later change in passed levels shows only when
    // this routine runs again.
    co_await RealSeconds{0.5};
    // The button's own part, `DailyMissionLobby`, gives it its look; only its press effect is switched here.
    if (ButtonEffect* effect = missionIcon ? missionIcon->GetInChildren<ButtonEffect>() : nullptr) {
        effect->IsEnable = Passed() >= MISSION_PASSED;
    }
}

Routine LobbyState::CheckForMapActive() {
    co_await RealSeconds{0.5};
    if (!switchWorldBtn) co_return;
    // The same threshold as in OnClickChangeWorld; the two have to agree, or the button's look
    // would contradict what a click does.
    const bool open = Passed() >= MAP_PASSED;
    SetButtonLook(*switchWorldBtn, open);
    // The unlock text and the name exclude each other: one shows while the map is closed, the
    // other once it is open.
    if (textLevelUnlockMap) textLevelUnlockMap->object().SetActive(!open);
    if (Object* name = switchWorldBtn->Find("txtName")) name->SetActive(open);
}

Routine LobbyState::CheckForMarketActive() {
    co_await RealSeconds{0.5};
    if (!marketIcon) co_return;
    const bool open = Passed() >= MARKET_PASSED;
    SetButtonLook(*marketIcon, open);
    // The parent is switched, so whatever stands around the countdown goes with it. OnUpdate keeps
    // writing the text even while it is hidden.
    if (textTimeMarket && textTimeMarket->object().parent()) textTimeMarket->object().parent()->SetActive(open);
    if (textLevelUnlockMarket) textLevelUnlockMarket->object().SetActive(!open);
    if (Object* name = marketIcon->Find("txtName")) name->SetActive(open);
}

void LobbyState::OnUpdate() {
    // A press anywhere starts the idle time over, which is what holds back the hint in
    // CheckForInactive.
    if (Input::Instance().PointerWentDown()) inactiveTimeStamp = 0;
    if (textTimeMarket) textTimeMarket->SetText(Utils::FormatTimeSecond(int(Utils::timeCountDownNextDay())));
}

Routine LobbyState::CheckForInactive(int initStamp) {
    const int passed = Passed();
    // Both bounds are included: the hint is only for players from IDLE_HINT_FIRST to
    // IDLE_HINT_LAST passed levels.
    if (passed < IDLE_HINT_FIRST || passed > IDLE_HINT_LAST || !suggestPlayTut || !playBtn) co_return;
    while (true) {
        inactiveTimeStamp += Time::RealDelta();
        // With an initStamp of 3, the hint appears after more than 5 real seconds without a press.
        // It is made once under the play button, and the routine ends.
        if (inactiveTimeStamp > float(initStamp + 2)) {
            InstantiateUnder(playBtn->object(), suggestPlayTut).position = {};
            co_return;
        }
        co_await NextFrame{};
    }
}

void LobbyState::SetNotiMap() {
    if (!reputationNotiWorld) return;
    const LevelData* current = LevelDataController::Instance()->currentLevel;
    bool shown = false;
    // The badge stays off through chapter 1 up to level 12, and without a current level. From
    // level 13 on, and in later chapters, the hotels are checked.
    if (current && (current->chapter != 1 || current->id >= 13)) {
        const HotelDataController& hotels = *HotelDataController::Instance();
        const auto events = EventsController::Find();
        // Hotel numbers start at 1, and the search stops at the first hotel with something to
        // show. The hotel being shown is left out for its event only; its coin bonus still lights
        // the badge.
        for (int hotel = 1; hotel <= int(hotels.hotelsData().size()) && !shown; ++hotel) {
            // Another hotel's reputation event that has not ended, or a coin bonus ready to collect.
            const EventProgress* event =
                events ? events->GetEventProgressById(event_ids::REPUTATION_EVENT_BASE + hotel) : nullptr;
            shown = (event && hotel != worldIndex() && !event->isDone) ||
                    (hotels.getTimeCountDown(hotel) <= 0 && IsHotelReady(hotel));
        }
    }
    reputationNotiWorld->SetActive(shown);
}

}  // namespace corvessa
