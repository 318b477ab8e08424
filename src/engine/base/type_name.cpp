/*
 * Demangles a type's name, or takes the raw one if that fails, then strips the namespace and one
 * final star.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/strings.h"

namespace corvessa {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = ReplaceAll(readable ? readable.get() : type.name(), "corvessa::", "");
    if (name.ends_with('*')) name.pop_back();
    return name;
}

}  // namespace corvessa
