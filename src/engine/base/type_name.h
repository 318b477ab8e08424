#pragma once

#include <string>
#include <typeinfo>

namespace corvessa {

/// The name of a type as it is written in the code, for the log. A pointer type gives the name of what it points to.
std::string TypeName(const std::type_info& type);

}  // namespace corvessa
