#pragma once

#include <optional>
#include <vector>

#include <sys/types.h>

#include "engine/services/device.h"
#include "engine/storage/files.h"
#include "platform/sdl_support.h"

namespace corvessa {

/// A Linux desktop.
class DesktopDevice final : public Device {
public:
    /// The game's folder among the user's data, by the XDG rules. Throws when the user has no home.
    static Path DefaultDataFolder();

    std::string UniqueId() const override;
    std::string Model() const override;
    std::string Language() const override;
    /// A desktop cannot tell beforehand, and the local backend needs no network: each request finds out for itself.
    bool IsNetworkReachable() const override { return true; }
    bool IsAndroid() const override { return false; }
    void VibrateWarning() override;
    void KeepScreenAwake(bool awake) override;
    void Poll() override;

protected:
    void Launch(const std::string& link) override;

private:
    std::vector<pid_t> openers_;
    bool lookedForHaptics_ = false;
    std::optional<SdlSubsystem> haptics_;
    std::shared_ptr<void> rumbler_;
};

}  // namespace corvessa
