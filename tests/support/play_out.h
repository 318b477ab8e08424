#pragma once

#include <string>

#include "engine/runtime/scenes.h"
#include "lab/bot.h"
#include "lab/driver.h"
#include "simulation/characters/customer_controller.h"

namespace corvessa {

/// Has the bot play the open level by taps until it is over, declining every second chance; returns "won" or "lost".
inline std::string PlayOut(Driver& driver, const BotStyle& style = {}) {
    BotResult result = PlayLevel(driver, style);
    while (result.outcome == "secondChance") {
        driver.Tap("Close");
        result = PlayLevel(driver, style);
    }
    return result.outcome;
}

/// The guests in the level's scene, whoever they are and wherever they stand.
inline int GuestsInScene() {
    return int(Scenes::Instance().Active().GetAllInChildren<CustomerController>().size());
}

}  // namespace corvessa
