#pragma once

#include "engine/storage/json.h"

namespace corvessa {

/// The figures of `corvessa-lab bench`, each the 99th percentile of its samples, in milliseconds.
struct BenchReport {
    /// A frame's logic while the bot plays the busiest level, and that with the draw list.
    double logicP99Ms = 0, frameP99Ms = 0;
    /// The most draw calls of any frame.
    int drawCalls = 0;
    double saveP99Ms = 0;
    /// Of that, turning the record into the file's bytes.
    double encodeP99Ms = 0;
    /// The same two for the lobby.
    double lobbyLogicP99Ms = 0, lobbyFrameP99Ms = 0;
    /// The bot's taps in the measured frames of the level, and the guests that came.
    int levelTaps = 0, levelGuests = 0;
    /// Virtual seconds that the bot plays in a second, without drawing.
    double botSpeed = 0;
    JSON_FIELDS(logicP99Ms, frameP99Ms, drawCalls, saveP99Ms, encodeP99Ms, lobbyLogicP99Ms, lobbyFrameP99Ms, levelTaps,
                levelGuests, botSpeed)
};

BenchReport RunBench();

}  // namespace corvessa
