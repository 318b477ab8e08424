#pragma once

#include <algorithm>
#include <vector>

#include "core/config/food_base_data.h"
#include "core/config/level_data.h"
#include "core/messages/message.h"
#include "engine/runtime/scenes.h"
#include "engine/runtime/singleton.h"

namespace corvessa {

/// What a hand item or a product is, and how to make a copy of it.
struct ItemTemplate {
    FoodBaseData foodBase;
    /// Builds the picture below its parent; the factory adds the component.
    Template build;
};

/// Puts a picture at a point of the world below `holder`, at its drawn size also when the holder is part of a canvas,
/// whose units are pixels.
void PlaceOn(Object& item, Object& holder, Vec2 worldAt);

/// Coins for a thing made of these ingredients, each at its own saved level, doubled by the double-coin boost.
int ItemValue(const std::vector<int>& ingredientIds);

/// A thing the clerk carries from stations to rooms: a dish, a drink, a cleaning kit. Pooled by `FoodFactory`.
class Food : public Component {
public:
    FoodBaseData foodBase;

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    /// Back to the pool at once.
    void DisposeFood();
    int GetFoodValue() const { return ItemValue(foodBase.ingredientIds); }
    static int GetIngredientValue(int id);
    static int BoostMultiplier();
    /// The item that adds ingredient `id` to this one, which goes back to the pool; null when there is none.
    Food* MergeFood(int id);
};

/// A picture over a guest, a room or the clerk: the dish ordered, the room wanted, the item missing. Pooled by
/// `ProductFactory`; it pops in when shown and out when it goes.
class HotelProduct : public Component {
public:
    FoodBaseData foodBase;

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    /// Out of sight at once, and back in the pool 100 ms later.
    Async DisposeFood();
    int GetFoodValue() const { return ItemValue(foodBase.ingredientIds); }

    void OnEnable() override;

private:
    Routine Appear();
};

/// The pools of one kind of item, by id.
template <class Self, class Item>
class ItemFactory : public Singleton<Self> {
public:
    std::vector<ItemTemplate> foodTemplates;
    std::vector<int> foodIds;
    std::vector<Ref<Item>> foodsPool;

    void OnRegistered() override {
        foodsPool.clear();
        foodIds.clear();
        for (const auto& made : foodTemplates) {
            if (!Holds(foodIds, made.foodBase.foodId)) foodIds.push_back(made.foodBase.foodId);
        }
    }

    /// A copy of item `id` below `parent`, from the pool when it has one; null when no template has that id.
    Item* SpawnFoodById(int id, Object& parent);
    void DisposeFood(Item& item);
    /// The sum of `ids` when an item has that id, else -1.
    int GetMergeFoodId(const std::vector<int>& ids) const;
    const ItemTemplate* TemplateOf(int id) const;

private:
    static bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }
};

/// The foods that the hotels serve, by id.
class FoodFactory : public ItemFactory<FoodFactory, Food> {
public:
    FoodType GetFoodType(int id) const;
};

/// The products that stations make, by id, and what serving each pays.
class ProductFactory : public ItemFactory<ProductFactory, HotelProduct> {
public:
    /// What serving product `id` pays; 0 when there is none.
    int GetFoodReward(int id) const;
};

/// Hands the level's orders to the rooms in a fixed cycle, one group after another, with a pause after each group.
class OrderFactory : public Singleton<OrderFactory>, public IMessageHandle {
public:
    double timeStamp = 0;
    float orderInterval = 0;
    int orderIndex = -1;
    int orderCount = 0;
    std::vector<OrderData> orders;

    bool CanGetOrder() const;
    /// The next id, or -1 when the level has no orders.
    int GetOrderData();

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Message& message) override;
};

}  // namespace corvessa
