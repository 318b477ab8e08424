#include "core/config/level_data.h"

#include <algorithm>

#include "core/config/document.h"

namespace corvessa {
namespace {

constexpr int OBJECTIVE_KINDS = 4;
constexpr int CONDITION_KINDS = 3;

}  // namespace

std::string LevelData::Name() const {
    return fmt::format("{}_{}", chapter, id);
}

void CheckLevel(const LevelData& level) {
    Require(level.chapter >= 1 && level.id >= 1, "chapter and id count from 1");
    Require(level.difficulty >= 0, "there is no difficulty {}", level.difficulty);
    Require(level.objectiveId >= 0 && level.objectiveId < OBJECTIVE_KINDS, "there is no objective {}",
            level.objectiveId);
    for (const int condition : level.conditions) {
        Require(condition >= 0 && condition < CONDITION_KINDS, "there is no condition {}", condition);
    }
    Require(!level.customers.empty(), "it has no guests");
    Require(level.maxQueueCount >= 1, "maxQueueCount lets no guest in");

    const bool guestsOrder =
        std::ranges::any_of(level.customers, [](const auto& guest) { return guest.totalOrder > 0; });
    const bool hasProducts =
        std::ranges::any_of(level.orders, [](const auto& group) { return !group.orderIds.empty(); });
    Require(hasProducts || !guestsOrder, "its guests order, but it has no orders");
}

}  // namespace corvessa
