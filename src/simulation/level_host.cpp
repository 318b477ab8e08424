#include "simulation/level_host.h"

#include "core/config/level_data_controller.h"
#include "engine/runtime/runtime.h"

namespace corvessa {
namespace {

/// The level that hosts the simulation, and where its counts go meanwhile.
struct Link {
    Ref<LevelHost> host;
    /// Where counts go when no level is running.
    LevelCounters scratch;
};

}  // namespace

namespace level {

void Register(LevelHost& host) {
    ClassWide<Link>().host = &host;
}

LevelHost* Host() {
    return ClassWide<Link>().host.get();
}

void Add(int LevelCounters::* counter, int amount) {
    Link& link = ClassWide<Link>();
    if (LevelHost* host = link.host.get()) {
        if (!host->HasEnded()) host->Counters().*counter += amount;
    } else {
        link.scratch.*counter += amount;
    }
}

const LevelCounters& Counters() {
    Link& link = ClassWide<Link>();
    LevelHost* host = link.host.get();
    return host ? host->Counters() : link.scratch;
}

const LevelData* Current() {
    const auto levels = LevelDataController::Find();
    return levels ? levels->currentLevel : nullptr;
}

int ObjectiveId() {
    const LevelData* current = Current();
    return current ? current->objectiveId : -1;
}

}  // namespace level

EnergyBuff& EnergyBuffValues() {
    return ClassWide<EnergyBuff>();
}

}  // namespace corvessa
