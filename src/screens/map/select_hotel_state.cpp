/*
 * Runs the hotel map: which hotels are open, how far each has been played, and the coin bonus with
 * its cooldown. `OnEnable` notes the lobby's world and lets `Init` fill each hotel's parts, which
 * are found by name under the hotel's object. Hotels that are cooling down get a routine that
 * updates their timer each frame until the map is disabled. Choosing an open hotel sets the
 * current level and leaves the world change to the lobby, while a locked one only toggles its info
 * bubble. Hotel ids count from 1, but the lists are indexed from 0.
 */
#include "screens/map/select_hotel_state.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "core/save/data_controller.h"
#include "core/utils.h"
#include "engine/motion/tween.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/map/hotel_map_lobby.h"
#include "widgets/currency/currency_state.h"
#include "widgets/effects/button_effect.h"
#include "widgets/lobby_link.h"

namespace corvessa {
namespace {

/// The reputation event of hotel h has this id.
constexpr int REPUTATION_EVENT_BASE = 300000;

// Accepts null so that callers can pass the result of `Part` directly, even for a hotel that lacks
// the part.
void Show(Object* part, bool shown) {
    if (part) part->SetActive(shown);
}

/// The hotel's reputation event has begun for this player and is not over.
bool ReputationRunning(int hotelId) {
    const auto data = DataController::Find();
    if (!data) return false;
    const auto& events = data->gameData.eventProgresses;
    const auto found = std::ranges::find(events, REPUTATION_EVENT_BASE + hotelId, &EventProgress::id);
    // An event without a progress entry counts as not begun. Hotel 2 is looked up under id 300002.
    return found != events.end() && !found->isDone;
}

/// What a locked hotel's bubble says.
Phrase LockedInfo(int hotelId) {
    const auto config = HotelDataController::Instance();
    const HotelData* previous = config->GetHotelDataById(hotelId - 1);
    // A hotel that has levels names the hotel before it and the number of levels to pass there.
    // Without levels no progress would open it, so the text says that it is still being built.
    if (previous && LevelDataController::Instance()->GetTotalHotelLevels(hotelId) > 0) {
        return Tr("map_locked_info", "Pass {0} levels in {1} to open this hotel.")
            .With(previous->requirement, previous->hotelName);
    }
    return Tr("map_coming_info", "This hotel is still being built. It opens soon!");
}

}  // namespace

bool SelectHotelState::IsHotelReady(int hotelId) {
    if (hotelId == 1) return true;
    const auto levels = LevelDataController::Instance();
    // A hotel whose levels are not there yet would lead the lobby to a level that does not exist.
    return hotelId > 1 && levels->GetTotalHotelLevels(hotelId) > 0 && levels->IsReadyToChangeWorld(hotelId - 1);
}

void SelectHotelState::OnEnable() {
    // Must come before `Init`, which marks the selected hotel by this value.
    worldIndex = LobbyLink::Instance().worldIndex;
    barMode.Enter("CoinState");
    Init();
    // No bubble has index −1, so this closes all of them.
    CloseAllInfo(-1);
}

void SelectHotelState::OnDisable() {
    if (auto* lobby = FindHotelMapLobby()) lobby->SetNotiMap();
    // The countdowns write to labels of this map, so they stop with it. `Init` starts them afresh
    // from the stored time at the next opening.
    StopAllRoutines();
    countDowns.clear();
    // However the map was closed, the bar gets back what it showed before.
    barMode.Leave();
}

// Returns null for an id out of range, an empty slot or a name that is not found, which lets
// callers treat a missing part as optional.
Object* SelectHotelState::Part(int idMap, std::string_view name) const {
    if (idMap < 1 || idMap > int(hotels.size()) || !hotels[std::size_t(idMap - 1)]) return nullptr;
    return hotels[std::size_t(idMap - 1)]->Find(name);
}

Label* SelectHotelState::CountDownLabel(int idMap) const {
    return idMap >= 1 && idMap <= int(TextTimeCountDown.size()) ? TextTimeCountDown[std::size_t(idMap - 1)].get()
                                                                : nullptr;
}

Label* SelectHotelState::AmountLabel(int idMap) const {
    return idMap >= 1 && idMap <= int(TextCoinBonus.size()) ? TextCoinBonus[std::size_t(idMap - 1)].get() : nullptr;
}

void SelectHotelState::Init() {
    const auto config = HotelDataController::Instance();
    const auto levels = LevelDataController::Instance();
    IHotelMapLobby* lobby = FindHotelMapLobby();
    const bool reputation = lobby && lobby->HasReputationEvent();
    for (int h = 1; h <= int(hotels.size()); ++h) {
        if (!hotels[std::size_t(h - 1)]) continue;
        const HotelData* hotel = config->GetHotelDataById(h);
        // Each hotel is first set to a common look and then adjusted below. `Init` runs at every
        // opening, so whatever one branch changes has to be put back here or in the other branch.
        Show(Part(h, "LevelText"), true);
        Show(Part(h, "Lock"), false);
        Show(Part(h, "Completed"), false);
        Object* banner = Part(h, "Banner");
        Image* bannerImage = banner ? banner->Get<Image>() : nullptr;
        if (bannerImage) bannerImage->material = Material::Normal;
        if (Label* name = banner && banner->ChildCount() > 0 ? banner->Child(0).Get<Label>() : nullptr) {
            name->SetText(hotel ? hotel->hotelName : std::string());
        }

        const bool selected = h == worldIndex;
        Show(Part(h, "Selection"), selected);
        Show(Part(h, "Cano"), selected);
        if (bannerImage) bannerImage->sprite = selected ? bannerOn : bannerOff;

        if (IsHotelReady(h)) {
            int total = levels->GetTotalHotelLevels(h);
            const int done = levels->GetLatestLevelDoneByHotel(h);
            // Until the requirement for the next hotel is met, it serves as the goal. With 60
            // levels and a requirement of 40, 25 done reads 25/40 and 45 done reads 45/60.
            if (hotel && done < hotel->requirement) total = hotel->requirement;
            if (auto* text = Part(h, "LevelText"); text && text->Get<Label>()) {
                text->Get<Label>()->SetText(fmt::format("{}/{}", done, total));
            }
            // A hotel that has opened since the map was last filled loses its lock's look.
            Show(Part(h, "LevelBg"), true);
            Show(Part(h, "Mask"), false);
            Show(Part(h, "CoinBonus"), true);
            // What the button says is what it pays.
            if (Label* amount = AmountLabel(h)) amount->SetText(std::to_string(int(config->coinBonus)));
            // Compares with the goal chosen above. A hotel still short of its requirement is never
            // marked completed, because its goal is then larger than `done`.
            Show(Part(h, "Completed"), done == total);
            SetStateButtonBonus(h);
        } else {
            Show(Part(h, "Lock"), true);
            // Undoes the selection set above, so a locked hotel is not marked even when it is the
            // lobby's world.
            Show(Part(h, "Selection"), false);
            Show(Part(h, "Cano"), false);
            if (bannerImage) bannerImage->material = materialGray;
            Show(Part(h, "LevelText"), false);
            Show(Part(h, "LevelBg"), false);
            Show(Part(h, "Mask"), true);
            Show(Part(h, "CoinBonus"), false);
            if (h <= int(arrayInfo.size()) && arrayInfo[std::size_t(h - 1)]) {
                if (auto* text = arrayInfo[std::size_t(h - 1)]->GetInChildren<Label>()) text->SetText(LockedInfo(h));
            }
        }
        Show(Part(h, "Reputation"), reputation && ReputationRunning(h));
    }
}

// `index` is the position in `arrayInfo`, one less than the hotel id; that bubble is left as it
// is.
void SelectHotelState::CloseAllInfo(int index) {
    for (int i = 0; i < int(arrayInfo.size()); ++i) {
        if (i != index && arrayInfo[std::size_t(i)]) arrayInfo[std::size_t(i)]->SetActive(false);
    }
}

void SelectHotelState::SetBonusButton(Object& button, bool enabled) {
    SetButtonUsable(button, enabled);
}

// Shows either the amount with a usable button or the timer with a disabled one, according to the
// time left.
void SelectHotelState::SetStateButtonBonus(int idMap) {
    Object* button = Part(idMap, "CoinBonus");
    if (!button) return;
    const bool cooling = HotelDataController::Instance()->getTimeCountDown(idMap) > 0;
    SetBonusButton(*button, !cooling);
    Show(button->Find("CompletedEffect"), !cooling);
    if (Label* countDown = CountDownLabel(idMap)) countDown->object().SetActive(cooling);
    if (Label* amount = AmountLabel(idMap)) amount->object().SetActive(!cooling);
    if (cooling) StartCountDown(idMap);
}

void SelectHotelState::StartCountDown(int idMap) {
    if (countDowns.size() < hotels.size()) countDowns.resize(hotels.size());
    // The index is not checked here. Callers have already found a part through `Part(idMap, ...)`,
    // which proves that the id lies between 1 and the number of hotels.
    RoutineHandle& running = countDowns[std::size_t(idMap - 1)];
    // Stops the hotel's earlier routine, so that no two of them drive the same timer.
    running.Stop();
    running = Start(CountDownBonus(idMap));
}

Routine SelectHotelState::CountDownBonus(int idMap) {
    const auto config = HotelDataController::Instance();
    while (true) {
        // Read anew each frame instead of being counted down here, so the timer follows the stored
        // start time.
        const double left = config->getTimeCountDown(idMap);
        if (left <= 0) {
            if (Object* button = Part(idMap, "CoinBonus")) SetBonusButton(*button, true);
            if (Label* countDown = CountDownLabel(idMap)) countDown->object().SetActive(false);
            if (Label* amount = AmountLabel(idMap)) amount->object().SetActive(true);
            co_return;
        }
        if (Label* countDown = CountDownLabel(idMap)) {
            const auto seconds = float(left);
            countDown->SetText(fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(seconds), Utils::GetMinutes(seconds),
                                           Utils::GetSeconds(seconds)));
        }
        co_await NextFrame{};
    }
}

