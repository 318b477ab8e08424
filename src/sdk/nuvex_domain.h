#pragma once

#include <string>

#include "sdk/nuvex_models.h"

namespace corvessa {

/// The SDK's hosts, from the settings of the same names. An empty setting means the local backend. In the development
/// environment "domainNuvexDev" stands for every host but the configuration host.
class DomainHelper {
public:
    static DomainHelper& Current();

    /// Production or Development picks the hosts; any other value changes nothing.
    void SetDomain(NuvexEnvironment environment);

    std::string domainNuvexConfig, domainNuvex, domainSSO, domainGame, domainAds;

    std::string GetConfigUrl() const { return domainNuvexConfig + "/api/config"; }
    std::string GetLoginUrl() const { return domainSSO + "/api/auth/login"; }
    std::string GetLogEventUrl() const { return domainNuvex + "/api/analytic/log/eventbatch"; }
    static std::string FormatUrl(const std::string& domain, const std::string& api) { return domain + api; }

    DomainHelper();
};

/// Whether an address is one the SDK may send to: http or https only.
bool IsNuvexSendableUrl(std::string_view url);

}  // namespace corvessa
