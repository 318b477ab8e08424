/*
 * Builds a test advert's card and runs it until it closes. BuildTestAdCard gives the view its
 * advert and references to the parts that change; CountDown then advances elapsed_ frame by frame,
 * and ShowTimeLeft redraws the number and the ring from it. Both buttons lead to Close, and Close
 * and OnDestroy meet in Report, which tells the listener whether the countdown had run out.
 * Callers set onOpened and onClosed on the returned view, the former before its first frame.
 */
#include "platform/test_ad_card.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/runtime/object.h"
#include "platform/stand_in_views.h"

namespace corvessa {
namespace {

using stand_in::CREAM;
using stand_in::GOLD;
using stand_in::INK;

constexpr TextStyle MARK{.size = 22, .minSize = 16, .color = INK};
constexpr TextStyle TITLE{.size = 46, .minSize = 30, .outline = INK};
constexpr TextStyle KIND{.size = 26, .minSize = 18, .color = CREAM, .weight = Weight::Bold};
constexpr TextStyle SECONDS{.size = 46, .minSize = 30, .color = GOLD};
constexpr TextStyle HINT{.size = 24, .minSize = 16, .color = CREAM, .weight = Weight::Bold, .wraps = true};
constexpr TextStyle CAPTION{.size = 30, .minSize = 20, .outline = INK};
constexpr TextStyle SKIP{.size = 24, .minSize = 18, .color = CREAM, .weight = Weight::Bold};
constexpr TextStyle SMALL_PRINT{
    .size = 17, .minSize = 13, .color = CREAM.WithAlpha(0.7f), .weight = Weight::Bold, .wraps = true};

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

/// "TEST AD" on a gold band, so that nobody takes the card for a real advert.
void Mark(Object& card) {
    Object& band = card.AddChild("Mark");
    Box::Of(band).Sized(190, 36);
    band.Add<Image>(FindSprite("ui/field")).color = GOLD;
    Box::Of(stand_in::Text(band, "Label", Tr("test_ad_mark"), MARK)).Fill({12, 0, 12, 2});
}

/// A ring that empties as the seconds in it run down.
void Countdown(Object& card, TestAdCard& view) {
    Object& clock = card.AddChild("Countdown");
    Box::Of(clock).Sized(112, 112);
    // The pale track stays whole beneath, so the spent part of the ring remains visible.
    Image& track = clock.Add<Image>(FindSprite("ui/ring"));
    track.color = CREAM.WithAlpha(0.18f);
    Object& ring = clock.AddChild("Ring");
    Box::Of(ring).Fill();
    Image& filling = ring.Add<Image>(FindSprite("ui/ring"));
    filling.color = GOLD;
    filling.fill = Image::Fill::Radial;
    view.countdownRing = filling;
    Label& seconds = stand_in::Text(clock, "Seconds", "", SECONDS);
    Box::Of(seconds).Fill({0, 0, 0, 4});
    view.countdownText = seconds;
}

std::string SmallPrint(const AdImpressionData& impression) {
    // An impression without revenue prints as 0.0000 USD.
    return fmt::format("{} · {} · {} · {} · {:.4f} USD", impression.adNetwork, impression.adUnit,
                       impression.instanceName, impression.placement, impression.revenue.value_or(0));
}

}  // namespace

TestAdCard& BuildTestAdCard(Object& parent, const TestAd& ad) {
    const bool video = ad.kind == TestAd::Kind::RewardedVideo;
    const stand_in::Overlay overlay = stand_in::MakeOverlay(parent, "TestAd", "ui/toast", 620, {46, 30, 46, 28});
    auto& view = overlay.root.Add<TestAdCard>();
    view.ad = ad;
    Stack& card = overlay.card;

    Mark(card);
    stand_in::Text(card, "Title", Tr("test_ad"), TITLE);
    stand_in::Text(card, "Kind", Tr(video ? "test_ad_video" : "test_ad_interstitial"), KIND);
    Countdown(card, view);
    view.hintText = stand_in::Text(card, "Hint", Tr(video ? "test_ad_watch" : "test_ad_wait"), HINT);

    auto& buttons = card.object().AddChild("Buttons").Add<Stack>(Stack::Flow::Row, 18);
    Box::Of(buttons).size.y = 80;
    // Skipping is there, but plainly the lesser choice.
    Button& skip = stand_in::TextButton(buttons, "Skip", "ui/pill", {150, 48}, Tr("test_ad_skip"), SKIP);
    Button& close = stand_in::TextButton(buttons, "Close", "ui/button_blue", {230, 80}, Tr("test_ad_close"), CAPTION);
    skip.onClick.Add(view, &TestAdCard::Close);
    close.onClick.Add(view, &TestAdCard::Close);
    view.skipButton = skip.object();
    view.closeButton = close.object();
    // An interstitial starts with neither button showing; its Close appears when CountDown ends.
    skip.object().SetActive(video);
    close.object().SetActive(false);

    stand_in::Text(card, "Impression", SmallPrint(ad.impression), SMALL_PRINT);
    return view;
}

void TestAdCard::OnFirstFrame() {
    if (onOpened) onOpened();
    Start(CountDown());
}

Routine TestAdCard::CountDown() {
    while (!HasRunOut()) {
        ShowTimeLeft();
        co_await NextFrame{};
        // A frame of 3 s adds only 0.1 s, and the outer limit stops elapsed_ at ad.seconds
        // exactly.
        elapsed_ = std::min(ad.seconds, elapsed_ + std::min(double(Time::RealDelta()), LONGEST_STEP));
    }
    // The loop draws before it waits, so its last step is still undrawn here; this brings the
    // number to 0 and empties the ring.
    ShowTimeLeft();
    if (hintText) hintText->SetText(Tr(ad.kind == TestAd::Kind::RewardedVideo ? "test_ad_rewarded" : "test_ad_done"));
    SetActive(skipButton, false);
    SetActive(closeButton, true);
}

void TestAdCard::ShowTimeLeft() {
    const double left = std::max(0.0, ad.seconds - elapsed_);
    // Rounded up, so 4.2 s left reads 5 and 0 appears only at the end. Taking off a millionth
    // keeps a rounding residue such as 4.0000000001 from reading 5.
    if (countdownText) countdownText->SetText(fmt::format("{}", int(std::ceil(left - 1e-6))));
    // An advert of no length would divide by zero, so its ring is simply empty.
    if (countdownRing) countdownRing->fillAmount = ad.seconds > 0 ? float(left / ad.seconds) : 0;
}

void TestAdCard::Close() {
    if (object().Doomed()) return;
    // Whoever hears of it may open another view or change the scene, so this card is on its way out first.
    Destroy(object());
    Report();
}

// Covers a card that goes without Close; after Close, reported_ is already set and nothing more is
// sent.
void TestAdCard::OnDestroy() {
    Report();
}

void TestAdCard::Report() {
    // The flag is set before the listener is called, so a listener that closes or destroys the
    // card cannot bring about a second report.
    if (std::exchange(reported_, true)) return;
    if (onClosed) onClosed(HasRunOut());
}

}  // namespace corvessa
