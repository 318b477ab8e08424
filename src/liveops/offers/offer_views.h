#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "engine/storage/localization.h"

namespace corvessa {

class PackController;
class FlashPackController;
class DailyPackController;
class WeekendPackController;
class StarterPackController;
class ProgressPackController;

/// How an offer popup looks: the pack it shows, its title and emblem, and which timer it carries.
struct OfferLook {
    std::string packId;
    Phrase title;
    std::string emblem;
    /// The lifetime countdown, or with `scarcity` the midnight countdown.
    bool countDown = true;
    /// The daily sale's counter of packs left.
    bool scarcity = false;
    /// Asks before closing.
    bool confirm = false;
};

/// An offer popup: the pack's contents, a price ribbon with the saving, the timer and a gold buy button whose row
/// credits the pack.
PackController& BuildOfferPopup(Object& parent, const OfferLook& look);
/// The popup as a template.
Template OfferPopupTemplate(OfferLook look);

/// The lobby's timed offers: the flash controller on `screen`, the starter, daily and weekend icons in `sideBar`.
struct LobbyOffers {
    FlashPackController* flash = nullptr;
    DailyPackController* daily = nullptr;
    WeekendPackController* weekend = nullptr;
    StarterPackController* starter = nullptr;
};
LobbyOffers BuildLobbyOffers(Object& screen, Object& sideBar);

/// A progress offer's icon, for the right side bar, to be given its offer with `Init`.
ProgressPackController& BuildProgressPackIcon(Object& sideBar);

}  // namespace corvessa
