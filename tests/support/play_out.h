#pragma once

#include <string>

#include "lab/bot.h"
#include "lab/driver.h"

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

}  // namespace corvessa
