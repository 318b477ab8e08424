/*
 * Finds packs by id in a list and vets a list of packs. The price and lifetime lookups both go
 * through `GetPackById`, so where two packs share an id the first one answers for all three.
 */
#include "core/config/pack.h"

#include "core/config/boost_type.h"
#include "core/config/document.h"
#include "core/lookup.h"

namespace corvessa {

const Pack* Packs::GetPackById(std::string_view packId) const {
    return FindIf(packs, [packId](const Pack& pack) { return pack.id == packId; });
}

float Packs::GetPackPrice(std::string_view packId) const {
    const Pack* pack = GetPackById(packId);
    return pack ? pack->price : 0;
}

float Packs::GetPackLifeTime(std::string_view packId) const {
    const Pack* pack = GetPackById(packId);
    return pack ? pack->lifeTime : 0;
}

void CheckPacks(const Packs& document) {
    for (const Pack& pack : document.packs) {
        // Surplus amounts pass: 2 items with 3 amounts are accepted, 3 items with 2 amounts are
        // not.
        Require(pack.amounts.size() >= pack.items.size(), "pack \"{}\" has an item without an amount", pack.id);
        for (const int item : pack.items) {
            Require(Holds(STOCKED_BOOSTS, BoostType(item)), "item {} of pack \"{}\" is no boost", item, pack.id);
        }
    }
}

}  // namespace corvessa
