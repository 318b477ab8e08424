#pragma once

#include <optional>
#include <string>

#include "engine/services/services.h"

namespace corvessa {

/// The platform's own key-value preferences, where tools outside the game leave their values. Read only.
class NativePreferences : public ServiceBase {
public:
    /// None when the key is absent.
    virtual std::optional<std::string> String(const std::string& key) const = 0;
};

}  // namespace corvessa
