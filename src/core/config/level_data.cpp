/*
 * Refuses a level whose numbers, guests or orders could not be played, throwing at the first
 * problem found.
 */
#include "core/config/level_data.h"

#include <algorithm>

#include "core/config/document.h"

namespace corvessa {
namespace {

// Numbers from 0 to one below these counts are accepted, so a new kind needs its count raised
// here, or levels that use it are refused.
constexpr int DIFFICULTY_KINDS = 3;
constexpr int OBJECTIVE_KINDS = 4;
constexpr int CONDITION_KINDS = 3;

void RequireKnown(std::string_view what, int value, int kinds) {
    Require(value >= 0 && value < kinds, "there is no {} {}", what, value);
}

}  // namespace

std::string LevelData::Name() const {
    return fmt::format("{}_{}", chapter, id);
}

bool LevelData::HasCondition(int conditionId) const {
    return std::ranges::find(conditions, conditionId) != conditions.end();
}

void CheckLevel(const LevelData& level) {
    Require(level.chapter >= 1 && level.id >= 1, "chapter and id count from 1");
    RequireKnown("difficulty", level.difficulty, DIFFICULTY_KINDS);
    RequireKnown("objective", level.objectiveId, OBJECTIVE_KINDS);
    for (const int condition : level.conditions) RequireKnown("condition", condition, CONDITION_KINDS);
    Require(!level.customers.empty(), "it has no guests");
    Require(level.maxQueueCount >= 1, "maxQueueCount lets no guest in");

    const auto isEmpty = [](const OrderData& group) { return group.orderIds.empty(); };
    // Empty groups are allowed as long as one group holds a product. With no groups at all,
    // `all_of` is true and the level has no products.
    const bool hasProducts = !std::ranges::all_of(level.orders, isEmpty);
    for (const CustomerData& guest : level.customers) {
        Require(guest.totalOrder >= 0, "a guest has a totalOrder below 0");
        Require(guest.totalOrder == 0 || hasProducts, "its guests order, but it has no orders");
    }
}

}  // namespace corvessa
