#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// Which runs the monkey makes, and how long each lasts.
struct MonkeyOptions {
    /// The first seed; each further run takes the next.
    std::uint64_t seed = 1;
    int seeds = 1;
    /// Virtual minutes a run.
    double minutes = 30;
    /// Where a picture of the screen at each fault goes; none when empty.
    std::string pictures;
};

/// Something that went wrong, and what was on the screen then.
struct MonkeyFault {
    int seed = 0;
    /// Virtual seconds into the run.
    double at = 0;
    /// "crash", "error", "negative balance", "level lost" or "dead end".
    std::string kind;
    std::string detail;
    std::string scene;
    JSON_FIELDS(seed, at, kind, detail, scene)
};

/// What the monkey did, and every fault it found.
struct MonkeyReport {
    int seeds = 0;
    int actions = 0;
    std::vector<MonkeyFault> faults;
    JSON_FIELDS(seeds, actions, faults)
};

/// A player who taps anything at random, waits, lets days pass, leaves the app and comes back, from a fresh save:
/// each run watches for crashes, error lines, balances below zero, passed levels that are no longer passed, and screens
/// that no tap or wait gets out of.
MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace corvessa
