/*
 * Receives link callbacks by method name: ReceiveMessage picks the handler by exact comparison and
 * passes the text on, and the handlers log it, with the store link also being opened through the
 * device service.
 */
#include "online/ads/workaround_ad_ios.h"

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scenes.h"
#include "engine/services/device.h"

namespace corvessa {

void WorkaroundAdIOS::onInviteLinkGenerated(const std::string& link) {
    Log::Info("onInviteLinkGenerated: {}", link);
}

void WorkaroundAdIOS::onInviteLinkGeneratedFailure(const std::string& error) {
    Log::Info("onInviteLinkGeneratedFailure: {}", error);
}

void WorkaroundAdIOS::onOpenStoreLinkGenerated(const std::string& link) {
    Log::Info("onOpenStoreLinkGenerated:{}", link);
    Service<Device>().OpenLink(link);
}

bool WorkaroundAdIOS::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "onInviteLinkGenerated") {
        onInviteLinkGenerated(argument);
    } else if (method == "onInviteLinkGeneratedFailure") {
        onInviteLinkGeneratedFailure(argument);
    } else if (method == "onOpenStoreLinkGenerated") {
        onOpenStoreLinkGenerated(argument);
    } else {
        return false;
    }
    return true;
}

// Without this the object would go with its scene, and a callback that arrives after a scene
// change would find no receiver.
void WorkaroundAdIOS::OnFirstFrame() {
    Scenes::Instance().KeepAlive(object());
}

}  // namespace corvessa
