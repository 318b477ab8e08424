#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// What a campaign plays, and how.
struct CampaignOptions {
    /// One hotel's levels; 0 for every hotel's, one after another, as a player comes to them.
    int hotel = 0;
    std::uint64_t seed = 1;
    /// The levels from `first` to `last` of each hotel played; 0 for the hotel's last.
    int first = 1, last = 0;
    /// "player" taps what it sees three times a second; "slow" once in 1.5 s; "idle" only closes tutorials.
    std::string style = "player";
    /// Where a picture of each level goes, a minute in; none when empty.
    std::string pictures;
    /// Before each level, buy the upgrades that the hotel recommends up to it, with the coins of the levels won so far.
    bool upgrades = false;
};

/// One level as the bot played it.
struct CampaignRow {
    int hotel = 0, level = 0;
    std::string outcome;
    int objective = 0, gain = 0, coins = 0, taps = 0;
    /// The level's counters of broken conditions.
    int guestOut = 0, throwCount = 0, noServeCount = 0;
    double seconds = 0;
    /// With upgrades: how many were bought before the level, and the coins left after it.
    int upgraded = 0, purse = 0;
    JSON_FIELDS(hotel, level, outcome, objective, gain, coins, taps, guestOut, throwCount, noServeCount, seconds,
                upgraded, purse)
};

/// How far above its goal a hotel's won levels ended, in per cent of the goal.
struct HotelMargins {
    int hotel = 0, levels = 0, won = 0;
    int lowest = 0, median = 0;
    JSON_FIELDS(hotel, levels, won, lowest, median)
};

/// What a campaign came to: the levels won, each hotel's margins, the upgrades left unpaid.
struct CampaignReport {
    int levels = 0, won = 0;
    std::vector<HotelMargins> hotels;
    /// Recommended upgrades that the purse could not pay for when their level came.
    int unpaid = 0;
    /// Virtual seconds played in a second.
    double speed = 0;
    JSON_FIELDS(levels, won, hotels, unpaid, speed)
};

/// From a fresh save, the bot plays the levels one after another; `row` hears of each.
CampaignReport RunCampaign(const CampaignOptions& options, const std::function<void(const CampaignRow&)>& row);

}  // namespace corvessa
