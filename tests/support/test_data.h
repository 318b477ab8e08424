#pragma once

#include <string>
#include <string_view>

#include "engine/storage/files.h"

namespace corvessa {

/// The bytes of a file in tests/data/.
std::string TestData(std::string_view name);
/// Where a file or folder of tests/data/ is.
Path TestDataPath(std::string_view name);

}  // namespace corvessa
