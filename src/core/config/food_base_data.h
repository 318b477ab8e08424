#pragma once

#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

enum class FoodType { None, Food, Drink };

/// What a thing that the clerk carries is, and which ingredients give it its value.
struct FoodBaseData {
    int foodId = 0;
    std::vector<int> ingredientIds;
    FoodType type = FoodType::None;
    JSON_FIELDS(foodId, ingredientIds, type)
};

}  // namespace corvessa
