#include "platform/desktop_notifier.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include <dlfcn.h>
#include <libnotify/notify.h>
#include <unistd.h>

#include "engine/base/strings.h"
#include "engine/services/device.h"

// A function of the loaded library, with the type that its header gives it.
#define LOADED(function) reinterpret_cast<decltype(&(function))>(dlsym(library_, #function))

namespace corvessa {
namespace {

/// Asked first, since the library would otherwise try to start a bus of its own.
bool HasSessionBus() {
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtimeFolder && access((Path(runtimeFolder) / "bus").c_str(), F_OK) == 0);
}

/// The desktop reads a notification's body as markup.
std::string EscapeMarkup(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

NotifyUrgency UrgencyOf(const NotificationChannel& channel) {
    if (channel.highPriority) return NOTIFY_URGENCY_CRITICAL;
    return channel.popsUp ? NOTIFY_URGENCY_NORMAL : NOTIFY_URGENCY_LOW;
}

}  // namespace

/// Loads the library at the first notification, which most runs never reach, and keeps it for good.
class DesktopNotifier::Sender {
public:
    explicit Sender(Path iconFolder) : iconFolder_(std::move(iconFolder)) {}

    /// Waits for the desktop's answer.
    void Send(const Notification& notification, NotifyUrgency urgency) {
        const std::scoped_lock lock(mutex_);
        if (!library_) library_ = dlopen("libnotify.so.4", RTLD_NOW);
        if (!library_ || !LOADED(notify_init)(std::string(AppInfo::NAME).c_str())) return;

        NotifyNotification* shown = LOADED(notify_notification_new)(
            notification.title.c_str(), EscapeMarkup(notification.body).c_str(), Icon(notification.smallIcon).c_str());
        LOADED(notify_notification_set_hint_string)(shown, "image-path", Icon(notification.largeIcon).c_str());
        LOADED(notify_notification_set_urgency)(shown, urgency);
        LOADED(notify_notification_show)(shown, nullptr);
        LOADED(g_object_unref)(shown);
    }

private:
    Path Icon(const std::string& name) const { return name.empty() ? Path() : iconFolder_ / (name + ".svg"); }

    Path iconFolder_;
    std::mutex mutex_;
    void* library_ = nullptr;
};

DesktopNotifier::DesktopNotifier(Path iconFolder) : sender_(std::make_shared<Sender>(std::move(iconFolder))) {}

void DesktopNotifier::Show(const Notification& notification, const NotificationChannel& channel) {
    if (HasSessionBus()) std::thread(&Sender::Send, sender_, notification, UrgencyOf(channel)).detach();
}

}  // namespace corvessa
