#pragma once

namespace corvessa {

/// What the gift features ask of the lobby screen, which implements it: to show or hide its subscribe button by the
/// record and the levels passed.
class ISubscriptionOffer {
public:
    virtual void CheckForSubscription() = 0;

protected:
    ~ISubscriptionOffer() = default;
};

/// Asks the lobby in the open scenes, if there is one, to check its subscribe button.
void CheckLobbySubscription();

}  // namespace corvessa
