#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/router.h"
#include "engine/storage/files.h"

namespace corvessa {

/// Seconds since 1970-01-01 00:00:00 UTC, as the backend's own wall clock shows them.
using BackendClock = std::function<double()>;
double SystemBackendClock();

/// The switches of "sdk.json", read at every request so that a change counts at once. A missing file or member leaves
/// the default.
struct SdkSettings {
    /// The configuration answers the development environment.
    bool development = false;
    /// Every SDK endpoint but the configuration answers 600 with `maintenanceMessage`.
    bool maintenance = false;
    std::string maintenanceMessage = "The hotel is closed for maintenance";
    /// How long a token from a login holds.
    std::int64_t tokenSeconds = 24 * 3600;
    /// Passed on in the login answer; 0 leaves the client's own.
    int logBatchSize = 10;
    int delayTimeSendScore = 20;
    /// Signs the tokens. When it is empty, a secret is made once and kept in "sdk_secret.json".
    std::string tokenSecret;

    static SdkSettings Read(const Path& folder);
};

/// Writes a file of the backend's folder in one piece, making the folder when it is not there yet.
void ReplaceBackendFile(const Path& file, std::string_view bytes);

/// Adds lines to a journal of the backend's folder, dropping its older half first when they would make it longer than
/// `largestBytes`. The lines should take half of that at most.
void AppendBackendLines(const Path& file, std::string_view lines, std::size_t largestBytes);

/// A moment of the backend's clock as its files write it: "2027-01-15T08:00:00Z".
std::string BackendTimeText(double unixSeconds);

/// Issues the SDK's access tokens and checks them. A token names its user and the moment it runs out, signed with a
/// secret that never leaves the backend's folder. It holds no space, which the client would strip.
class SdkTokens {
public:
    SdkTokens(Path folder, BackendClock clock) : folder_(std::move(folder)), clock_(std::move(clock)) {}

    std::string Issue(std::string_view userId, const SdkSettings& settings);
    /// The user of the request's "Authorization: Bearer ..." header, or nothing when it is missing, wrong or expired.
    std::optional<std::string> UserOf(const HttpRequest& request, const SdkSettings& settings);

    double Now() const { return clock_(); }
    const Path& folder() const { return folder_; }

private:
    const std::string& Secret(const SdkSettings& settings);
    std::string Sign(std::string_view payload, const SdkSettings& settings);

    Path folder_;
    BackendClock clock_;
    std::string generatedSecret_;
};

/// The status of every SDK endpoint but the configuration while "sdk.json" says "maintenance".
inline constexpr int MAINTENANCE_STATUS = 600;

/// What an SDK endpoint that takes a token answers: 600 with the message during maintenance, then 401 when the token is
/// missing, wrong or expired, and otherwise what `handle` makes of the token's user.
HttpResponse AnswerWithToken(const HttpRequest& request, SdkTokens& tokens,
                             const std::function<HttpResponse(const std::string& userId)>& handle);

/// The same user for the same app and device, at every login: 24 hexadecimal digits.
std::string SdkUserId(std::string_view appId, std::string_view deviceId);

/// The SHA-256 HMAC of `message` under `key`, as lower-case hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace corvessa
