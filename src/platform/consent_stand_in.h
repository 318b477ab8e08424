#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/services/consent.h"
#include "engine/services/native_preferences.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/json.h"

namespace corvessa {

/// The player's answer to the consent stand-in, kept in "consent.json" of the data folder, and the additional-consent
/// string that a consent tool leaves among the platform's preferences for the ad networks to read.
class ConsentRecord {
public:
    static constexpr std::string_view FILE_NAME = "consent.json";
    static constexpr std::string_view ADDITIONAL_CONSENT_KEY = "IABTCF_AddtlConsent";
    /// Consent to the one ad network listed, under its number in the list of networks: ours.
    static constexpr std::string_view AGREED = "1~2878", DISAGREED = "";

    /// Reads the file. One that cannot be read is logged and set aside, and counts as no answer.
    explicit ConsentRecord(std::shared_ptr<DataFolder> folder);

    bool answered() const { return answer_.agreed.has_value(); }
    const std::optional<std::string>& additionalConsent() const { return answer_.additionalConsent; }
    /// Kept also when the file cannot be written, for this run; the failure is logged.
    void Answer(bool agreed);

private:
    struct Stored {
        std::optional<bool> agreed;
        std::optional<std::string> additionalConsent;
        JSON_FIELDS(agreed, additionalConsent)
    };

    std::shared_ptr<DataFolder> folder_;
    Stored answer_;
};

/// The privacy-consent service of a game that deals with no consent tool. Until the player has answered, consent is
/// required and a form is available: a card that asks, at the root of the active scene. After that, in this run and
/// the later ones, consent is obtained and no form is offered. Where the player is never to be asked, as in the lab,
/// consent is not required at all. Answers come at the start of the next frame.
class ConsentStandIn final : public ConsentService {
public:
    enum class Asking { UntilAnswered, Never };

    ConsentStandIn(std::shared_ptr<ConsentRecord> record, Asking asking)
        : record_(std::move(record)), asking_(asking) {}

    Future<ConsentFault> RequestInfoUpdate() override;
    bool IsConsentFormAvailable() const override { return formAvailable_; }
    Future<ConsentFormResult> LoadForm() override;
    ConsentStatus Status() const override;
    void Poll() override;

    const std::shared_ptr<ConsentRecord>& record() const { return record_; }

private:
    void Later(std::function<void()> step) { later_.push_back(std::move(step)); }

    std::shared_ptr<ConsentRecord> record_;
    Asking asking_;
    bool updated_ = false, formAvailable_ = false;
    std::vector<std::function<void()>> later_;
};

/// The platform's preferences as far as the consent stand-in writes them.
class NativePreferencesStandIn final : public NativePreferences {
public:
    explicit NativePreferencesStandIn(std::shared_ptr<const ConsentRecord> record) : record_(std::move(record)) {}

    std::optional<std::string> String(const std::string& key) const override;

private:
    std::shared_ptr<const ConsentRecord> record_;
};

/// The stand-in's form on screen: it asks, and reports the answer once, or none when it is taken down unanswered.
class ConsentCard final : public Component {
public:
    std::function<void(std::optional<bool> agreed)> onAnswer;

    void Agree() { Answer(true); }
    void Disagree() { Answer(false); }

    void OnDestroy() override { Report(std::nullopt); }

private:
    void Answer(bool agreed);
    void Report(std::optional<bool> agreed);

    bool reported_ = false;
};

ConsentCard& BuildConsentCard(Object& parent);

}  // namespace corvessa
