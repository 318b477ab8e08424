#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "widgets/currency/bar_mode.h"
#include "widgets/popup_queue/queue_popup.h"

namespace corvessa {

/// Announces a hotel that the player has just reached. The lobby opens it through the popup queue, when the level to
/// play is the first of a hotel that its world does not show yet.
class NewHotelState : public State {
public:
    static constexpr int CLOSE_MILLISECONDS = 150;

    /// The queue's holder that opened the panel, or none; it goes when the panel closes.
    Ref<PopupHolder> popupHolder;
    Ref<Image> hotelImage;
    /// A picture a hotel, at index hotel id − 1.
    std::vector<const Sprite*> hotelSprites;
    Ref<Label> description, hotelName;

    /// The hotel reached: that of the level to play, which the lobby found at the hotel's first level. The world's
    /// hotel where there is no such level.
    static int ReachedHotel();

    void OnEnable() override;
    void OnDisable() override;
    Async OnClickNext();

private:
    BarMode barMode;
    bool isLeaving = false;
};

/// Tells the player that the newest hotel has no more levels for now. Opened by the lobby through the popup queue.
class ComingSoonState : public State {
public:
    static constexpr int CLOSE_MILLISECONDS = 250;

    Ref<PopupHolder> popupHolder;

    void OnEnable() override;
    void OnDisable() override;
    Async OnClickOk();

private:
    BarMode barMode;
    bool isLeaving = false;
};

}  // namespace corvessa
