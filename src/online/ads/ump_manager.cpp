/*
 * Runs the consent dialogue as a chain of coroutines, each of which awaits one service call and
 * hands the outcome to a plain handler that starts the next step. Showing a form leads back to
 * loading one, so the chain goes round until the status is no longer Required or a step reports a
 * fault.
 */
#include "online/ads/ump_manager.h"

#include "engine/base/log.h"
#include "engine/runtime/runtime.h"

namespace corvessa {

Async UmpManager::RequestUpdate() {
    const ConsentFault error = co_await Service<ConsentService>().RequestInfoUpdate();
    OnConsentInfoUpdated(error);
}

void UmpManager::OnConsentInfoUpdated(const ConsentFault& error) {
    if (error) {
        Log::Error("The consent information could not be updated: {}", *error);
        return;
    }
    if (Service<ConsentService>().IsConsentFormAvailable()) LoadConsentForm();
}

Async UmpManager::AwaitForm() {
    const ConsentFormResult loaded = co_await Service<ConsentService>().LoadForm();
    OnLoadConsentForm(loaded.form, loaded.fault);
}

void UmpManager::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, const ConsentFault& error) {
    if (error) {
        Log::Error("The consent form could not be loaded: {}", *error);
        return;
    }
    _consentForm = std::move(form);
    if (_consentForm && Service<ConsentService>().Status() == ConsentStatus::Required) ShowForm(_consentForm);
}

// Taking the form by value lets the coroutine share ownership while it waits, even if
// `_consentForm` is replaced meanwhile.
Async UmpManager::ShowForm(std::shared_ptr<ConsentForm> form) {
    const ConsentFault error = co_await form->Show();
    OnShowForm(error);
}

void UmpManager::OnShowForm(const ConsentFault& error) {
    if (error) {
        Log::Error("The consent form could not be shown: {}", *error);
        return;
    }
    // Shown again, freshly loaded, only while consent is still required.
    LoadConsentForm();
}

}  // namespace corvessa