void SelectHotelState::btnBonusCoin_Onclick(int idMap) {
    Object* button = Part(idMap, "CoinBonus");
    const auto config = HotelDataController::Instance();
    // The map's tutorial calls this without going through the button, which is off while the cooldown runs.
    if (!button || config->getTimeCountDown(idMap) > 0) return;
    SetBonusButton(*button, false);
    Show(button->Find("CompletedEffect"), false);
    // Stored before the countdown starts, because the routine ends and enables the button again as
    // soon as it reads no time left.
    config->SetTimeStartCountDownBonus(idMap, Utils::Now());
    Label* amount = AmountLabel(idMap);
    if (Label* countDown = CountDownLabel(idMap)) countDown->object().SetActive(true);
    // The coins fly from the amount label, or from the button where there is none. The position is
    // taken before the label is hidden.
    const Vec2 from = amount ? amount->object().WorldPosition() : button->WorldPosition();
    if (amount) amount->object().SetActive(false);
    StartCountDown(idMap);
    const int coins = int(config->coinBonus);
    if (const auto bar = CurrencyState::Find()) bar->IncreaseCoinEffect(from, coins);
    DataController::Instance()->AddCoin(coins);
}

Async SelectHotelState::OnClickChangeWorld(int index) {
    // The tapped hotel's own bubble is spared, so that the toggle below can close it on a second
    // tap. Closing it here would make that tap open it again.
    CloseAllInfo(index - 1);
    if (index < 1 || index > int(hotels.size())) co_return;
    if (!IsHotelReady(index)) {
        if (index <= int(arrayInfo.size()) && arrayInfo[std::size_t(index - 1)]) {
            Object& info = *arrayInfo[std::size_t(index - 1)];
            info.SetActive(!info.activeSelf());
        }
        co_return;
    }
    // Ignores another choice made too soon after the last accepted one. Taps on locked hotels
    // return earlier and do not touch the time stamp.
    if (Time::Now() - timeStamp < CHANGE_GUARD_SECONDS) co_return;
    const auto levels = LevelDataController::Instance();
    // Set before the lobby is called, so the current level already belongs to the chosen hotel
    // when the change begins.
    levels->currentLevel = levels->GetLatestLevelByHotel(index);
    timeStamp = Time::Now();
    if (auto* lobby = FindHotelMapLobby()) lobby->ChangeWorldWithDelay(index);
    // The bar keeps the map's mode for this wait, which gives the fog time to cover the map before
    // the bar changes.
    co_await Milliseconds{FOG_MILLISECONDS};
    barMode.Leave();
}

Async SelectHotelState::OnClickClose() {
    if (auto* lobby = FindHotelMapLobby()) {
        lobby->ChangeStateWithFogEffect("EmptyState");
    } else {
        // Without a lobby there is no fog to close under.
        machine().ChangeState(0);
    }
    // The wait applies without a lobby too; in that case the state has already changed.
    co_await Milliseconds{FOG_MILLISECONDS};
    barMode.Leave();
}

void SelectHotelState::SwipeMap(bool leftToRight) {
    if (!hotelScrollView) return;
    // The tween outlives this call, so its callback holds its own reference and tests it at every
    // step.
    const Ref<ScrollView> scroll = hotelScrollView;
    // Moves the position from 0 to 1, or from 1 to 0 when `leftToRight` is false, whatever the
    // list's position was before.
    tween::Value(*this, leftToRight ? 0 : 1, leftToRight ? 1 : 0,
                 {.seconds = SWIPE_SECONDS, .delay = SWIPE_DELAY, .clock = TimeBase::Real}, [scroll](double value) {
                     if (scroll) scroll->SetHorizontalPosition(float(value));
                 });
}

}  // namespace corvessa
