#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/router.h"
#include "engine/storage/files.h"

namespace corvessa {

/// Whether `name` may name a file of the creatives folder: letters, digits, '-', '_' and '.' alone, and neither "."
/// nor "..". Nothing else is ever looked up there.
bool IsCreativeName(std::string_view name);

/// The plain file of that name in the creatives folder, or nothing. A link in the folder that leads out of it counts
/// as no file.
std::optional<Path> FindCreative(const Path& creatives, std::string_view name);

/// Where a client downloads a creative: "<origin>/creatives/<name>", the origin checked by `LinkOrigin`.
std::string CreativeAddress(std::string_view origin, std::string_view name);

/// GET /creatives/{name}: the bytes of a file of the creatives folder, typed by its ending (image/png, image/jpeg,
/// video/mp4, application/json, else application/octet-stream). Any other name, and a missing file, give 404.
void AddCreativeRoutes(Router& router, const Path& creatives);

}  // namespace corvessa
