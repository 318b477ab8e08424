/*
 * Runs the two panels that the popup queue opens about hotels: the newly reached hotel and the end
 * of the levels. Each fills or shows itself in `OnEnable` and takes over the currency bar through
 * its `BarMode`. The button plays the closing clip, gives the bar back, waits for the clip, and
 * then `Release` drops the queue's holder and returns the machine to its first state.
 */
#include "screens/map/new_hotel_state.h"

#include "core/config/hotel_data_controller.h"
#include "core/config/level_data_controller.h"
#include "engine/motion/animator.h"
#include "widgets/lobby_link.h"

namespace corvessa {
namespace {

void Play(Object& panel, std::string_view clip) {
    if (auto* animator = panel.Get<Animator>()) animator->Restart(clip);
}

/// Lets the queue move on, and goes back to the idle state.
void Release(const Ref<PopupHolder>& holder, StateMachine& machine) {
    if (holder) Destroy(holder->object());
    machine.ChangeState(0);
}

}  // namespace

int NewHotelState::ReachedHotel() {
    const auto levels = LevelDataController::Find();
    const LevelData* current = levels ? levels->currentLevel : nullptr;
    return current ? current->chapter : LobbyLink::Instance().worldIndex;
}

void NewHotelState::OnEnable() {
    isLeaving = false;
    Play(object(), "Appear");
    const int hotelId = ReachedHotel();
    const HotelData* hotel = HotelDataController::Instance()->GetHotelDataById(hotelId);
    const std::string name = hotel ? hotel->hotelName : std::string();
    // Hotel 2 uses `hotelSprites[1]`; an id without a picture keeps the one already there.
    if (hotelImage && hotelId >= 1 && hotelId <= int(hotelSprites.size())) {
        hotelImage->sprite = hotelSprites[std::size_t(hotelId - 1)];
    }
    if (hotelName) hotelName->SetText(name);
    if (description) {
        description->SetText(
            Tr("new_hotel_des",
               "Your hotel has reached unprecedented heights! It is time to expand your business . The "
               "{0} is waiting for you. Good luck!")
                .With(name));
    }
    barMode.Enter("");
}

void NewHotelState::OnDisable() {
    // Also covers a panel closed by other means than its button. After a button press `Leave` has
    // already run, so a second call must do no harm.
    barMode.Leave();
}

Async NewHotelState::OnClickNext() {
    // A second press during the wait would otherwise release the holder and change the state
    // twice.
    if (std::exchange(isLeaving, true)) co_return;
    Play(object(), "Disappear");
    barMode.Leave();
    co_await Milliseconds{CLOSE_MILLISECONDS};
    Release(popupHolder, machine());
}

void ComingSoonState::OnEnable() {
    isLeaving = false;
    Play(object(), "Appear");
    barMode.Enter("");
}

void ComingSoonState::OnDisable() {
    barMode.Leave();
}

Async ComingSoonState::OnClickOk() {
    if (std::exchange(isLeaving, true)) co_return;
    Play(object(), "Disappear");
    barMode.Leave();
    co_await Milliseconds{CLOSE_MILLISECONDS};
    Release(popupHolder, machine());
}

}  // namespace corvessa
