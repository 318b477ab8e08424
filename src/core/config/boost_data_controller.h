#pragma once

#include <string>
#include <vector>

#include "core/config/boost_type.h"
#include "engine/runtime/singleton.h"
#include "engine/storage/json.h"
#include "engine/storage/localization.h"

namespace corvessa {

/// One boost's configuration.
struct BoostData {
    /// A `BoostType`.
    int id = 0;
    /// The hotel and the level from which it can be used, as "2_3".
    std::string unlock;
    std::string name;
    JSON_FIELDS(id, unlock, name)
};

/// The document "boost_data".
struct BoostWrap {
    std::vector<BoostData> boosts;
    JSON_FIELDS(boosts)
};

/// Knows the boosts, and which of them the player has come far enough to use.
class BoostDataController : public Singleton<BoostDataController> {
public:
    const std::vector<BoostData>& Boosts() const { return boosts.boosts; }
    /// Null for one that is not configured, which stays locked and has no unlock message.
    const BoostData* GetBoostData(BoostType boostType) const;

    bool IsBoostUnlocked(BoostType boostType) const;
    std::vector<const BoostData*> UnlockedBoosts() const;
    Phrase GetBoostUnlockMessage(BoostType boostType) const;

    void OnRegistered() override;

private:
    BoostWrap boosts;
};

}  // namespace corvessa
