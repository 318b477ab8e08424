/*
 * Runs an open offer popup from its first frame to its closing. OnFirstFrame reads or sets the
 * time of the first showing and starts either the lifetime countdown or the midnight countdown
 * with the scarcity counter. A grant, an expired timer and the close button all end in ClosePanel,
 * which acts once. The stamp and formatting helpers are static, so the lobby's offer controllers
 * use the same keys and the same clock text.
 */
#include "liveops/offers/pack_controller.h"

#include <cmath>

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/base/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "liveops/rewards/iap_pack_controller.h"
#include "liveops/rewards/pack_button.h"
#include "widgets/panels/confirm_panel.h"

namespace corvessa {

double PackController::StartOfToday() {
    return Utils::ConvertToUnixTime(Time::Local().At(0));
}

double PackController::StartOfTomorrow() {
    return Utils::ConvertToUnixTime(Time::Local().AddDays(1).At(0));
}

std::string PackController::FormatLeft(double left) {
    // Time that has run out shows as 00:00:00 rather than as negative numbers; 3725 seconds give
    // 01:02:05.
    const float seconds = float(std::max(0.0, left));
    return fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(seconds), Utils::GetMinutes(seconds),
                       Utils::GetSeconds(seconds));
}

double PackController::GetStamp(std::string_view key, double fallback) {
    const std::string text = Prefs().GetString(key);
    if (text.empty()) return fallback;
    // Text that can't be read as a stamp gives the fallback, just as a missing key does.
    return Utils::TimeStampFromText(text).value_or(fallback);
}

void PackController::SetStamp(std::string_view key, double stamp) {
    Prefs().SetString(key, Utils::TimeStampToText(stamp));
}

void PackController::Init(std::string_view title, std::string_view suffix) {
    if (textTitleName) textTitleName->SetText(std::string(title));
    // Has to run before the first frame, which reads the key. For pack "progress_1" the suffix "3"
    // gives "progress_1_3_first_spawn"; without Init the key is plain "progress_1_first_spawn".
    packIdSuffix = "_" + std::string(suffix);
}

void PackController::OnFirstFrame() {
    started = true;
    const std::string key = FirstSpawnKey();
    timeStamp = GetStamp(key, -1);
    // -1 marks a popup never shown before. The stamp is written once, so opening the popup again
    // continues the same lifetime instead of starting a new one.
    if (timeStamp == -1) {
        timeStamp = Utils::Now();
        SetStamp(key, timeStamp);
    }
    const auto catalogue = IAPPackController::Find();
    const Pack* pack = catalogue ? catalogue->GetPackById(packId) : nullptr;
    if (!pack) Log::Error("The offer shows \"{}\", which the pack catalogue lacks", packId);
    // An unknown pack gets a lifetime of 0, which makes LifetimeCountDown close the popup at its
    // first check.
    packLifeTime = pack ? float(pack->lifeTime) : 0;

    if (countLeftText) {
        scarcity = Start(ScarcityCounter());
        countDown = Start(MidnightCountDown());
    } else if (countDownText) {
        countDown = Start(LifetimeCountDown());
    }
    barMode.Enter("GemState");
    if (buyButton) buyButton->onPackGranted.Add(*this, &PackController::OnGranted);
}

void PackController::OnGranted(const std::string& granted) {
    // The pack is credited once: the popup takes no second tap, and leaves with the reward on screen.
    if (buyButton) {
        if (auto* button = buyButton->object().Get<Button>()) button->interactable = false;
    }
    // Listeners hear of the purchase while the popup is still open; onClose follows from
    // ClosePanel.
    onBought(granted);
    ClosePanel();
}

Routine PackController::LifetimeCountDown() {
    double left = packLifeTime + timeStamp - Utils::Now();
    while (true) {
        // Tests the value from the previous pass, so the label shows 00:00:00 for one tick before
        // the popup closes.
        if (left <= 0) {
            ClosePanel();
            co_return;
        }
        left = packLifeTime + timeStamp - Utils::Now();
        if (countDownText) countDownText->SetText(FormatLeft(left));
        co_await RealSeconds{1};
    }
}

Routine PackController::MidnightCountDown() {
    // The midnight that ends the day of the showing: taken afresh, it would move on at midnight and never be reached.
    const double midnight = StartOfTomorrow();
    double left = midnight - Utils::Now();
    while (true) {
        if (left <= 0) {
            ClosePanel();
            co_return;
        }
        left = midnight - Utils::Now();
        if (countDownText) countDownText->SetText(FormatLeft(left));
        co_await RealSeconds{1};
    }
}

float PackController::UpdateSaleCount(int minuteOfDay, float rate, float rateAgain) {
    const int last = Prefs().GetInt(TIME_STAMP_DAILY, 0);
    float count = Prefs().GetFloat(DAILY_SALE_COUNT, FULL_SALE_COUNT);
    // Only the minutes since the last update count: from minute 600 to 660 at a rate of 0.3, 18
    // packs go and 400 becomes 382. A smaller minute than last time means that midnight has
    // passed.
    int elapsed = minuteOfDay - last;
    if (elapsed < 0) {
        // A new day since the last update.
        elapsed = minuteOfDay;
        count = FULL_SALE_COUNT;
    }
    float drop = std::max(rate * float(elapsed), 0.f);
    // The count never shows below zero: it starts over from full, less a whole day's sales so far.
    // At the last minute, 1439, and the highest rate, 0.345, that drop is about 496, still under
    // 500.
    if (count - drop < 0) {
        count = FULL_SALE_COUNT;
        drop = rateAgain * float(minuteOfDay);
    }
    Prefs().SetInt(TIME_STAMP_DAILY, minuteOfDay);
    Prefs().SetFloat(DAILY_SALE_COUNT, count - drop);
    return count - drop;
}

Routine PackController::ScarcityCounter() {
    const std::string caption = Tr("number_for_sale", "Number for sale").str();
    while (true) {
        const DateTime now = Time::Local();
        const float rate = Random().Float(MIN_DROP, MAX_DROP);
        const float rateAgain = Random().Float(MIN_DROP, MAX_DROP);
        const float count = UpdateSaleCount(now.Hour() * 60 + now.Minute(), rate, rateAgain);
        if (countLeftText) countLeftText->SetText(fmt::format("{}: {}", caption, int(std::floor(count))));
        co_await RealSeconds{SCARCITY_TICK};
    }
}

void PackController::ReduceAmount() {
    Prefs().SetFloat(DAILY_SALE_COUNT, Prefs().GetFloat(DAILY_SALE_COUNT, -1));
}

void PackController::OnClickClose() {
    if (hasClose) return;
    if (confirmPanelTemplate) {
        auto& confirm = Instantiate(confirmPanelTemplate);
        if (auto* panel = confirm.Get<ConfirmPanelController>()) {
            panel->onConfirm.Add(*this, [this] { ClosePanel(); });
            // The popup stays open until the player confirms. A confirm panel without its
            // controller could never answer, so that case falls through and closes directly.
            return;
        }
    }
    ClosePanel();
}

void PackController::ClosePanel() {
    if (hasClose) return;
    barMode.Leave();
    // Set before onClose runs, so a listener that calls ClosePanel again returns at once.
    hasClose = true;
    countDown.Stop();
    scarcity.Stop();
    onClose();
    Close();
}

void PackController::OnDisable() {
    countDown.Stop();
    scarcity.Stop();
}

void PackController::OnDestroy() {
    if (buyButton) buyButton->onPackGranted.Remove(*this);
    // A popup removed with its scene gives the bar back as well.
    barMode.Leave();
}

}  // namespace corvessa
