#pragma once

#include "engine/base/ref.h"
#include "engine/runtime/object.h"

namespace corvessa {

struct LevelData;

/// The figures of a level that the hotel raises while guests are served, and from which the level loop decides the
/// level. They only count while the level runs: once it has ended, nothing changes them.
struct LevelCounters {
    /// Coins earned (objective 0).
    int coinGain = 0;
    /// Guests given the room they asked for (objective 3).
    int servedGain = 0;
    /// Services liked (objective 1).
    int likeGain = 0;
    /// Guests happy at check-out (objective 2).
    int happyGain = 0;
    /// Guests lost from the welcome gate or a reception line; breaks condition 0.
    int guestOut = 0;
    /// Hand items thrown away; breaks condition 1.
    int throwCount = 0;
    /// Guests left unserved anywhere else; breaks condition 2.
    int noServeCount = 0;
};

/// What the hotel needs of the level around it. The level loop registers one; a hotel without one (as in a picture)
/// counts into a scratch record.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual LevelCounters& Counters() = 0;
    /// From the level's end on, the counters stand still.
    virtual bool HasEnded() const = 0;
    /// Where objective props fly to, and what shakes when one lands. Null when nothing shows the objective.
    virtual Object* ObjectiveIcon() const = 0;
};

namespace level {

void Register(LevelHost& host);
/// Null outside a level.
LevelHost* Host();

/// Adds to a counter while the level runs, and does nothing after its end.
void Add(int LevelCounters::* counter, int amount = 1);
/// The counters as they stand, also after the end.
const LevelCounters& Counters();

/// The level being played, or null.
const LevelData* Current();
/// The level's objective id, or -1 outside a level.
int ObjectiveId();

}  // namespace level

/// The energy buff as the whole program sees it: 1 normally, 0 while the buff runs, so that work takes no time.
struct EnergyBuff {
    float EnergyBuff = 1;
    bool IsEnergyBuffActive = false;
};

/// Written by the energy buff alone.
EnergyBuff& EnergyBuffValues();

}  // namespace corvessa
