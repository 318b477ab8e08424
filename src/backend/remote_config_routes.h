#pragma once

#include "backend/router.h"
#include "engine/storage/files.h"

namespace corvessa {

/// GET /api/remote-config: one JSON object of keys and texts, read from "remote_config.json" at every request.
void AddRemoteConfigRoutes(Router& router, const Path& folder);

}  // namespace corvessa
