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

NuvexConstants& NuvexConstants::Current() {
    return ClassWide<NuvexConstants>();
}

NuvexLoginInfo NuvexLoginInfo::For(std::string_view appId, int os) {
    NuvexLoginInfo info;
    info.appId = std::string(Trim(appId));
    info.deviceId = Service<Device>().UniqueId();
    info.version = std::string(AppInfo::Version());
    info.os = os;
    if (os != 3) info.pkName = std::string(AppInfo::IDENTIFIER);
    return info;
}

NuvexDomainHelper::NuvexDomainHelper() : domainNuvexConfig(HostUrl("domainNuvexConfig")) {
    SetDomain(NuvexEnvironment::Production);
}

NuvexDomainHelper& NuvexDomainHelper::Current() {
    return ClassWide<NuvexDomainHelper>();
}

void NuvexDomainHelper::SetDomain(NuvexEnvironment environment) {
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
