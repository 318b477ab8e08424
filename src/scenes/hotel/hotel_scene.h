#pragma once

#include <string_view>

#include "engine/runtime/object.h"

namespace corvessa {

/// A level of a hotel, put together from the hotel's floor plan: its building, rooms, stations, guests and clerk,
/// and the level's screens. The level played is `LevelDataController.currentLevel`.
void BuildHotelScene(Object& scene, int chapter);
/// The same from a floor plan named so.
void BuildHotelScene(Object& scene, std::string_view plan);

}  // namespace corvessa
