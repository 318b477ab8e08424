#pragma once

#include <string>
#include <string_view>

#include "engine/services/services.h"

namespace corvessa {

/// The app's identity, as it tells it to services and shows it to the player.
namespace AppInfo {
inline constexpr std::string_view NAME = "Hotel Corvessa";
inline constexpr std::string_view IDENTIFIER = "hotel-corvessa";
std::string_view Version();
}  // namespace AppInfo

/// The machine that the game runs on.
class Device : public ServiceBase {
public:
    /// The same on every run on this device, and of no use to anyone but this app.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    /// The code of the user's language, such as "fr".
    virtual std::string Language() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// Whether the game runs on Android, where some outside services read values that others leave behind.
    virtual bool IsAndroid() const = 0;

    /// Hands a link to the system's opener, provided it is a web, mail or store link. Anything else is logged.
    void OpenLink(std::string_view link);
    /// The haptic pattern for a warning, on a device that has haptics.
    virtual void VibrateWarning() = 0;
    virtual void KeepScreenAwake(bool awake) = 0;

protected:
    virtual void Launch(const std::string& link) = 0;
};

}  // namespace corvessa
