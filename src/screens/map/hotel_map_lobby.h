#pragma once

#include <string>

namespace corvessa {

/// What the hotel map and its panels ask of the lobby screen, which implements this. They reach the one instance in
/// the open scenes, and do without it where there is none.
class IHotelMapLobby {
public:
    virtual ~IHotelMapLobby() = default;
    /// Swaps the shown world to that hotel's under the fog, which also closes the open panel, and runs the lobby's
    /// entry sequence again. Returns at once.
    virtual void ChangeWorldWithDelay(int hotelId) = 0;
    /// Switches the panel machine to the state of that name under the fog. Returns at once.
    virtual void ChangeStateWithFogEffect(std::string subState) = 0;
    /// Shows or hides the red dot on the map button.
    virtual void SetNotiMap() = 0;
    /// The lobby's scene runs reputation events, whose badges the map shows.
    virtual bool HasReputationEvent() const = 0;
};

/// The lobby of the open scenes, or null.
IHotelMapLobby* FindHotelMapLobby();

}  // namespace corvessa
