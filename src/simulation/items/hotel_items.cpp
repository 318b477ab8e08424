/*
 * Makes, pools and prices the items that are carried or shown, and deals out the level's orders. A
 * factory first looks for a pooled item of the wanted id and builds one from a template if there
 * is none; disposing parks the item inactive below the factory until it is wanted again. Prices
 * are summed from ingredient ids, and merging also works on those ids. Orders come from a flat
 * index over the level's groups, with a time stamp that holds back the next group.
 */
#include "simulation/items/hotel_items.h"

#include "core/config/level_data_controller.h"
#include "core/messages/message_manager.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "simulation/hotel_rules.h"
#include "simulation/level_host.h"

namespace corvessa {

// The parent and scale are settled before the world position, so that the point holds under the
// new parent.
void PlaceOn(Object& item, Object& holder, Vec2 worldAt) {
    if (item.parent() != &holder) item.SetParent(holder);
    item.scale = Vec2{holder.GetInParents<Canvas>() ? PIXELS_PER_UNIT : 1.f};
    item.SetWorldPosition(worldAt);
}

// With ingredients worth 3 and 5 and the double-coin boost, this gives 6 + 10 = 16. An empty list
// is worth 0.
int ItemValue(const std::vector<int>& ingredientIds) {
    int value = 0;
    for (const int id : ingredientIds) value += Food::GetIngredientValue(id) * Food::BoostMultiplier();
    return value;
}

int Food::GetIngredientValue(int id) {
    return rules::IngredientGold(id, rules::ItemLevel(id));
}

int Food::BoostMultiplier() {
    return rules::HasBoost(BoostType::DoubleCoin) ? 2 : 1;
}

void Food::DisposeFood() {
    if (const auto factory = FoodFactory::Find()) factory->DisposeFood(*this);
}

// Adds the id to this item's ingredients and looks for an item whose id is their sum. The copy is
// spawned below this item's parent before this one is disposed of, because disposal moves it below
// the factory. If nothing can be spawned, this item stays where it is.
Food* Food::MergeFood(int id) {
    const auto factory = FoodFactory::Find();
    if (!factory) return nullptr;
    std::vector<int> ids = foodBase.ingredientIds;
    ids.push_back(id);
    const int merged = factory->GetMergeFoodId(ids);
    if (merged < 0 || !object().parent()) return nullptr;
    Food* copy = factory->SpawnFoodById(merged, *object().parent());
    if (copy) DisposeFood();
    return copy;
}

void HotelProduct::OnEnable() {
    Start(Appear());
}

// The size that the taker set is the target: a scale of 1 starts at 0.4 and springs back to 1.
Routine HotelProduct::Appear() {
    // Once whoever took it has put it in its place and size.
    co_await EndOfFrame{};
    const Vec2 size = object().scale;
    object().scale = size * 0.4f;
    tween::Scale(object(), size, {.seconds = 0.2f, .ease = Ease::OutBack});
}

// The wait matches the 0.1 second shrink, so the product enters the pool when the tween is due to
// end. Until then SpawnFoodById can't hand it out.
Async HotelProduct::DisposeFood() {
    const auto factory = ProductFactory::Find();
    if (!factory) co_return;
    tween::Scale(object(), Vec2{0.2f}, {.seconds = 0.1f, .ease = Ease::In, .clock = TimeBase::Real});
    object().SetParent(factory->object());
    co_await Milliseconds{100};
    factory->DisposeFood(*this);
}

template <class Self, class Item>
Item* ItemFactory<Self, Item>::SpawnFoodById(int id, Object& parent) {
    for (auto pooled = foodsPool.begin(); pooled != foodsPool.end(); ++pooled) {
        Item* item = pooled->get();
        if (!item || item->FoodId() != id) continue;
        // Taken out of the pool before it is activated, so that it can't be handed out twice. The
        // erase invalidates the iterator, hence the pointer taken before it.
        foodsPool.erase(pooled);
        Object& held = item->object();
        held.SetParent(parent);
        held.position = Vec2{0};
        held.rotation = 0;
        // A product keeps its old scale here, and Appear reads whatever the taker has set by the
        // end of the frame.
        if constexpr (std::is_same_v<Item, Food>) held.scale = Vec2{1};
        held.SetActive(true);
        return item;
    }
    const ItemTemplate* made = TemplateOf(id);
    if (!made) return nullptr;
    Item& copy = InstantiateUnder(parent, [made](Object& under) -> Item& {
        Object& top = made->build(under);
        auto& item = top.template Add<Item>();
        item.foodBase = made->foodBase;
        return item;
    });
    return &copy;
}

template <class Self, class Item>
void ItemFactory<Self, Item>::DisposeFood(Item& item) {
    item.object().SetParent(this->object());
    item.object().SetActive(false);
    // An item disposed of twice still gets one entry; with two, two takers could share the same
    // object.
    if (std::ranges::find(foodsPool, Ref<Item>(item)) == foodsPool.end()) foodsPool.emplace_back(item);
}

// Ids 3 and 5 give 8 if an item has id 8, else -1. The order of the ids makes no difference.
template <class Self, class Item>
int ItemFactory<Self, Item>::GetMergeFoodId(const std::vector<int>& ids) const {
    int sum = 0;
    for (const int id : ids) sum += id;
    return Holds(foodIds, sum) ? sum : -1;
}

template <class Self, class Item>
const ItemTemplate* ItemFactory<Self, Item>::TemplateOf(int id) const {
    // The last template of that id is the one copied.
    for (auto made = foodTemplates.rbegin(); made != foodTemplates.rend(); ++made) {
        if (made->foodBase.foodId == id) return &*made;
    }
    return nullptr;
}

// The template members are defined in this source file, so a factory for another item type needs
// its own instantiation here.
template class ItemFactory<FoodFactory, Food>;
template class ItemFactory<ProductFactory, HotelProduct>;

// Searches from the front, so the first template with the id decides, whereas TemplateOf takes the
// last.
FoodType FoodFactory::GetFoodType(int id) const {
    for (const auto& made : foodTemplates) {
        if (made.foodBase.foodId == id) return made.foodBase.type;
    }
    return FoodType::None;
}

int ProductFactory::GetFoodReward(int id) const {
    for (const auto& made : foodTemplates) {
        if (made.foodBase.foodId == id) return ItemValue(made.foodBase.ingredientIds);
    }
    return 0;
}

void OrderFactory::OnEnable() {
    Subscribe(*this, {YarroMessageType::OnGameStart});
    const LevelData* current = level::Current();
    orders = current ? current->orders : std::vector<OrderData>{};
    orderInterval = (current ? current->orderInterval : 0) + float(rules::Help().orderIntervalPlus);
    orderCount = 0;
    for (const auto& group : orders) orderCount += int(group.orderIds.size());
    // GetOrderData steps the index before reading it, so the first order is at 0.
    orderIndex = -1;
}

void OrderFactory::OnDisable() {
    Unsubscribe(*this);
}

void OrderFactory::Handle(const Message& message) {
    // Puts the last pause a full interval back, so the first group need not wait once the clock
    // moves on.
    if (message.type == YarroMessageType::OnGameStart) timeStamp = Time::Now() - orderInterval;
}

bool OrderFactory::CanGetOrder() const {
    return Time::Now() - timeStamp > orderInterval;
}

// Doesn't check the pause itself; that is CanGetOrder's part. With groups of 2 and 3 orders, index
// 3 skips the first group and reads position 1 of the second. Indexes 1 and 4 end their groups and
// restart the pause. The early return also avoids a modulo by zero.
int OrderFactory::GetOrderData() {
    if (orderCount == 0) return -1;
    orderIndex = (orderIndex + 1) % orderCount;
    int position = orderIndex;
    for (const auto& group : orders) {
        const int size = int(group.orderIds.size());
        if (position < size) {
            if (position == size - 1) timeStamp = Time::Now();
            return group.orderIds[std::size_t(position)];
        }
        position -= size;
    }
    return -1;
}

}  // namespace corvessa
