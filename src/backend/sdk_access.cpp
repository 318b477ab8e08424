/*
 * Holds what the SDK endpoints share: the settings, the writing of backend files, and the tokens.
 * A login calls `Issue`, which signs the user and expiry; later requests pass through
 * `AnswerWithToken`, where `UserOf` recomputes that signature and gives back the user. Both sides
 * take the secret from `Secret`, so the settings passed to them must name the same one. A
 * generated secret is cached in the `SdkTokens` object, which has no lock of its own.
 */
#include "backend/sdk_access.h"

#include <chrono>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/crypto.h"
#include "engine/base/date_time.h"
#include "engine/storage/json.h"

namespace corvessa {
namespace {

constexpr std::size_t SHA256_BLOCK = 64;
/// 1970-01-01 in the calendar's count.
constexpr double UNIX_EPOCH_SINCE_2000 = -946684800;

std::string HexToBytes(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string BytesToHex(std::string_view bytes) {
    std::string hex;
    // The cast keeps bytes from 0x80 up from counting as negative numbers.
    for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

/// Takes as long for any two texts of the same length, so that a guess learns nothing from the time of the answer.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= unsigned(a[i] ^ b[i]);
    return difference == 0;
}

// Null counts as missing and leaves the default. A value of the wrong type throws, which
// `SdkSettings::Read` reports as a `FileError`.
template <class T>
void ReadIfThere(const Json& object, const char* name, T& field) {
    if (const auto member = object.find(name); member != object.end() && !member->is_null()) {
        field = member->get<T>();
    }
}

}  // namespace

double SystemBackendClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

SdkSettings SdkSettings::Read(const Path& folder) {
    const Path file = folder / "sdk.json";
    SdkSettings settings;
    const std::optional<std::string> text = ReadFile(file);
    if (!text) return settings;
    try {
        const auto tree = ParseJson(*text);
        if (!tree->is_object()) throw JsonError("it is not an object");
        ReadIfThere(*tree, "development", settings.development);
        ReadIfThere(*tree, "maintenance", settings.maintenance);
        ReadIfThere(*tree, "maintenanceMessage", settings.maintenanceMessage);
        ReadIfThere(*tree, "tokenSeconds", settings.tokenSeconds);
        ReadIfThere(*tree, "logBatchSize", settings.logBatchSize);
        ReadIfThere(*tree, "delayTimeSendScore", settings.delayTimeSendScore);
        ReadIfThere(*tree, "tokenSecret", settings.tokenSecret);
    } catch (const std::exception& error) {
        throw FileError("read", file, error.what());
    }
    return settings;
}

void ReplaceBackendFile(const Path& file, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) throw FileError("make the folder of", file, error.message());
    ReplaceFile(file, bytes);
}

void AppendBackendLines(const Path& file, std::string_view lines, std::size_t largestBytes) {
    std::string text = ReadFile(file).value_or("");
    // Without this, the first new line would run on from a last line that was left without its
    // end.
    if (!text.empty() && !text.ends_with('\n')) text += '\n';
    if (text.size() + lines.size() > largestBytes) {
        // Cuts behind a line's end, so the file still starts with a whole line. With 1,000,000
        // bytes stored, 100,000 to add and a limit of 1,048,576, the search starts at byte
        // 500,000. Since the text ends in a newline, nothing is found only when it is empty.
        const std::size_t cut = text.find('\n', text.size() / 2);
        text.erase(0, cut == std::string::npos ? text.size() : cut + 1);
    }
    ReplaceBackendFile(file, text.append(lines));
}

std::string BackendTimeText(double unixSeconds) {
    // For 1800000000 the calendar gets 853315200, which prints as 2027-01-15T08:00:00Z.
    return DateTime::FromSecondsSince2000(unixSeconds + UNIX_EPOCH_SINCE_2000).ToString() + "Z";
}

HttpResponse AnswerWithToken(const HttpRequest& request, SdkTokens& tokens,
                             const std::function<HttpResponse(const std::string& userId)>& handle) {
    // Read once per request and used for both checks. A changed "tokenSecret" thus turns away
    // older tokens at once.
    const SdkSettings settings = SdkSettings::Read(tokens.folder());
    if (settings.maintenance) return ErrorResponse(MAINTENANCE_STATUS, settings.maintenanceMessage);
    const std::optional<std::string> userId = tokens.UserOf(request, settings);
    if (!userId) return ErrorResponse(401, "The token is missing, wrong or expired; log in again");
    return handle(*userId);
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    // A key longer than the block is replaced by its 32-byte digest; a shorter one is filled up
    // with zero bytes.
    std::string block = key.size() > SHA256_BLOCK ? HexToBytes(Sha256Hex(key)) : std::string(key);
    block.resize(SHA256_BLOCK, '\0');
    std::string inner = block, outer = block;
    for (std::size_t i = 0; i < SHA256_BLOCK; ++i) {
        inner[i] = char(inner[i] ^ 0x36);
        outer[i] = char(outer[i] ^ 0x5c);
    }
    // The inner digest goes in as its 32 raw bytes. Hashing its 64 hexadecimal digits would give a
    // value that is no HMAC.
    return Sha256Hex(outer + HexToBytes(Sha256Hex(inner + std::string(message))));
}

std::string SdkUserId(std::string_view appId, std::string_view deviceId) {
    // The line break keeps the pairs "ab", "c" and "a", "bc" apart. The result holds no dot, which
    // the token format relies on.
    return Sha256Hex(fmt::format("{}\n{}", appId, deviceId)).substr(0, 24);
}

// The form is "user.expiry.signature". `userId` must hold no dot, because `UserOf` ends it at the
// first one. Issued at 1800000000 for 86400 seconds, a token carries the expiry 1800086400.
std::string SdkTokens::Issue(std::string_view userId, const SdkSettings& settings) {
    const auto expires = std::int64_t(Now()) + settings.tokenSeconds;
    const std::string payload = fmt::format("{}.{}", userId, expires);
    return payload + "." + Sign(payload, settings);
}

std::optional<std::string> SdkTokens::UserOf(const HttpRequest& request, const SdkSettings& settings) {
    const std::string header = FindHeader(request.headers, "Authorization");
    constexpr std::string_view scheme = "bearer ";
    // The scheme counts in any letter case. `substr` stops at the end of a shorter header, and
    // past this test the header is long enough for the next cut.
    if (ToLowerAscii(std::string_view(header).substr(0, scheme.size())) != scheme) return std::nullopt;
    const std::string_view token = Trim(std::string_view(header).substr(scheme.size()));

    // The signature is the last part, so it is split off from the right.
    const std::size_t signatureAt = token.rfind('.');
    if (signatureAt == std::string_view::npos) return std::nullopt;
    const std::string_view payload = token.substr(0, signatureAt);
    // Checked before the payload is taken apart, so the expiry below is one that was signed here.
    if (!SameText(token.substr(signatureAt + 1), Sign(payload, settings))) return std::nullopt;

    const std::size_t expiryAt = payload.find('.');
    if (expiryAt == std::string_view::npos) return std::nullopt;
    const std::optional<double> expires = ParseDouble(payload.substr(expiryAt + 1));
    // A token is already invalid at the very second of its expiry.
    if (!expires || *expires <= Now()) return std::nullopt;
    return std::string(payload.substr(0, expiryAt));
}

// The order is the settings' secret, the cached one, the stored one, then a new one. Once cached,
// the stored file is not read again. The reference points into `settings` or this object, so it
// must not outlive either.
const std::string& SdkTokens::Secret(const SdkSettings& settings) {
    if (!settings.tokenSecret.empty()) return settings.tokenSecret;
    if (!generatedSecret_.empty()) return generatedSecret_;

    const Path file = folder_ / "sdk_secret.json";
    if (const std::optional<std::string> text = ReadFile(file)) {
        try {
            generatedSecret_ = ParseJson(*text)->at("secret").get<std::string>();
        } catch (const std::exception& error) {
            // An unreadable file is an error rather than a reason for a new secret, which would
            // overwrite it and invalidate the tokens it signed.
            throw FileError("read", file, error.what());
        }
    }
    if (generatedSecret_.empty()) {
        std::string secret = BytesToHex(SecureRandomBytes(32));
        // Stored before it is cached: if the write fails, no token is signed with a secret that a
        // restart would lose.
        ReplaceBackendFile(file, PrintJson(Json{{"secret", secret}}));
        generatedSecret_ = std::move(secret);
    }
    return generatedSecret_;
}

std::string SdkTokens::Sign(std::string_view payload, const SdkSettings& settings) {
    return HmacSha256Hex(Secret(settings), payload);
}

}  // namespace corvessa
