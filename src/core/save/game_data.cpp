#include "core/save/game_data.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/config/boost_data_controller.h"
#include "core/config/hotel_data.h"
#include "core/config/level_data.h"
#include "core/config/skin_data_controller.h"
#include "core/lookup.h"
#include "core/utils.h"

namespace corvessa {
namespace {

constexpr int STARTING_STOCK = 3;

std::vector<ItemState> StartingItems(const std::vector<HotelData>& hotels) {
    std::vector<ItemState> items;
    for (const HotelData& hotel : hotels) {
        for (const ItemData& machine : hotel.machines) items.push_back({machine.id, machine.level});
    }
    for (const HotelData& hotel : hotels) {
        for (const ItemData& ingredient : hotel.ingredients) items.push_back({ingredient.id, ingredient.level});
    }
    for (const HotelData& hotel : hotels) {
        for (const ItemData& room : hotel.rooms) items.push_back({room.id, 1});
    }
    return items;
}

std::vector<BoostState> StartingBoosts(const std::vector<BoostData>& boostsData) {
    std::vector<BoostState> boosts;
    boosts.reserve(boostsData.size());
    for (const BoostData& boost : boostsData) boosts.push_back({boost.id, STARTING_STOCK});
    return boosts;
}

/// Each id keeps its first place, with the first entry of its highest level.
std::vector<ItemState> WithoutDuplicates(const std::vector<ItemState>& items) {
    std::vector<ItemState> unique;
    for (const ItemState& item : items) {
        ItemState* earlier = FindById(unique, item.id);
        if (!earlier) {
            unique.push_back(item);
        } else if (item.level > earlier->level) {
            *earlier = item;
        }
    }
    return unique;
}

/// Of each level's entries the first passed one stays, else the last, in its own place.
std::vector<LevelState> WithoutDuplicates(const std::vector<LevelState>& levels) {
    std::map<std::pair<int, int>, const LevelState*> survivors;
    for (const LevelState& entry : levels) {
        const LevelState*& survivor = survivors[{entry.chapterId, entry.id}];
        if (!survivor || !survivor->Passed()) survivor = &entry;
    }
    std::vector<LevelState> unique;
    for (const LevelState& entry : levels) {
        if (survivors[{entry.chapterId, entry.id}] == &entry) unique.push_back(entry);
    }
    return unique;
}

}  // namespace

GameData::GameData(const std::vector<HotelData>& hotels, const std::vector<LevelData>& levelsData,
                   const std::vector<BoostData>& boostsData)
    : heart(FULL_HEARTS),
      heartTimeStamp(Utils::Now()),
      firstDayTimeStamp(heartTimeStamp),
      boosts(StartingBoosts(boostsData)),
      items(StartingItems(hotels)),
      skins{SkinDataController::DEFAULT_SKIN} {
    for (const LevelData& level : levelsData) levels.push_back({level.chapter, level.id});
    if (const auto giftBoxes = GiftBoxData::Find()) giftBoxData = giftBoxes->giftBoxDatas();
}

void GameData::UpdateGamedata(const std::vector<HotelData>& hotels, const std::vector<LevelData>& levelsData,
                              const std::vector<BoostData>& boostsData) {
    KeepInBounds();
    MigrateItems(hotels);
    if (boosts.size() < boostsData.size()) MigrateBoosts(boostsData);
    if (levels.size() <= levelsData.size()) MigrateLevels(levelsData);
    if (!Holds(skins, SkinDataController::DEFAULT_SKIN)) skins.push_back(SkinDataController::DEFAULT_SKIN);
}

/// A file or a cloud copy may hold what no setter stores, and every reader relies on the setters' bounds.
void GameData::KeepInBounds() {
    heart = std::clamp(heart, 0, FULL_HEARTS);
    for (int* amount : {&coin, &gem, &unlimitedHeartDuration, &lostCount}) *amount = std::max(*amount, 0);
    for (BoostState& boost : boosts) boost.quantity = std::max(boost.quantity, 0);
}

void GameData::MigrateItems(const std::vector<HotelData>& hotels) {
    std::vector<ItemState> merged;
    for (const auto& list : {std::exchange(machines, {}), std::exchange(rooms, {}), std::exchange(ingredients, {}),
                             StartingItems(hotels)}) {
        merged.insert(merged.end(), list.begin(), list.end());
    }
    for (ItemState& item : merged) {
        for (const ItemState& saved : items) {
            if (saved.id == item.id && saved.level >= item.level) item = saved;
        }
    }
    items = WithoutDuplicates(merged);
}

void GameData::MigrateBoosts(const std::vector<BoostData>& boostsData) {
    const std::vector<BoostState> savedBoosts = std::exchange(boosts, StartingBoosts(boostsData));
    for (BoostState& boost : boosts) {
        for (const BoostState& saved : savedBoosts) {
            if (saved.id == boost.id) boost = saved;
        }
    }
}

void GameData::MigrateLevels(const std::vector<LevelData>& levelsData) {
    levels = WithoutDuplicates(levels);
    for (const LevelData& level : levelsData) {
        if (!GetLevel(level.chapter, level.id)) levels.push_back({level.chapter, level.id});
    }
}

ItemState* GameData::GetItem(int id) {
    return FindById(items, id);
}

LevelState* GameData::GetLevel(int chapter, int id) {
    return FindIf(levels, [=](const LevelState& entry) { return entry.chapterId == chapter && entry.id == id; });
}

BoostState* GameData::GetBoost(int id) {
    return FindById(boosts, id);
}

int GameData::GetTotalLevel() const {
    return int(std::ranges::count_if(levels, [](const LevelState& entry) { return entry.level > 0; }));
}

}  // namespace corvessa
