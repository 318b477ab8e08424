#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/future.h"
#include "engine/services/services.h"

namespace corvessa {

/// Whether the player has to be asked for consent to personalised adverts and play statistics, as numbered by the
/// platform.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// What went wrong, for the log; none when all went well.
using ConsentFault = std::optional<std::string>;

/// A consent form that has been loaded and can be put before the player.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    /// Resolves once the player has answered or the form has gone.
    virtual Future<ConsentFault> Show() = 0;
};

/// A consent form that was loaded, or why none was.
struct ConsentFormResult {
    /// Null with a fault.
    std::shared_ptr<ConsentForm> form;
    ConsentFault fault;
};

/// The platform's privacy-consent service. Its answers hold until the next update.
class ConsentService : public ServiceBase {
public:
    /// Asks, with the default request parameters, whether consent is needed here and what the player has said.
    virtual Future<ConsentFault> RequestInfoUpdate() = 0;
    /// Whether the last update found a form to show.
    virtual bool IsConsentFormAvailable() const = 0;
    virtual Future<ConsentFormResult> LoadForm() = 0;
    virtual ConsentStatus Status() const = 0;
};

}  // namespace corvessa
