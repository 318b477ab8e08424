#pragma once

#include "engine/runtime/object.h"

namespace corvessa {

/// The gated features of the lobby.
enum class FeatureType { Mission = 0, Market = 1, Map = 2, LuckyWheel = 3 };

// What the tutorials of the lobby and of the boosts reach. The screens that come later implement these; the
// tutorials find the one instance of each in the open scenes.

/// The lobby screen.
class ITutorialLobby {
public:
    virtual ~ITutorialLobby() = default;
    /// Its panel machine to its idle state.
    virtual void OnCloseAllSubState() = 0;
    virtual void OnClickDailyMission() = 0;
    virtual void OnClickMarket() = 0;
    virtual void OnClickChangeWorld() = 0;
    /// `missionIcon`, `marketIcon` or `switchWorldBtn`; null for any other feature.
    virtual Object* FeatureIcon(FeatureType feature) = 0;
    /// The fog covers the screen: a change of world or of panel is under way, and what lies beneath is out of reach.
    virtual bool IsFogShown() const = 0;
};

/// The hotel map panel.
class ITutorialHotelMap {
public:
    virtual ~ITutorialHotelMap() = default;
    virtual void btnBonusCoin_Onclick(int hotel) = 0;
    virtual void SwipeMap(bool leftToRight) = 0;
};

/// The lucky wheel's button in the lobby.
class ITutorialSpinItem {
public:
    virtual ~ITutorialSpinItem() = default;
    virtual void btnFreeSpin_Onclick() = 0;
};

/// The lucky wheel itself.
class ITutorialLuckyWheel {
public:
    virtual ~ITutorialLuckyWheel() = default;
    virtual void btnFreeSpin_Onclick() = 0;
};

/// An open reward panel.
class ITutorialRewardPanel {
public:
    virtual ~ITutorialRewardPanel() = default;
    virtual void OnClickReceiveReward() = 0;
};

/// The play panel, whose Play starts the level.
class ITutorialPlayPanel {
public:
    virtual ~ITutorialPlayPanel() = default;
    virtual void OnClickPlay() = 0;
};

}  // namespace corvessa
