#pragma once

#include <memory>

#include "engine/runtime/component.h"
#include "engine/runtime/routine.h"
#include "engine/services/consent.h"

namespace corvessa {

/// Asks the privacy-consent service, as it starts, whether the player has to give consent, and puts its form before
/// the player for as long as consent is still required. What the player answers, the consent tool keeps where
/// `IronSourceAdsController::IsCMPConsent` reads it.
class UmpManager final : public Component {
public:
    /// The form loaded last.
    std::shared_ptr<ConsentForm> _consentForm;

    void OnFirstFrame() override { RequestUpdate(); }

    void OnConsentInfoUpdated(const ConsentFault& error);
    void LoadConsentForm() { AwaitForm(); }
    void OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentFault& error);
    void OnShowForm(const ConsentFault& error);

private:
    Async RequestUpdate();
    Async AwaitForm();
    Async ShowForm(std::shared_ptr<ConsentForm> form);
};

}  // namespace corvessa
