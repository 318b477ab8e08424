/*
 * Supplies the app's version text and filters links, so that `OpenLink` hands `Launch` only known
 * schemes without control characters.
 */
#include "engine/services/device.h"

#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace corvessa {

std::string_view AppInfo::Version() {
    return CORVESSA_VERSION;
}

void Device::OpenLink(std::string_view link) {
    constexpr std::array SCHEMES = {"http://", "https://", "mailto:", "market://"};
    const std::string lower = ToLowerAscii(link);
    const bool known = std::ranges::any_of(SCHEMES, [&lower](const char* scheme) { return lower.starts_with(scheme); });
    // Taken as unsigned, the bytes of UTF-8 text beyond ASCII are 128 or more; as signed chars
    // they would count as below a space.
    const bool plain = std::ranges::none_of(link, [](unsigned char c) { return c < ' '; });
    if (known && plain) {
        Launch(std::string(link));
    } else {
        Log::Error("Not opening {:?}: it is no web, mail or store link", link);
    }
}

}  // namespace corvessa
