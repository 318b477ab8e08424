/*
 * Keeps the backend hosts, login details and settings the core works with. The core calls
 * SetDomain before it builds addresses and checks them with IsNuvexSendableUrl before sending.
 */
#include "sdk/nuvex_domain.h"

#include "engine/base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/services/device.h"
#include "engine/services/http.h"

namespace corvessa {

const char* NuvexEnvironmentName(NuvexEnvironment environment) {
    switch (environment) {
        case NuvexEnvironment::Production: return "Production";
        case NuvexEnvironment::Development: return "Development";
    }
    return "";
}

Constants& Constants::Current() {
    return ClassWide<Constants>();
}

LoginInfo::LoginInfo(std::string_view forAppId, int forOs)
    : appId(Trim(forAppId)), deviceId(Service<Device>().UniqueId()), version(AppInfo::Version()), os(forOs) {
    // Type 3 keeps the default pkName; NuvexCore passes 1, so it gets the identifier.
    if (os != 3) pkName = std::string(AppInfo::IDENTIFIER);
}

// domainNuvexConfig is set once here; SetDomain leaves it alone.
DomainHelper::DomainHelper() : domainNuvexConfig(HostUrl("domainNuvexConfig")) {
    SetDomain(NuvexEnvironment::Production);
}

DomainHelper& DomainHelper::Current() {
    return ClassWide<DomainHelper>();
}

void DomainHelper::SetDomain(NuvexEnvironment environment) {
    if (environment == NuvexEnvironment::Production) {
        domainNuvex = HostUrl("domainNuvex");
        domainSSO = HostUrl("domainSSO");
        domainGame = HostUrl("domainGame");
        domainAds = HostUrl("domainAds");
    } else if (environment == NuvexEnvironment::Development) {
        domainNuvex = domainSSO = domainGame = domainAds = HostUrl("domainNuvexDev");
    }
}

bool IsNuvexSendableUrl(std::string_view url) {
    const std::string lower = ToLowerAscii(url.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace corvessa
