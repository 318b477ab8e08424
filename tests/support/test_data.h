#pragma once

#include <string>
#include <string_view>

namespace corvessa {

/// The bytes of a file in tests/data/.
std::string TestData(std::string_view name);

}  // namespace corvessa
