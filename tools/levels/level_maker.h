#pragma once

#include "levels/curve.h"
#include "levels/records.h"

namespace corvessa::levels {

/// One level of a hotel. Each level draws from a seed of its own, so a change to one leaves the others as they are.
/// Throws `std::runtime_error` when the curve and the hotel do not fit each other.
LevelData MakeLevel(const HotelData& hotel, const Curve& curve, int levelId);

}  // namespace corvessa::levels
