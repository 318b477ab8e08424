#pragma once

#include "core/config/hotel_data.h"
#include "core/config/level_data.h"
#include "levels/curve.h"

namespace corvessa::levels {

/// One level of a hotel. Each level draws from a seed of its own, so a change to one leaves the others as they are.
/// Throws `DocumentError` when the curve and the hotel do not fit each other.
LevelData MakeLevel(const HotelData& hotel, const Curve& curve, int levelId);

}  // namespace corvessa::levels
