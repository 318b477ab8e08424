/*
 * Puts the creator's text into the label shortly after the panel appears, and ignores closing taps
 * that come too early.
 */
#include "widgets/panels/simple_panel.h"

namespace corvessa {
namespace {

constexpr double TEXT_DELAY_MILLISECONDS = 250;
constexpr double SHORTEST_STAY_SECONDS = 1;

}  // namespace

void SimplePanel::OnEnable() {
    Popup::OnEnable();
    timeStamp = Time::RealNow();
    ApplyText();
}

Async SimplePanel::ApplyText() {
    co_await Milliseconds{TEXT_DELAY_MILLISECONDS};
    if (hasCustomTexts) description->SetText(descriptionText);
}

void SimplePanel::OnClickClose() {
    // The tolerance keeps rounding from refusing a tap at exactly one second.
    if (Time::RealNow() - timeStamp >= SHORTEST_STAY_SECONDS - Time::TOLERANCE) Close();
}

}  // namespace corvessa
