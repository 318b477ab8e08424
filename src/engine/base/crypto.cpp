/*
 * Wraps OpenSSL's digest and random generator so that callers deal only in strings.
 */
#include "engine/base/crypto.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace corvessa {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Each byte is padded to two digits, so 10 gives 0a and the length stays fixed.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // The count must fit in an int. Only a result of 1 means that the buffer was filled.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), int(count)) != 1) {
        throw std::runtime_error("the secure random generator failed");
    }
    return bytes;
}

}  // namespace corvessa
