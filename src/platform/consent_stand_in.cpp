/*
 * Asks the player for consent with a card of the game's own and keeps the answer in a file. The
 * steps go in order: `RequestInfoUpdate` decides whether a form is due, `LoadForm` hands one out,
 * and its `Show` puts up the card, whose answer goes into the `ConsentRecord`. The first two
 * resolve from `Poll`, not within the call. The service, its forms and the native preferences all
 * read or write through a record.
 */
#include "platform/consent_stand_in.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/runtime/object.h"
#include "engine/runtime/scenes.h"
#include "platform/stand_in_views.h"

namespace corvessa {
namespace {

constexpr TextStyle TITLE{.size = 42, .minSize = 30, .color = stand_in::INK};
constexpr TextStyle BODY{.size = 27, .minSize = 20, .color = stand_in::INK, .weight = Weight::Bold, .wraps = true};
constexpr TextStyle CAPTION{.size = 32, .minSize = 22, .outline = stand_in::INK};

/// A form shows one card each time, and answers once the player has chosen.
class StandInForm final : public ConsentForm {
public:
    explicit StandInForm(std::shared_ptr<ConsentRecord> record) : record_(std::move(record)) {}

    Future<ConsentFault> Show() override {
        Future<ConsentFault> shown;
        ConsentCard& card = Instantiate(BuildConsentCard);
        // Holds the record itself and not the form, so the form may be let go while its card is
        // still up.
        card.onAnswer = [record = record_, shown](std::optional<bool> agreed) {
            // A card taken down unanswered is a fault and leaves the record as it was.
            if (!agreed) return shown.Resolve("The consent form was taken down without an answer");
            // Recorded before `shown` resolves, so a listener that asks for the status sees the
            // new answer.
            record->Answer(*agreed);
            shown.Resolve(std::nullopt);
        };
        return shown;
    }

private:
    std::shared_ptr<ConsentRecord> record_;
};

}  // namespace

// The record

ConsentRecord::ConsentRecord(std::shared_ptr<DataFolder> folder) : folder_(std::move(folder)) {
    try {
        // Without a file the answer keeps its initial state.
        if (const auto text = folder_->Read(FILE_NAME)) answer_ = FromJson<Stored>(*text);
    } catch (const std::exception& error) {
        Log::Error("Could not read {}: {}", FILE_NAME, error.what());
        // Starts over as if nothing had been stored. The unreadable file is handed to
        // `KeepUnreadable` now, before a new answer can replace it.
        answer_ = {};
        folder_->KeepUnreadable(FILE_NAME);
    }
}

void ConsentRecord::Answer(bool agreed) {
    // Set before the file is written, so the choice holds for this run even when the write fails.
    answer_ = {.agreed = agreed, .additionalConsent = std::string(agreed ? AGREED : DISAGREED)};
    try {
        folder_->Replace(FILE_NAME, ToJson(answer_));
    } catch (const FileError& error) {
        Log::Error("The answer to the consent form is kept for this run only: {}", error.what());
    }
}

// The service

Future<ConsentFault> ConsentStandIn::RequestInfoUpdate() {
    Future<ConsentFault> updated;
    Later([this, updated] {
        updated_ = true;
        // Worked out here and kept: `LoadForm` reads this flag and does not ask the record again.
        formAvailable_ = asking_ == Asking::UntilAnswered && !record_->answered();
        updated.Resolve(std::nullopt);
    });
    return updated;
}

Future<ConsentFormResult> ConsentStandIn::LoadForm() {
    Future<ConsentFormResult> loaded;
    Later([this, loaded] {
        // Checked when the step runs, not when `LoadForm` is called. Each missing condition gets
        // its own fault.
        if (!updated_) return loaded.Resolve({.fault = "The consent information has not been updated"});
        if (!formAvailable_) return loaded.Resolve({.fault = "No consent form is available"});
        loaded.Resolve({.form = std::make_shared<StandInForm>(record_)});
    });
    return loaded;
}

ConsentStatus ConsentStandIn::Status() const {
    // Comes first, so a stored answer makes no difference when the player is never to be asked.
    if (asking_ == Asking::Never) return ConsentStatus::NotRequired;
    return record_->answered() ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentStandIn::Poll() {
    // The list is emptied before its steps run, so a step that queues another does not change the
    // list under the loop; the new one waits for the next `Poll`.
    for (const auto& step : std::exchange(later_, {})) step();
}

// Knows a single key; any other reads as not set.
std::optional<std::string> NativePreferencesStandIn::String(const std::string& key) const {
    if (key == ConsentRecord::ADDITIONAL_CONSENT_KEY) return record_->additionalConsent();
    return std::nullopt;
}

// The card

void ConsentCard::Answer(bool agreed) {
    if (object().Doomed()) return;
    // Destroyed first and reported after, which works as long as `OnDestroy` does not run within
    // `Destroy`.
    Destroy(object());
    Report(agreed);
}

void ConsentCard::Report(std::optional<bool> agreed) {
    // Only the first report reaches `onAnswer`; later ones are dropped.
    if (std::exchange(reported_, true)) return;
    if (onAnswer) onAnswer(agreed);
}

// Offers two buttons of equal size and no cancel. `onAnswer` is left for the caller to set.
ConsentCard& BuildConsentCard(Object& parent) {
    const stand_in::Overlay overlay = stand_in::MakeOverlay(parent, "ConsentForm", "ui/panel", 660, {58, 46, 58, 46});
    auto& card = overlay.root.Add<ConsentCard>();
    Stack& column = overlay.card;
    column.gap = 22;

    stand_in::Text(column, "Title", Tr("consent_title"), TITLE);
    stand_in::Text(column, "Text", Tr("consent_text"), BODY);
    auto& buttons = column.object().AddChild("Buttons").Add<Stack>(Stack::Flow::Row, 24);
    stand_in::TextButton(buttons, "Disagree", "ui/button_blue", {230, 80}, Tr("consent_disagree"), CAPTION)
        .onClick.Add(card, &ConsentCard::Disagree);
    stand_in::TextButton(buttons, "Agree", "ui/button_green", {230, 80}, Tr("consent_agree"), CAPTION)
        .onClick.Add(card, &ConsentCard::Agree);
    return card;
}

}  // namespace corvessa
