#pragma once

#include <vector>

#include "engine/graphics/pen.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/state_machine.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "flow/tutorial/lobby_targets.h"
#include "widgets/currency/bar_mode.h"

namespace corvessa {

/// The hotel map: the lobby's panel that lists every hotel with its progress, its lock, its reputation badge and a
/// coin bonus that pays once per cooldown. A tap on a hotel that is open takes the lobby to that hotel's world; a tap
/// on a locked one says what opens it.
class SelectHotelState : public State, public ITutorialHotelMap {
public:
    /// Game seconds after a world change in which a tap on a hotel does nothing.
    static constexpr double CHANGE_GUARD_SECONDS = 1;
    /// Real time the fog takes to cover the screen.
    static constexpr int FOG_MILLISECONDS = 667;
    static constexpr float SWIPE_SECONDS = 2, SWIPE_DELAY = 0.25f;

    /// The hotel shown as selected: the lobby's world when the map opened.
    int worldIndex = 1;
    /// The banner of the selected hotel, and of the others.
    const Sprite* bannerOn = nullptr;
    const Sprite* bannerOff = nullptr;
    /// The banner's look on a locked hotel.
    Material materialGray = Material::Grey;
    /// One slot a hotel, at index hotel id − 1, with the children "LevelText", "LevelBg", "Lock", "Completed", "Banner"
    /// (whose first child is the name), "Selection", "Cano", "CoinBonus" (with "CompletedEffect"), "Mask" and
    /// "Reputation".
    std::vector<Ref<Object>> hotels;
    /// For each hotel: the coin bonus's cooldown and its amount.
    std::vector<Ref<Label>> TextTimeCountDown, TextCoinBonus;
    /// For each hotel: what opens it, shown while it is locked.
    std::vector<Ref<Object>> arrayInfo;
    Ref<ScrollView> hotelScrollView;
    /// Game time of the last world change started here.
    double timeStamp = 0;

    /// Hotel 1, or a hotel whose predecessor is passed up to its requirement. A hotel without levels is not open.
    static bool IsHotelReady(int hotelId);

    /// Fills every slot from the record.
    void Init();
    /// Hides every information bubble but the one at `index`; all of them for a negative index.
    void CloseAllInfo(int index);
    /// Shows the hotel's coin bonus as ready, or counting down.
    void SetStateButtonBonus(int idMap);
    Routine CountDownBonus(int idMap);
    /// Pays the hotel's coin bonus and starts its cooldown. Does nothing while the cooldown runs.
    void btnBonusCoin_Onclick(int idMap) override;
    Async OnClickChangeWorld(int index);
    Async OnClickClose();
    /// Scrolls the whole list across, after a moment, in real time.
    void SwipeMap(bool leftToRight) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Object* Part(int idMap, std::string_view name) const;
    Label* CountDownLabel(int idMap) const;
    Label* AmountLabel(int idMap) const;
    void StartCountDown(int idMap);
    static void SetBonusButton(Object& button, bool enabled);

    std::vector<RoutineHandle> countDowns;
    BarMode barMode;
};

}  // namespace corvessa
