#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvessa {

/// The SHA-256 digest of `bytes`, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// Bytes from the system's cryptographically secure generator. Throws when it has none to give.
std::string SecureRandomBytes(std::size_t count);

}  // namespace corvessa
