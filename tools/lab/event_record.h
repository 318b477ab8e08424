#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/json.h"

namespace corvessa {

/// What the game has told the outside world, in order: the journal's entries, links and error lines.
class EventRecord {
public:
    EventRecord();

    /// One JSON object with a `kind`.
    void Add(std::string entry);
    void AddLink(const std::string& link);
    /// An array of all that was added since the last call.
    Json Take();

private:
    // Error lines come from any thread.
    std::mutex mutex_;
    std::vector<std::string> entries_;
    LogListener errors_;
};

}  // namespace corvessa
