#pragma once

#include <mutex>

#include "backend/router.h"
#include "backend/sdk_access.h"
#include "engine/storage/files.h"

namespace corvessa {

/// Every endpoint that the game calls, answered from a folder of plain files, and the ads from a folder of creatives.
/// Neither folder need exist.
class LocalBackend {
public:
    /// The backend writes into `folder` alone. The clock stamps tokens and stored events.
    LocalBackend(const Path& folder, const Path& creatives, BackendClock clock = SystemBackendClock);

    /// From any thread. Requests are answered one at a time, so no handler needs a lock.
    HttpResponse Handle(const HttpRequest& request);

private:
    std::mutex mutex;
    Router router;
};

}  // namespace corvessa
