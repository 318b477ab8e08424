#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa::levels {

/// A figure that moves with a level's pressure, which runs from 0 in a hotel's first level to 1 in its last.
struct Ramp {
    double from = 0;
    double to = 0;
    JSON_FIELDS(from, to)

    double At(double pressure) const;
    int WholeAt(double pressure) const;
};

/// Something that guests order. It is on the menu once all its ingredients are unlocked.
struct Product {
    int id = 0;
    std::vector<int> ingredientIds;
    JSON_FIELDS(id, ingredientIds)
};

/// A station that some guests visit on their way, once it is unlocked: after they check out (the taxi stand), before
/// they queue at the desk (the welcome gate), between check-in and their room orders (the flower garden), or between
/// their stay and the check-out (the souvenir stall). It pays what its ingredients are worth, and the guest can like
/// it.
struct Visit {
    int station = 0;
    std::vector<int> ingredientIds;
    /// The share of a level's guests who go there.
    Ramp share;
    JSON_FIELDS(station, ingredientIds, share)
};

/// What the designer says of one level. The optional figures overrule the ramps.
struct LevelPlan {
    int difficulty = 0;
    int objectiveId = 0;
    std::vector<int> conditions;
    std::string suffix;
    std::optional<int> guests;
    std::optional<int> limitTime;
    std::optional<double> goalShare;
    JSON_FIELDS(difficulty, objectiveId, conditions, suffix, guests, limitTime, goalShare)
};

/// All that a hotel's levels are made from, beside the hotel's own document. See docs/data.md.
struct Curve {
    int seed = 0;
    double toothDepth = 0;
    Ramp guests;
    Ramp guestInterval;
    Ramp ordersPerGuest;
    Ramp orderInterval;
    Ramp ordersPerGroup;
    Ramp maxQueueCount;
    Ramp closingSeconds;
    Ramp goalShare;
    std::vector<double> objectiveWeights;
    std::vector<Product> products;
    std::optional<Visit> afterCheckOut;
    /// The gate's ingredient is priced at the gate's own level, not at its own.
    std::optional<Visit> beforeCheckIn;
    std::optional<Visit> beforeOrders;
    /// The stall's souvenir is priced at the stall's own level, as the gate's.
    std::optional<Visit> beforeCheckOut;
    std::vector<LevelPlan> levels;
    JSON_FIELDS(seed, toothDepth, guests, guestInterval, ordersPerGuest, orderInterval, ordersPerGroup, maxQueueCount,
                closingSeconds, goalShare, objectiveWeights, products, afterCheckOut, beforeCheckIn, beforeOrders,
                beforeCheckOut, levels)

    /// A steady climb over the hotel, plus a tooth that rises to each hard level and falls after it.
    double Pressure(int levelId) const;
};

}  // namespace corvessa::levels
