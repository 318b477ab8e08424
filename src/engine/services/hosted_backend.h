#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/future.h"
#include "engine/base/strings.h"
#include "engine/services/services.h"

namespace corvessa {

enum class DependencyStatus { Available, InvalidHost };

constexpr std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "InvalidHost";
}

/// The hosted backend as a whole. None of its services is to be used before the check has answered `Available`.
class HostedBackend : public ServiceBase {
public:
    virtual Future<DependencyStatus> CheckDependencies() = 0;
};

/// How a fetch of the remote configuration ended.
struct FetchResult {
    /// Why there are no new values.
    std::optional<std::string> fault;
};

/// Texts by key that the game's makers can change without a new build. Fetched values count only once they are
/// activated, and then stay, also in later runs, until others are.
class RemoteConfig : public ServiceBase {
public:
    using Values = NameMap<std::string>;

    /// The values of the keys that have no activated one.
    virtual void ResetDefaults(Values defaults) = 0;
    /// Always from the server, never from a cache.
    virtual Future<FetchResult> Fetch() = 0;
    virtual void Activate() = 0;

    virtual Values AllValues() const = 0;
    /// Empty for a key without a value.
    virtual std::string Text(std::string_view key) const = 0;
    /// True for "true", "yes", "on" and "1", in any letter case.
    bool Boolean(std::string_view key) const {
        const std::string text = ToLowerAscii(Trim(Text(key)));
        return text == "true" || text == "yes" || text == "on" || text == "1";
    }
};

}  // namespace corvessa
