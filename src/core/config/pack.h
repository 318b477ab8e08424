#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// A bundle of rewards. Every prize, gift, offer and shop item is one.
struct Pack {
    std::string id;
    float price = 0;
    std::string name;
    /// A discount, in percent.
    float tagSale = 0;
    /// How long it is on offer, in seconds.
    float lifeTime = 0;
    int gem = 0;
    int coin = 0;
    /// In seconds.
    int unlimitedHeartTime = 0;
    /// Only shown: the feature that grants the pack adds the skin.
    bool skin1 = false;
    bool skin2 = false;
    /// Boost ids, and at the same positions how many of each.
    std::vector<int> items;
    std::vector<int> amounts;
    JSON_FIELDS(id, price, name, tagSale, lifeTime, gem, coin, unlimitedHeartTime, skin1, skin2, items, amounts)

    /// The amount of the item at that position; 0 where a pack from outside gives none.
    int AmountAt(std::size_t position) const { return position < amounts.size() ? amounts[position] : 0; }
};

/// A document that lists packs: the catalogue, the daily rewards, the wheel's prizes.
struct Packs {
    std::vector<Pack> packs;
    JSON_FIELDS(packs)

    /// The first with that id, or null.
    const Pack* GetPackById(std::string_view packId) const;
    /// Both are 0 for an unknown id.
    float GetPackPrice(std::string_view packId) const;
    float GetPackLifeTime(std::string_view packId) const;
};

/// Throws `DocumentError` unless every item of every pack is a boost and has an amount.
void CheckPacks(const Packs& document);

}  // namespace corvessa
